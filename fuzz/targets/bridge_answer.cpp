// Host answers as text messages to the reward layer's host behaviour: the message is queued,
// delivered at the next frame and split at its first '|' into the callback id and the answer. An
// answer under a bound id reaches its callback whole, '|' and all (JSON in it may hold '|').
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/host/HostMessages.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/SDKGaming.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string text(fuzz::Text(data, size));
    engine::GameObject* host = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName));
    SDKGaming* gaming = host->AddComponent<SDKGaming>();
    std::vector<std::string> answers;
    const std::string id = gaming->bindCallBack([&](const std::string& answer) { answers.push_back(answer); });

    // The text as a whole message, as an object name and as a method name.
    const std::string object(SDKGaming::kHostObjectName), method(SDKGaming::kCallBackMessage);
    engine::HostMessages::Send(object, method, text);
    engine::HostMessages::Send(text, method, text);
    engine::HostMessages::Send(object, text, text);
    engine::HostMessages::DeliverQueued();
    answers.clear();

    engine::HostMessages::Send(object, method, id + SDKGaming::kFieldSeparator + text);
    engine::HostMessages::DeliverQueued();
    fuzz::Check(answers.size() == 1, "an answer does not reach its callback exactly once", text);
    fuzz::Check(answers.front() == text, "a callback gets another answer", answers.front() + "\n  " + text);
    fuzz::Check(engine::HostMessages::Pending() == 0, "a delivered message stays queued");
    engine::Engine::Reset();
    return 0;
}
