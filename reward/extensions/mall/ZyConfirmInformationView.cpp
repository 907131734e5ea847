/*
 * Runs the confirmation page from prefilled address to finished withdrawal. Start wires the
 * buttons and copies the mall's values from the model; OKClick then validates the address, binds
 * it as payee and withdraws, each step starting from the previous one's callback. The callbacks
 * carry their own copies of what they need and reach the page through a reference that may have
 * become null.
 */
#include "reward/extensions/mall/ZyConfirmInformationView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

ENGINE_REGISTER_COMPONENT(ZyConfirmInformationView)

namespace {

engine::Button* ButtonNamed(engine::Transform* root, std::string_view name) {
    engine::Transform* child = root->Find(name);
    return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

engine::InputField* ZyConfirmInformationView::Mail() const {
    engine::Transform* child = transform()->Find(kMailName);
    return child ? child->gameObject()->GetComponent<engine::InputField>() : nullptr;
}

void ZyConfirmInformationView::Start() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_information_page_show, std::nullopt);
    engine::Ref<ZyConfirmInformationView> self(this);
    if (engine::Button* ok = ButtonNamed(transform(), kOkName)) {
        ok->onClick.AddListener([self] {
            if (ZyConfirmInformationView* view = self.Get()) view->OKClick();
        });
    }
    if (engine::Button* close = ButtonNamed(transform(), kCloseName)) {
        close->onClick.AddListener([self] {
            if (ZyConfirmInformationView* view = self.Get()) view->Close();
        });
    }
    // These are copies, so a later SetShowType does not change a page that has already started.
    const ZyConfirmInformationModel& model = ZyConfirmInformationModel::Instance();
    pointsMallEnum = model.pointsMallEnum;
    withdrawInfo = model.withdrawInfo;
    _withdrawSuccess = model.withdrawSuccess;
    const std::string stored = ZyConfirmInformationModel::StoredAddress();
    // The field is left as it is when the account has no stored address.
    if (engine::InputField* mail = Mail(); mail && !stored.empty()) mail->SetText(stored);
}

void ZyConfirmInformationView::OKClick() {
    engine::InputField* mail = Mail();
    // A missing input counts as an empty address, which fails the check below and shows the toast.
    const std::string address = mail ? mail->text() : std::string();
    if (!ZyConfirmInformationModel::IsValidAddress(address)) {
        ZyToastView::ShowEmailFail();
        return;
    }
    ZySDKExtends::ShowLoading();
    engine::Ref<ZyConfirmInformationView> self(this);
    // Copied out of the page because the replies may come after it is destroyed.
    ZyWithdrawInfo info = withdrawInfo;
    std::function<void()> success = _withdrawSuccess;
    ZyWithdrawUtils::BindAccount(
        ZyConfirmInformationModel::PayeeFor(pointsMallEnum, address),
        [self, address, info, success](std::string channel) mutable {
            // The address is remembered once the binding has succeeded, even if the withdrawal
            // then fails.
            ZyConfirmInformationModel::StoreAddress(address);
            // The channel given by the binding replaces the type in the captured copy, which is
            // why the lambda is mutable.
            info.withdrawType = std::move(channel);
            ZyWithdrawUtils::Withdraw(info, [self, success](bool ok) {
                // A failed withdrawal leaves the page open, so the player can press ok again.
                if (!ok) return;
                // The money has left: the mall's bookkeeping runs even when the page is gone.
                if (success) success();
                if (ZyConfirmInformationView* view = self.Get()) view->Destroy();
            });
        },
        nullptr);
}
