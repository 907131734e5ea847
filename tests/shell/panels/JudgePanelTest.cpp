/*
 * Fills a panel of text rows and switch rows from a login answer and checks what each row shows.
 * Enabling the panel sends a login call to the Java host; the test answers it through the SDK
 * callback, and the panel writes the answer into its rows. Disabling it empties them again.
 */
#include "shell/panels/JudgePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/JsonUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "shell/ShellTestUtil.h"

namespace {

class JudgePanelTest : public shelltest::ShellTest {
protected:
    // Returns the panel still inactive, because enabling it is what sends the login call. An info
    // row keeps its text in its first child; a switch row carries the toggle itself and has the
    // label below it.
    JudgePanel* Build() {
        engine::GameObject* root = UiChild(host->gameObject(), "Judge");
        root->SetActive(false);
        auto* panel = root->AddComponent<JudgePanel>();
        for (std::size_t i = 0; i < JudgePanel::kInfoRows; ++i) {
            engine::GameObject* row = UiChild(root, "Info" + std::to_string(i));
            UiChild(row, "Text")->AddComponent<engine::Text>();
            panel->texts.emplace_back(row);
        }
        for (std::size_t i = 0; i < JudgePanel::kSwitchRows; ++i) {
            engine::GameObject* row = UiChild(root, "Switch" + std::to_string(i));
            row->AddComponent<engine::Toggle>();
            UiChild(row, "Label")->AddComponent<engine::Text>();
            panel->selects.emplace_back(row);
        }
        return panel;
    }
    static std::string Info(JudgePanel* panel, std::size_t row) {
        return panel->texts[row]->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static engine::Toggle* Switch(JudgePanel* panel, std::size_t row) {
        return panel->selects[row]->GetComponent<engine::Toggle>();
    }
    static std::string Label(JudgePanel* panel, std::size_t row) {
        // The true argument includes inactive objects, as the label is also read after the panel
        // has been disabled.
        return panel->selects[row]->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(JudgePanelTest, EnablingLogsInAgainAndShowsTheAnswersSwitchesDisablingClearsThem) {
    JudgePanel* panel = Build();
    panel->gameObject()->SetActive(true);
    const auto calls = javaHost->CallsTo(PlatformUtilAndroid::kLoginAgainMethod);
    ASSERT_EQ(calls.size(), 1u);
    LoginInfo info;
    info.accountDto.countryCode = "BR";
    info.accountDto.ctime = "2024-01-02";
    info.configDto.mstatus = true;
    info.configDto.gameScenesMap.Checkin = 1;
    info.configDto.gameScenesMap.Slot = 3;
    info.configDto.gameScenesMap.Balance = 2;
    // The answer has three parts joined by bars: the text taken from the call, the status, and the
    // login data as JSON.
    gaming->SDKCallBack(engine::ScriptedHost::LastText(calls[0]) + "|" + std::string(PlatformUtil::kSuccessStatus) +
                        "|" + engine::JsonUtility::ToJson(info));
    // Row 0 holds a constant, while rows 1 and 4 come from the answer.
    EXPECT_EQ(Info(panel, 0), JudgePanel::kProductName);
    EXPECT_EQ(Info(panel, 1), "BR");
    EXPECT_EQ(Info(panel, 4), "2024-01-02");
    EXPECT_FALSE(FrameConst::loginInfo().has_value()) << "the answer is not stored";
    // The value 1 switches a row on, the 2 given to Balance also counts as on but has its own
    // label, and the 3 given to Slot counts as off.
    struct Row {
        std::size_t row;
        bool on;
        std::string_view label;
    } rows[] = {
        {0, true, JudgePanel::kReviewOn},  {1, true, JudgePanel::kSwitchOn},
        {2, false, JudgePanel::kSwitchOff}, {4, false, JudgePanel::kSwitchOff},  // 3 is not a switch value
        {8, true, JudgePanel::kBalanceShownOnly},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Switch(panel, r.row)->isOn(), r.on) << r.row;
        // The rows only report the state, so the user cannot flip them.
        EXPECT_FALSE(Switch(panel, r.row)->interactable) << r.row;
        EXPECT_EQ(Label(panel, r.row), r.label) << r.row;
    }
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Info(panel, 1), "");
    // Row 8 was on with a label before, so these checks show a real clearing and not an untouched
    // row.
    EXPECT_FALSE(Switch(panel, 8)->isOn());
    EXPECT_EQ(Label(panel, 8), "");
}

}  // namespace
