#pragma once
// The main-screen entrance of the newcomer welfare programme. So far: the programme's state, kept
// in the preference store (0 not started, 1 running, -1 over); the newcomer counters count only
// while it is 1.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"

class ZyNewcomerWelfareEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyNewcomerWelfareEntrance, engine::Behaviour)
public:
    static constexpr std::string_view kGuideKey = "newcomer_welfare_guide";
    static constexpr std::int32_t kNotStarted = 0;
    static constexpr std::int32_t kRunning = 1;
    static constexpr std::int32_t kOver = -1;
    ENGINE_FIELDS()

    static std::int32_t NewcomerWelfareGuide();
    static void SetNewcomerWelfareGuide(std::int32_t state);
};
