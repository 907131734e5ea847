#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

#include "engine/Engine.h"

engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t>&
ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener() {
    static engine::Event<UserScoreStore::NewcomerWelfareTaskType, std::int32_t> listener;
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)hooked;
    return listener;
}
