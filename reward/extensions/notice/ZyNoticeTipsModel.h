#pragma once
// The scrolling notice's text and interval: the marquee of the scene configuration, kept while the
// announcement switch is on. The notice strip reads it each time it is enabled, and a strip that
// exists is started with each new marquee.
#include <cstdint>
#include <optional>
#include <string>

#include "reward/core/ConfigModel.h"

class ZyNoticeTipsModel {
public:
    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static ZyNoticeTipsModel& Instance();

    // Takes a new marquee; nothing without one or while the announcement switch is off.
    void ReqCallBack(const std::optional<ZyAnnounceMarqueeConfig>& announceMarqueeConfig);

    std::string content;
    // Seconds between two passes.
    std::int64_t interval = 0;

private:
    ZyNoticeTipsModel() = default;
};
