/*
 * Follows a purchase from a button or a product id through ShopPurchaser to its effects: the
 * item's own event, the success or failure report, the message window and the player's coins.
 * Items write to a journal when they are granted, and the fixture collects both kinds of report,
 * so a test can compare what was granted with what was announced. A second fixture adds
 * PurchaseEvents, which listens to the shop and opens messages through a GuiController. Components
 * are set up first and then given a frame to start, since the shop binds its item buttons at that
 * point.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/WarningMessController.h"
#include "slot/presentation/shop/PurchaseButton.h"
#include "slot/presentation/shop/PurchaseEvents.h"
#include "slot/presentation/shop/ShopItemCreator.h"
#include "slot/presentation/shop/ShopPurchaser.h"
#include "slot/presentation/shop/ShopThingData.h"

namespace {

using presentationtest::Journal;
using Vantor::WarningMessController;

using Purchase = std::pair<std::string, std::string>;

class ShopPurchaserTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        PlayerData::I().Load();
    }

    // The item notes "grant" and its name in the journal when its PurchaseEvent fires. The name,
    // not the id, goes into the line, so two items with the same id can still be told apart.
    ShopThingData Item(const char* name, const char* id) {
        ShopThingData item;
        item.productName = name;
        item.productId = id;
        item.PurchaseEvent.AddListener(journal.Note(std::string("grant ") + name));
        return item;
    }
    // A purchaser (awake, not yet started) whose reports are recorded.
    ShopPurchaser* MakePurchaser(const char* name = "Shop") {
        auto* shop = Make(name)->AddComponent<ShopPurchaser>();
        // Both lists hold pairs that start with the requested id. The second part is the product
        // name after a success and the reason after a failure.
        shop->GoodPurchaseEvent.Subscribe([this](std::string id, std::string n) { good.emplace_back(id, n); });
        shop->FailedPurchaseEvent.Subscribe([this](std::string id, std::string r) { failed.emplace_back(id, r); });
        return shop;
    }
    static engine::RectTransform* Rect(const char* name, engine::Transform* parent = nullptr) {
        return static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    }
    // An inactive message template with caption, text and the three buttons.
    WarningMessController* MessageTemplate(const char* name) {
        engine::RectTransform* root = Rect(name);
        auto* window = root->gameObject()->AddComponent<WarningMessController>();
        window->caption = Rect("Caption", root)->gameObject()->AddComponent<engine::Text>();
        window->message = Rect("Message", root)->gameObject()->AddComponent<engine::Text>();
        window->yesButton = Rect("Yes", root)->gameObject()->AddComponent<engine::Button>();
        window->cancelButton = Rect("Cancel", root)->gameObject()->AddComponent<engine::Button>();
        window->noButton = Rect("No", root)->gameObject()->AddComponent<engine::Button>();
        root->gameObject()->SetActive(false);
        return window;
    }
    GuiController* MakeGui() {
        auto* gui = Rect("Gui")->gameObject()->AddComponent<GuiController>();
        // The window used for messages that bring no template of their own.
        gui->MessageWindowTemplate = MessageTemplate("DefaultMessage");
        return gui;
    }
    // Returns null unless exactly one popup is open and it is a message window, so a single null
    // check in a test catches a missing, doubled or wrong popup.
    static WarningMessController* OnlyMessage(GuiController* gui) {
        const std::vector<PopUpsController*> popups = gui->GetAllPopUps();
        if (popups.size() != 1) return nullptr;
        return dynamic_cast<WarningMessController*>(popups[0]);
    }

    Journal journal;
    std::vector<Purchase> good;
    std::vector<Purchase> failed;
};

TEST_F(ShopPurchaserTest, TheFirstMatchInTableOrderIsGrantedAndUnknownIdsFail) {
    ShopPurchaser* shop = MakePurchaser();
    // The empty first slot must be stepped over. The id coins100 is in two tables and consumable
    // comes before subscriptions, so the grant has to name "Coins 100" and not "Coins club". The
    // id vip is found in the last table.
    shop->consumable = {std::nullopt, Item("Coins 100", "coins100")};
    shop->nonConsumable = {Item("No ads", "noads")};
    shop->subscriptions = {Item("Coins club", "coins100"), Item("VIP", "vip")};
    Frames(1);

    shop->BuyProductID("coins100");
    shop->BuyProductID("vip");
    shop->BuyProductID("Coins100");  // ordinal: case matters
    // An empty id matches no item here and still gets a failure report, with the id passed on as
    // it was given.
    shop->BuyProductID("");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"grant Coins 100", "grant VIP"}));
    EXPECT_EQ(good, (std::vector<Purchase>{{"coins100", "Coins 100"}, {"vip", "VIP"}}));
    const std::string reason(ShopPurchaser::kNotFoundReason);
    EXPECT_EQ(failed, (std::vector<Purchase>{{"Coins100", reason}, {"", reason}}));
}

TEST_F(ShopPurchaserTest, ItemButtonsBuyTheirItemOnlyWhenTheItemHasAnId) {
    ShopPurchaser* shop = MakePurchaser();
    ShopThingData sold = Item("Coins 500", "coins500");
    // This listener must not run: when the shop starts, an item with an id has its clickEvent
    // replaced by the purchase. The item without an id keeps the listener it came with.
    sold.clickEvent.AddListener(journal.Note("old listener"));
    ShopThingData unsold = Item("Coming soon", "");
    unsold.clickEvent.AddListener(journal.Note("unsold click"));
    shop->consumable = {sold, unsold};
    Frames(1);  // starts: binds the click events

    engine::RectTransform* list = Rect("List");
    engine::RectTransform* templateRoot = Rect("ItemTemplate");
    templateRoot->SetLocalScale({2.f, 2.f, 2.f});
    auto* creator = templateRoot->gameObject()->AddComponent<ShopItemCreator>();
    auto* templateButton = Rect("Buy", templateRoot)->gameObject()->AddComponent<engine::Button>();
    templateButton->onClick.AddListener(journal.Note("template listener"));
    creator->thingBuyButton = templateButton;

    // The entries in the shop's table are passed because the binding was done on them. The local
    // sold and unsold are separate copies made before it, and sold still holds its old listener.
    ShopItemCreator* soldItem = creator->Create(list, *shop->consumable[0]);
    ShopItemCreator* unsoldItem = creator->Create(list, *shop->consumable[1]);
    ASSERT_NE(soldItem, nullptr);
    EXPECT_EQ(soldItem->transform()->parent(), list);
    // The template was scaled by 2, so a scale of 1 shows that Create resets it on the copy.
    EXPECT_EQ(soldItem->transform()->localScale(), (engine::Vector3{1.f, 1.f, 1.f}));
    // The copy must point at its own button. If it shared the template's, a press on one item
    // would also reach the others made from that template.
    ASSERT_NE(soldItem->thingBuyButton.Get(), templateButton);

    soldItem->thingBuyButton->Press();
    unsoldItem->thingBuyButton->Press();
    // "template listener" is absent from the expected lines, so a copied button runs its item's
    // click event and not what was added to the template.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"grant Coins 500", "unsold click"}));
    EXPECT_EQ(good, (std::vector<Purchase>{{"coins500", "Coins 500"}}));

    // A template without a button is still copied.
    creator->thingBuyButton = nullptr;
    EXPECT_NE(creator->Create(list, *shop->consumable[0]), nullptr);
}

TEST_F(ShopPurchaserTest, ASecondPurchaserDestroysItselfAndButtonsBuyFromTheFirst) {
    PurchaseButton* button = Make("Button")->AddComponent<PurchaseButton>();
    button->PurchaseByID("vip");  // no purchaser yet: nothing happens
    ShopPurchaser* first = MakePurchaser("First");
    first->consumable = {Item("VIP", "vip")};
    ShopPurchaser* secondShop = MakePurchaser("Second");
    // A Ref, since the raw pointer must not be used once the frame has destroyed the component.
    const engine::Ref<ShopPurchaser> second = secondShop;
    // Both shops sell the id vip under different names, so the journal tells which one served the
    // button.
    secondShop->consumable = {Item("Other VIP", "vip")};
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ShopPurchaser::Instance(), first);
    button->PurchaseByID("vip");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"grant VIP"}));
    EXPECT_EQ(good, (std::vector<Purchase>{{"vip", "VIP"}}));
}

TEST_F(ShopPurchaserTest, ShopItemDataCopiesFromAnotherOrStaysEmpty) {
    ShopThingData source = Item("Coins", "coins");
    source.clickEvent.AddListener(journal.Note("click"));
    const ShopThingData copy(&source);
    EXPECT_EQ(copy.productName, "Coins");
    EXPECT_EQ(copy.productId, "coins");
    // Events are copied with their listeners, so invoking the copy's events runs what was added to
    // the source.
    copy.PurchaseEvent.Invoke();
    copy.clickEvent.Invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"grant Coins", "click"}));
    // The cast gives the null its pointer type and so selects the same constructor as above. A
    // null source must yield an item without id or listeners.
    const ShopThingData empty(static_cast<const ShopThingData*>(nullptr));
    EXPECT_TRUE(empty.productId.empty());
    EXPECT_EQ(empty.PurchaseEvent.ListenerCount(), 0u);
}

// Puts a shop with one item and the PurchaseEvents under test on separate objects, so a test can
// destroy the one and keep the other. No GuiController is made here, because the tests differ in
// whether and when one exists.
class PurchaseEventsTest : public ShopPurchaserTest {
protected:
    void SetUp() override {
        ShopPurchaserTest::SetUp();
        shop = MakePurchaser();
        shop->consumable = {Item("Coins 100", "coins100")};
        events = Make("Events")->AddComponent<PurchaseEvents>();
    }
    ShopPurchaser* shop = nullptr;
    PurchaseEvents* events = nullptr;
};

TEST_F(PurchaseEventsTest, SuccessAndFailureOpenTheDefaultMessageWindow) {
    GuiController* gui = MakeGui();
    Frames(1);
    shop->BuyProductID("coins100");
    WarningMessController* window = OnlyMessage(gui);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), PurchaseEvents::kGoodCaption);
    EXPECT_EQ(window->Message(), "Coins 100" + std::string(PurchaseEvents::kGoodSuffix));
    EXPECT_TRUE(window->yesButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->noButton->gameObject()->activeSelf());
    // Half a second passes before the press and again after it, so the window has had time to open
    // and to close when HasNoPopUp is read.
    Frames(30);
    window->yesButton->Press();
    Frames(30);
    EXPECT_TRUE(gui->HasNoPopUp());

    // No table holds gems, so the shop reports a failure, and the window shows that reason
    // followed by kFailedSuffix.
    shop->BuyProductID("gems");
    window = OnlyMessage(gui);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), PurchaseEvents::kFailedCaption);
    EXPECT_EQ(window->Message(),
              std::string(ShopPurchaser::kNotFoundReason) + std::string(PurchaseEvents::kFailedSuffix));
}

TEST_F(PurchaseEventsTest, GivenTemplatesAreUsedWithoutACaption) {
    GuiController* gui = MakeGui();
    events->goodMessageTemplate = MessageTemplate("GoodMessage");
    events->failedMessageTemplate = MessageTemplate("FailedMessage");
    Frames(1);
    shop->BuyProductID("coins100");
    WarningMessController* window = OnlyMessage(gui);
    ASSERT_NE(window, nullptr);
    // The "(Clone)" suffix shows that a copy of the given template was opened, neither the
    // template itself nor the default window.
    EXPECT_EQ(window->gameObject()->name(), "GoodMessage(Clone)");
    EXPECT_EQ(window->Caption(), "");
    EXPECT_EQ(window->Message(), "Coins 100" + std::string(PurchaseEvents::kGoodSuffix));
    // The first window has to go before the next purchase, as OnlyMessage returns null while two
    // are open. The frame lets the destruction take effect.
    engine::Destroy(window->gameObject());
    Frames(1);

    shop->BuyProductID("gems");
    window = OnlyMessage(gui);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject()->name(), "FailedMessage(Clone)");
    EXPECT_EQ(window->Caption(), "");
}

TEST_F(PurchaseEventsTest, SwitchedOffMessagesStillGrantAndReport) {
    GuiController* gui = MakeGui();
    events->showGoodMessage = false;
    events->showFailedMessage = false;
    Frames(1);
    // The shop grants and reports by itself, so one grant, one success and one failure remain
    // although no window opens.
    shop->BuyProductID("coins100");
    shop->BuyProductID("gems");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"grant Coins 100"}));
    EXPECT_EQ(good.size(), 1u);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(gui->GetAllPopUps().empty());
}

TEST_F(PurchaseEventsTest, WithoutGuiOrAfterDestructionNoMessageOpens) {
    Frames(1);
    shop->BuyProductID("coins100");  // no GuiController: nothing shown, nothing breaks
    EXPECT_EQ(good.size(), 1u);

    GuiController* gui = MakeGui();
    // Only the listening object goes, and the shop can still sell. PurchaseEvents must have left
    // the shop's events by then, or the next purchase would call into a destroyed component.
    engine::Destroy(events->gameObject());
    Frames(1);
    shop->BuyProductID("coins100");
    EXPECT_TRUE(gui->GetAllPopUps().empty());
}

TEST_F(PurchaseEventsTest, AddCoinsGoesToTheWalletWhenThereIsOne) {
    events->AddCoins(250);  // no wallet yet: skipped
    engine::GameObject* wallet = Make("Player");
    wallet->SetActive(false);
    // Saving is turned off while the object is inactive, so it is already off when the wallet is
    // activated.
    wallet->AddComponent<SlotPlayer>()->saveData = false;
    wallet->SetActive(true);
    Frames(1);
    // Read after the wallet has started, so the difference comes from the purchase alone. Buying
    // runs the added listener, which puts in 250 coins. The new balance must appear both in
    // PlayerData and, as a whole number, in the wallet.
    const double before = PlayerData::I().Gold();
    shop->consumable[0]->PurchaseEvent.AddListener([this] { events->AddCoins(250); });
    shop->BuyProductID("coins100");
    EXPECT_EQ(PlayerData::I().Gold(), before + 250.0);
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), static_cast<std::int64_t>(before + 250.0));
}

}  // namespace
