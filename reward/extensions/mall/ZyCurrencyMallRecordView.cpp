/*
 * On start, copies the fetched withdrawal record from the currency mall's record model, when there
 * is one, wires the close button and then builds the inherited list over it.
 */
#include "reward/extensions/mall/ZyCurrencyMallRecordView.h"

#include "reward/extensions/mall/ZyMallRecordModels.h"

ENGINE_REGISTER_COMPONENT(ZyCurrencyMallRecordView)

void ZyCurrencyMallRecordView::Start() {
    if (const ZyInvitationAdWithdrawRecord* record = ZyCurrencyMallRecordModel::Instance().Record())
        withdrawRecord = *record;
    engine::Ref<ZyCurrencyMallRecordView> self(this);
    if (auto* b = close.Get())
        b->onClick.AddListener([self] {
            ZyCurrencyMallRecordView* view = self.Get();
            if (view && !view->isLockView) view->Destroy();
        });
    BuildList();
}
