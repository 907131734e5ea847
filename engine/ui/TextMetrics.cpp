/*
 * Holds the one metric shared by all callers in a function-local static, built on first use and
 * kept non-null because Set replaces null with a fixed metric.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
std::shared_ptr<TextMetrics>& Installed() {
    static std::shared_ptr<TextMetrics> metrics = std::make_shared<FixedTextMetrics>();
    return metrics;
}
}  // namespace

const TextMetrics& TextMetrics::Current() { return *Installed(); }

void TextMetrics::Set(std::shared_ptr<TextMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

}  // namespace engine
