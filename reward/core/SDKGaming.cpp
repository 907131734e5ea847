#include "reward/core/SDKGaming.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/host/HostMessages.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AudioManager.h"
#include "reward/core/TimerManager.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(SDKGaming)
ENGINE_HOST_MESSAGE(SDKGaming, SDKCallBack)

void SDKGaming::Awake() {
    instance_.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
    SDKUIManager::Instance().SetUICamera(uiCamera.Get());
    engine::GameObject* audio = engine::GameObject::Create(std::string(kAudioObjectName));
    engine::DontDestroyOnLoad(audio);
    audio->AddComponent<AudioManager>();
}

void SDKGaming::Update() { TimerManager::Instance().DoUpdate(); }

void SDKGaming::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

std::string SDKGaming::bindCallBack(Callback callback) {
    ++callbackCounter;
    std::string id = std::to_string(callbackCounter);
    callbackMap.insert_or_assign(id, std::move(callback));
    return id;
}

void SDKGaming::SDKCallBack(const std::string& msgName) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto end = msgName.find(kFieldSeparator, start);
        fields.push_back(msgName.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::string& id = fields[0];
    GameLog::Log(std::string(kCallbackLog) + id);
    std::string answer;
    if (fields.size() >= 2) answer = fields[1];
    if (fields.size() >= 3) answer += std::string(kAnswerJoin) + fields[2];
    if (fields.size() >= 4) answer += std::string(kAnswerJoin) + fields[3];
    auto found = callbackMap.find(id);
    if (found == callbackMap.end()) {
        engine::Log::Error(std::string(kUnknownIdLog) + id);
        return;
    }
    // A copy: the callback may bind more callbacks while it runs.
    const Callback callback = found->second;
    if (callback) callback(answer);
}
