#pragma once
// The reward layer's persistent behaviour on the first scene. The host layer sends every answer of
// an asynchronous bridge operation to it as a text message, which starts with the callback id the
// operation bound here. It is the runner of the reward layer's routines, hands its UI camera to the
// view manager and makes the reward layer's audio object when it wakes, advances the game-time
// timer table every frame, keeps the launch and pause times, and counts the player's online time
// over the life of the installation, reporting each new whole minute.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/world/Camera.h"

class DateTime;

class SDKGaming : public engine::Behaviour {
    ENGINE_COMPONENT(SDKGaming, engine::Behaviour)
public:
    using Callback = std::function<void(const std::string& answer)>;

    // The scene object the host addresses, and the message methods it sends to.
    static constexpr std::string_view kHostObjectName = "SDKGaming";
    static constexpr std::string_view kCallBackMessage = "SDKCallBack";
    static constexpr std::string_view kOrviaReadyMessage = "OnOrviaReady";
    // Separates the callback id from the answer.
    static constexpr char kFieldSeparator = '|';
    static constexpr std::string_view kCallbackLog = "SDKGaming.SDKCallBack: ";
    static constexpr std::string_view kUnknownIdLog = "SDKGaming.SDKCallBack: no callback under id ";
    // Preference keys (the launch and pause times use FrameConst's keys).
    static constexpr std::string_view kOnlineSecondsKey = "OnlineSeconds";
    static constexpr std::string_view kReportedMinutesKey = "ReportedMinutes";
    static constexpr std::string_view kConsoleSwitchKey = "sdk_log_console_switch";
    // The invariant culture's general date and time form of the two stored times.
    static constexpr std::string_view kTimeFormat = "MM/dd/yyyy HH:mm:ss";
    static constexpr double kTickSeconds = 1.0;
    // The object of the reward layer's audio, made when this behaviour wakes.
    static constexpr std::string_view kAudioObjectName = "SDKAudioManager";

    // The camera of the reward views' canvases; set on the scene object.
    engine::Ref<engine::Camera> uiCamera;
    ENGINE_FIELDS(uiCamera)

    // The live behaviour, or null.
    static SDKGaming* instance() { return instance_.Get(); }

    // Keeps callback under a new id ("1" first in a run) and returns the id. Ids are never
    // released: every answer under an id reaches its callback.
    std::string bindCallBack(Callback callback);
    // A host message: the callback id, then the answer after the first '|', passed on whole.
    void SDKCallBack(const std::string& msgName);
    // The host's message that an Orvia placement has its content ready: shows the promotion
    // banner when it is the banner's placement.
    void OnOrviaReady(const std::string& placement);
    // Opens the log console unless it is shown.
    // Opens the log console unless it is shown; a development tool: nothing in release builds.
    void ShowLogView();

    // A stored time as the text this behaviour writes.
    static std::string TimeText(const DateTime& time);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    engine::Routine OnlineTimeLoop();
    void TickOnlineTime();

    static inline engine::Ref<SDKGaming> instance_;
    std::map<std::string, Callback, std::less<>> callbackMap;
    int callbackCounter = 0;
};
