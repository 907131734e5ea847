#pragma once
// The newcomer welfare programme's task model. So far: the event through which the entrance
// learns of every counted newcomer task progress.
#include <cstdint>

#include "engine/Event.h"
#include "reward/extensions/core/UserScoreStore.h"

class ZyNewcomerWelfareTaskModel {
public:
    // The task kind and the count added. Engine::Reset (tests) drops the subscribers.
    static engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t>& NewcomerWelfareDataListener();
};
