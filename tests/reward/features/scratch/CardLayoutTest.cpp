#include "reward/features/scratch/CardLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class CardLayoutTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* grid = engine::GameObject::Create("Grid");
        layout = grid->AddComponent<CardLayout>();
        for (int i = 0; i < CardLayout::kSymbolCount; ++i) layout->randomImages.push_back(std::make_shared<engine::Sprite>());
        layout->grayMat = std::make_shared<engine::Material>();
        for (int i = 0; i < CardLayout::kCellCount; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(i));
            cell->transform()->SetParent(grid->transform());
            engine::GameObject* icon = engine::GameObject::Create(std::string(CardItem::kIconName));
            icon->transform()->SetParent(cell->transform());
            icon->AddComponent<engine::Image>();
            auto* animation = cell->AddComponent<engine::Animation>();
            animation->clips.push_back(engine::AnimationClip{"win", 1.f, true, {}});
            animation->playAutomatically = false;
            layout->items.emplace_back(cell->AddComponent<CardItem>());
        }
        Frames(1);
    }
    CardLayout* layout = nullptr;
};

TEST_F(CardLayoutTest, ThreeAwardCellsAndSixDistinctOthersOnAnyCells) {
    std::set<int> awardCells;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        const int award = seed % CardLayout::kSymbolCount;
        layout->Layout(award);
        SCOPED_TRACE(seed);
        ASSERT_EQ(layout->cardDic.size(), 9u);
        int awards = 0;
        std::set<int> others;
        for (int cell = 0; cell < CardLayout::kCellCount; ++cell) {
            CardItem* item = layout->items[static_cast<std::size_t>(cell)].Get();
            const int symbol = layout->cardDic.at(cell);
            EXPECT_EQ(item->cardId, symbol);
            EXPECT_EQ(item->cardIcon->sprite, layout->randomImages[static_cast<std::size_t>(symbol)]);
            if (symbol == award) {
                ++awards;
                awardCells.insert(cell);
                EXPECT_EQ(item->cardIcon->material, nullptr);
            } else {
                others.insert(symbol);
                EXPECT_EQ(item->cardIcon->material, layout->grayMat);
            }
        }
        EXPECT_EQ(awards, 3);
        EXPECT_EQ(others.size(), 6u);
    }
    EXPECT_EQ(awardCells.size(), 9u);
}

TEST_F(CardLayoutTest, OnlyTheAwardCellsAnimateAndABadAwardIsRefused) {
    layout->Layout(3);
    layout->PlayAwardCardAni();
    int playing = 0;
    for (const auto& item : layout->items) {
        const bool isPlaying = item->ani->isPlaying();
        EXPECT_EQ(isPlaying, item->cardId == 3);
        playing += isPlaying ? 1 : 0;
    }
    EXPECT_EQ(playing, 3);
    layout->ResetLayout();
    for (const auto& item : layout->items) EXPECT_FALSE(item->ani->isPlaying());

    const auto before = layout->cardDic;
    for (const int bad : {-1, 8, 99}) {
        layout->Layout(bad);
        EXPECT_EQ(layout->awardId, 3);
        EXPECT_EQ(layout->cardDic, before);
    }
    layout->randomImages.resize(6);  // too few symbols for six distinct others
    layout->Layout(2);
    EXPECT_EQ(layout->cardDic, before);
}

}  // namespace
