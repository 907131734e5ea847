#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::detail {
namespace {

constexpr const char* kCannotBuild = "Sequence: cannot be changed once started, nested or killed";
constexpr const char* kCannotNest =
    "Sequence: tween not added (empty, killed, already started or nested, or the sequence itself)";
constexpr const char* kSpeedBasedNested =
    "Sequence: a nested tween cannot be speed-based; its speed is used as seconds";

}  // namespace

SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.tween->Die();
        item.tween->parent_ = nullptr;
        item.tween->Release();
    }
    items_.clear();
}

bool SequenceCore::CanBuild() const {
    if (IsEditable()) return true;
    Log::Warning(kCannotBuild);
    return false;
}

bool SequenceCore::CanNest(const std::shared_ptr<TweenCore>& tween) const {
    if (tween && tween.get() != this && tween->IsEditable()) return true;
    Log::Warning(kCannotNest);
    return false;
}

double SequenceCore::Adopt(TweenCore& tween) {
    if (tween.loops < 0) tween.loops = 1;  // an endless tween plays once inside a sequence
    if (tween.speedBased) {
        Log::Warning(kSpeedBasedNested);
        tween.speedBased = false;
    }
    tween.parent_ = this;
    TweenManager::Leave(tween);
    tween.delayDone_ = true;
    return tween.LoopDuration() * tween.loops;
}

void SequenceCore::Place(Item item, bool front) {
    // Time order; among equal positions, insertion order (or first, for prepends).
    auto at = front ? std::lower_bound(items_.begin(), items_.end(), item.start,
                                       [](const Item& i, double s) { return i.start < s; })
                    : std::upper_bound(items_.begin(), items_.end(), item.start,
                                       [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
}

bool SequenceCore::Insert(double atPosition, const std::shared_ptr<TweenCore>& tween) {
    if (!CanBuild() || !CanNest(tween)) return false;
    atPosition = std::max(0.0, atPosition);
    const double start = atPosition + tween->delay;
    tween->delay = 0;
    const double length = Adopt(*tween);
    Place(Item{start, length, tween, {}}, false);
    duration_ = std::max(duration_, start + length);
    lastInsert_ = atPosition;
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsert_, tween); }

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!CanBuild() || !CanNest(tween)) return false;
    const double delay = tween->delay;
    tween->delay = 0;
    const double length = Adopt(*tween);
    Shift(delay + length);
    Place(Item{delay, length, tween, {}}, true);
    lastInsert_ = 0;
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanBuild()) return false;
    lastInsert_ = duration_;
    duration_ += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanBuild()) return false;
    Shift(std::max(0.0, seconds));
    lastInsert_ = 0;
    return true;
}

bool SequenceCore::InsertCallback(double atPosition, TweenCallback callback) {
    if (!CanBuild()) return false;
    atPosition = std::max(0.0, atPosition);
    Place(Item{atPosition, 0, nullptr, std::move(callback)}, false);
    duration_ = std::max(duration_, atPosition);
    lastInsert_ = atPosition;
    return true;
}

bool SequenceCore::AppendCallback(TweenCallback callback) { return InsertCallback(duration_, std::move(callback)); }

bool SequenceCore::PrependCallback(TweenCallback callback) {
    if (!CanBuild()) return false;
    Place(Item{0, 0, nullptr, std::move(callback)}, true);
    lastInsert_ = 0;
    return true;
}

double SequenceCore::Timeline(TweenState state) const {
    const double d = duration_;
    if (d <= 0) return 0;
    double p = state.position;
    if (loopType == LoopType::Yoyo && state.loop % 2 != 0) p = d - p;
    if (ease != Ease::Linear) p = std::clamp(EasedProgress(p, d) * d, 0.0, d);
    return p;
}

bool SequenceCore::MoveChild(Item& item, double timeline, bool silent) {
    TweenCore& child = *item.tween;
    const double local = std::clamp(timeline - item.start, 0.0, item.length);
    const bool atEnd = timeline >= item.start + item.length;
    if (child.IsStarted() && local == child.FullPosition() && child.IsComplete() == atEnd) return true;
    // A zero-length tween (a set) is undone when the timeline goes back before it.
    if (item.length <= 0 && !atEnd) return child.Goto(0, true);
    return child.Goto(local, silent);
}

bool SequenceCore::Walk(double from, double to, bool fromStartInclusive, bool silent) {
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.tween) {
                if (item.start > to) continue;  // not reached yet
                if (!MoveChild(item, to, silent)) return false;
            } else if (!silent && (item.start > from || (fromStartInclusive && item.start >= from)) &&
                       item.start <= to) {
                Fire(item.callback);
            }
            if (!Root()->IsAlive()) return true;
        }
        return true;
    }
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween) {
            if (!item.tween->IsStarted()) continue;
            if (!MoveChild(item, to, silent)) return false;
        } else if (!silent && item.start < from && item.start >= to) {
            Fire(item.callback);
        }
        if (!Root()->IsAlive()) return true;
    }
    return true;
}

bool SequenceCore::Rewind() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween && item.tween->IsStarted() && !item.tween->Goto(0, true)) return false;
    }
    return true;
}

bool SequenceCore::Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) {
    if (to.loop == from.loop) return Walk(Timeline(from), Timeline(to), fromStartInclusive, silent);
    // Moved back over loop ends (restart or a parent's yoyo): place the children, no callbacks.
    if (to.loop < from.loop) return Walk(Timeline(from), Timeline(to), false, true);
    if (!Walk(Timeline(from), Timeline({from.loop, duration_}), fromStartInclusive, silent)) return false;
    const bool restarts = loopType != LoopType::Yoyo;
    for (int k = from.loop + 1; k <= to.loop; ++k) {
        if (!Root()->IsAlive()) return true;
        if (restarts && !Rewind()) return false;
        const double end = k == to.loop ? to.position : duration_;
        if (!Walk(Timeline({k, 0}), Timeline({k, end}), restarts, silent)) return false;
    }
    return true;
}

}  // namespace engine::detail
