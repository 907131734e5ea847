/*
 * Exercises SDKUIManager from showing a view to hiding and destroying it, over three view families
 * (scene, common and extension) with one registry file each. SetUp writes the registries and view
 * templates as temporary assets, so ShowView runs the whole path: the lookup by type, the loading
 * and checking of the template, and the placing of the copy under the UI root. Results are read
 * from the listener events gathered in heard and the platform calls gathered in host->calls, while
 * the test clock is moved by hand to give exact page times.
 */
#include "reward/core/views/SDKUIManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "engine/world/SortingLayer.h"
#include "reward/core/AdModel.h"
#include "reward/core/RewardTest.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/ZyView.h"
#include "reward/extensions/core/ExtendsView.h"

namespace {

// showType picks the sorting band: the boxes, whose rows lack it, start at 100, and the two rows
// that carry it start at 1000 and 10. The rows 9, 10, 11 and 13 are the ones refused: a template
// without a base view, one without a Canvas, one with the common family's base, and one for which
// no asset is written.
constexpr const char* kSceneRegistry = R"({"uiConfig": [
  {"type": 1, "view": "views/Scene"},
  {"type": 2, "view": "views/Scene"},
  {"type": 3, "view": "views/Scene"},
  {"type": 5, "view": "views/Scene", "showType": 2},
  {"type": 6, "view": "views/Scene", "showType": 1},
  {"type": 8, "view": "views/Particles", "sortingLayer": "Views"},
  {"type": 9, "view": "views/NoBase"},
  {"type": 10, "view": "views/NoCanvas"},
  {"type": 11, "view": "views/CommonBase"},
  {"type": 13, "view": "views/Missing"}]})";
// Types are numbered per family, so 0 and 4 here are SceneCommonType values and are looked up
// apart from the scene rows.
constexpr const char* kCommonRegistry = R"({"uiConfig": [
  {"type": 0, "view": "views/CommonBase"}, {"type": 4, "view": "views/CommonBase"}]})";
constexpr const char* kExtendsRegistry = R"({"uiConfig": [{"type": 14, "view": "views/Extends"}]})";
constexpr const char* kSceneView =
    R"({"name": "Scene", "active": false, "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";
constexpr const char* kCommonView =
    R"({"name": "Common", "components": [{"type": "Canvas"}, {"type": "ZyCommonView"}]})";
constexpr const char* kExtendsView = R"({"name": "Ext", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kNoCanvasView = R"({"name": "NoCanvas", "components": [{"type": "ZyView"}]})";
constexpr const char* kNoBaseView = R"({"name": "NoBase", "components": [{"type": "Canvas"}]})";
// One of the two renderers sits under an inactive child, so a search limited to active objects
// would miss it when the layer is applied.
constexpr const char* kParticlesView = R"({"name": "Particles", "components": [{"type": "Canvas"}, {"type": "ZyView"}],
  "children": [
    {"name": "Glow", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer", "sortingOrder": 5}]},
    {"name": "Off", "active": false,
     "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer", "sortingOrder": 7}]}]})";

class SDKUIManagerTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because host, used at the end of this method,
        // belongs to it.
        RewardTest::SetUp();
        // The row of type 8 names the layer Views, so that layer is registered before a view can
        // ask for it.
        engine::SortingLayer::SetLayers({"Default", "Views"});
        assets.Write("reward/registry/SDKResConfig.json", kSceneRegistry);
        assets.Write("reward/registry/SDKCommonResConfig.json", kCommonRegistry);
        assets.Write("reward/registry/SDKExtendsResConfig.json", kExtendsRegistry);
        assets.Write("views/Scene.json", kSceneView);
        assets.Write("views/CommonBase.json", kCommonView);
        assets.Write("views/Extends.json", kExtendsView);
        assets.Write("views/NoCanvas.json", kNoCanvasView);
        assets.Write("views/NoBase.json", kNoBaseView);
        assets.Write("views/Particles.json", kParticlesView);
        // The object carries the manager's own root name, which makes it the parent of the views
        // shown later.
        root = engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        AdModel::ShowBanner("Game");  // the game's banner is up
        // Drops the calls made during setup, so the call counts in the tests start from zero. The
        // banner count is not reset: it stays at 1, and the values expected later (0, -1) are
        // reached from there.
        host->calls.clear();
    }
    static SDKUIManager& UI() { return SDKUIManager::Instance(); }
    // Needs a view that is not null and has its Canvas on the top object. Views returned by the
    // manager meet the second condition, since templates without a Canvas are refused.
    static int Order(engine::GameObject* view) { return view->GetComponent<engine::Canvas>()->sortingOrder; }
    static std::shared_ptr<SDKViewLifeListener> ListenerOf(SceneType type) {
        return UI().GetView(type)->GetComponent<ZyView>()->listener;
    }

    foundationtest::TempAssets assets;
    engine::GameObject* root = nullptr;
};

// The order of a new view is the base of its band plus 10 for each view already open, floating
// boxes left out. The views are destroyed between the first checks so that each base is seen with
// nothing added.
TEST_F(SDKUIManagerTest, SortingOrdersStackOpenViewsAndSkipTheFloatingBox) {
    // Nothing open: each band's base.
    UI().ShowView(SceneType::SignIn, nullptr);
    EXPECT_EQ(Order(UI().GetView(SceneType::SignIn)), 1000);
    UI().DestroyView(SceneType::SignIn);
    UI().ShowView(SceneType::Slot, nullptr);
    EXPECT_EQ(Order(UI().GetView(SceneType::Slot)), 10);
    UI().DestroyView(SceneType::Slot);
    UI().ShowView(SceneType::PopupBox, nullptr);
    EXPECT_EQ(Order(UI().GetView(SceneType::PopupBox)), 100);

    // A floating box never lifts the views opened after it.
    UI().ShowView(SceneType::FloatBox, nullptr);
    // Only PopupBox is open before it, so 100 + 10 = 110.
    EXPECT_EQ(Order(UI().GetView(SceneType::FloatBox)), 110);
    UI().ShowView(SceneType::BubbleBox, nullptr);
    // PopupBox still counts and FloatBox does not, so the result is 110 again and the two views
    // share an order.
    EXPECT_EQ(Order(UI().GetView(SceneType::BubbleBox)), 110);
    // The count is in order steps, not in views: PopupBox and BubbleBox give 2 x 10.
    EXPECT_EQ(UI().GetViewCount(), 20);

    // Every family counts; an explicit common order is taken as it is.
    engine::GameObject* withdraw = UI().ShowView(SceneCommonType::Withdraw, nullptr, 0);
    // An order of 0 asks for the computed one: 100 plus the 20 from the two boxes that count.
    EXPECT_EQ(Order(withdraw), 120);
    EXPECT_EQ(Order(UI().ShowView(SceneCommonType::RewardView, nullptr, 7)), 7);
    UI().ShowView(ExtendsSceneType::PointsMall, nullptr);
    // PopupBox, BubbleBox, Withdraw and RewardView are open by now, so 100 + 40 = 140. RewardView
    // adds its 10 even though its own order was given as 7.
    EXPECT_EQ(Order(UI().GetExtendsView(ExtendsSceneType::PointsMall)), 140);

    // A reused view counts itself: five views open, one of them the floating box.
    UI().HideView(SceneType::PopupBox);
    UI().ShowView(SceneType::PopupBox, nullptr);
    // PopupBox, BubbleBox, Withdraw, RewardView and PointsMall each add 10, hence 100 + 50. Hiding
    // the view did not take it out of the sum.
    EXPECT_EQ(Order(UI().GetView(SceneType::PopupBox)), 150);
    UI().ShowView(SceneCommonType::Withdraw, nullptr, 3);
    EXPECT_EQ(Order(withdraw), 3);
}

// The first show creates the copy and sends show and then open; later shows find the same object
// and send open alone. The listener is replaced on every show, even by null.
TEST_F(SDKUIManagerTest, ShowingTwiceReusesTheViewAndOnlyOpensIt) {
    UI().ShowView(SceneType::PopupBox, Listener("a"));
    engine::GameObject* view = UI().GetView(SceneType::PopupBox);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:show", "a:open"}));
    EXPECT_EQ(view->transform()->parent(), root->transform());
    EXPECT_EQ(view->name(), "Scene");  // the copy's suffix goes
    EXPECT_TRUE(view->activeSelf());   // the template is inactive; showing activates it
    EXPECT_EQ(view->GetComponent<ZyView>()->sceneType, SceneType::PopupBox);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kHideBannerMethod), 1u);

    heard.clear();
    UI().HideView(SceneType::PopupBox);
    UI().ShowView(SceneType::PopupBox, Listener("b"));
    EXPECT_EQ(UI().GetView(SceneType::PopupBox), view);
    // The hide still goes to the old listener. The new one is in place before open is sent, so it
    // hears the open but not a show.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:hide", "b:open"}));
    // The banner was shown at the hide and is not hidden again.
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kHideBannerMethod), 1u);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kShowBannerMethod), 1u);

    // Showing again without a listener leaves the view without one.
    UI().ShowView(SceneType::PopupBox, nullptr);
    EXPECT_EQ(ListenerOf(SceneType::PopupBox), nullptr);
    heard.clear();
    UI().DestroyView(SceneType::PopupBox);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(UI().GetView(SceneType::PopupBox), nullptr);
}

// Page time is kept from the show until DestroyView, which sends the report; HideView sends none.
// Here 2 s shown and 3 s hidden add up to 5000 ms, reported as a string.
TEST_F(SDKUIManagerTest, HideAndDestroyTellTheListenerShowTheBannerAndReportThePageTime) {
    UI().ShowView(SceneType::PopupBox, Listener("box"));
    clock->AdvanceSeconds(2);
    UI().HideView(SceneType::PopupBox);
    EXPECT_FALSE(UI().IsShow(SceneType::PopupBox));
    EXPECT_NE(UI().GetView(SceneType::PopupBox), nullptr);  // hidden still counts as open
    EXPECT_EQ(UI().GetViewCount(), 10);
    clock->AdvanceSeconds(3);
    UI().DestroyView(SceneType::PopupBox);
    EXPECT_EQ(heard, (std::vector<std::string>{"box:show", "box:open", "box:hide", "box:destroy"}));
    // The hide brought the banner back; the destruction shows it again, the count staying at 1.
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kShowBannerMethod), 2u);
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    // The page time runs from the show to the destruction, hidden time included.
    const auto reports = Reports(SDKReportEvent::page_take);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (nlohmann::json{{"time", "5000"}, {"page", "PopupBox"}}));

    // Types that are not registered are ignored, without a report.
    heard.clear();
    // Comparing the number of platform calls before and after also catches a banner call made for
    // a view that is not there.
    const std::size_t calls = host->calls.size();
    UI().HideView(SceneType::PopupBox);
    UI().DestroyView(SceneType::PopupBox);
    UI().DestroyView(SceneCommonType::Withdraw);
    UI().HideView(ExtendsSceneType::PointsMall);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(host->calls.size(), calls);
}

// Each show starts the page time afresh. The 4 s before the second show are dropped, so the report
// says 1500 and not 5500; counting the zone change would add another 3600000.
TEST_F(SDKUIManagerTest, ThePageTimeRunsFromTheLatestShow) {
    UI().ShowView(SceneCommonType::Withdraw, nullptr, 0);
    clock->AdvanceSeconds(4);
    UI().ShowView(SceneCommonType::Withdraw, nullptr, 0);
    clock->AdvanceSeconds(1.5);
    clock->SetOffsetSeconds(3600);  // a change of the local zone is no open time
    UI().DestroyView(SceneCommonType::Withdraw);
    const auto reports = Reports(SDKReportEvent::page_take);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (nlohmann::json{{"time", "1500"}, {"page", "Withdraw"}}));
}

// The lookup fails before anything is created, counted or timed, so the failure shows only in the
// listener's fail event and the log.
TEST_F(SDKUIManagerTest, ATypeWithoutARowFailsTheListenerAndLeavesNoTrace) {
    engine::LogCapture log;
    UI().ShowView(SceneType::Turntable, Listener("wheel"));
    // The common overload returns the view, so here the failure is visible in the return value as
    // well as through the listener.
    EXPECT_EQ(UI().ShowView(SceneCommonType::RateView, Listener("rate"), 0), nullptr);
    UI().ShowView(ExtendsSceneType::BonusPool, Listener("pool"));
    UI().ShowView(SceneType::AdLoad, nullptr);  // no listener: only the log line
    const std::string fail = ":fail:" + std::string(SDKUIManager::kNoConfigError);
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel" + fail, "rate" + fail, "pool" + fail}));
    EXPECT_TRUE(log.Contains(std::string(SDKUIManager::kNoConfigLog) + "AdLoad"));
    EXPECT_EQ(UI().GetViewCount(), 0);
    EXPECT_TRUE(host->calls.empty());
    UI().DestroyView(SceneType::Turntable);  // no open time was kept: no report
    EXPECT_TRUE(Reports(SDKReportEvent::page_take).empty());
}

// The four types are the refused rows of the scene registry. A missing asset gives the same error
// as a template that lacks a component, and the listener hears fail alone, with no show before it.
TEST_F(SDKUIManagerTest, ATemplateWithoutItsCanvasOrItsFamilysBaseIsRefused) {
    for (SceneType type : {SceneType::Toast, SceneType::Loading, SceneType::Settlement, SceneType::Log}) {
        heard.clear();
        // A new capture for each type keeps a log line of an earlier round from satisfying this
        // one.
        engine::LogCapture log;
        UI().ShowView(type, Listener("v"));
        EXPECT_EQ(heard, std::vector<std::string>{"v:fail:" + std::string(SDKUIManager::kBadTemplateError)})
            << SceneTypeName(type);
        EXPECT_TRUE(log.Contains(std::string(SDKUIManager::kBadTemplateLog) + std::string(SceneTypeName(type)),
                                 engine::LogLevel::Error));
        EXPECT_EQ(UI().GetView(type), nullptr);
    }
    EXPECT_EQ(UI().GetViewCount(), 0);
    EXPECT_TRUE(host->calls.empty());  // no banner was hidden for them
    // Destruction is carried out with the frame, so one has to pass before the children of the
    // root are counted.
    Frames(1);
    EXPECT_EQ(root->transform()->childCount(), 0);  // the refused copies are gone
}

// The manager must notice on its own that the object is gone, because engine::Destroy does not go
// through it. Hide and destroy then do nothing, and a show builds a new view.
TEST_F(SDKUIManagerTest, AViewDestroyedByOtherMeansCountsAsAbsent) {
    UI().ShowView(SceneType::PopupBox, Listener("old"));
    engine::Destroy(UI().GetView(SceneType::PopupBox));
    EXPECT_FALSE(UI().IsShow(SceneType::PopupBox));
    heard.clear();
    UI().HideView(SceneType::PopupBox);
    EXPECT_TRUE(heard.empty());
    UI().ShowView(SceneType::PopupBox, Listener("new"));
    // The show event proves that a new copy was made; a reused view would have sent open only.
    EXPECT_EQ(heard, (std::vector<std::string>{"new:show", "new:open"}));
    EXPECT_TRUE(UI().IsShow(SceneType::PopupBox));

    engine::Destroy(UI().GetView(SceneType::PopupBox));
    heard.clear();
    UI().DestroyView(SceneType::PopupBox);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(UI().GetViewCount(), 0);
}

TEST_F(SDKUIManagerTest, ViewsTakeTheUICameraTheirLayerAndTheirParticlesTheLayer) {
    // The name differs from kUICameraName, so the view can get this camera only through
    // SetUICamera.
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    UI().SetUICamera(camera);
    UI().ShowView(SceneType::ScratchCard, nullptr);
    engine::GameObject* view = UI().GetView(SceneType::ScratchCard);
    auto* canvas = view->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
    EXPECT_EQ(canvas->sortingLayerName(), "Views");
    // The argument true includes inactive children, without which the renderer under Off would be
    // left out and the size would be 1.
    auto renderers = view->GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    for (auto* renderer : renderers) EXPECT_EQ(renderer->sortingLayerName(), "Views");
    EXPECT_EQ(renderers[0]->sortingOrder, 5);  // their own orders stay
    EXPECT_EQ(renderers[1]->sortingOrder, 7);

    // The camera is looked up by name while none was set.
    engine::Engine::Reset();
    auto* named = engine::GameObject::Create(std::string(SDKUIManager::kUICameraName))->AddComponent<engine::Camera>();
    EXPECT_EQ(UI().UICamera(), named);
    EXPECT_EQ(UI().UIRoot(), nullptr);
}

TEST_F(SDKUIManagerTest, CommonAndExtensionViewsHideTheBannerWhileEnabled) {
    UI().ShowView(SceneCommonType::Withdraw, Listener("w"), 0);
    UI().ShowView(ExtendsSceneType::PointsMall, Listener("m"));
    // The count was 1 after SetUp, and each of the two shown views takes one away.
    EXPECT_EQ(AdModel::ShowBannerCount(), -1);
    EXPECT_EQ(UI().GetCommonView(SceneCommonType::Withdraw)->GetComponent<ZyCommonView>()->sceneType,
              SceneCommonType::Withdraw);
    EXPECT_EQ(UI().GetExtendsView(ExtendsSceneType::PointsMall)->GetComponent<ExtendsView>()->sceneType,
              ExtendsSceneType::PointsMall);
    UI().HideView(SceneCommonType::Withdraw);
    EXPECT_EQ(AdModel::ShowBannerCount(), 0);
    UI().GetExtendsView(ExtendsSceneType::PointsMall)->GetComponent<ExtendsView>()->Destroy();
    // Withdraw gave its banner count back when it was hidden. Only the extension view still adds
    // one, taking the count from 0 to 1.
    UI().DestroyView(SceneCommonType::Withdraw);  // already disabled: no second show
    Frames(1);
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"w:show", "w:open", "m:show", "m:open", "w:hide", "m:destroy", "w:destroy"}));
    EXPECT_EQ(Reports(SDKReportEvent::page_take).size(), 2u);
}

// Hide() and Destroy() on a view lead to the same events and the same bookkeeping as the manager's
// own calls. isLockView does not stop either of them, and Destroy() clears it.
TEST_F(SDKUIManagerTest, ViewsHideAndDestroyThemselvesThroughTheManager) {
    UI().ShowView(SceneType::PopupBox, Listener("box"));
    auto* box = UI().GetView(SceneType::PopupBox)->GetComponent<ZyView>();
    box->isLockView = true;
    box->Hide();
    EXPECT_FALSE(UI().IsShow(SceneType::PopupBox));
    box->Destroy();
    // box is a plain pointer to a component whose view was just destroyed. It is read before any
    // frame runs; a Frames() call in between would let the object go first.
    EXPECT_FALSE(box->isLockView);
    EXPECT_EQ(UI().GetView(SceneType::PopupBox), nullptr);

    UI().ShowView(SceneCommonType::RewardView, Listener("reward"), 0);
    auto* reward = UI().GetCommonView(SceneCommonType::RewardView)->GetComponent<ZyCommonView>();
    reward->isLockView = true;
    reward->Hide();
    reward->Destroy();
    EXPECT_FALSE(reward->isLockView);
    EXPECT_EQ(UI().GetCommonView(SceneCommonType::RewardView), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"box:show", "box:open", "box:hide", "box:destroy", "reward:show",
                                               "reward:open", "reward:hide", "reward:destroy"}));
}

}  // namespace
