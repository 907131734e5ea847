#pragma once
// Shows a machine's jackpot amount away from the machine (the lobby): the stored value, at least
// defaultValue, then every change the machine announces for the same machine id and name.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/JackPot.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

class JackPotInfo : public engine::Behaviour {
    ENGINE_COMPONENT(JackPotInfo, engine::Behaviour)
public:
    std::string jpName;
    std::string machineID;
    std::int64_t defaultValue = 0;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::TextMesh> amountTextMesh;
    std::string coinsFormat{JackPot::kCoinsFormat};
    ENGINE_FIELDS(jpName, machineID, defaultValue, amountText, amountTextMesh, coinsFormat)

    // The stored amount, read afresh.
    std::int64_t GetAmount() const { return JackPot::GetJPAmount(machineID, jpName, defaultValue); }
    // The last value shown.
    std::int64_t Amount() const { return amount_; }

    void Start() override;
    void OnDestroy() override { changeSubscription_.Reset(); }

private:
    void ShowAmount(std::int64_t amount);

    std::int64_t amount_ = 0;
    engine::EventSubscription changeSubscription_;
};
