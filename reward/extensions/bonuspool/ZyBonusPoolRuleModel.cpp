/*
 * Opens the bonus pool's help page and fills in its rule text. The model carries the minimum
 * amount, which must be set before Show because the view reads it once, in Start. The currency
 * symbol comes from the login data and is empty without a login.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolRuleModel.h"

#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"

ENGINE_REGISTER_COMPONENT(ZyBonusPoolRuleView)

void ZyBonusPoolRuleModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPoolRule) || ViewIsShow(ExtendsSceneType::BonusPoolRule)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    // Listener and scene are set first because this ReqStar calls back at once: ShowView runs
    // before Show returns.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::BonusPoolRule;
    ReqStar([this] { ShowView(); }, nullptr);
}

void ZyBonusPoolRuleView::Start() {
    engine::Ref<ZyBonusPoolRuleView> self(this);
    if (auto* b = close.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->Close();
        });
    const auto& login = FrameConst::loginInfo();
    if (auto* text = bonusPoolRule2.Get())
        text->SetText(ExtendsFormat::Format(SDKLanguageManager::Ins().GetTextByKey(kRuleKey),
                                            {login ? login->accountDto.symbol : std::string(),
                                             DoubleExtensions::ToCurrencyString(ZyBonusPoolRuleModel::Instance().minAmount, true)}));
}
