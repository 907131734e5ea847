/*
 * Turns engine log entries into masked records, stores them in the list held by FrameConst and
 * draws them as coloured text objects, reusing the oldest object once the limit is passed. Awake
 * subscribes to the log and OnDestroy unsubscribes; between the two, entries go through HandleLog
 * into AddLogToView. The shared list and the drawn lines are separate, so clearing has to empty
 * both, while copying reads just the shared one. Toggling the console also rebuilds the settings
 * text, and its layout is refreshed half a second later.
 */
#include "reward/core/devtools/ZyLog.h"

#include <utility>

#include "engine/Instantiate.h"
#include "engine/JsonUtility.h"
#include "engine/Prefs.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/devtools/ConsoleMask.h"
#include "reward/extensions/core/SDKExtendsResConfig.h"

ENGINE_REGISTER_COMPONENT(ZyLog)

namespace {

constexpr engine::Color kErrorColour{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kWarningColour{1.f, 0.92f, 0.016f, 1.f};
constexpr engine::Color kPlainColour{1.f, 1.f, 1.f, 1.f};

// Yields Error, Warning or Log; Exception and Assert can reach HandleLog only from a direct
// caller.
LogType TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return LogType::Error;
        case engine::LogLevel::Warning:
            return LogType::Warning;
        case engine::LogLevel::Info:
            break;
    }
    return LogType::Log;
}

engine::Color ColourOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
            return kErrorColour;
        case LogType::Warning:
            return kWarningColour;
        case LogType::Log:
        case LogType::Assert:
            break;
    }
    return kPlainColour;
}

// An identifier as the page shows it; an empty one stays empty.
std::string Shown(std::string_view value) { return value.empty() ? std::string() : ConsoleMask::Identifier(value); }

std::string Line(std::string_view label, std::string_view value) {
    return std::string(label) + std::string(value) + std::string(ZyLog::kLineEnd);
}

std::string_view Flag(bool value) { return value ? ZyLog::kTrue : ZyLog::kFalse; }

}  // namespace

void ZyLog::Awake() {
    instance_.Reset(this);
    // The callback captures this, so the token must be kept and given back in OnDestroy, or the
    // log would call into a destroyed console.
    logToken_ = engine::Log::Subscribe([this](const engine::LogEntry& entry) {
        HandleLog(entry.message, {}, TypeOf(entry.level));
    });
    subscribed_ = true;
}

void ZyLog::Start() {
    if (switchBtn) switchBtn->onClick.AddListener([this] { SwitchClick(); });
    if (clearBtn) clearBtn->onClick.AddListener([this] { ClearLog(); });
    if (copyBtn) copyBtn->onClick.AddListener([this] { CopyLog(); });
    if (configCopyBtn) configCopyBtn->onClick.AddListener([this] { CopyConfig(); });
    if (showAdDebugBtn) showAdDebugBtn->onClick.AddListener([this] { ShowAdDebug(); });
}

void ZyLog::OnDestroy() {
    if (subscribed_) engine::Log::Unsubscribe(logToken_);
    subscribed_ = false;
    // If a newer console has already taken the slot in its Awake, it stays registered when the
    // older one goes.
    if (instance_.Get() == this) instance_.Reset();
}

void ZyLog::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
    const bool keepsTrace = type == LogType::Error || type == LogType::Exception;
    // Masking happens before the record is stored or queued, so the list, the screen and CopyLog
    // all work from the masked text.
    LogVO log{ConsoleMask::Mask(message), keepsTrace ? ConsoleMask::Mask(stackTrace) : std::string(kNoStackTrace),
              type};
    // Adding a line can itself log, which re-enters this method while the loop below is running.
    // Such a record is parked in nested_, which leaves the batch being iterated untouched.
    if (handling_) {
        nested_.push_back(std::move(log));
        return;
    }
    handling_ = true;
    std::vector<LogVO> batch{std::move(log)};
    // Each pass shows one batch, then takes whatever was parked meanwhile. If showing A logs B and
    // C, the first batch is {A}, the second {B, C}, and the loop ends after a pass that logs
    // nothing.
    while (!batch.empty()) {
        for (LogVO& next : batch) {
            std::vector<LogVO>& shared = FrameConst::logList();
            // The length is tested before the push and one entry is dropped at most, so with
            // maxLogs at 100 the list levels off at 101 entries.
            if (shared.size() > static_cast<std::size_t>(FrameConst::maxLogs)) shared.erase(shared.begin());
            shared.push_back(next);
            AddLogToView(next);
        }
        batch = std::exchange(nested_, {});
    }
    handling_ = false;
}

void ZyLog::AddLogToView(const LogVO& log) {
    LogItem item;
    // Past the limit the oldest line's object is taken over instead of creating another; below it,
    // a fresh copy of the template is made. Either way the object can be null, and then the record
    // stays in the shared list without a drawn line.
    if (logList.size() > static_cast<std::size_t>(FrameConst::maxLogs)) {
        item = std::move(logList.front());
        logList.erase(logList.begin());
    } else if (engine::GameObject* line = logTxtObj.Get()) {
        item.obj.Reset(engine::Instantiate(line, textParent.Get()));
    }
    item.log = log;
    engine::GameObject* object = item.obj.Get();
    if (!object) return;
    item.text.Reset(object->GetComponent<engine::Text>());
    if (engine::Transform* parent = textParent.Get()) object->transform()->SetParent(parent, false);
    object->SetActive(true);
    object->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::Text* text = item.text.Get()) {
        text->color = ColourOf(log.type);
        text->SetText(DateTime::Now().Format(kTimeFormat) + log.message);
    }
    // A reused object still sits at the top among its siblings, so it has to be moved to the end
    // to appear as the newest line.
    object->transform()->SetAsLastSibling();
    logList.push_back(std::move(item));
}

void ZyLog::SwitchClick() {
    const DateTime now = DateTime::Now();
    // Counts clicks that follow one another within 250 ms. Clicks at 0, 200 and 400 ms set click
    // to 1, then 2, and the third finds 2 and closes the console; a gap of 300 ms would start
    // again at 1. The first two clicks still toggle the console, which brings it back to the state
    // it had before.
    if (now.WallDifferenceMs(lastClickTime) <= kQuickClickMs) {
        const std::int32_t before = click++;
        if (before >= 2) {
            click = 0;
            // The preference is written even when isLockView keeps this object from being
            // destroyed.
            engine::Prefs::SetInt(SDKGaming::kConsoleSwitchKey, 0);
            if (!isLockView) Destroy();
            return;
        }
    } else {
        click = 1;
    }
    lastClickTime = now;
    if (engine::GameObject* root = logRoot.Get()) root->SetActive(!root->activeSelf());
    ResetConfigInfo();
}

void ZyLog::ClearLog() {
    // This empties the list CopyLog reads; the loop below removes the drawn objects, which logList
    // merely refers to.
    FrameConst::logList().clear();
    for (LogItem& item : logList)
        if (engine::GameObject* object = item.obj.Get()) engine::Destroy(object);
    logList.clear();
}

void ZyLog::CopyLog() {
    std::string copied;
    // Reads the stored records, not the drawn text, so the copy has no time stamps. Messages "a"
    // and "b" become "a\nb\n", with a separator after the last one too.
    for (const LogVO& log : FrameConst::logList()) copied += log.message + std::string(kCopySeparator);
    PlatformUtil::GetInstance()->CopyToClipBoard(copied);
}

void ZyLog::CopyConfig() {
    const engine::Text* text = configText.Get();
    // Copies the page as it is displayed now, without rebuilding it from the current settings.
    PlatformUtil::GetInstance()->CopyToClipBoard(text ? text->text() : std::string());
}

void ZyLog::ShowAdDebug() { PlatformUtil::GetInstance()->ShowMediationDebugger(); }

void ZyLog::Close() {
    if (!isLockView) Destroy();
}

std::string ZyLog::ConfigInfo() {
    const SDKConfig& config = SDKConfig::Instance();
    const LoginConfig& login = config.loginConfig;
    // Without a Pellar section the defaults stand in, so the page keeps its labels and the lines
    // below need no checks.
    const PellarConfig pellar = login.pellarConfig.value_or(PellarConfig{});
    const SDKExtendsResConfig* extendsConfig = SDKExtendsResConfig::Instance();
    std::string text;
    text += Line(kVersionLabel, config.SDK_VERSION);
    text += Line(kAppKeyLabel, Shown(pellar.appKey));
    text += Line(kAppIdLabel, Shown(pellar.appId));
    text += Line(kRewardUnitLabel, Shown(pellar.rewardUnitId));
    text += Line(kRewardUnit2Label, Shown(pellar.rewardUnitId2));
    text += Line(kInterUnitLabel, Shown(pellar.interUnitId));
    text += Line(kAttrTokenLabel, Shown(login.secondAttrAppToken));
    text += Line(kTaAppIdLabel, Shown(login.taAppID));
    text += Line(kDebugLabel, Flag(login.isDebug));
    text += Line(kInnerTrackLabel, Flag(login.enableInnerTrack));
    text += Line(kOneLinkLabel, Shown(extendsConfig ? extendsConfig->shareConfig.OneLinkId_Android : std::string()));
    const std::optional<LoginInfo>& session = FrameConst::loginInfo();
    // The account lines need a session; without one the text ends here, after the settings.
    if (!session) return text + std::string(kNotLoggedIn);
    const AccountDto& account = session->accountDto;
    text += Line(kCurrencyLabel, account.currency);
    text += Line(kUserIdLabel, Shown(std::to_string(account.userId)));
    text += Line(kDeviceIdLabel, Shown(account.deviceId));
    text += Line(kScenesLabel, engine::JsonUtility::ToJson(session->configDto.gameScenesMap));
    return text;
}

void ZyLog::ResetConfigInfo() {
    if (engine::Text* text = configText.Get()) text->SetText(ConfigInfo());
    StartCoroutine(ResetUILater());
}

engine::Routine ZyLog::ResetUILater() {
    // The text is set before this wait and the layout is rebuilt after it. Several quick toggles
    // may leave several of these waiting, which is harmless because ResetUI gives the same result
    // each time.
    co_await engine::WaitForSeconds(kResetUiDelaySeconds);
    ResetUI();
}

void ZyLog::ResetUI() {
    // Looked up again because the text object may have gone during the delay. The layout to
    // refresh belongs to its parent, not to the text itself.
    engine::Text* text = configText.Get();
    engine::Transform* page = text ? text->transform()->parent() : nullptr;
    if (!page) return;
    if (auto* layout = page->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) layout->spacing = kResetUiSpacing;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(page)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
