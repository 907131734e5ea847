/*
 * Closes the guide on a click unless the page is locked, then has DailyTaskModel request the tasks
 * afresh, passing it no listener to notify.
 */
#include "reward/extensions/dailytask/ZyDailyTaskGuideView.h"

#include "reward/extensions/dailytask/DailyTaskModel.h"

ENGINE_REGISTER_COMPONENT(ZyDailyTaskGuideView)

void ZyDailyTaskGuideView::Start() {
    engine::Ref<ZyDailyTaskGuideView> self(this);
    if (auto* b = btn.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OnBtnClick();
        });
}

void ZyDailyTaskGuideView::OnBtnClick() {
    if (isLockView) return;
    Close();
    DailyTaskModel::Instance().Show(nullptr);
}
