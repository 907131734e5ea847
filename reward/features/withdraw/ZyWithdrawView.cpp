#include "reward/features/withdraw/ZyWithdrawView.h"

#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView_BRL.h"
#include "reward/features/withdraw/ZyWithdrawView_IDR.h"

ENGINE_REGISTER_COMPONENT(ZyWithdrawView)

namespace {

constexpr engine::Color kClear{1, 1, 1, 0};

// The content stays hidden until the form is filled; then it shows at full size.
void SetScale(const engine::Ref<engine::Transform>& transform, float scale) {
    engine::Transform* t = transform.Get();
    if (!t) return;
    t->SetLocalScale({scale, scale, scale});
    if (scale > 0) t->gameObject()->SetActive(true);
}

}  // namespace

void ZyWithdrawView::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    if (info.type != ZyWithdrawType::invitation) {
        ShowViewByCountry(std::move(info), std::move(withdrawSuccess));
        return;
    }
    ZyWithdrawUtils::GetWithDrawList(
        [info, withdrawSuccess](const std::vector<QoData_WithdrawInfo>& list) mutable {
            for (const QoData_WithdrawInfo& entry : list) {
                if (entry.businessCode != kInvitationBusinessCode) continue;
                // Only the first entry of the business counts.
                for (const WithdrawAmount& amount : entry.amounts) {
                    if (amount.status != 1) continue;
                    info.amount = amount.amount;
                    info.id = amount.id;
                    ShowViewByCountry(std::move(info), std::move(withdrawSuccess));
                    return;
                }
                break;
            }
            ZyToastView::ShowWithdrawLimit();
        },
        [](std::string) { ZyToastView::ShowNetworkError(); });
}

void ZyWithdrawView::ShowViewByCountry(ZyWithdrawInfo info, Success withdrawSuccess) {
    const std::string currency = AccountCurrency();
    if (currency == ZyWithdrawView_IDR::kCurrency) {
        ZyWithdrawView_IDR::ShowView(std::move(info), std::move(withdrawSuccess));
    } else if (currency == ZyWithdrawView_BRL::kCurrency) {
        ZyWithdrawView_BRL::ShowView(std::move(info), std::move(withdrawSuccess));
    } else if (currency == ZyWithdrawView_THB::kCurrency) {
        ZyWithdrawView_THB::ShowView(std::move(info), std::move(withdrawSuccess));
    } else if (currency == ZyWithdrawView_RUB::kCurrency) {
        ZyWithdrawView_RUB::ShowView(std::move(info), std::move(withdrawSuccess));
    } else if (currency == ZyWithdrawView_NGN::kCurrency) {
        ZyWithdrawView_NGN::ShowView(std::move(info), std::move(withdrawSuccess));
    } else if (currency == kCreditCardCurrency) {
        info.withdrawType = kCreditCardChannel;
        ZySDKCommon::ShowLoading();
        ZyWithdrawUtils::Withdraw(std::move(info), [withdrawSuccess = std::move(withdrawSuccess)](bool accepted) {
            if (accepted && withdrawSuccess) withdrawSuccess();
        });
    } else {
        ShowEmailView(std::move(info), std::move(withdrawSuccess));
    }
}

void ZyWithdrawView::ShowEmailView(ZyWithdrawInfo info, Success withdrawSuccess) {
    engine::GameObject* object = SDKUIManager::Instance().ShowView(SceneCommonType::Withdraw, nullptr, 0);
    ZyWithdrawView* view = object ? object->GetComponent<ZyWithdrawView>() : nullptr;
    if (!view) return;
    view->_withdrawInfo = std::move(info);
    view->_withdrawSuccess = std::move(withdrawSuccess);
    view->ShowEmail();
}

std::string ZyWithdrawView::AccountCurrency() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return {};
    std::string currency = login->accountDto.currency;
    for (char& c : currency) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return currency;
}

bool ZyWithdrawView::HasEmail() {
    const auto& login = FrameConst::loginInfo();
    return login && !login->accountDto.email.empty();
}

const std::regex& ZyWithdrawView::EmailPattern() {
    static const std::regex pattern{std::string(kEmailPattern)};
    return pattern;
}

bool ZyWithdrawView::IsSecureImageUrl(std::string_view url) {
    if (url.size() <= kSecureScheme.size()) return false;
    for (std::size_t i = 0; i < kSecureScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kSecureScheme[i]) return false;
    }
    return true;
}

void ZyWithdrawView::Awake() {
    SetScale(emailContent, 0);
    withdrawinput::Bind(btn_ok, this, &ZyWithdrawView::OnOkClick);
    withdrawinput::Bind(btn_cancel, this, &ZyWithdrawView::CloseView);
    withdrawinput::Bind(btn_send, this, &ZyWithdrawView::OnSendClick);
    withdrawinput::Bind(btn_back, this, &ZyWithdrawView::OnBackClick);
    if (engine::InputField* input = emailInput.Get()) input->characterLimit = withdrawinput::kMaxInputLength;
}

void ZyWithdrawView::ShowPanel(const engine::Ref<engine::GameObject>& shown,
                               const engine::Ref<engine::GameObject>& hidden) {
    withdrawinput::SetShown(hidden, false);
    withdrawinput::SetShown(shown, true);
}

void ZyWithdrawView::ShowEmail() {
    if (!HasEmail()) {
        ShowPanel(inputBg, sendBg);
        SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_show, ZyWithdrawUtils::ReportValues(_withdrawInfo));
    } else {
        if (engine::Text* text = emailText.Get()) text->SetText(FrameConst::loginInfo()->accountDto.email);
        ShowPanel(sendBg, inputBg);
    }
    SetScale(emailContent, 1);
    ShowWithdrawType();
}

void ZyWithdrawView::ShowWithdrawType() {
    const std::string url = _withdrawInfo.payIcon;
    for (const auto& image : {intPutWithdrawType, sendWithdrawType}) {
        if (engine::Image* i = image.Get()) i->color = kClear;
    }
    if (url.empty()) return;
    if (!IsSecureImageUrl(url)) {
        engine::Log::Warning(std::string(kInsecureIconLog));
        return;
    }
    if (!imageLoader) return;
    engine::Ref<ZyWithdrawView> self(this);
    imageLoader(url, intPutWithdrawType.Get(), [self, url] {
        ZyWithdrawView* view = self.Get();
        if (!view) return;
        imageLoader(url, view->sendWithdrawType.Get(), nullptr);
        for (const auto& image : {view->intPutWithdrawType, view->sendWithdrawType}) {
            if (engine::Image* i = image.Get()) i->color = engine::Color::white();
        }
    });
}

void ZyWithdrawView::OnOkClick() {
    const std::string typed = withdrawinput::Trim(emailInput.Get() ? emailInput->text() : std::string());
    if (!withdrawinput::Matches(EmailPattern(), typed)) {
        ZyToastView::ShowEmailFail();
        return;
    }
    if (engine::Text* text = emailText.Get()) text->SetText(typed);
    ShowPanel(sendBg, inputBg);
}

void ZyWithdrawView::OnBackClick() {
    if (!HasEmail()) {
        ShowPanel(inputBg, sendBg);
        return;
    }
    ShowPanel(sendBg, inputBg);
    CloseView();
}

void ZyWithdrawView::CloseView() {
    if (!isLockView) Destroy();
}

void ZyWithdrawView::OnSendClick() {
    if (sending_) {
        engine::Log::Info(std::string(kBusyLog));
        return;
    }
    sending_ = true;
    ZySDKCommon::ShowLoading();
    if (HasEmail()) {
        StartWithdraw();
        return;
    }
    const std::string email = emailText.Get() ? emailText->text() : std::string();
    if (!withdrawinput::Matches(EmailPattern(), email)) {
        sending_ = false;
        ZySDKCommon::HideLoading();
        ZyToastView::ShowEmailFail();
        return;
    }
    nlohmann::ordered_json body;
    body[kEmailMember] = email;
    engine::Ref<ZyWithdrawView> self(this);
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::AccountServerHost() + std::string(kEmailBindPath), body.dump(),
        [self, email](const std::string& reply) {
            const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
            ZyWithdrawView* view = self.Get();
            if (!envelope.Ok()) {
                ZySDKCommon::HideLoading();
                engine::Log::Warning(std::string(kEmailBindLog) + envelope.Problem());
                ZyToastView::ShowEmailFail();
                if (view) view->sending_ = false;
                return;
            }
            if (FrameConst::loginInfo()) FrameConst::loginInfo()->accountDto.email = email;
            if (!view) {
                ZySDKCommon::HideLoading();
                return;
            }
            ShowPanel(view->sendBg, view->inputBg);
            SDKExtendsReport::Report(
                SDKExtendsReportEvent::email_send,
                SDKExtendsReport::Values{
                    {std::string(kEmailReportTypeKey), std::string(ZyWithdrawTypeName(view->_withdrawInfo.type))}});
            view->StartWithdraw();
        },
        [self](const std::string& error) {
            engine::Log::Warning(std::string(kEmailBindLog) + LogPrivacy::Content(error));
            ZySDKCommon::HideLoading();
            ZyToastView::ShowNetworkError();
            if (ZyWithdrawView* view = self.Get()) view->sending_ = false;
        }));
}

void ZyWithdrawView::StartWithdraw() {
    engine::Ref<ZyWithdrawView> self(this);
    const bool started = ZyWithdrawUtils::Withdraw(_withdrawInfo, [self, success = _withdrawSuccess](bool accepted) {
        if (accepted && success) success();
        if (ZyWithdrawView* view = self.Get()) {
            view->sending_ = false;
            view->CloseView();
        }
    });
    if (!started) sending_ = false;
}
