#pragma once
// A progressive jackpot of a machine, placed below its control panel: an amount stored per machine
// and jackpot name that never falls below the start amount.
//
// Built so far: the name, the amount with its change events and storage, the reset the bet
// controls use and the end of the win show. Growth, the win search and the celebration come with
// the win evaluation.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class PopUpsController;
class SlotControls;
class SlotController;

class JackPot : public engine::Behaviour {
    ENGINE_COMPONENT(JackPot, engine::Behaviour)
public:
    static constexpr std::string_view kKeySeparator = "_";
    static constexpr std::string_view kNoMachineId = "machine";

    std::string jpName;
    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    std::int64_t startAmount = 0;
    ENGINE_FIELDS(jpName, slot, controls, startAmount)

    engine::Event<std::int64_t> ChangeEvent;

    const std::string& JpName() const { return jpName; }
    std::int64_t Amount() const { return amount_; }
    // True when the controls are set and save their data.
    bool SaveData() const;
    // The storage key: machine id, separator, jackpot name (the object's name without one).
    std::string Key() const;

    // Amount = max(startAmount, count); a change is stored (with SaveData) and announced.
    void SetCount(std::int64_t count);
    void ResetAmount() { SetCount(startAmount); }
    // Closes the win message and removes the celebration of the last win, when there are any.
    void EndWinShow();

private:
    std::int64_t amount_ = 0;
    engine::Ref<PopUpsController> winMessage_;
    engine::Ref<engine::GameObject> winCelebration_;
};
