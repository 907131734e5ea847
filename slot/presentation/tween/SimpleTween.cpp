/*
 * Animates floats, vectors and object positions from a start to an end over time. The factories
 * take a pooled record through Make, fill in its range and return a handle that stores the record
 * with its id; the handle works only while the two ids agree. Each frame the host's Update passes
 * the records to Step, which counts down the delay, advances the time, applies the curve, reports
 * the value, and at the end runs the completions and restarts or frees the record. Cancelling goes
 * through CancelRecord, which reports once more. Callbacks may create or cancel tweens during any
 * of this.
 */
#include "slot/presentation/tween/SimpleTween.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/data/LevelConfig.h"

ENGINE_REGISTER_COMPONENT(SimpleTween)

namespace simpletween {

using EaseFunction = float (*)(float t, float c, float d);

// Selects which set of value fields and which update callback a record uses. Make receives it as a
// plain int and casts it back, so the numbers must stay within this enum.
enum class STT { FloatTween = 0, Vector3Tween = 1, Vector3TweenMove = 2 };

// State of one tween, owned jointly by the list and the handles given out. A record outlasts its
// tween and is refilled by Make for a later one, so a holder has to compare ids before touching
// it.
struct TweenRecord {
    // The owner, matched by identity so that a destroyed owner (in its OnDestroy) still cancels its
    // tweens, and checked for liveness before a move writes its position.
    engine::GameObject* target = nullptr;
    std::uint32_t targetIndex = 0;
    // Tells the original owner from a later object that reuses the same address or index.
    std::uint32_t targetGeneration = 0;

    // Renewed each time Make refills the record; this is what makes older handles to it stop
    // working.
    int id = 0;
    EaseAnim ease = EaseAnim::EaseLinear;
    // True once the tween has ended or been cancelled. Step, CancelRecord and the Force functions
    // leave such a record's values alone.
    bool isFree = false;
    bool isCycled = false;
    float startValue = 0.f;
    float endValue = 0.f;
    float change = 0.f;
    float currentValue = 0.f;
    engine::Vector3 startVector;
    engine::Vector3 endVector;
    engine::Vector3 changeVector;
    engine::Vector3 currentVector;
    float duration = 0.f;
    float elapsed = 0.f;
    // Seconds still to wait. No value is reported while this is above zero at the start of a step.
    float remainingDelay = 0.f;
    // Kept after a run, so a cycled tween calls them at the end of each round.
    std::vector<std::function<void()>> completions;
    std::function<void(float)> floatUpdate;
    std::function<void(engine::Vector3)> vectorUpdate;
    EaseFunction easeFunction = nullptr;
    STT kind = STT::FloatTween;
    bool done = false;

    // Callbacks of this record running now. A busy record is never re-initialised for another
    // tween, and an update callback replaced while it runs is kept alive until they have returned.
    int busy = 0;
    std::vector<std::function<void(float)>> retiredFloat;
    std::vector<std::function<void(engine::Vector3)>> retiredVector;

    // Place in its list (null once it has left the list).
    RecordList* list = nullptr;
    // Copy of the list's serial. A new list may be allocated at the address of an old one, and
    // then only the serial shows that this record belongs to the old one.
    std::uint64_t listSerial = 0;
    // Position in records, which is also the bit number in takeable; Append and Erase keep it
    // current.
    std::size_t index = 0;

    bool HasTarget() const { return target != nullptr; }
    engine::GameObject* LiveTarget() const {
        return target && engine::ObjectRegistry::IsLive(targetIndex, targetGeneration) ? target : nullptr;
    }
    // Compares identity without asking whether the object is alive. gO is dereferenced, so it must
    // not be null.
    bool IsTarget(const engine::GameObject* gO) const {
        return target == gO && targetIndex == gO->HandleIndex() && targetGeneration == gO->HandleGeneration();
    }
};

// The records in step order, and which of them a new tween may take: free and no callback of
// theirs running. New tweens take the first such record, so the step order is that of a plain walk.
struct RecordList {
    std::vector<std::shared_ptr<TweenRecord>> records;
    std::vector<std::uint64_t> takeable;  // bit per record
    std::size_t firstWord = 0;            // no takeable bit before this word
    std::uint64_t serial = 0;

    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    // Record 70 is bit 6 of word 1: 70 / 64 = 1 and 70 % 64 = 6.
    void Mark(std::size_t i, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (on) {
            takeable[i / 64] |= bit;
            firstWord = std::min(firstWord, i / 64);
        } else {
            // firstWord can stay as it is: clearing a bit cannot put a set bit before it.
            takeable[i / 64] &= ~bit;
        }
    }
    // Index of the first takeable record, or size() when none.
    std::size_t FirstTakeable() {
        // Advances the stored firstWord itself, so words found empty are not scanned again until
        // Mark sets a bit in one of them.
        for (; firstWord < takeable.size(); ++firstWord) {
            if (takeable[firstWord] != 0) {
                // Picks the lowest set bit. With firstWord 1 and bit 6 the lowest one set, the
                // result is 64 + 6 = 70.
                return firstWord * 64 + static_cast<std::size_t>(std::countr_zero(takeable[firstWord]));
            }
        }
        return records.size();
    }
    // Adds a record whose takeable bit stays clear, since the caller is about to use it.
    void Append(std::shared_ptr<TweenRecord> r) {
        r->list = this;
        r->listSerial = serial;
        r->index = records.size();
        records.push_back(std::move(r));
        // One word covers 64 records, so the 65th record brings in the second word.
        if (takeable.size() * 64 < records.size()) takeable.push_back(0);
    }
    // Removes record i, keeping the order of the rest.
    void Erase(std::size_t i) {
        // A handle may still hold the record; without a list, a later SyncTakeable on it does
        // nothing.
        records[i]->list = nullptr;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        // Every index after i shifts down by one, so the bits are rebuilt from the records' state.
        // The word count rounds up: 64 records need one word, 65 need two.
        takeable.assign((records.size() + 63) / 64, 0);
        firstWord = 0;
        for (std::size_t k = 0; k < records.size(); ++k) {
            TweenRecord& r = *records[k];
            r.index = k;
            if (r.isFree && r.busy == 0) Mark(k, true);
        }
    }
};

namespace {

// Plain pointer to the list that list_ owns. EnsureHost sets it, and the reset hook clears it
// before dropping the list.
RecordList* gCurrentList = nullptr;
std::uint64_t gListSerial = 0;

// Keeps the record's takeable bit in step with its state.
void SyncTakeable(TweenRecord& r) {
    // The order of the tests matters: r.list may dangle when a handle has kept the record beyond
    // its list, so it is dereferenced only after it has matched the current list.
    if (!r.list || r.list != gCurrentList || r.list->serial != r.listSerial) return;
    r.list->Mark(r.index, r.isFree && r.busy == 0);
}

// Each curve of time t, change c and duration d; x = t / d; the result is added to the start.
float Linear(float t, float c, float d) { return c * t / d; }
// Step marks a tween with zero duration as done before Apply picks a value, so such a tween takes
// its end value and does not reach the curves.
float InSine(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    return c * (1.f - std::cos(t / d * SimpleTween::kHalfPi));
}
float OutSine(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    return c * std::sin(t / d * SimpleTween::kHalfPi);
}
float InOutSine(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    return c * 0.5f * (1.f - std::cos(t / d * SimpleTween::kPi));
}
float InQuad(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * x;
}
float OutQuad(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * (2.f - x);
}
// The halves meet in the middle: at x = 0.5 the second gives 0.5 * (4 - 1) - 1 = 0.5 of the
// change.
float InOutQuad(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return x < 0.5f ? 2.f * c * x * x : c * (x * (4.f - 2.f * x) - 1.f);
}
float InCubic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * x * x;
}
float OutCubic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 1.f;
    return c * (y * y * y + 1.f);
}
// The second half is the first one turned about the midpoint. At x = 0.75, y is -0.25 and the
// result is 4 * -0.015625 + 1 = 0.9375 of the change.
float InOutCubic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    if (x < 0.5f) return 4.f * c * x * x * x;
    const float y = x - 1.f;
    return c * (4.f * y * y * y + 1.f);
}
float InQuart(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * x * x * x;
}
float OutQuart(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 1.f;
    return c * (1.f - y * y * y * y);
}
float InOutQuart(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    if (x < 0.5f) return 8.f * c * x * x * x * x;
    const float y = x - 1.f;
    return c * (1.f - 8.f * y * y * y * y);
}
float InQuint(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * x * x * x * x;
}
float OutQuint(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 1.f;
    return c * (y * y * y * y * y + 1.f);
}
float InOutQuint(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    if (x < 0.5f) return 16.f * c * x * x * x * x * x;
    const float y = x - 1.f;
    return c * (16.f * y * y * y * y * y + 1.f);
}
float InExpo(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    // The power gives 1/1024 of the change at x = 0, not zero, so the start is handled apart.
    return x == 0.f ? 0.f : c * std::pow(2.f, 10.f * (x - 1.f));
}
float OutExpo(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    // Without the special case the curve would end at 1023/1024 of the change.
    return x == 1.f ? c : c * (1.f - std::pow(2.f, -10.f * x));
}
float InOutExpo(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    if (x == 0.f) return 0.f;
    if (x == 1.f) return c;
    const float u = 2.f * x;
    if (u < 1.f) return c / 2.f * std::pow(2.f, 10.f * (u - 1.f));
    return c / 2.f * (2.f - std::pow(2.f, -10.f * (u - 1.f)));
}
float InCirc(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * (1.f - std::sqrt(1.f - x * x));
}
float OutCirc(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 1.f;
    return c * std::sqrt(1.f - y * y);
}
float InOutCirc(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    // u runs from 0 to 2, so each half of the duration covers one unit; the second half shifts it
    // to v, from -1 to 0.
    const float u = 2.f * t / d;
    if (u < 1.f) return c / 2.f * (1.f - std::sqrt(1.f - u * u));
    const float v = u - 2.f;
    return c / 2.f * (std::sqrt(1.f - v * v) + 1.f);
}
float InBack(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    return c * x * x * (2.70158f * x - 1.70158f);
}
// Overshoots the end and comes back: at x = 0.5 it gives about 1.088 of the change.
float OutBack(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 1.f;
    return c * (y * y * (2.70158f * y + 1.70158f) + 1.f);
}
float InOutBack(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float u = 2.f * t / d;
    if (u < 1.f) return c / 2.f * u * u * (3.5949095f * u - 2.5949095f);
    const float v = u - 2.f;
    return c / 2.f * (v * v * (3.5949095f * v + 2.5949095f) + 2.f);
}
float InElastic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    // The formula divides by x, so the start needs its own result; 0 is also the value it tends to
    // there.
    if (t == 0.f) return 0.f;
    const float x = t / d;
    return c * ((0.04f - 0.04f / x) * std::sin(25.f * x) + 1.f);
}
float OutElastic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float x = t / d;
    const float y = x - 1.f;
    if (y == 0.f) return 0.f;
    return c * (0.04f * x / y) * std::sin(25.f * y);
}
float InOutElastic(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    const float y = t / d - 0.5f;
    // Both branches divide by y; at exactly half the duration they meet at half the change.
    if (y == 0.f) return c * 0.5f;
    if (y < 0.f) return c * (0.02f + 0.01f / y) * std::sin(50.f * y);
    return c * ((0.02f - 0.01f / y) * std::sin(50.f * y) + 1.f);
}
float OutBounce(float t, float c, float d) {
    if (d == 0.f) return 1.f;
    constexpr float kB1 = 1.f / 2.75f;
    constexpr float kB2 = 2.f / 2.75f;
    constexpr float kB3 = 2.5f / 2.75f;
    const float x = t / d;
    if (x < kB1) return c * 7.5625f * x * x;
    if (x < kB2) {
        const float y = x - 1.5f / 2.75f;
        return c * (7.5625f * y * y + 0.75f);
    }
    if (x < kB3) {
        const float y = x - 2.25f / 2.75f;
        return c * (7.5625f * y * y + 0.9375f);
    }
    const float y = x - 2.625f / 2.75f;
    return c * (7.5625f * y * y + 0.984375f);
}
// OutBounce played backwards in time and turned upside down.
float InBounce(float t, float c, float d) { return c - OutBounce(d - t, c, d); }
float InOutBounce(float t, float c, float d) {
    // Each half runs a bounce at double speed and half height. At t = 0 this gives 0.5 * (c - c) =
    // 0, and at t = d / 2 the other branch gives 0.5 * c.
    if (t < d / 2.f) return 0.5f * (c - OutBounce(d - 2.f * t, c, d));
    return 0.5f * c + 0.5f * OutBounce(2.f * t - d, c, d);
}

// Indexed by the numeric value of EaseAnim, so the order here has to follow that enum.
constexpr EaseFunction kCurves[] = {
    Linear,    InSine,     OutSine,    InOutSine,    InQuad,     OutQuad,   InOutQuad,   InCubic,
    OutCubic,  InOutCubic, InQuart,    OutQuart,     InOutQuart, InQuint,   OutQuint,    InOutQuint,
    InExpo,    OutExpo,    InOutExpo,  InCirc,       OutCirc,    InOutCirc, InBack,      OutBack,
    InOutBack, InElastic,  OutElastic, InOutElastic, InBounce,   OutBounce, InOutBounce,
};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(kCurves) == 31);

EaseFunction CurveOf(EaseAnim ease) {
    const int index = static_cast<int>(ease);
    // Value 0 and values outside the table both give Linear.
    return index >= 1 && index <= 30 ? kCurves[index] : Linear;
}

// Counts a callback in for as long as the scope lasts. Scopes nest when a callback cancels its own
// tween, and only the outermost exit does the cleaning up.
struct BusyScope {
    TweenRecord& record;
    explicit BusyScope(TweenRecord& r) : record(r) { ++record.busy; }
    ~BusyScope() {
        if (--record.busy == 0) {
            record.retiredFloat.clear();
            record.retiredVector.clear();
            // A cancel made inside a callback found busy above zero and left the record not
            // takeable; this makes it takeable once the last callback has returned.
            if (record.isFree) SyncTakeable(record);
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

void ReportFloat(TweenRecord& r) {
    if (!r.floatUpdate) return;
    BusyScope busy(r);
    r.floatUpdate(r.currentValue);
}

void ReportVector(TweenRecord& r) {
    if (r.kind == STT::Vector3TweenMove) {
        // The position is written before the update callback runs, so the callback sees the object
        // already moved. With the owner gone the write is skipped, but the tween and its callback
        // go on.
        if (engine::GameObject* target = r.LiveTarget()) target->transform()->SetPosition(r.currentVector);
    }
    if (!r.vectorUpdate) return;
    BusyScope busy(r);
    r.vectorUpdate(r.currentVector);
}

void Report(TweenRecord& r) {
    if (r.kind == STT::FloatTween) {
        ReportFloat(r);
    } else {
        ReportVector(r);
    }
}

// The list is moved out while it runs, so callbacks may add completions (kept for the next run)
// without disturbing the walk.
void RunCompletions(TweenRecord& r) {
    if (r.completions.empty()) return;
    BusyScope busy(r);
    std::vector<std::function<void()>> running = std::move(r.completions);
    // A moved-from vector has unspecified contents; clearing it makes sure that what is found
    // there after the walk was added by the callbacks. It also means a cancel from inside a
    // completion does not run the same list again.
    r.completions.clear();
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i]) running[i]();
    }
    // Puts additions behind the ones that ran. If A and B run and A adds C, the list becomes A, B,
    // C, and C is first called on the next run.
    if (!r.completions.empty()) {
        running.insert(running.end(), std::make_move_iterator(r.completions.begin()),
                       std::make_move_iterator(r.completions.end()));
    }
    r.completions = std::move(running);
}

void Apply(TweenRecord& r) {
    if (r.kind == STT::FloatTween) {
        // The last step takes the end value itself, so the tween lands on it exactly whatever the
        // curve or rounding would give.
        r.currentValue = r.done ? r.endValue : r.startValue + r.easeFunction(r.elapsed, r.change, r.duration);
        ReportFloat(r);
        return;
    }
    if (r.done) {
        r.currentVector = r.endVector;
    } else {
        // Each axis is eased by its own change over the same elapsed time.
        r.currentVector = r.startVector + engine::Vector3{r.easeFunction(r.elapsed, r.changeVector.x, r.duration),
                                                          r.easeFunction(r.elapsed, r.changeVector.y, r.duration),
                                                          r.easeFunction(r.elapsed, r.changeVector.z, r.duration)};
    }
    ReportVector(r);
}

// Prepares another round without reporting; the start value is not sent out, and the next step
// reports the first value. The delay is not repeated, and time beyond the end is dropped: with
// duration 1 and elapsed 1.02, the next round begins at 0, not 0.02.
void Restart(TweenRecord& r) {
    r.elapsed = 0.f;
    r.remainingDelay = 0.f;
    r.currentValue = r.startValue;
    r.change = r.endValue - r.startValue;
    r.currentVector = r.startVector;
    r.changeVector = r.endVector - r.startVector;
    r.isFree = false;
}

// A free record lets go of its callbacks (and what they hold) at once, unless one of them is still
// running; the outermost step or cancel then does it.
void ReleaseIfIdle(TweenRecord& r) {
    if (r.busy != 0 || !r.isFree) return;
    r.completions.clear();
    r.floatUpdate = nullptr;
    r.vectorUpdate = nullptr;
}

void Step(TweenRecord& r, float deltaTime) {
    if (r.isFree) return;
    if (r.remainingDelay > 0.f) {
        // The step that uses up the delay does not animate, and its excess is not carried over.
        // With a delay of 0.05 and frames of 0.1, the first step leaves -0.05 and the second sets
        // elapsed to 0.1.
        r.remainingDelay -= deltaTime;
        return;
    }
    r.elapsed += deltaTime;
    r.done = r.elapsed >= r.duration;
    Apply(r);
    // Cancelled by its own update callback: the cancel has reported and completed already.
    if (r.isFree) {
        ReleaseIfIdle(r);
        return;
    }
    if (!r.done) return;
    RunCompletions(r);
    // Read after the completions, because one of them may have cancelled the tween and so cleared
    // isCycled.
    if (r.isCycled) {
        Restart(r);
    } else {
        r.isFree = true;
        SyncTakeable(r);
        ReleaseIfIdle(r);
    }
}

// Ends the tween, reports its value one last time even when the condition leaves that value
// unchanged, and runs the completions only on request.
void CancelRecord(TweenRecord& r, bool onComplete, SimpleTween::CancelCondition cancelCondition) {
    if (r.isFree) return;
    // Set before any callback runs, so a second cancel from inside one returns at once.
    r.isFree = true;
    SyncTakeable(r);
    // Stops Step from restarting the tween when the cancel comes from a completion.
    r.isCycled = false;
    if (cancelCondition == SimpleTween::CancelCondition::SetStartValue) {
        // Both kinds of value are set; Report then uses the one that fits the record's kind.
        r.currentValue = r.startValue;
        r.currentVector = r.startVector;
    } else if (cancelCondition == SimpleTween::CancelCondition::SetEndValue) {
        r.currentValue = r.endValue;
        r.currentVector = r.endVector;
    }
    Report(r);
    if (onComplete) RunCompletions(r);
    ReleaseIfIdle(r);
}

// Only changes the stored values; the CancelRecord that follows reports them.
void ForceValue(TweenRecord& r, float val) {
    if (r.isFree) return;
    r.startValue = val;
    r.endValue = val;
    r.currentValue = val;
}

void ForceVector(TweenRecord& r, engine::Vector3 val) {
    if (!r.isFree) r.currentVector = val;
}

}  // namespace
}  // namespace simpletween

using simpletween::TweenRecord;

// ---- Host and factories.

void SimpleTween::EnsureHost() {
    // A reset of the engine drops the list without running any callback; the next tween makes a
    // new host.
    static const bool resetHookAdded = [] {
        // Registered once per process through the static above, however many hosts are created
        // later.
        engine::Engine::AddResetHook([] {
            simpletween::gCurrentList = nullptr;
            list_.reset();
            host_ = nullptr;
        });
        return true;
    }();
    (void)resetHookAdded;
    if (host_) return;
    engine::GameObject* hostObject = engine::GameObject::Create(std::string(kHostName));
    host_ = hostObject->AddComponent<SimpleTween>();
    list_ = std::make_shared<RecordList>();
    // A new number for each list, so that records of an earlier list are not taken for members of
    // this one.
    list_->serial = ++simpletween::gListSerial;
    simpletween::gCurrentList = list_.get();
    engine::DontDestroyOnLoad(hostObject);
}

std::shared_ptr<SimpleTween::Record> SimpleTween::TakeRecord() {
    EnsureHost();
    RecordList& list = *list_;
    const std::size_t i = list.FirstTakeable();
    if (i < list.size()) {
        // Claims the record at once, so the next search does not return it as well.
        list.Mark(i, false);
        return list.records[i];
    }
    list.Append(std::make_shared<Record>());
    return list.records.back();
}

// Clears what the previous tween left in the record and gives it a new owner, id and kind. The
// start, end and current values are left to the calling factory, which has to set them all.
TweenHandle SimpleTween::Make(engine::GameObject* gO, int kind, float time) {
    std::shared_ptr<Record> record = TakeRecord();
    Record& r = *record;
    r.target = gO;
    r.targetIndex = gO ? gO->HandleIndex() : 0;
    r.targetGeneration = gO ? gO->HandleGeneration() : 0;
    r.duration = time;
    // If the record served id 5 and now gets 9, a handle that still holds 5 reports itself free
    // and its setters do nothing.
    r.id = ++idCounter_;
    r.ease = EaseAnim::EaseLinear;
    r.easeFunction = simpletween::CurveOf(EaseAnim::EaseLinear);
    r.kind = static_cast<simpletween::STT>(kind);
    r.isFree = false;
    r.isCycled = false;
    r.completions.clear();
    r.floatUpdate = nullptr;
    r.vectorUpdate = nullptr;
    r.elapsed = 0.f;
    r.remainingDelay = 0.f;
    r.done = false;
    return TweenHandle(std::move(record), r.id);
}

TweenHandle SimpleTween::Value(engine::GameObject* gO, float start, float end, float time) {
    // While LevelConfig::ACC() is true, the caller's time is ignored.
    if (LevelConfig::ACC()) time = kAcceleratedTime;
    TweenHandle handle = Make(gO, static_cast<int>(simpletween::STT::FloatTween), time);
    Record& r = *handle.record_;
    r.startValue = start;
    r.endValue = end;
    r.change = end - start;
    r.currentValue = start;
    // A reused record may still hold the vectors of an earlier tween.
    r.startVector = r.endVector = r.changeVector = r.currentVector = engine::Vector3{};
    return handle;
}

TweenHandle SimpleTween::Value(engine::GameObject* gO, engine::Vector3 startPosition, engine::Vector3 endPosition,
                               float time) {
    if (LevelConfig::ACC()) time = kAcceleratedTime;
    TweenHandle handle = Make(gO, static_cast<int>(simpletween::STT::Vector3Tween), time);
    Record& r = *handle.record_;
    r.startValue = r.endValue = r.change = r.currentValue = 0.f;
    r.startVector = startPosition;
    r.endVector = endPosition;
    r.changeVector = endPosition - startPosition;
    r.currentVector = startPosition;
    return handle;
}

// Does not place the object at startPosition; its position is first written by the first step
// after any delay.
TweenHandle SimpleTween::Move(engine::GameObject* gO, engine::Vector3 startPosition, engine::Vector3 endPosition,
                              float time) {
    TweenHandle handle = Make(gO, static_cast<int>(simpletween::STT::Vector3TweenMove), time);
    Record& r = *handle.record_;
    r.startValue = r.endValue = r.change = r.currentValue = 0.f;
    r.startVector = startPosition;
    r.endVector = endPosition;
    r.changeVector = endPosition - startPosition;
    r.currentVector = startPosition;
    return handle;
}

std::size_t SimpleTween::RecordCount() { return list_ ? list_->size() : 0; }

void SimpleTween::Update() {
    // Held for the pass: a callback may replace the host and its list.
    const std::shared_ptr<RecordList> list = list_;
    // Only the current host steps the list; a second SimpleTween component would otherwise advance
    // each tween twice per frame.
    if (!list || list->empty() || host_.Get() != this) return;
    const float dt = engine::Time::deltaTime();
    // Fixed before the walk. A tween created by a callback in a reused record is still stepped in
    // this pass if that record lies further on, and waits for the next frame if it lies behind.
    const std::size_t count = list->size();
    long freeIndex = -1;
    for (std::size_t i = 0; i < count; ++i) {
        // Records never leave the list during the pass, and appended ones wait for the next frame.
        Record* record = list->records[i].get();
        simpletween::Step(*record, dt);
        if (record->isFree) freeIndex = static_cast<long>(i);
    }
    if (list->size() > kPooledRecords && freeIndex != -1) list->Erase(static_cast<std::size_t>(freeIndex));
}

// ---- Cancelling.

void SimpleTween::CollectByObject(engine::GameObject* gO, std::vector<std::shared_ptr<Record>>& out) {
    // A null object matches nothing, so tweens made without an owner cannot be cancelled this way.
    if (!gO || !list_) return;
    for (const std::shared_ptr<Record>& record : list_->records) {
        if (record->IsTarget(gO)) out.push_back(record);
    }
}

void SimpleTween::Cancel(engine::GameObject* gO, bool onComplete) { Cancel(gO, onComplete, CancelCondition::AsIs); }

void SimpleTween::Cancel(engine::GameObject* gO, bool onComplete, CancelCondition cancelCondition) {
    std::vector<std::shared_ptr<Record>> matches;
    // Matches are gathered first as owning copies, because the callbacks run by the cancel may add
    // records and reallocate the list.
    CollectByObject(gO, matches);
    for (const std::shared_ptr<Record>& record : matches)
        simpletween::CancelRecord(*record, onComplete, cancelCondition);
}

void SimpleTween::Cancel(engine::GameObject* gO, bool onComplete, float val) {
    std::vector<std::shared_ptr<Record>> matches;
    CollectByObject(gO, matches);
    for (const std::shared_ptr<Record>& record : matches) {
        // Has to come before the cancel, which frees the record and would make this a no-op.
        // Vector tweens of the object are cancelled too, but keep their current vector.
        simpletween::ForceValue(*record, val);
        simpletween::CancelRecord(*record, onComplete, CancelCondition::AsIs);
    }
}

void SimpleTween::Cancel(engine::GameObject* gO, bool onComplete, engine::Vector3 val) {
    std::vector<std::shared_ptr<Record>> matches;
    CollectByObject(gO, matches);
    for (const std::shared_ptr<Record>& record : matches) {
        // For a Move tween the final report writes val to the object's position.
        simpletween::ForceVector(*record, val);
        simpletween::CancelRecord(*record, onComplete, CancelCondition::AsIs);
    }
}

void SimpleTween::Cancel(int id, bool onComplete) { Cancel(id, onComplete, CancelCondition::AsIs); }

void SimpleTween::Cancel(int id, bool onComplete, CancelCondition cancelCondition) {
    if (!list_) return;
    std::shared_ptr<Record> match;
    for (const std::shared_ptr<Record>& record : list_->records) {
        if (record->id == id) {
            // An owning copy, taken out of the loop so that the list can change while the
            // callbacks run.
            match = record;
            break;
        }
    }
    if (match) simpletween::CancelRecord(*match, onComplete, cancelCondition);
}

void SimpleTween::ForceCancelAll() {
    if (!list_) return;
    // Walks a copy of the list, so records appended by update callbacks are not visited. Each
    // running tween still reports its value, while its completions are dropped without being
    // called.
    const std::vector<std::shared_ptr<Record>> snapshot = list_->records;
    for (const std::shared_ptr<Record>& record : snapshot) {
        simpletween::CancelRecord(*record, false, CancelCondition::AsIs);
    }
}

// ---- Handle.

TweenRecord* TweenHandle::Live() const { return record_ && record_->id == id_ ? record_.get() : nullptr; }

bool TweenHandle::IsFree() const {
    const TweenRecord* r = Live();
    // A handle that is empty or whose record now serves another tween counts as free.
    return !r || r->isFree;
}

bool TweenHandle::IsCycled() const {
    const TweenRecord* r = Live();
    return r && r->isCycled;
}

TweenHandle TweenHandle::SetEase(EaseAnim ease) const {
    if (TweenRecord* r = Live()) {
        r->ease = ease;
        // Takes effect from the next step with the elapsed time kept, so changing the curve midway
        // can make the value jump.
        r->easeFunction = simpletween::CurveOf(ease);
    }
    return *this;
}

// Called for float tweens only; on a vector or move tween the function is stored but not used.
TweenHandle TweenHandle::SetOnUpdate(std::function<void(float)> callBack) const {
    if (TweenRecord* r = Live()) {
        if (r->busy > 0) r->retiredFloat.push_back(std::move(r->floatUpdate));
        r->floatUpdate = std::move(callBack);
    }
    return *this;
}

TweenHandle TweenHandle::SetOnUpdate(std::function<void(engine::Vector3)> callBack) const {
    if (TweenRecord* r = Live()) {
        if (r->busy > 0) r->retiredVector.push_back(std::move(r->vectorUpdate));
        r->vectorUpdate = std::move(callBack);
    }
    return *this;
}

TweenHandle TweenHandle::AddCompleteCallBack(std::function<void()> callBack) const {
    TweenRecord* r = Live();
    if (r && callBack) r->completions.push_back(std::move(callBack));
    return *this;
}

TweenHandle TweenHandle::SetCycled() const {
    if (TweenRecord* r = Live()) r->isCycled = true;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float delay) const {
    // On a tween already under way this acts as a pause: elapsed is kept, and the motion goes on
    // from there after the delay.
    if (TweenRecord* r = Live()) r->remainingDelay = delay;
    return *this;
}

void TweenHandle::Cancel(bool onComplete) const { Cancel(onComplete, SimpleTween::CancelCondition::AsIs); }

void TweenHandle::Cancel(bool onComplete, SimpleTween::CancelCondition cancelCondition) const {
    if (TweenRecord* r = Live()) simpletween::CancelRecord(*r, onComplete, cancelCondition);
}

void TweenHandle::Cancel(bool onComplete, float val) const {
    if (TweenRecord* r = Live()) {
        // Comes first, because values of a record already freed by the cancel can no longer be
        // changed.
        simpletween::ForceValue(*r, val);
        simpletween::CancelRecord(*r, onComplete, SimpleTween::CancelCondition::AsIs);
    }
}

void TweenHandle::Cancel(bool onComplete, engine::Vector3 val) const {
    if (TweenRecord* r = Live()) {
        simpletween::ForceVector(*r, val);
        simpletween::CancelRecord(*r, onComplete, SimpleTween::CancelCondition::AsIs);
    }
}
