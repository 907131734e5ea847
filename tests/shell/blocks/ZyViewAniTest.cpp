/*
 * Switches a view off and on and checks that its opening scale animation restarts each time, or
 * does nothing for type None.
 */
#include "shell/blocks/ZyViewAni.h"

#include <gtest/gtest.h>

#include "shell/ShellTestUtil.h"

namespace {

class ZyViewAniTest : public shelltest::ShellTest {};

TEST_F(ZyViewAniTest, EachEnableScalesTheViewUpFromEightyFivePercent) {
    engine::GameObject* view = UiChild(host->gameObject(), "View");
    view->SetActive(false);
    auto* ani = view->AddComponent<ZyViewAni>();
    ani->viewType = ViewAniType::Scale_Outback;
    view->SetActive(true);
    // Read with no frame in between: the start scale is set by the enabling itself.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, ZyViewAni::kStartScale);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.f);
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, ZyViewAni::kStartScale);

    ani->viewType = ViewAniType::None;
    // The last enabling left the scale at kStartScale, so it is put back by hand; None must then
    // leave it at 1.
    view->transform()->SetLocalScale(engine::Vector3::one());
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.f);
}

}  // namespace
