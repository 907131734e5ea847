#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/PanelTestUtil.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelManager.h"

using paneltest::Note;
using paneltest::Take;

namespace {

// Overrides every hook.
class PanelHome : public PanelBase {
public:
    void OnInit() override { Note("Home.OnInit"); }
    void OnEnable() override { Note("Home.OnEnable"); }
    void OnPostEnable() override { Note("Home.OnPostEnable"); }
    void OnDisable() override { Note("Home.OnDisable"); }
    void OnPause() override { Note("Home.OnPause"); }
    void OnResume() override { Note("Home.OnResume"); }
    void Update() override {
        Note("Home.Update");
        if (onUpdate) onUpdate();
    }
    static inline std::function<void()> onUpdate;
};
PANEL_REGISTER_CLASS(PanelHome)

// Overrides OnEnable only.
class PanelShop : public PanelBase {
public:
    void OnEnable() override { Note("Shop.OnEnable"); }
};
PANEL_REGISTER_CLASS(PanelShop)

void Lifecycle(PanelModule::Ptr module) {
    const std::string name = module->name;
    module->OnInit([name](PanelModule&, const PanelValue&) { Note("cb.Init." + name); })
        .OnEnable([name](PanelModule&, const PanelValue&) { Note("cb.Enable." + name); })
        .OnDisable([name](PanelModule&, const PanelValue&) { Note("cb.Disable." + name); })
        .OnPause([name](PanelModule&, const PanelValue& p) { Note("cb.Pause." + name + (p.HasValue() ? "+p" : "")); })
        .OnResume([name](PanelModule&, const PanelValue&) { Note("cb.Resume." + name); });
}

void CloseCallbacks(PanelModule::Ptr module) {
    const std::string name = module->name;
    module->OnConfirm([name]() { Note("cb.Confirm." + name); })
        .OnCancel([name]() { Note("cb.Cancel." + name); })
        .OnClose([name](bool isCancel, bool second) {
            Note("cb.Close." + name + (isCancel ? ".cancel" : ".confirm") + (second ? ".true" : ".false"));
        });
}

int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class PanelManagerShowCloseTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        for (const char* name : {"home", "game", "shop", "help", "toast"}) paneltest::PublishHandlers(name);
        homeObj = AddPanelObject("Home");
        gameObj = AddPanelObject("Game");
        shopObj = AddPanelObject("Shop");
        helpObj = AddPanelObject("Help");
        toastObj = AddPanelObject("Toast");
        Init({{"home", {"Home", "true"}},
              {"game", {"Game", "True"}},
              {"shop", {"Shop"}},
              {"help", {"Help", "false"}},
              {"toast", {"Toast", "false", "true"}}});
    }

    engine::GameObject* homeObj = nullptr;
    engine::GameObject* gameObj = nullptr;
    engine::GameObject* shopObj = nullptr;
    engine::GameObject* helpObj = nullptr;
    engine::GameObject* toastObj = nullptr;
};

TEST_F(PanelManagerShowCloseTest, ShowAndCloseRunTheLifecycleInOrder) {
    PanelModule::Ptr home = PanelManager::GetPanel("home", true);
    ASSERT_FALSE(home->IsEmpty());
    EXPECT_FALSE(homeObj->activeSelf());
    EXPECT_TRUE(Take().empty());
    Lifecycle(home);

    EXPECT_EQ(PanelManager::ShowPanel("home"), home);
    EXPECT_TRUE(homeObj->activeSelf());
    EXPECT_EQ(Take(), (std::vector<std::string>{"Home.OnInit", "ctx.Init.home", "cb.Init.home", "Home.OnEnable",
                                                "ctx.Enable.home", "cb.Enable.home", "Home.OnPostEnable",
                                                "ctx.PostEnable.home"}));

    PanelModule::Ptr shop = PanelManager::ShowPanel("shop");
    EXPECT_EQ(Take(), (std::vector<std::string>{"ctx.Init.shop", "Home.OnPause", "ctx.Pause.home", "cb.Pause.home",
                                                "Shop.OnEnable", "ctx.Enable.shop", "ctx.PostEnable.shop"}));
    EXPECT_EQ(PanelManager::TopModule(), shop);
    EXPECT_EQ(PanelManager::GetTopPanelName(), "shop");
    EXPECT_FALSE(PanelManager::IsInGame("home"));

    // The close button closes as a cancel; the main panel resumes after the popup's callbacks.
    CloseCallbacks(shop);
    ButtonAt(shopObj, PanelManager::kCloseButtonPath)->Press();
    EXPECT_FALSE(shopObj->activeSelf());
    EXPECT_TRUE(shop->isCancel);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ctx.Disable.shop", "cb.Cancel.shop", "cb.Close.shop.cancel.false",
                                                "Home.OnResume", "ctx.Resume.home", "cb.Resume.home"}));
    EXPECT_TRUE(PanelManager::IsInGame("home"));

    // Close, cancel and confirm callbacks fire once: a second show and close runs none of them.
    PanelManager::ShowPanel("shop");
    Take();
    PanelManager::ClosePanel("shop", false);
    EXPECT_EQ(Count(Take(), "cb.Close.shop.confirm.false"), 0);

    // A second main panel replaces the first, which becomes the back target.
    PanelModule::Ptr game = PanelManager::ShowPanel("game");
    EXPECT_EQ(Take(), (std::vector<std::string>{"Home.OnDisable", "ctx.Disable.home", "cb.Disable.home",
                                                "ctx.Init.game", "ctx.Enable.game", "ctx.PostEnable.game"}));
    EXPECT_FALSE(homeObj->activeSelf());
    EXPECT_EQ(PanelManager::MainModule(), game);
    EXPECT_EQ(PanelManager::PrevMainModule(), home);
    EXPECT_EQ(gameObj->transform()->GetSiblingIndex(), 0);

    // Closing a main panel goes back; init does not run again.
    PanelManager::ClosePanel(game);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ctx.Disable.game", "Home.OnEnable", "ctx.Enable.home",
                                                "cb.Enable.home", "Home.OnPostEnable", "ctx.PostEnable.home"}));
    EXPECT_EQ(PanelManager::MainModule(), home);
    EXPECT_EQ(PanelManager::PrevMainModule(), game);
    EXPECT_TRUE(PanelManager::GoBack());
    EXPECT_EQ(PanelManager::MainModule(), game);
}

TEST_F(PanelManagerShowCloseTest, OnlyOverriddenHooksAreUpdatedEachFrame) {
    PanelManager::ShowPanel("home");
    PanelManager::ShowPanel("shop");
    Take();
    PanelManager::Update();
    EXPECT_EQ(Take(), std::vector<std::string>{"Home.Update"});

    PanelManager::ShowPanel("game");
    Take();
    PanelManager::Update();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PanelManagerShowCloseTest, PopupsMoveToTheTopAndPauseTheMainPanel) {
    PanelManager::ShowPanel("home");
    PanelManager::ShowPanel("shop");
    PanelManager::ShowPanel("help");
    EXPECT_EQ(PopupNames(), (std::vector<std::string>{"shop", "help"}));
    PanelManager::ShowPanel("shop");
    EXPECT_EQ(PopupNames(), (std::vector<std::string>{"help", "shop"}));
    EXPECT_EQ(Count(Take(), "Home.OnPause"), 1);

    // Already the only popup: not pushed again, but the main panel is paused again.
    PanelManager::ClosePanel("help");
    PanelManager::ShowPanel("shop");
    EXPECT_EQ(PopupNames(), std::vector<std::string>{"shop"});
    EXPECT_EQ(Count(Take(), "Home.OnPause"), 1);
}

TEST_F(PanelManagerShowCloseTest, ShowingTheCurrentMainPanelAgainOnlyClosesPopups) {
    PanelModule::Ptr home = PanelManager::ShowPanel("home");
    PanelManager::ShowPanel("game");
    PanelManager::ShowPanel("home");
    PanelModule::Ptr shop = PanelManager::ShowPanel("shop");
    CloseCallbacks(shop);
    Take();

    PanelManager::ShowPanel("home");
    const std::vector<std::string> journal = Take();
    EXPECT_EQ(Count(journal, "cb.Confirm.shop"), 1);
    EXPECT_EQ(Count(journal, "Home.OnDisable"), 0);
    EXPECT_TRUE(homeObj->activeSelf());
    EXPECT_FALSE(shopObj->activeSelf());
    EXPECT_TRUE(PanelManager::Popups().empty());
    EXPECT_EQ(PanelManager::PrevMainModule()->name, "game");
}

TEST_F(PanelManagerShowCloseTest, PinnedPopupsHideWithTheirMainPanelAndComeBack) {
    PanelManager::ShowPanel("home");
    PanelManager::GetPanel("shop", true)->PinOn("home");
    PanelManager::ShowPanel("shop");
    PanelModule::Ptr help = PanelManager::ShowPanel("help");
    CloseCallbacks(help);
    Take();

    PanelManager::ShowPanel("game");
    EXPECT_EQ(Count(Take(), "cb.Confirm.help"), 1);
    EXPECT_FALSE(shopObj->activeSelf());
    EXPECT_FALSE(helpObj->activeSelf());
    EXPECT_EQ(PopupNames(), std::vector<std::string>{"shop"});

    PanelManager::ShowPanel("home");
    EXPECT_TRUE(shopObj->activeSelf());
    EXPECT_EQ(PopupNames(), std::vector<std::string>{"shop"});
}

TEST_F(PanelManagerShowCloseTest, TheMainPanelResumesOnlyWhenTheLastListedPopupCloses) {
    PanelManager::ShowPanel("home");
    PanelManager::ShowPanel("shop");
    PanelManager::ShowPanel("help");
    Take();

    // Another popup is still open.
    PanelManager::ClosePanel("help");
    EXPECT_EQ(Count(Take(), "Home.OnResume"), 0);
    // An overlay is not listed; its close runs its own disable step only.
    PanelModule::Ptr toast = PanelManager::ShowPanel("toast");
    EXPECT_NE(PanelManager::TopModule(), toast);
    CloseCallbacks(toast);
    PanelManager::ClosePanel(toast);
    std::vector<std::string> journal = Take();
    EXPECT_EQ(Count(journal, "cb.Confirm.toast"), 1);
    EXPECT_EQ(Count(journal, "Home.OnResume"), 0);
    // A popup that is not in the list (already closed) still runs its disable step.
    PanelManager::ClosePanel("help");
    journal = Take();
    EXPECT_EQ(Count(journal, "ctx.Disable.help"), 1);
    EXPECT_EQ(Count(journal, "Home.OnResume"), 0);

    PanelManager::ClosePanel("shop");
    EXPECT_EQ(Count(Take(), "Home.OnResume"), 1);
    // A repeated close does not resume again.
    PanelManager::ClosePanel("shop");
    EXPECT_EQ(Count(Take(), "Home.OnResume"), 0);
}

TEST_F(PanelManagerShowCloseTest, CallbacksMayShowAndClosePanelsDuringACloseOrUpdate) {
    PanelManager::ShowPanel("home");
    PanelModule::Ptr shop = PanelManager::ShowPanel("shop");
    int confirms = 0;
    shop->OnConfirm([&]() {
        ++confirms;
        PanelManager::ShowPanel("help");
        // Registered while the confirm callbacks run: kept for the next close.
        shop->OnConfirm([&]() { ++confirms; });
    });
    Take();

    PanelManager::ClosePanel(shop);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(PopupNames(), std::vector<std::string>{"help"});
    std::vector<std::string> journal = Take();
    EXPECT_EQ(Count(journal, "Home.OnResume"), 0);
    EXPECT_EQ(Count(journal, "Home.OnPause"), 0);

    PanelManager::ShowPanel("shop");
    PanelManager::ClosePanel(shop);
    EXPECT_EQ(confirms, 2);
    PanelManager::ClosePanel("help");
    EXPECT_EQ(Count(Take(), "Home.OnResume"), 1);

    // An update that replaces its own panel: the walk goes on, the panel leaves the list.
    PanelHome::onUpdate = []() { PanelManager::ShowPanel("game"); };
    PanelManager::Update();
    PanelHome::onUpdate = nullptr;
    PanelManager::Update();
    EXPECT_EQ(Count(Take(), "Home.Update"), 1);
    EXPECT_EQ(PanelManager::MainModule()->name, "game");
}

TEST_F(PanelManagerShowCloseTest, UnusableNamesGiveTheEmptyModule) {
    engine::LogCapture log;
    const PanelModule::Ptr& empty = PanelManager::EmptyModule();
    EXPECT_EQ(PanelManager::ShowPanel("nothing"), empty);
    EXPECT_TRUE(log.Contains(PanelManager::kUnknownAfter));
    EXPECT_EQ(PanelManager::GetPanel("nothing"), empty);
    PanelManager::ClosePanel(empty);
    EXPECT_EQ(PanelManager::ShowPanel(empty), empty);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->name, PanelManager::kEmptyModuleName);

    PanelManager::Bind(context, PanelTable{{"blank", {""}}, {"broken", {"Home", "yes"}}, {"lost", {"nowhere/Lost"}}});
    log.Clear();
    EXPECT_EQ(PanelManager::ShowPanel("blank"), empty);
    EXPECT_TRUE(log.Contains(PanelManager::kNoPathAfter));
    EXPECT_THROW(PanelManager::ShowPanel("broken"), PanelManager::FlagFormatError);
    EXPECT_EQ(PanelManager::GetPanel("broken"), empty);
    log.Clear();
    EXPECT_EQ(PanelManager::ShowPanel("lost"), empty);
    EXPECT_TRUE(log.Contains(PanelManager::kNoObjectAfter));
    EXPECT_EQ(PanelManager::GetPanel("lost"), empty);
    EXPECT_EQ(PanelManager::GetTopPanelName(), std::nullopt);
    EXPECT_FALSE(PanelManager::IsInGame("home"));
}

TEST_F(PanelManagerShowCloseTest, DisabledNamesStayUnusable) {
    engine::LogCapture log;
    helpObj->SetActive(true);
    PanelManager::DisablePanel("help");
    EXPECT_FALSE(helpObj->activeSelf());
    log.Clear();
    EXPECT_EQ(PanelManager::ShowPanel("help"), PanelManager::EmptyModule());
    EXPECT_TRUE(log.Entries().empty());

    // A name outside the table is recorded too, and stays off when the table gains it later.
    PanelManager::DisablePanel("later");
    PanelManager::Bind(context, PanelTable{{"later", {"Help"}}});
    EXPECT_EQ(PanelManager::ShowPanel("later"), PanelManager::EmptyModule());
    EXPECT_FALSE(PanelManager::ShowPanel("shop")->IsEmpty());
}

TEST_F(PanelManagerShowCloseTest, BeforeInitNothingIsUsable) {
    PanelManager::Reset();
    engine::LogCapture log;
    EXPECT_EQ(PanelManager::ShowPanel("home"), PanelManager::EmptyModule());
    EXPECT_TRUE(log.Contains(PanelManager::kNotInitialised));
    PanelBase sub;
    PanelManager::Bind(&sub, "sub", {"Home"});
    EXPECT_TRUE(log.Contains(PanelManager::kBindBeforeInit));
}

TEST_F(PanelManagerShowCloseTest, PanelsLoadFromResourcesUnderTheDynamicRoot) {
    foundationtest::TempAssets assets;
    assets.Write("ui/Extra.json", R"({"name": "Extra", "active": false, "children": [{"name": "BtnClose"}]})");
    PanelManager::Bind(context, PanelTable{{"extra", {"ui/Extra"}}});

    PanelModule::Ptr extra = PanelManager::ShowPanel("extra");
    ASSERT_FALSE(extra->IsEmpty());
    EXPECT_EQ(extra->root->transform()->parent(), dynamicRoot->transform());
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(PanelManager::GetPanel("extra"), extra);
}

}  // namespace
