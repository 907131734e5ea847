#pragma once
// The coin balance on the HUD: counts up to the new balance when coins are won (about 100 coins a
// second, between 1 and 3 seconds), shows falls and loaded balances at once. Attaches to the
// wallet once it exists.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "foundation/effects/LongCounterTween.h"

namespace engine {
class Text;
}
class SlotPlayer;

class BalanceGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(BalanceGUIController, engine::Behaviour)
public:
    static constexpr std::string_view kNumberFormat = "#,0";
    static constexpr std::string_view kZeroBalanceText = "0";
    static constexpr float kMinCountTime = 1.f;
    static constexpr float kMaxCountTime = 3.f;
    static constexpr std::int64_t kCoinsPerSecond = 100;

    engine::Ref<engine::Text> balanceAmountText;  // may be missing
    std::string numberFormat{kNumberFormat};
    ENGINE_FIELDS(balanceAmountText, numberFormat)

    // Made once the wallet exists (and only with a balance text).
    std::unique_ptr<LongCounterTween> balanceCounter;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForWallet();
    void Connect(SlotPlayer* wallet);
    void MakeCounter(std::int64_t startValue);
    void RefreshBalance();
    void OnCoinsChanged(std::int64_t coins);
    void OnCoinsLoaded(std::int64_t coins);
    void ShowBalance(std::int64_t coins);
    void Write(std::int64_t coins);

    engine::Ref<SlotPlayer> wallet_;
    engine::EventToken changeToken_ = 0;
    engine::EventToken loadToken_ = 0;
};
