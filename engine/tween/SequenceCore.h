#pragma once
// Timeline of a sequence: nested tweens and callbacks at fixed positions, walked in time order.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    double LoopDuration() const override { return duration_; }
    void Release() override;

    // Building (only before the sequence starts). A tween is taken with its delay and loops as
    // they are now; false (with a warning) when it cannot be nested.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double atPosition, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(TweenCallback callback);
    bool PrependCallback(TweenCallback callback);
    bool InsertCallback(double atPosition, TweenCallback callback);

protected:
    bool Startup() override { return true; }
    bool Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) override;

private:
    struct Item {
        double start = 0;
        double length = 0;  // 0 for callbacks
        std::shared_ptr<TweenCore> tween;
        TweenCallback callback;
    };
    bool CanBuild() const;
    bool CanNest(const std::shared_ptr<TweenCore>& tween) const;
    // Takes the tween over; returns its length on the timeline.
    double Adopt(TweenCore& tween);
    void Place(Item item, bool front);
    void Shift(double seconds);
    // Timeline seconds shown at a state: mirrored on backward yoyo loops, then eased.
    double Timeline(TweenState state) const;
    bool Walk(double from, double to, bool fromStartInclusive, bool silent);
    bool MoveChild(Item& item, double timeline, bool silent);
    bool Rewind();

    std::vector<Item> items_;
    double duration_ = 0;
    double lastInsert_ = 0;
};

}  // namespace engine::detail
