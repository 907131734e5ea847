/*
 * Fills the service slots with functions instead of pointers, so an instance is looked up when its
 * function runs. Most answers are existing singletons; the refill advert and the payout have no
 * such object, so two small adapters here forward them to static helpers. Register and Clear cover
 * the same nine slots.
 */
#include "shell/ShellServices.h"

#include <string_view>

#include "foundation/locale/CurrencySource.h"
#include "foundation/locale/LanguageSink.h"
#include "foundation/util/ServiceSlot.h"
#include "reward/core/SDKLanguageManager.h"
#include "shell/MinerAnimUtil.h"
#include "shell/RewardVideo.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/panels/PanelScatter.h"
#include "shell/sdk/SDKAdapter.h"
#include "shell/sdk/SDKManager.h"
#include "slot/core/MachineServices.h"

namespace {

class RefillAdvert final : public RefillAdvertService {
public:
    engine::Promise<bool> ShowVideo(std::string_view placement) override { return RewardVideo::ShowVideo(placement); }
};

// Starts the score text and drops its promise, so the popup box is requested in the same call,
// without waiting for the text to leave.
class WheelPayout final : public PayoutService {
public:
    void OnBonusPayout(engine::Vector3 at, std::string_view score) override {
        MinerAnimUtil::MinerScoreAnim(at, score);
        SDKAdapter::OpenPopupBox();
    }
};

// Namespace-scope objects live until the program ends, so the addresses that Register's functions
// return do not dangle after it is done.
RefillAdvert refillAdvert;
WheelPayout wheelPayout;

}  // namespace

void ShellServices::Register() {
    ServiceSlot<CurrencySource>::Register([]() -> CurrencySource* { return SDKManager::Instance(); });
    // Created on first use, as the reward layer's manager always was.
    ServiceSlot<LanguageSink>::Register([]() -> LanguageSink* { return &SDKLanguageManager::Ins(); });
    ServiceSlot<SlotBlockService>::Register([]() -> SlotBlockService* { return BlockSlot::Instance(); });
    ServiceSlot<DoubleService>::Register([]() -> DoubleService* { return BlockDouble::Instance(); });
    ServiceSlot<CollectService>::Register([]() -> CollectService* { return BlockCollect::Instance(); });
    ServiceSlot<ScatterService>::Register([]() -> ScatterService* { return PanelScatter::Instance(); });
    // The same SDKManager instance also answers for the currency above; the two slots are still
    // registered and cleared separately.
    ServiceSlot<SpinHookService>::Register([]() -> SpinHookService* { return SDKManager::Instance(); });
    ServiceSlot<RefillAdvertService>::Register([]() -> RefillAdvertService* { return &refillAdvert; });
    ServiceSlot<PayoutService>::Register([]() -> PayoutService* { return &wheelPayout; });
}

// Keep this list in step with Register: a slot added there but not here would keep its function
// after Clear.
void ShellServices::Clear() {
    ServiceSlot<CurrencySource>::Clear();
    ServiceSlot<LanguageSink>::Clear();
    ServiceSlot<SlotBlockService>::Clear();
    ServiceSlot<DoubleService>::Clear();
    ServiceSlot<CollectService>::Clear();
    ServiceSlot<ScatterService>::Clear();
    ServiceSlot<SpinHookService>::Clear();
    ServiceSlot<RefillAdvertService>::Clear();
    ServiceSlot<PayoutService>::Clear();
}
