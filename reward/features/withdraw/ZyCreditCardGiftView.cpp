/*
 * Leads from the gift panel to an e-mail form and sends the address to the account server.
 * BindEmail trims and checks the text, posts it as JSON and, on a good reply, stores the address
 * in the login info, reports the event and closes the view. The flag sending_ allows one request
 * at a time, and both callbacks clear it so the user can try again.
 */
#include "reward/features/withdraw/ZyCreditCardGiftView.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyCreditCardGiftView)

void ZyCreditCardGiftView::Start() {
    withdrawinput::SetShown(GiftView, true);
    withdrawinput::SetShown(EmailInputView, false);
    if (engine::InputField* input = emailInput.Get()) input->characterLimit = withdrawinput::kMaxInputLength;
    withdrawinput::Bind(btnClaim, this, &ZyCreditCardGiftView::OnClaimClick);
    withdrawinput::Bind(btnBind, this, &ZyCreditCardGiftView::BindEmail);
    withdrawinput::Bind(btnClose, this, &ZyCreditCardGiftView::CloseView);
}

void ZyCreditCardGiftView::OnClaimClick() {
    withdrawinput::SetShown(GiftView, false);
    withdrawinput::SetShown(EmailInputView, true);
}

void ZyCreditCardGiftView::CloseView() {
    if (!isLockView) Destroy();
}

void ZyCreditCardGiftView::BindEmail() {
    if (sending_) return;
    // A missing input field counts as empty text and ends in the e-mail toast.
    const std::string email = withdrawinput::Trim(emailInput.Get() ? emailInput->text() : std::string());
    if (!withdrawinput::Matches(ZyWithdrawView::EmailPattern(), email)) {
        ZyToastView::ShowEmailFail();
        return;
    }
    sending_ = true;
    nlohmann::ordered_json body;
    body[ZyWithdrawView::kEmailMember] = email;
    // CloseView does not look at sending_, so the view may be gone when the reply arrives; the
    // callbacks reach it only through this Ref.
    engine::Ref<ZyCreditCardGiftView> self(this);
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::AccountServerHost() + std::string(ZyWithdrawView::kEmailBindPath), body.dump(),
        [self, email](const std::string& reply) {
            const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
            ZyCreditCardGiftView* view = self.Get();
            // Cleared before the reply is judged, so a refused address can be corrected and sent
            // again.
            if (view) view->sending_ = false;
            if (!envelope.Ok()) {
                ZySDKCommon::HideLoading();
                engine::Log::Warning(std::string(kBindLog) + envelope.Problem());
                ZyToastView::ShowEmailFail();
                return;
            }
            // This, the report and the toast happen even without the view, because the server has
            // already accepted the address.
            if (FrameConst::loginInfo()) FrameConst::loginInfo()->accountDto.email = email;
            SDKExtendsReport::Report(
                SDKExtendsReportEvent::email_send,
                SDKExtendsReport::Values{{std::string(ZyWithdrawView::kEmailReportTypeKey), std::string(kReportValue)}});
            if (view) view->CloseView();
            ZyToastView::Show(kBoundText, false, kToastSeconds);
        },
        [self](const std::string& error) {
            engine::Log::Warning(std::string(kBindLog) + LogPrivacy::Content(error));
            ZySDKCommon::HideLoading();
            ZyToastView::ShowNetworkError();
            if (ZyCreditCardGiftView* view = self.Get()) view->sending_ = false;
        }));
}
