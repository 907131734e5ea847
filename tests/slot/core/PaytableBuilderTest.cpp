/*
 * Checks the rows that PaytableBuilder makes for a list of sprites, by reading back their texts,
 * images and names. Create pairs each sprite with an icon of the machine, looks in the pay table
 * for what five, four and three of that icon pay, and puts one row per sprite under the parent.
 * The fixture wires template, parent and controller; each test sets the pay table and sprites it
 * needs before calling Create, and some take a part away again.
 */
#include "slot/core/PaytableBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/PaytableSymb.h"

namespace {

// A builder on the test machine's icons with a row template (three texts and an image) and a
// parent, the pay table set per test.
class PaytableBuilderTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        machine = slottest::Machine::Make();
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        // The template lies under an inactive holder and outside the parent of the built rows, so
        // Rows() does not count it.
        holder->SetActive(false);
        engine::GameObject* rowObject =
            engine::GameObject::CreateWith<engine::RectTransform>("Row", holder->transform());
        row = rowObject->AddComponent<PaytableSymb>();
        row->pay5x = Label(rowObject, "Pay5");
        row->pay4x = Label(rowObject, "Pay4");
        row->pay3x = Label(rowObject, "Pay3");
        row->image = engine::GameObject::CreateWith<engine::RectTransform>("Image", rowObject->transform())
                         ->AddComponent<engine::Image>();

        engine::GameObject* window = engine::GameObject::CreateWith<engine::RectTransform>("Window");
        builder = window->AddComponent<PaytableBuilder>();
        // The downcast holds because the object is created with a RectTransform as its transform.
        parent = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>("Rows", window->transform())->transform());
        builder->rowTemplate = row;
        builder->parent = parent;
        builder->slotController = machine.slot;
    }
    static engine::Text* Label(engine::GameObject* parentObject, const std::string& name) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parentObject->transform())
            ->AddComponent<engine::Text>();
    }
    // Collected anew on each call, because Create replaces the rows and pointers from before it
    // may no longer be valid.
    std::vector<PaytableSymb*> Rows() const {
        return parent->gameObject()->GetComponentsInChildren<PaytableSymb>(true);
    }
    static std::vector<std::string> Pays(const PaytableSymb* r) {
        return {r->pay5x->text(), r->pay4x->text(), r->pay3x->text()};
    }
    std::shared_ptr<engine::Sprite> Icon(int id) const {
        return machine.slot->slotIcons[static_cast<std::size_t>(id)].iconSprite;
    }

    slottest::Machine machine;
    PaytableSymb* row = nullptr;
    PaytableBuilder* builder = nullptr;
    engine::RectTransform* parent = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(PaytableBuilderTest, RowsShowWhatFiveFourAndThreeOfAKindPay) {
    const int s = 2;
    const int x = 3;
    machine.slot->payTable = {
        PayLine({s, s, s, s, s}, 100, 0),
        PayLine({s, s, s, s, x}, 50, 0),  // four of a kind with another symbol after it
        PayLine({s, s, s, -1, -1}, 20, 0),
        PayLine({x, x, x, x, x}, 300, 0),
        PayLine({-1, -1, -1, 5, 5}, 7, 0),  // "any" leading: only the unknown sprite matches it
    };
    // Four sprites give three rows: the null one is skipped without leaving a gap. The last
    // belongs to no icon.
    builder->sprites = {Icon(s), Icon(x), nullptr, slottest::MakeSprite("unknown")};
    builder->Create();
    const std::vector<PaytableSymb*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The 50 comes from {2, 2, 2, 2, 3}. The entry after a run has to differ from the symbol but
    // need not be -1.
    EXPECT_EQ(Pays(rows[0]), (Texts{"100", "50", "20"}));
    // The five of a kind is not taken for four or three: its remaining entries are the symbol.
    const std::string none(PaytableBuilder::kNoPay);
    EXPECT_EQ(Pays(rows[1]), (Texts{"300", none, none}));
    // {-1, -1, -1, 5, 5} opens with three any entries and goes on with icon 5, so it reads as
    // three of a kind paying 7.
    EXPECT_EQ(Pays(rows[2]), (Texts{none, none, "7"}));
    EXPECT_EQ(rows[0]->image->sprite, Icon(s));
    // A built row is named after the template and the sprite, joined by the separator.
    EXPECT_EQ(rows[0]->gameObject()->name(), "Row" + std::string(PaytableSymb::kNameSeparator) + "s2");
}

TEST_F(PaytableBuilderTest, RunningTwiceLeavesOneSetOfRows) {
    machine.slot->payTable = {PayLine({1, 1, 1, -1, -1}, 5, 0)};
    // Icon 0 has no entry in this pay table and still gets its row.
    builder->sprites = {Icon(1), Icon(0)};
    builder->Create();
    // No frame passes between the two calls, so the first set must have left the parent by the
    // time this returns.
    builder->Create();
    EXPECT_EQ(Rows().size(), 2u);
    // Destruction still pending is carried out here and must not take any of the new rows with it.
    Frames(1);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Pays(Rows()[0]),
              (Texts{std::string(PaytableBuilder::kNoPay), std::string(PaytableBuilder::kNoPay), "5"}));
}

TEST_F(PaytableBuilderTest, MissingPartsStopWithoutRows) {
    builder->sprites = {};
    builder->Create();
    EXPECT_TRUE(Rows().empty());

    // With a sprite set again, the missing template alone is what stops Create.
    builder->sprites = {Icon(0)};
    builder->rowTemplate = nullptr;
    builder->Create();
    EXPECT_TRUE(Rows().empty());

    // Without a controller set, the scene's controller is taken.
    builder->rowTemplate = row;
    builder->slotController = nullptr;
    machine.slot->payTable = {PayLine({0, 0, 0, -1, -1}, 10, 0)};
    builder->Create();
    ASSERT_EQ(Rows().size(), 1u);
    // The 10 was put into the fixture machine's pay table, so it shows that the lookup found that
    // machine.
    EXPECT_EQ(Rows()[0]->pay3x->text(), "10");
}

}  // namespace
