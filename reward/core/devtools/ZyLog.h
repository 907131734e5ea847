#pragma once
// The reward layer's in-game log console (a development tool): while it exists it hears every
// line of the engine's log, keeps the newest in the shared log list and shows them as coloured,
// time-stamped lines; a second page shows the SDK's settings and the account. Tokens and
// identifiers show only their last four characters, and bodies with account data are hidden, on
// screen and in what is copied. Three quick clicks on the switch button close it for good.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/time/DateTime.h"
#include "reward/core/LogVO.h"
#include "reward/core/views/ZyView.h"

// One shown line.
struct LogItem {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Text> text;
    LogVO log;
};

class ZyLog : public ZyView {
    ENGINE_COMPONENT(ZyLog, ZyView)
public:
    // Kept instead of the stack trace of lines that are not errors.
    static constexpr std::string_view kNoStackTrace = "-";
    static constexpr std::string_view kTimeFormat = "HH:mm:ss.fff ";
    static constexpr std::string_view kCopySeparator = "\n";
    static constexpr std::int64_t kQuickClickMs = 250;
    // Configuration page.
    static constexpr std::string_view kLineEnd = "\n";
    static constexpr std::string_view kVersionLabel = "SDK version: ";
    static constexpr std::string_view kAppKeyLabel = "Pellar appKey: ";
    static constexpr std::string_view kAppIdLabel = "Pellar appId: ";
    static constexpr std::string_view kRewardUnitLabel = "Pellar rewardUnitId: ";
    static constexpr std::string_view kRewardUnit2Label = "Pellar rewardUnitId2: ";
    static constexpr std::string_view kInterUnitLabel = "Pellar interUnitId: ";
    static constexpr std::string_view kAttrTokenLabel = "secondAttrAppToken: ";
    static constexpr std::string_view kTaAppIdLabel = "taAppID: ";
    static constexpr std::string_view kDebugLabel = "isDebug: ";
    static constexpr std::string_view kInnerTrackLabel = "enableInnerTrack: ";
    static constexpr std::string_view kOneLinkLabel = "OneLinkId_Android: ";
    static constexpr std::string_view kCurrencyLabel = "currency: ";
    static constexpr std::string_view kUserIdLabel = "userId: ";
    static constexpr std::string_view kDeviceIdLabel = "deviceId: ";
    static constexpr std::string_view kScenesLabel = "gameScenesMap: ";
    static constexpr std::string_view kNotLoggedIn = "not logged in";
    static constexpr std::string_view kTrue = "True";
    static constexpr std::string_view kFalse = "False";
    static constexpr double kResetUiDelaySeconds = 0.5;
    static constexpr float kResetUiSpacing = 1.f;

    engine::Ref<engine::GameObject> logRoot;
    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::GameObject> logTxtObj;
    engine::Ref<engine::Button> switchBtn;
    engine::Ref<engine::Button> clearBtn;
    engine::Ref<engine::Button> copyBtn;
    engine::Ref<engine::Text> configText;
    engine::Ref<engine::Button> configCopyBtn;
    engine::Ref<engine::Button> showAdDebugBtn;
    ENGINE_FIELDS(logRoot, textParent, logTxtObj, switchBtn, clearBtn, copyBtn, configText, configCopyBtn,
                  showAdDebugBtn)

    // The console that woke last, or null.
    static ZyLog* Instance() { return instance_.Get(); }

    void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);
    void SwitchClick();
    void ClearLog();
    void CopyLog();
    void CopyConfig();
    void ShowAdDebug();
    void Close();
    void ResetConfigInfo();
    void ResetUI();

    const std::vector<LogItem>& Lines() const { return logList; }
    // The configuration page's text as built last.
    static std::string ConfigInfo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddLogToView(const LogVO& log);
    engine::Routine ResetUILater();

    static inline engine::Ref<ZyLog> instance_;
    std::vector<LogItem> logList;
    std::int32_t click = 0;
    DateTime lastClickTime;
    std::size_t logToken_ = 0;
    bool subscribed_ = false;
    // Lines logged while a line is being added wait here, so adding never recurses.
    bool handling_ = false;
    std::vector<LogVO> nested_;
};
