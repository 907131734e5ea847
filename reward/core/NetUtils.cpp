#include "reward/core/NetUtils.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

engine::Color NetUtils::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    float channels[4] = {};
    bool valid = hex.size() == kDigits;
    for (std::size_t i = 0; valid && i < 4; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    if (!valid) {
        engine::Log::Warning(std::string(kBadHexLog) + std::string(hex));
        return kDefaultColor;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void NetUtils::SetParticleLayer(engine::Transform* particalRoot, std::string_view sortingLayerName, int sortingOrder) {
    if (!particalRoot) return;
    for (engine::ParticleSystem* system :
         particalRoot->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayerName);
        if (sortingOrder >= 0) renderer->sortingOrder = sortingOrder;
    }
}
