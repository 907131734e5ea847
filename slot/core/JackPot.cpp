#include "slot/core/JackPot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "foundation/CommonEvents.h"
#include "foundation/PrefsExtensions.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotController.h"
#include "slot/presentation/PopUpsController.h"

ENGINE_REGISTER_COMPONENT(JackPot)

bool JackPot::SaveData() const { return controls && controls->saveData; }

std::string JackPot::Key() const {
    const std::string machineId = slot ? slot->machineID : std::string(kNoMachineId);
    return machineId + std::string(kKeySeparator) + (jpName.empty() ? gameObject()->name() : jpName);
}

void JackPot::SetCount(std::int64_t count) {
    const std::int64_t value = std::max(startAmount, count);
    if (value == amount_) return;
    if (SaveData()) PrefsExtensions::SetLong(Key(), value);
    amount_ = value;
    ChangeEvent.Invoke(value);
    CommonEvents::JackPotChangeEvent.Invoke(slot ? slot->machineID : std::string(kNoMachineId), jpName, value);
}

void JackPot::EndWinShow() {
    if (PopUpsController* message = winMessage_.Get()) message->CloseWindow();
    if (engine::GameObject* celebration = winCelebration_.Get()) engine::Destroy(celebration);
}
