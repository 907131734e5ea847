#include "reward/core/devtools/SdkTestPanel.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "reward/core/AdModel.h"
#include "reward/core/CustomCoinModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/PlatformUtilDefault.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/SDKReport.h"
#include "reward/core/ScoreInfoSys.h"
#include "reward/core/ScoreSysModel.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/TrackModel.h"
#include "reward/core/ZySDK.h"
#include "reward/core/devtools/GuideChainViewListener.h"
#include "reward/core/devtools/LoggingViewListener.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/core/ZyExtendsEntrance.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/extensions/promo/ZyAnnounceModel.h"
#include "reward/extensions/promo/ZyWeMediaAdModel.h"
#include "reward/features/achievement/AchievementModel.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/popups/SettlementModel.h"
#include "reward/features/rate/RateGuideModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/signin/SignInModel.h"
#include "reward/features/slot/SlotModel.h"
#include "reward/features/turntable/TurntableModel.h"

ENGINE_REGISTER_COMPONENT(SdkTestPanel)

namespace {

void Log(std::string_view prefix, std::string_view detail) {
    std::string line(prefix);
    line.append(detail);
    engine::Log::Info(line);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::shared_ptr<LoggingViewListener> Logging(std::string_view name) {
    return std::make_shared<LoggingViewListener>(std::string(name));
}

// Replies of the pay server's test requests: a refusal logs its message, a failure its error.
void SendPayTest(std::string url, std::string body) {
    NetUtils::Run(NetUtils::SendPostRequest(
        std::move(url), std::move(body),
        [](const std::string& reply) {
            const auto envelope = ReplyEnvelope::Parse(reply);
            if (envelope.status != 0) Log(SdkTestPanel::kWithdrawTestLog, envelope.Problem());
        },
        [](const std::string& error) { Log(SdkTestPanel::kWithdrawTestFailedLog, error); }));
}

// The reward layer's scene switch has no row for the balance and achievement scenes, so the panel
// reads their members of the login's switch block itself; otherwise those buttons could never work.
bool SwitchedOn(std::int32_t GameScenesMap::*member) {
    const auto& login = FrameConst::loginInfo();
    return login && login->configDto.gameScenesMap.*member == 1;
}

// The sign-in and the rest of the extension start, a frame after the login's answer.
engine::Routine InitExtendsNextFrame(engine::Ref<SdkTestPanel> panel) {
    co_await engine::NextFrame{};
    if (SdkTestPanel* shown = panel.Get()) shown->InitExtends();
}

void LogAchievementPlacement(const QoData_Achievement& record, bool claim) {
    const std::size_t steps = record.config ? record.config->scores.size() : 0;
    const int level = record.ads ? record.ads->currentLevel : 0;
    if (const auto placement = SdkTestPanel::AchievementPlacement(level, steps, claim))
        Log(SdkTestPanel::kAchievementPlacementLog, std::to_string(*placement));
    else
        engine::Log::Info(SdkTestPanel::kAchievementNoStepsLog);
}

void LogAchievementFailure(const std::string& error) { Log(SdkTestPanel::kAchievementFailedLog, error); }

}  // namespace

void SdkTestPanel::Start() {
    scoreSync_ = ScoreInfoSys::scoreSyncListener().SubscribeScoped([this](const std::string& sysCode, double coin) {
        const auto& currencies = SDKConfig::Instance().currencyConfig;
        if (!currencies.empty() && sysCode == currencies[0].sysCode) WriteBalance(cashTxt.Get(), coin);
        else if (currencies.size() > 1 && sysCode == currencies[1].sysCode) WriteBalance(coinTxt.Get(), coin);
    });
    userScore_ = UserScoreStore::scoreListener().SubscribeScoped(
        [this](double coin, double /*bonus*/) { WriteBalance(diamondTxt.Get(), coin); });
    mallScore_ = ZyCurrencyMallModel::scoreSyncListener().SubscribeScoped(
        [this](double coin) { WriteBalance(currentCoinTxt.Get(), coin); });

    auto& login = SDKConfig::Instance().loginConfig;
    if (offlineInternal)
        offlineInternal->onEndEdit.AddListener([this](const std::string& text) { OnOfflineEdit(text); });
    if (prdidInput) {
        prdidInput->SetTextWithoutNotify(login.prdid);
        prdidInput->onEndEdit.AddListener([](const std::string& text) {
            SDKConfig::Instance().loginConfig.prdid = text;
            Log(kPrdidLog, text);
        });
    }
    if (versionInput) {
        versionInput->SetContentType(engine::InputField::ContentType::IntegerNumber);
        versionInput->SetTextWithoutNotify(login.cversion);
        versionInput->onEndEdit.AddListener([](const std::string& text) {
            SDKConfig::Instance().loginConfig.cversion = text;
            Log(kVersionLog, text);
        });
    }
    if (countryInput) countryInput->onEndEdit.AddListener([this](const std::string& text) { countryCode_ = text; });
    if (debugToggle) {
        debugToggle->SetIsOnWithoutNotify(login.isDebug);
        debugToggle->onValueChanged.AddListener([](bool on) { SDKConfig::Instance().loginConfig.isDebug = on; });
    }
    if (newAccountToggle) {
        newAccountToggle->SetIsOnWithoutNotify(PlatformUtilDefault::IsNewUser);
        newAccountToggle->onValueChanged.AddListener([](bool on) { PlatformUtilDefault::IsNewUser = on; });
    }
    if (languagesDropdown) {
        languagesDropdown->ClearOptions();
        std::vector<std::string> labels(kLanguageLabels.begin(), kLanguageLabels.end());
        languagesDropdown->AddOptions(labels);
        const auto stored = engine::Prefs::GetInt(SDKLanguageManager::kLanguagesSaveKey, 0);
        languagesDropdown->SetValueWithoutNotify(stored >= 0 && stored < static_cast<int>(labels.size()) ? stored : 0);
        languagesDropdown->onValueChanged.AddListener([this](int index) { OnLanguageChosen(index); });
    }
    ZyCurrencyMallModel::SetGameLevel(kTestGameLevel);
    RebuildFeature();
}

void SdkTestPanel::WriteBalance(engine::Text* text, double value) {
    if (text) text->SetText(DoubleExtensions::ToCurrencyString(value, true));
}

void SdkTestPanel::OnOfflineEdit(const std::string& text) {
    if (const auto value = ParseInt32(text)) {
        Log(kOfflineLog, std::to_string(*value));
        return;
    }
    engine::Log::Error(std::string(kOfflineNotNumberLog) + text);
    ZyToastView::Show(kOfflineToast, false, kToastSeconds);
}

void SdkTestPanel::OnLanguageChosen(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguageLabels.size())) {
        engine::Log::Error(std::string(kLanguageRangeLog) + std::to_string(index));
        return;
    }
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(index));
}

void SdkTestPanel::RebuildFeature() {
    if (feature) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(feature.Get());
}

std::optional<std::string> SdkTestPanel::CurrencyAt(std::size_t index) {
    const auto& currencies = SDKConfig::Instance().currencyConfig;
    if (index >= currencies.size()) {
        engine::Log::Error(std::string(kNoCurrencyLog) + std::to_string(index));
        return std::nullopt;
    }
    return currencies[index].sysCode;
}

void SdkTestPanel::SDKInit() {
    ZySDKCommon::ShowLoading();
    const engine::Ref<SdkTestPanel> self(this);
    ZySDK::SDKInit(
        [self](const LoginInfo& login) {
            if (auto* panel = self.Get()) panel->OnLogin(login);
        },
        [] { ZySDKCommon::HideLoading(); }, true);
}

void SdkTestPanel::OnLogin(const LoginInfo& login) {
    PlatformUtilDefault::IsNewUser = false;
    if (newAccountToggle) newAccountToggle->SetIsOnWithoutNotify(false);
    ZySDKCommon::HideLoading();
    StartCoroutine(InitExtendsNextFrame(engine::Ref<SdkTestPanel>(this)));
    if (AchievementEntrance) AchievementEntrance->SetActive(SwitchedOn(&GameScenesMap::Achievement));
    if (userIdText) {
        userIdText->SetText(std::string(kUserIdLabel) + std::to_string(login.accountDto.userId) +
                            std::string(kCountryLabel) + login.accountDto.countryCode);
    }
    for (const auto& entrance : entrances)
        if (auto* shown = entrance.Get()) shown->FlushUI();
    ZyAnnounceModel::Instance().Show(nullptr);
    ZyWeMediaAdModel::Instance().Show(nullptr);
    RebuildFeature();
}

void SdkTestPanel::ChangeCountryCode() {
    const auto& session = FrameConst::loginInfo();
    if (!session || session->accountDto.userId < 1) {
        engine::Log::Info(kNotLoggedInLog);
        return;
    }
    if (countryCode_.empty()) {
        engine::Log::Info(kNoCountryLog);
        return;
    }
    NetUtils::QueryData query{{std::string(kTestMember), std::string(kTestValue)},
                              {std::string(kUserIdMember), std::to_string(session->accountDto.userId)},
                              {std::string(kCountryCodeMember), countryCode_}};
    const engine::Ref<SdkTestPanel> self(this);
    const std::string pending = countryCode_;
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::AccountServerHost() + std::string(kCountryPath), std::move(query),
        [self, pending](const std::string& reply) {
            const auto envelope = ReplyEnvelope::Parse(reply);
            if (envelope.status != 0) {
                ZySDKCommon::HideLoading();
                Log(kCountryRefusedLog, envelope.Problem());
                return;
            }
            if (auto& login = FrameConst::loginInfo()) login->accountDto.countryCode = pending;
            Log(kCountryChangedLog, pending);
            if (auto* panel = self.Get()) panel->SDKInit();
        },
        [](const std::string& error) { Log(kCountryFailedLog, error); }));
}

void SdkTestPanel::OpenSlot() { SlotModel::Instance().Show(Logging(kSlotName)); }
void SdkTestPanel::OpenTurntable() { TurntableModel::Instance().Show(Logging(kTurntableName)); }
void SdkTestPanel::OpenScratchCard() { ScratchCardModel::Instance().Show(Logging(kScratchCardName)); }
void SdkTestPanel::OpenPopupBox() { PopupBoxModel::Instance().ShowWithoutLoading(Logging(kPopupBoxName)); }
void SdkTestPanel::OpenBubbleBox() { BubbleModel::Instance().Show(engine::Vector3{0, 1, 0}, nullptr); }
void SdkTestPanel::OpenFloatBox() {
    FloatModel::Instance().Show(std::vector<engine::Vector3>{engine::Vector3{-4, 0, 0}}, nullptr);
}
void SdkTestPanel::OpenOfflineBox() { OfflineBoxModel::Instance().Show(nullptr); }

void SdkTestPanel::InitExtends() {
    for (ZyExtendsEntrance* entrance : engine::GameObject::FindObjectsOfType<ZyExtendsEntrance>()) entrance->FlushUI();
    SignInModel::Instance().Show(std::make_shared<GuideChainViewListener>(std::string(GuideChainViewListener::kSignInName)));
}
void SdkTestPanel::OpenSignInView() { SignInModel::Instance().Show(false, nullptr); }
void SdkTestPanel::OpenNoviceTask() {
    NoviceTaskModel::Instance().Show(std::make_shared<GuideChainViewListener>(std::string(GuideChainViewListener::kNoviceTaskName)));
}
void SdkTestPanel::OpenNewcomerGuide() { ZyNewcomerWelfareModel::Instance().Show(Logging(kNewcomerWelfareName)); }
void SdkTestPanel::OpenRateGuide() { RateGuideModel::OpenRateGuide(); }

void SdkTestPanel::WithdrawPageBtn() { ZyLuckyDrawPhoneModel::Instance().Show(nullptr); }

std::optional<int> SdkTestPanel::AchievementPlacement(int currentLevel, std::size_t steps, bool claim) {
    if (steps == 0) return std::nullopt;
    const int count = static_cast<int>(steps);
    // The server's level is never negative; a negative one counts from the first step.
    const int step = ((currentLevel % count) + count) % count;
    if (claim) return step == 0 ? count : step;
    return step + 1;
}

void SdkTestPanel::OpenAchievement() {
    const engine::Ref<SdkTestPanel> self(this);
    AchievementModel::Instance().GetData(
        true,
        [self](const QoData_Achievement& record) {
            SDKReport::AchievementAdClick();
            LogAchievementPlacement(record, false);
            if (SdkTestPanel* panel = self.Get(); panel && panel->AchievementView)
                engine::ScaleTo(panel->AchievementView.Get(), 1.f, kAchievementScaleSeconds);
        },
        LogAchievementFailure);
}

void SdkTestPanel::ReachAchievement() {
    SDKReport::AchievementAdSuccess();
    const engine::Ref<SdkTestPanel> self(this);
    AchievementModel::Instance().ReachReward(
        true,
        [self](const QoData_Achievement& record) {
            LogAchievementPlacement(record, true);
            if (SdkTestPanel* panel = self.Get(); panel && panel->AchievementView)
                engine::ScaleTo(panel->AchievementView.Get(), 0.f, kAchievementScaleSeconds);
            SettlementModel::Show(static_cast<const QoDataCommon&>(record), SceneType::Achievement,
                                  Logging(kAchievementName));
        },
        LogAchievementFailure);
}

void SdkTestPanel::AddLevel() {
    ZyChristmasTaskModel::Instance().AddChristmasTaskLevel();
    UserScoreStore::AddNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::game_level, 1);
    UserScoreStore::SetGameLevel(UserScoreStore::GameLevel() + 1);
}

void SdkTestPanel::AddCurrencyCoin() {
    EnterSDKConfigManager::Instance().GetConfig([](const ZyEnterSdkConfig* config) {
        if (config && config->needCustomCoin == 1) {
            ZySDKCommon::ShowLoading();
            CustomCoinModel::ReqAddCoin([](double) { ZySDKCommon::HideLoading(); });
            return;
        }
        ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin() + ZyCurrencyMallModel::GameCoinRate());
    });
}

void SdkTestPanel::Withdraw(std::size_t configIndex) {
    if (configIndex == kSkippedWithdrawIndex || !SwitchedOn(&GameScenesMap::Balance)) return;
    const auto sysCode = CurrencyAt(configIndex);
    if (!sysCode) return;
    const nlohmann::json body{{std::string(kDataMember), {{std::string(kSysCodeMember), *sysCode}}}};
    SendPayTest(FrameConst::PayServerHost() + std::string(kWithdrawTestPath), body.dump());
}

void SdkTestPanel::withdrawAccountTest() {
    SendPayTest(FrameConst::PayServerHost() + std::string(kAccountTestPath), std::string(kAccountTestBody));
}

std::string SdkTestPanel::AttributionBody() {
    const nlohmann::json inner{{std::string(kAttrInnerKey1), std::string(kAttrInnerValue1)},
                               {std::string(kAttrInnerKey2), std::string(kAttrInnerValue2)}};
    const nlohmann::json outer{{std::string(kAttrInfoKey), inner.dump()},
                               {std::string(kAttrKey2), std::string(kAttrValue)},
                               {std::string(kAttrKey3), std::string(kAttrValue)}};
    return std::string(kAttrBodyPrefix) + outer.dump() + std::string(kAttrBodySuffix);
}

void SdkTestPanel::UploadTransformInfoSecond() {
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::AttributionServerHost() + std::string(kAttributionPath), AttributionBody(),
        [](const std::string& reply) {
            const auto envelope = ReplyEnvelope::Parse(reply);
            if (envelope.status != 0) {
                Log(kAttributionRefusedLog, envelope.Problem());
                return;
            }
            const auto& login = FrameConst::loginInfo();
            const std::string deviceId = login ? login->accountDto.deviceId : std::string();
            const std::string userId = login ? std::to_string(login->accountDto.userId) : std::string();
            Log(kAttributionLog, deviceId + std::string(kAttributionUserLog) + userId);
        },
        [](const std::string& error) { Log(kAttributionFailedLog, error); }));
}

void SdkTestPanel::AdPlay() {
    AdModel::Callbacks callbacks{{adCallbackType::loadShow, [] {}},
                                 {adCallbackType::loadFail, [] {}},
                                 {adCallbackType::close, [] {}},
                                 {adCallbackType::playFinish, [] {}}};
    AdModel::Play(kAdPlacement, AdType::Interstitial, BannerType::size_smart, std::move(callbacks));
}

void SdkTestPanel::RequireATT() {
    ZySDK::RequestIDFA([](const std::string&) {});
}

void SdkTestPanel::ShowMediationAdConfig() {
    if (auto* bridge = PlatformUtil::GetInstance()) bridge->ShowMediationDebugger();
    const DateTime now = TimeMgr::Instance().NowTime();
    Log(kNowLog, now.Format(kNowFormat));
    Log(kNowLocalLog, now.ToLocalTime().Format(kNowFormat));
}

void SdkTestPanel::ReportEvent() {
    TrackModel::ReportEvent(
        kTestEvent, {{std::string(kTestEvent), std::string(kTestEventValue)}},
        [] { engine::Log::Info(kEventSentLog); }, [] { engine::Log::Info(kEventFailedLog); });
}

void SdkTestPanel::ReportUserProfile() {
    TrackModel::ReportUserProfile(
        {{std::string(kProfileKey), std::string(kProfileValue)}}, [] { engine::Log::Info(kProfileSentLog); },
        [] { engine::Log::Info(kProfileFailedLog); });
}

void SdkTestPanel::GetCoinConfigList() {
    ScoreSysModel::GetCoinConfigList(
        [](const std::vector<SceneAdSdkCoinConfig>& configs) {
            for (const auto& config : configs) Log(config.sysCode, std::string(kCoinConfigSeparator) + config.configName);
        },
        nullptr);
}

void SdkTestPanel::GetUserCoinInfo() {
    const engine::Ref<SdkTestPanel> self(this);
    if (const auto first = CurrencyAt(0)) {
        ScoreSysModel::GetUserCoinInfo(
            *first,
            [self](const SceneAdSdkCoinModel& model) {
                if (auto* panel = self.Get()) WriteBalance(panel->coinTxt.Get(), model.coin);
            },
            nullptr);
    }
    if (const auto second = CurrencyAt(1)) {
        ScoreSysModel::GetUserCoinInfo(
            *second,
            [self](const SceneAdSdkCoinModel& model) {
                if (auto* panel = self.Get()) WriteBalance(panel->cashTxt.Get(), model.coin);
            },
            nullptr);
    }
}

void SdkTestPanel::GenerateCoinSysCode() {
    if (const auto first = CurrencyAt(0)) ScoreSysModel::GenerateCoinSysCode(*first, nullptr, nullptr);
}

void SdkTestPanel::GetUserCoinInfoSysCode() {
    if (const auto first = CurrencyAt(0)) {
        ScoreSysModel::GetUserCoinInfoSysCode(
            *first, kCoinCode, [](const std::string& answer) { Log(kCoinInfoCodeLog, answer); }, nullptr);
    }
}

void SdkTestPanel::AddUserScore() {
    if (const auto first = CurrencyAt(0))
        ScoreSysModel::AddUserScore(*first, kCoinCode, kCoinNote, kTestCoinCount, nullptr, nullptr);
}

void SdkTestPanel::SubUserScore() {
    if (const auto first = CurrencyAt(0))
        ScoreSysModel::AddUserScore(*first, kSubCoinCode, kCoinNote, kTestCoinCount, nullptr, nullptr);
}
