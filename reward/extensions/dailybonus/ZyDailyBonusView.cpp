/*
 * Runs the daily bonus page from a copy of the model's configuration, taken in Start. FlushUI
 * chooses the visible sections from that copy, so the success handlers first change configModel,
 * then call FlushUI, then tell other screens through infoSyncListener. The step from envelope to
 * bonus layout depends on isNoviceShow, which stays set once the envelope has been displayed.
 * Callbacks hold an engine::Ref and test it, because the page can be gone by the time they run.
 */
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/guides/ZyGuideViews.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyDailyBonusView)

namespace {
// Empty until login information exists, so amounts then appear without a currency symbol.
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool on) {
    if (auto* c = component.Get()) c->gameObject()->SetActive(on);
}
// The name's characters (UTF-8 sequences), so masking never cuts one in half.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xE4, for example, starts a three-byte
        // character. ASCII and stray continuation bytes count as one byte each, so the loop always
        // moves on.
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // A sequence cut off at the end of the text is shortened to the bytes that remain.
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}
// Keeps the first two and last two characters around the mask: "Alexander" becomes "Al**er". The
// two ends overlap in short names, so "Ann" gives "An**nn", "A" gives "A**A" and an empty name
// gives just "**".
std::string Masked(const std::string& name) {
    const auto chars = Characters(name);
    std::string head, tail;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, chars.size()); ++i) head += chars[i];
    for (std::size_t i = chars.size() >= 2 ? chars.size() - 2 : 0; i < chars.size(); ++i) tail += chars[i];
    return head + std::string(ZyDailyBonusView::kNameMask) + tail;
}
void PlayAfterwards(std::string_view placement) {
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, AdModel::Callbacks{});
}
}  // namespace

// Cuts before dividing: 0.12389 * 1000 is 123.89, truncated to 123, and dividing by 10 gives 12.3.
// The formatter is then left with no further decimals to round up.
std::string ZyDailyBonusView::RankValue(double myRank) {
    const auto value = static_cast<float>(std::trunc(myRank * 1000) / 10);
    return NumberFormatter::Format(value, kRankFormat);
}

std::vector<std::string> ZyDailyBonusView::LeaderLines(std::vector<ZyDailBonusRankModel> rankList,
                                                       const std::string& symbol) {
    // The list is a copy, so sorting leaves configModel's order alone; a stable sort keeps the
    // server's order among equal ranks.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const ZyDailBonusRankModel& a, const ZyDailBonusRankModel& b) { return a.rank < b.rank; });
    std::vector<std::string> lines(3);
    for (std::size_t i = 0; i < lines.size() && i < rankList.size(); ++i)
        lines[i] = std::string(kNamePrefix) + Masked(rankList[i].name) + std::string(kNameSeparator) + symbol +
                   DoubleExtensions::ToCurrencyString(rankList[i].dailyBonusTotalAmount, true);
    return lines;
}

bool ZyDailyBonusView::EnvelopeShown() const {
    return ZySDKExtends::SceneEntrance(ExtendsSceneType::NoviceTask) && configModel.isTakeEnvelope == 0;
}

void ZyDailyBonusView::Start() {
    engine::Ref<ZyDailyBonusView> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, auto f) {
        if (auto* b = button.Get()) b->onClick.AddListener([self, f] {
                if (auto* view = self.Get()) f(*view);
            });
    };
    bind(noThanksBtn, [](ZyDailyBonusView& v) { v.CloseView(true); });
    bind(recordBtn, [](ZyDailyBonusView& v) { v.OnRecordClick(); });
    bind(withdrawBtn, [](ZyDailyBonusView& v) { v.OnWithdrawClick(); });
    bind(noNoviceThanksBtn, [](ZyDailyBonusView& v) { v.CloseView(true); });
    bind(noviceWithdrawBtn, [](ZyDailyBonusView& v) { v.OnNoviceWithdrawClick(); });
    bind(bonusCloseBtn, [](ZyDailyBonusView& v) { v.CloseView(true); });
    bind(bonusWithdrawBtn, [](ZyDailyBonusView& v) { v.OnWithdrawClick(); });
    // The pointer form of any_cast yields null when commonData is empty or holds another type;
    // configModel then keeps its defaults.
    if (const auto* info = std::any_cast<ZyDailyBonusConfigModel>(&ZyDailyBonusModel::Instance().commonData))
        configModel = *info;
    FlushUI();
    // The coin envelope shows its amount times the score rate, without a currency symbol: 0.5 at a
    // rate of 1000 is shown as 500. Without score information the amount stays unconverted.
    if (configModel.envelopeRewardType == 2) {
        double amount = configModel.newUserEnvelopeAmount;
        if (const auto& score = UserScoreStore::scoreInfo()) amount *= score->rate;
        SetText(amountText, DoubleExtensions::ToCurrencyString(amount, true));
    } else {
        SetText(amountText, Symbol() + DoubleExtensions::ToCurrencyString(configModel.newUserEnvelopeAmount, true));
    }
    // The -1 makes the turn repeat without end, which is why OnDestroy has to kill it.
    if (engine::Transform* turning = light.Get()) {
        engine::RotateTo(turning, {0.f, 0.f, kLightTurnDegrees}, kLightTurnSeconds, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show, std::nullopt);
    SetText(bonusAmountText, Symbol() + DoubleExtensions::ToCurrencyString(configModel.dailyBonusAmount, true));
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_pageshow, std::nullopt);
}

// Redraws the texts, then chooses a layout: the envelope section alone; the bonus page with its
// withdraw button, once the envelope has been displayed on this page; or, if it never was, the
// reward panel for a claimable bonus and the plain page otherwise. It can be called repeatedly,
// since each branch sets both bonus sections explicitly.
void ZyDailyBonusView::FlushUI() {
    const ZyDailyBonusConfigModel& info = configModel;
    const std::string symbol = Symbol();
    SetText(totalBonus, symbol + DoubleExtensions::ToCurrencyString(info.dailyBonusTotalAmount, true));
    // A withdrawn bonus is shown as the symbol followed by the placeholder, not as its amount.
    const std::string today = info.isTakeBonus == 1 ? symbol + std::string(kPlaceholder)
                                                    : symbol + DoubleExtensions::ToCurrencyString(info.dailyBonusAmount, true);
    const auto& language = SDKLanguageManager::Ins();
    SetText(rankText, ExtendsFormat::Format(language.GetTextByKey(kRankKey), {RankValue(info.myRank)}));
    SetText(todayBonusText, language.GetTextByKey(kTodayLabelKey) + std::string(kTodayOpen) + today + std::string(kTodayClose));
    // LeaderLines returns empty strings for missing players, which clears any text left in those
    // rows.
    const auto lines = LeaderLines(info.rankList, symbol);
    for (std::size_t i = 0; i < otherRankText.size() && i < lines.size(); ++i) SetText(otherRankText[i], lines[i]);

    const bool envelope = EnvelopeShown();
    SetActive(noviceObj, envelope);
    if (envelope) {
        SetActive(bonusRewardObj, false);
        SetActive(bonusObj, false);
        // Remembered for later calls: once the envelope is taken, the next FlushUI shows the bonus
        // page with its own withdraw button.
        isNoviceShow = true;
        ZyGuideView_ButtonClick::ShowView(noviceWithdrawBtn.Get(), false);
        return;
    }
    if (auto* canvas = GetComponent<engine::Canvas>()) ZyGuideView_DailyBonus::ShowView(canvas->sortingOrder + 1);
    const bool claimable = info.Claimable();
    if (isNoviceShow) {
        SetActive(bonusRewardObj, false);
        SetActive(bonusObj, true);
        SetActive(withdrawBtn, true);
        SetActive(todayBonusText, true);
    } else {
        SetActive(bonusRewardObj, claimable);
        SetActive(bonusObj, !claimable);
        SetActive(withdrawBtn, false);
        SetActive(todayBonusText, false);
    }
    if (claimable) ZyGuideView_ButtonClick::ShowView((isNoviceShow ? withdrawBtn : bonusWithdrawBtn).Get(), false);
}

// The click is reported before the check, with the flag telling whether the bonus was claimable;
// one that is not ends in a toast and nullopt.
std::optional<ZyWithdrawInfo> ZyDailyBonusView::OnWithdrawClick() {
    const bool claimable = configModel.Claimable();
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_withdraw_click,
                             SDKExtendsReport::Values{{std::string(kFlagKey), std::string(claimable ? kFlagYes : kFlagNo)}});
    if (!claimable) {
        ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kNotClaimableKey), false, kToastSeconds);
        return std::nullopt;
    }
    ZyWithdrawInfo withdrawal;
    withdrawal.amount = configModel.dailyBonusAmount;
    withdrawal.type = ZyWithdrawType::daily_bonus;
    withdrawal.id = 1;
    engine::Ref<ZyDailyBonusView> self(this);
    ZyWithdrawView::ShowView(withdrawal, [self] {
        if (auto* view = self.Get()) view->OnWithdrawSuccess();
    });
    return withdrawal;
}

void ZyDailyBonusView::OnWithdrawSuccess() {
    configModel.isTakeBonus = 1;
    configModel.dailyBonusTotalAmount += configModel.dailyBonusAmount;
    FlushUI();
    ZyDailyBonusModel::infoSyncListener().Invoke(configModel);
    if (configModel.bonusVideo == 1) PlayAfterwards(kBonusPlacement);
}

// Shared end of both envelope kinds. The flag makes EnvelopeShown() false, so FlushUI moves on to
// the bonus layout before the listeners are told.
void ZyDailyBonusView::EnvelopeTaken() {
    configModel.isTakeEnvelope = 1;
    FlushUI();
    ZyDailyBonusModel::infoSyncListener().Invoke(configModel);
}

// Branches on the reward type: 2 asks NoviceTaskModel for coins, any other value opens the
// withdrawal view. The nullopt of the coin branch means that no withdrawal was started, not that
// the request failed.
std::optional<ZyWithdrawInfo> ZyDailyBonusView::OnNoviceWithdrawClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_click, std::nullopt);
    if (configModel.envelopeRewardType == 2) {
        engine::Ref<ZyDailyBonusView> self(this);
        NoviceTaskModel::Instance().ReqCoin([self](double addCoin) {
            auto* view = self.Get();
            // Without a positive credit the envelope stays on offer and can be clicked again.
            if (!view || addCoin <= 0) return;
            view->EnvelopeTaken();
            if (view->configModel.envelopeVideo == 1) PlayAfterwards(kNovicePlacement);
        });
        return std::nullopt;
    }
    ZyWithdrawInfo withdrawal;
    withdrawal.amount = configModel.newUserEnvelopeAmount;
    withdrawal.type = ZyWithdrawType::new_user_envelope;
    withdrawal.id = 1;
    engine::Ref<ZyDailyBonusView> self(this);
    ZyWithdrawView::ShowView(withdrawal, [self] {
        if (auto* view = self.Get()) view->OnNoviceWithdrawSuccess();
    });
    return withdrawal;
}

void ZyDailyBonusView::OnNoviceWithdrawSuccess() {
    EnvelopeTaken();
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_success, std::nullopt);
    SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
    // The points mall no longer offers the envelope.
    ZyPointsMallModel::Instance().newUserAmount.reset();
    if (configModel.envelopeVideo == 1) PlayAfterwards(kNovicePlacement);
}

void ZyDailyBonusView::OnRecordClick() {
    // Credit-card withdrawals land in the virtual card, whose page lists them.
    if (ZyWithdrawView::AccountCurrency() == ZyWithdrawView::kCreditCardCurrency)
        ZyCreditCardView::ShowView();
    else
        ZyBonusPoolRecordModel::Instance().ShowDailyBonus();
}

void ZyDailyBonusView::OnDestroy() {
    if (engine::Transform* turning = light.Get()) engine::Tweens::Kill(turning);
}

void ZyDailyBonusView::OnNoThanksBtnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_close, std::nullopt);
    CloseView(true);
}

void ZyDailyBonusView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    // Both states are read before Destroy(), as the report below describes the page the player was
    // looking at. The section's actual visibility counts, and EnvelopeShown() stands in when
    // noviceObj is not set.
    const bool envelope = noviceObj.Get() ? noviceObj.Get()->activeSelf() : EnvelopeShown();
    const bool claimable = configModel.Claimable();
    Destroy();
    if (envelope)
        SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_close,
                                 SDKExtendsReport::Values{{std::string(kFlagKey),
                                                           std::string(configModel.isTakeEnvelope == 1 ? kFlagNo : kFlagYes)}});
    else
        SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_pagequit,
                                 SDKExtendsReport::Values{{std::string(kFlagKey), std::string(claimable ? kFlagYes : kFlagNo)}});
    if (isClickQuit) ReportEvent_buttomClickCancel();
}
