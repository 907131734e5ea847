/*
 * Turns one login answer into rows of text and toggles. OnEnable starts the login and its callback
 * passes the answer to Reset, which fills the rows by fixed index through SetInfo and SetSwitch.
 * Both ignore an index beyond the lists set on the component, so a shorter layout simply shows
 * fewer rows.
 */
#include "shell/panels/JudgePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "reward/core/ZySDK.h"

ENGINE_REGISTER_COMPONENT(JudgePanel)

namespace {

engine::Text* RowText(engine::GameObject* row) {
    if (!row || row->transform()->childCount() == 0) return nullptr;
    return row->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

engine::Toggle* RowToggle(engine::GameObject* row) {
    return row ? row->GetComponentInChildren<engine::Toggle>(true) : nullptr;
}

engine::Text* ToggleLabel(engine::GameObject* row) {
    return row ? row->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void JudgePanel::OnEnable() {
    // The answer can arrive after the panel is destroyed, so the callback holds a reference it can
    // test instead of this.
    engine::Ref<JudgePanel> self(this);
    ZySDK::LoginAgain(
        [self](const LoginInfo& info) {
            if (JudgePanel* panel = self.Get()) panel->Reset(&info);
        },
        nullptr);
}

void JudgePanel::OnDisable() {
    for (std::size_t i = 0; i < texts.size(); ++i) SetInfo(i, {});
    for (const auto& row : selects) {
        if (engine::Toggle* toggle = RowToggle(row.Get())) {
            toggle->interactable = false;
            // Changes the mark without running the toggle's listeners, since nobody has actually
            // chosen anything.
            toggle->SetIsOnWithoutNotify(false);
        }
        if (engine::Text* label = ToggleLabel(row.Get())) label->SetText({});
    }
}

void JudgePanel::SetInfo(std::size_t row, std::string_view text) {
    if (row >= texts.size()) return;
    if (engine::Text* label = RowText(texts[row].Get())) label->SetText(std::string(text));
}

void JudgePanel::SetSwitch(std::size_t row, int value, std::string_view label) {
    if (row >= selects.size()) return;
    engine::GameObject* go = selects[row].Get();
    if (engine::Toggle* toggle = RowToggle(go)) {
        toggle->interactable = false;
        // Both 1 and 2 show as on; the label tells them apart for the balance row.
        toggle->SetIsOnWithoutNotify(value == 1 || value == 2);
    }
    if (engine::Text* text = ToggleLabel(go)) text->SetText(std::string(label));
}

void JudgePanel::Reset(const LoginInfo* info) {
    if (!info) return;
    SetInfo(0, kProductName);
    SetInfo(1, info->accountDto.countryCode);
    SetInfo(2, {});
    SetInfo(3, kVersion);
    SetInfo(4, info->accountDto.ctime);
    const bool review = info->configDto.mstatus;
    SetSwitch(0, review ? 1 : 0, review ? kReviewOn : kReviewOff);
    const GameScenesMap& scenes = info->configDto.gameScenesMap;
    const int rows[] = {scenes.Checkin, scenes.LuckyScratch, scenes.LuckyWheel, scenes.Slot,
                        scenes.Openbox__popup, scenes.Openbox__bubble, scenes.Openbox__offline};
    // Row 0 is the review switch, so the seven values fill rows 1 to 7 and leave row at 8 for the
    // balance. The order of the array decides which row shows which value.
    std::size_t row = 1;
    for (int value : rows) {
        SetSwitch(row, value, value == 1 ? kSwitchOn : kSwitchOff);
        ++row;
    }
    const int balance = scenes.Balance;
    // 1 reads as cash, 0 as hidden and any other value as shown only.
    SetSwitch(row, balance, balance == 1 ? kBalanceCash : balance == 0 ? kBalanceHidden : kBalanceShownOnly);
}
