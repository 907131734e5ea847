/*
 * Deals a scratch card's symbols at random over the grid and animates the winning cells.
 * CardLayout draws cells and symbols without repeats, records the deal in cardDic, then hands each
 * CardItem its id, sprite and material. The award animation later compares those ids with awardId,
 * so Layout has to come before it.
 */
#include "reward/features/scratch/CardLayout.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(CardItem)
ENGINE_REGISTER_COMPONENT(CardLayout)

void CardItem::Awake() {
    // Only references left unset are looked up, so ones assigned in the template win.
    if (!cardIcon) {
        if (engine::Transform* icon = transform()->Find(kIconName))
            cardIcon = engine::Ref<engine::Image>(icon->GetComponent<engine::Image>());
    }
    if (!ani) ani = engine::Ref<engine::Animation>(GetComponent<engine::Animation>());
}

void CardItem::SetIcon(int id, std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Material> gray) {
    cardId = id;
    if (engine::Image* icon = cardIcon.Get()) {
        icon->sprite = std::move(sprite);
        icon->material = std::move(gray);
    }
}

void CardItem::PlayAni() {
    if (engine::Animation* animation = ani.Get()) animation->Play();
}

void CardItem::StopAni() {
    if (engine::Animation* animation = ani.Get()) animation->Stop();
}

void CardLayout::Layout(int award) {
    // The check is 9 - 3 + 1 = 7 symbols at least. A refused call returns before any field
    // changes, so the previous deal stays in place.
    const int symbols = static_cast<int>(randomImages.size());
    // Three award cells and six distinct others need the award plus six more symbols.
    if (award < 0 || award >= symbols || symbols < kCellCount - kAwardCells + 1) {
        GameLog::Log(kBadAwardLog, award, symbols);
        return;
    }
    awardId = award;
    cardDic.clear();
    tempIndexList.clear();
    for (int i = 0; i < kCellCount; ++i) tempIndexList.push_back(i);
    tempIdList.clear();
    for (int id = 0; id < symbols; ++id)
        if (id != awardId) tempIdList.push_back(id);
    // Each pass takes a random cell out of the remaining list, so no cell is dealt twice and
    // cardDic grows by one per pass. Its size therefore tells when the three award cells are
    // placed: passes 0 to 2 get awardId, passes 3 to 8 each remove a different symbol from
    // tempIdList.
    for (int n = 0; n < kCellCount; ++n) {
        const int at = engine::Random::Range(0, static_cast<int>(tempIndexList.size()));
        const int cell = tempIndexList[static_cast<std::size_t>(at)];
        tempIndexList.erase(tempIndexList.begin() + at);
        int symbol = awardId;
        if (cardDic.size() >= static_cast<std::size_t>(kAwardCells)) {
            const int pick = engine::Random::Range(0, static_cast<int>(tempIdList.size()));
            symbol = tempIdList[static_cast<std::size_t>(pick)];
            tempIdList.erase(tempIdList.begin() + pick);
        }
        cardDic[cell] = symbol;
    }
    for (const auto& [cell, symbol] : cardDic) {
        // The deal covers nine cells even when fewer items are assigned; cells without an item are
        // skipped.
        if (static_cast<std::size_t>(cell) >= items.size()) continue;
        if (CardItem* item = items[static_cast<std::size_t>(cell)].Get())
            item->SetIcon(symbol, randomImages[static_cast<std::size_t>(symbol)], symbol == awardId ? nullptr : grayMat);
    }
}

// Stops the animations only; the dealt symbols and awardId stay as they are.
void CardLayout::ResetLayout() {
    for (const auto& item : items)
        if (CardItem* cell = item.Get()) cell->StopAni();
}

void CardLayout::PlayAwardCardAni() {
    for (const auto& item : items) {
        CardItem* cell = item.Get();
        if (!cell) continue;
        // Losing cells are stopped explicitly, so an animation still running on one of them does
        // not carry on beside the winners.
        if (cell->cardId == awardId)
            cell->PlayAni();
        else
            cell->StopAni();
    }
}
