#pragma once
// The reward layer's persistent behaviour on the first scene: the host layer sends every answer of
// an asynchronous bridge operation to it as a text message, which starts with the callback id the
// operation bound here. When it wakes it hands its UI camera to the view manager and makes the
// reward layer's audio object; every frame it advances the game-time timer table. Its other
// duties (launch and pause times, online time) come with the rest of the reward core.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/world/Camera.h"

class SDKGaming : public engine::Behaviour {
    ENGINE_COMPONENT(SDKGaming, engine::Behaviour)
public:
    using Callback = std::function<void(const std::string& answer)>;

    // The scene object the host addresses, and the message method it sends answers to.
    static constexpr std::string_view kHostObjectName = "SDKGaming";
    static constexpr std::string_view kCallBackMessage = "SDKCallBack";
    // Separates the fields of a host message; also joins the answer fields passed on.
    static constexpr char kFieldSeparator = '|';
    static constexpr std::string_view kAnswerJoin = "|";
    static constexpr std::string_view kCallbackLog = "SDKGaming.SDKCallBack: ";
    static constexpr std::string_view kUnknownIdLog = "SDKGaming.SDKCallBack: no callback under id ";
    static constexpr std::string_view kAudioObjectName = "SDKAudioManager";

    // The camera of the reward views' canvases; set on the scene object.
    engine::Ref<engine::Camera> uiCamera;
    ENGINE_FIELDS(uiCamera)

    // The live behaviour, or null.
    static SDKGaming* instance() { return instance_.Get(); }

    // Keeps callback under a new id ("1" first in a run) and returns the id. Ids are never
    // released: every answer under an id reaches its callback.
    std::string bindCallBack(Callback callback);
    // A host message: the callback id, then up to three answer fields ('|' separated); fields
    // after the fourth are dropped.
    void SDKCallBack(const std::string& msgName);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SDKGaming> instance_;
    std::map<std::string, Callback, std::less<>> callbackMap;
    int callbackCounter = 0;
};
