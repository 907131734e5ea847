#pragma once
// What the machine asks of the game screen around it: each service is an interface of its own,
// which the shell implements and registers at boot (tests register fakes). A service reads as
// absent (null) while its object is gone; the machine then goes on without it.
#include <string_view>

#include "engine/Math.h"
#include "engine/Promise.h"
#include "foundation/util/ServiceSlot.h"

// The screen's slot block: the bet level the win labels show, the win panels the round waits
// out, and the bet check after a round.
class SlotBlockService {
public:
    virtual ~SlotBlockService() = default;
    virtual float CurrentBetLevel() const = 0;
    // A win panel is up or a free-spin result is being paid.
    virtual bool IsAnimating() const = 0;
    virtual void ValidateBetLevel(bool validateDropdownOnly) = 0;
    static SlotBlockService* Current() { return ServiceSlot<SlotBlockService>::Get(); }
};

// Double wins: read at the start of each win show.
class DoubleService {
public:
    virtual ~DoubleService() = default;
    virtual bool IsDoubling() const = 0;
    static DoubleService* Current() { return ServiceSlot<DoubleService>::Get(); }
};

// The collection items: the round waits while one is being shown.
class CollectService {
public:
    virtual ~CollectService() = default;
    virtual bool IsCollecting() const = 0;
    static CollectService* Current() { return ServiceSlot<CollectService>::Get(); }
};

// The scatter bonus panel: the round waits while it is up.
class ScatterService {
public:
    virtual ~ScatterService() = default;
    virtual bool IsPanelOpen() const = 0;
    static ScatterService* Current() { return ServiceSlot<ScatterService>::Get(); }
};

// Told of the start of every round and of the end of its show.
class SpinHookService {
public:
    virtual ~SpinHookService() = default;
    virtual void OnSpinClick(bool tutorial) = 0;
    virtual void OnSpinFinish(bool win) = 0;
    static SpinHookService* Current() { return ServiceSlot<SpinHookService>::Get(); }
};

// The rewarded advert that refills the spin tokens: the promise settles true when it was watched.
class RefillAdvertService {
public:
    virtual ~RefillAdvertService() = default;
    virtual engine::Promise<bool> ShowVideo(std::string_view placement) = 0;
    static RefillAdvertService* Current() { return ServiceSlot<RefillAdvertService>::Get(); }
};

// Coins the machine's own wheel paid, once they have landed: the screen shows the score text at a
// world point and runs its payout hook.
class PayoutService {
public:
    virtual ~PayoutService() = default;
    virtual void OnBonusPayout(engine::Vector3 at, std::string_view score) = 0;
    static PayoutService* Current() { return ServiceSlot<PayoutService>::Get(); }
};
