/*
 * Guards, opens and fills the introduction page of the newcomer programme. Show lets the page open
 * only while the guide state is kNotStarted, and fetches the configuration first when the task
 * model holds none. The view's Awake then moves the state to kRunning, so later calls to Show fail
 * from that point on.
 */
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"

#include "engine/GameObject.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/core/FrameConst.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

ENGINE_REGISTER_COMPONENT(ZyNewcomerWelfareView)

void ZyNewcomerWelfareModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::NewcomerWelfare) || ViewIsShow(ExtendsSceneType::NewcomerWelfare) ||
        ZyNewcomerWelfareEntrance::NewcomerWelfareGuide() != ZyNewcomerWelfareEntrance::kNotStarted) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    // Stored only after the checks, so a refused call leaves the listener of an open page in
    // place.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::NewcomerWelfare;
    if (ZyNewcomerWelfareTaskModel::Instance().Task()) {
        ShowView();
        return;
    }
    ShowLoading();
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig(
        [](const ZynewcomerTask&) {
            ZyNewcomerWelfareModel& model = Instance();
            model.HideLoading();
            model.ShowView();
        },
        [](const std::string&) {
            // A status that ends the programme has already set the guide to kOver by now, so the
            // next Show stops at its first check.
            ZyNewcomerWelfareModel& model = Instance();
            model.HideLoading();
            if (model.listener) model.listener->OnFail(std::string());
        });
}

void ZyNewcomerWelfareView::Awake() {
    // The programme starts when its introduction is first shown.
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    if (auto* o = bg.Get()) o->SetActive(true);
    if (auto* o = icon.Get()) o->SetActive(false);
    const auto& login = FrameConst::loginInfo();
    // Without a task the amount is shown as 0, and without a login the symbol is empty.
    const ZynewcomerTask* task = ZyNewcomerWelfareTaskModel::Instance().Task();
    if (auto* text = moneyTxt.Get())
        text->SetText(ExtendsFormat::Format(kMoneyFormat, {login ? login->accountDto.symbol : std::string(),
                                                           NumberFormatter::Format(task ? task->initAmount : 0.0)}));
    engine::Ref<ZyNewcomerWelfareView> self(this);
    if (auto* b = withDrawBtn.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OnWithdrawClick();
        });
}

void ZyNewcomerWelfareView::OnWithdrawClick() {
    if (auto* entrance = ZyNewcomerWelfareEntrance::Instance()) entrance->FlushUI();
    CloseView();
}
