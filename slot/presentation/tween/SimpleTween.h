#pragma once
// The slot kit's own tween engine: float and vector tweens from a start to an end value over a
// duration in seconds, shaped by an EaseAnim curve, stepped once per frame with the scaled frame
// time by one host component that the first tween creates (kept across scene loads). Every tween
// belongs to the object it was started for and has an id that is never issued twice, so owners
// cancel "their" tweens by object or one tween by id. Records are pooled: a finished tween's record
// is reused by a later tween, which is why handles check the id they were issued with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class GameObject;
}

class TweenHandle;

namespace simpletween {
struct TweenRecord;
struct RecordList;
}  // namespace simpletween

class SimpleTween : public engine::Behaviour {
    ENGINE_COMPONENT(SimpleTween, engine::Behaviour)
public:
    // The value a cancelled tween leaves.
    enum class CancelCondition { SetStartValue = 0, SetEndValue = 1, AsIs = 2 };

    static constexpr std::string_view kHostName = "SimpleTween";
    // While the accelerated mode is on, value tweens last this long.
    static constexpr float kAcceleratedTime = 0.01f;
    // Up to this many records stay pooled; beyond it one free record leaves the list per frame.
    static constexpr std::size_t kPooledRecords = 50;
    // Single-precision pi and half pi, as the sine curves use them.
    static constexpr float kPi = 3.14159274f;
    static constexpr float kHalfPi = kPi / 2.f;

    // Float tween (start to end over time seconds) of owner gO (may be null).
    static TweenHandle Value(engine::GameObject* gO, float start, float end, float time);
    // Vector tween.
    static TweenHandle Value(engine::GameObject* gO, engine::Vector3 startPosition, engine::Vector3 endPosition,
                             float time);
    // Vector tween that also writes the vector into gO's world position each step.
    static TweenHandle Move(engine::GameObject* gO, engine::Vector3 startPosition, engine::Vector3 endPosition,
                            float time);

    // Cancels every tween of gO (nothing for null). onComplete runs their completion callbacks.
    static void Cancel(engine::GameObject* gO, bool onComplete);
    static void Cancel(engine::GameObject* gO, bool onComplete, CancelCondition cancelCondition);
    // Start, end and current value set to val, then cancelled as they are.
    static void Cancel(engine::GameObject* gO, bool onComplete, float val);
    // Current vector set to val, then cancelled as they are.
    static void Cancel(engine::GameObject* gO, bool onComplete, engine::Vector3 val);
    // Cancels the tween with that id; an id of a tween that has ended matches nothing.
    static void Cancel(int id, bool onComplete);
    static void Cancel(int id, bool onComplete, CancelCondition cancelCondition);
    static void ForceCancel(engine::GameObject* gO) { Cancel(gO, false); }
    // Cancels every tween without completions.
    static void ForceCancelAll();

    // Records in the list (running and pooled), for tests and benchmarks.
    static std::size_t RecordCount();

    void Update() override;

private:
    using Record = simpletween::TweenRecord;
    using RecordList = simpletween::RecordList;

    static void EnsureHost();
    static std::shared_ptr<Record> TakeRecord();
    static TweenHandle Make(engine::GameObject* gO, int kind, float time);
    static void CollectByObject(engine::GameObject* gO, std::vector<std::shared_ptr<Record>>& out);

    static inline engine::Ref<SimpleTween> host_;
    static inline std::shared_ptr<RecordList> list_;
    static inline int idCounter_ = 1;  // the first tween gets id 2

    friend class TweenHandle;
};

// One tween. Factories return it and its setters return it again for chaining. A handle kept after
// its tween has ended is stale: its setters and cancels do nothing (the record may serve another
// tween by then), IsFree reads true and IsCycled false. Keep the ID when the tween must be
// cancelled later.
class TweenHandle {
public:
    TweenHandle() = default;

    int ID() const { return id_; }
    bool IsFree() const;
    bool IsCycled() const;

    // Curves outside 1..30 fall back to linear.
    TweenHandle SetEase(EaseAnim ease) const;
    // A float tween calls only the float callback, a vector tween only the vector one.
    TweenHandle SetOnUpdate(std::function<void(float)> callBack) const;
    TweenHandle SetOnUpdate(std::function<void(engine::Vector3)> callBack) const;
    // Run in the order added when the tween ends (every cycle of a cycled tween); a missing one is
    // ignored.
    TweenHandle AddCompleteCallBack(std::function<void()> callBack) const;
    // Starts over endlessly when it ends, until cancelled.
    TweenHandle SetCycled() const;
    // Seconds before the first step; waited once.
    TweenHandle SetDelay(float delay) const;

    void Cancel(bool onComplete) const;
    void Cancel(bool onComplete, SimpleTween::CancelCondition cancelCondition) const;
    void Cancel(bool onComplete, float val) const;
    void Cancel(bool onComplete, engine::Vector3 val) const;

private:
    friend class SimpleTween;
    TweenHandle(std::shared_ptr<simpletween::TweenRecord> record, int id) : record_(std::move(record)), id_(id) {}
    simpletween::TweenRecord* Live() const;

    std::shared_ptr<simpletween::TweenRecord> record_;
    int id_ = 0;
};
