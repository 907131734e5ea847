/*
 * Fills the six rule lines from localised texts when the page opens, taking the advert count from
 * the rebate page's model rather than from a request of its own.
 */
#include "reward/extensions/invite/ZyFriendRebateRuleView.h"

#include <any>
#include <string>

#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"

ENGINE_REGISTER_COMPONENT(ZyFriendRebateRuleView)

void ZyFriendRebateRuleView::Awake() {
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    const auto* rebate = std::any_cast<FriendRebate>(&ZyFriendRebateModel::Instance().commonData);
    // Without a FriendRebate in that model the count is shown as 0.
    const std::string adNum = std::to_string(rebate ? rebate->needAdNum : 0);
    // Same order as kRuleKeys, since one index picks both the key and the label; a key added there
    // needs an entry here.
    const engine::Ref<engine::Text>* lines[] = {&des0, &des1, &des2, &des3, &des4, &des5};
    for (std::size_t i = 0; i < kRuleKeys.size(); ++i) {
        engine::Text* text = lines[i]->Get();
        if (!text) continue;
        const std::string line = language.GetTextByKey(kRuleKeys[i]);
        text->SetText(i == kAdNumLine ? ExtendsFormat::Format(line, {adNum}) : line);
    }
    engine::Ref<ZyFriendRebateRuleView> self(this);
    if (engine::Button* button = close.Get())
        button->onClick.AddListener([self] {
            if (ZyFriendRebateRuleView* view = self.Get()) view->OnClose();
        });
}

void ZyFriendRebateRuleView::OnClose() {
    if (isLockView) return;
    Destroy();
}
