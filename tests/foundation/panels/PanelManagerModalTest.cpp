#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/PanelTestUtil.h"
#include "foundation/panels/PanelManager.h"

namespace {

class PanelManagerModalTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        modal = AddModalObject();
        AddPanelObject("Home");
        Init({{"home", {"Home", "true"}}});
        PanelManager::ShowPanel("home");
    }
    engine::GameObject* Child(std::string_view path) const { return modal->transform()->Find(path)->gameObject(); }
    float LocalX(std::string_view path) const { return Child(path)->transform()->localPosition().x; }

    engine::GameObject* modal = nullptr;
};

TEST_F(PanelManagerModalTest, FillsTheDialogFromItsArguments) {
    struct Case {
        const char* content;
        bool showCancel;
        const char* icon;
        const char* confirmTxt;
        bool labelShown;
        const char* shownIcon;  // nullptr: the icon group is hidden
        float labelX;
    };
    const std::vector<Case> cases = {
        {"No network", false, "", PanelManager::kModalDefaultConfirm.data(), false, nullptr, 0.f},
        {"Retry?", true, "gem", "Retry", true, "gem", 20.f},
        {"Coins!", false, "coin", "Take", true, "coin", 20.f},
        {"Unknown icon", true, "star", "Go", true, "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        PanelModule::Ptr module = PanelManager::ShowModal(c.content, c.showCancel, c.icon, c.confirmTxt);
        ASSERT_FALSE(module->IsEmpty());
        EXPECT_TRUE(modal->activeSelf());
        EXPECT_EQ(Child(PanelManager::kModalContentPath)->GetComponent<engine::Text>()->text(), c.content);
        EXPECT_EQ(Child(PanelManager::kCloseButtonPath)->activeSelf(), c.showCancel);
        // Centred whether or not the cancel button shows.
        EXPECT_FLOAT_EQ(LocalX(PanelManager::kModalConfirmPath), 0.f);
        EXPECT_FLOAT_EQ(Child(PanelManager::kModalConfirmPath)->transform()->localPosition().y, 7.f);
        EXPECT_EQ(Child(PanelManager::kModalConfirmLabelPath)->activeSelf(), c.labelShown);
        EXPECT_EQ(Child(PanelManager::kModalDefaultLabelPath)->activeSelf(), !c.labelShown);
        if (c.labelShown) {
            EXPECT_EQ(Child(PanelManager::kModalConfirmLabelPath)->GetComponent<engine::Text>()->text(), c.confirmTxt);
        }
        EXPECT_EQ(Child(PanelManager::kModalIconsPath)->activeSelf(), c.shownIcon != nullptr);
        if (c.shownIcon) {
            for (const char* icon : {"coin", "gem"}) {
                EXPECT_EQ(Child(std::string(PanelManager::kModalIconsPath) + "/" + icon)->activeSelf(),
                          std::string(icon) == c.shownIcon);
            }
        }
        EXPECT_FLOAT_EQ(LocalX(PanelManager::kModalConfirmLabelPath), c.labelX);
        EXPECT_FLOAT_EQ(module->GetVar<float>(PanelManager::kModalConfirmXVar), 50.f);
        module->ClosePanel();
    }
}

TEST_F(PanelManagerModalTest, ConfirmAndCancelButtonsCloseTheDialog) {
    int confirms = 0;
    int cancels = 0;
    PanelModule::Ptr module = PanelManager::ShowModal("Sure?", true);
    module->OnConfirm([&]() { ++confirms; }).OnCancel([&]() { ++cancels; });
    EXPECT_EQ(PanelManager::GetTopPanelName(), PanelManager::kModalName);
    Child(PanelManager::kModalConfirmPath)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(modal->activeSelf());
    EXPECT_TRUE(PanelManager::IsInGame("home"));

    Frames(70);  // the confirm button's one-second guard
    EXPECT_EQ(PanelManager::ShowModal("Sure?", true), module);
    module->OnConfirm([&]() { ++confirms; }).OnCancel([&]() { ++cancels; });
    Child(PanelManager::kCloseButtonPath)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(module->isCancel);
}

TEST_F(PanelManagerModalTest, AMissingDialogGivesTheEmptyModule) {
    // Neither in the scene nor among the resources (the game ships one).
    foundationtest::TempAssets noAssets;
    engine::Destroy(modal);
    PanelManager::Reset();
    Init({});
    Frames(1);
    EXPECT_EQ(PanelManager::ShowModal("Anyone?"), PanelManager::EmptyModule());
}

}  // namespace
