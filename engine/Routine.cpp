#include "engine/Routine.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr const char* kRoutineThrew = "Routine ended by an exception: ";
constexpr const char* kRoutineThrewUnknown = "Routine ended by an unknown exception";
// Frame times are float steps; a wait that is due within this margin is due.
constexpr double kTimeEpsilon = 1e-6;
// A sweep of more than one routine in this many walks the marks of all places instead of sorting.
constexpr std::size_t kMarkWalkShare = 16;

// Routines on timed waits, earliest first (binary heap; each state knows its place so a stop
// takes it out at once).
class TimeQueue {
public:
    bool Empty() const { return entries_.empty(); }
    double TopUntil() const { return entries_.front().until; }
    void Push(RoutineState* s) {
        entries_.push_back({s->until, s});
        s->queueIndex = static_cast<std::ptrdiff_t>(entries_.size() - 1);
        Up(entries_.size() - 1);
    }
    RoutineState* Pop() {
        RoutineState* top = entries_.front().s;
        RemoveAt(0);
        return top;
    }
    void Remove(RoutineState* s) {
        if (s->queueIndex >= 0) RemoveAt(static_cast<std::size_t>(s->queueIndex));
    }
    void Clear() {
        for (Entry& e : entries_) e.s->queueIndex = -1;
        entries_.clear();
    }

private:
    struct Entry {
        double until;
        RoutineState* s;
    };
    void Place(std::size_t i, Entry e) {
        entries_[i] = e;
        e.s->queueIndex = static_cast<std::ptrdiff_t>(i);
    }
    void Up(std::size_t i) {
        Entry e = entries_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!(e.until < entries_[parent].until)) break;
            Place(i, entries_[parent]);
            i = parent;
        }
        Place(i, e);
    }
    void Down(std::size_t i) {
        Entry e = entries_[i];
        const std::size_t n = entries_.size();
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= n) break;
            if (child + 1 < n && entries_[child + 1].until < entries_[child].until) child++;
            if (!(entries_[child].until < e.until)) break;
            Place(i, entries_[child]);
            i = child;
        }
        Place(i, e);
    }
    void RemoveAt(std::size_t i) {
        entries_[i].s->queueIndex = -1;
        const Entry last = entries_.back();
        entries_.pop_back();
        if (i == entries_.size()) return;
        Place(i, last);
        if (i > 0 && last.until < entries_[(i - 1) / 2].until) {
            Up(i);
        } else {
            Down(i);
        }
    }
    std::vector<Entry> entries_;
};

// Routines on waits that are looked at every frame, in start order. A routine whose wait has
// changed stays listed until the next walk passes it; one listed anew with a later id than every
// listed one is appended, any other waits in `pending` for the next merge.
struct OrderedList {
    bool RoutineState::*flag;
    std::uint64_t lastId = 0;  // no listed routine has a later id
    std::vector<std::shared_ptr<RoutineState>> items;
    std::vector<std::shared_ptr<RoutineState>> pending;
    std::vector<std::shared_ptr<RoutineState>> scratch;

    void Add(RoutineState& s) {
        if (s.*flag) return;
        s.*flag = true;
        if (lastId < s.id) {
            lastId = s.id;
            items.push_back(s.shared_from_this());
        } else {
            pending.push_back(s.shared_from_this());
        }
    }
    void Merge() {
        if (pending.empty()) return;
        std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
        lastId = std::max(lastId, pending.back()->id);
        scratch.clear();
        std::merge(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()),
                   std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()),
                   std::back_inserter(scratch), [](const auto& a, const auto& b) { return a->id < b->id; });
        items.swap(scratch);
        scratch.clear();
        pending.clear();
    }
    void Clear() {
        for (auto& s : items) {
            if (s) s.get()->*flag = false;
        }
        for (auto& s : pending) {
            if (s) s.get()->*flag = false;
        }
        items.clear();
        pending.clear();
        lastId = 0;
    }
};

// A routine that ended, with its start order at hand so that sorting never reads the routine.
struct Ended {
    std::uint64_t id;
    RoutineState* s;
};

struct SchedulerState {
    // Owns every routine not yet swept, in start order; a swept routine leaves an empty place,
    // closed up once half the places are empty.
    std::vector<std::shared_ptr<RoutineState>> all;
    std::size_t holes = 0;
    TimeQueue scaled;
    TimeQueue real;
    OrderedList frameList{&RoutineState::inFrameList, {}, {}, {}, {}};  // next-frame, predicate, routine waits
    OrderedList endList{&RoutineState::inEndList, {}, {}, {}, {}};      // end-of-frame waits
    std::vector<RoutineState*> due;                                     // timed waits over in this phase, by id
    std::vector<RoutineState*> deferred;                                // timed waits over but registered this frame
    std::vector<Ended> ended;                                           // stopped since the last sweep
    std::vector<Ended> sweeping;
    std::vector<unsigned char> marks;  // per place of `all`: ended, to be swept
    std::vector<std::shared_ptr<RoutineState>> finishing;
    std::uint64_t nextId = 1;
    std::size_t live = 0;
    bool inEndOfFrame = false;
    bool needsSweep = false;
    bool inSweep = false;
    bool someEnded = false;  // a routine ended: its waiters may go on this frame
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

bool Ready(RoutineState& s, bool endOfFramePhase) {
    if (s.wait == RoutineWait::EndOfFrame) {
        return endOfFramePhase && (Time::frameCount() > s.frame || !s.inEndOfFramePhase);
    }
    if (endOfFramePhase) return false;
    if (s.wait == RoutineWait::Other) return !s.other || s.other->done;
    if (Time::frameCount() <= s.frame) return false;
    switch (s.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return Time::time() + kTimeEpsilon >= s.until;
        case RoutineWait::RealSeconds:
            return Time::unscaledTime() + kTimeEpsilon >= s.until;
        case RoutineWait::Until:
            return !s.predicate || s.predicate();
        case RoutineWait::While:
            return !s.predicate || !s.predicate();
        default:
            return false;
    }
}

bool PolledInFrame(RoutineWait w) {
    return w == RoutineWait::NextFrame || w == RoutineWait::Until || w == RoutineWait::While || w == RoutineWait::Other;
}

// Moves the timed waits that are over out of a queue; those registered this frame wait a frame more.
void CollectDue(TimeQueue& queue, double now) {
    auto& sched = S();
    while (!queue.Empty() && now + kTimeEpsilon >= queue.TopUntil()) {
        RoutineState* s = queue.Pop();
        (Time::frameCount() <= s->frame ? sched.deferred : sched.due).push_back(s);
    }
}

void Requeue() {
    auto& sched = S();
    for (RoutineState* s : sched.deferred) (s->wait == RoutineWait::RealSeconds ? sched.real : sched.scaled).Push(s);
    sched.deferred.clear();
}

// Drops listed routines [n, size) down to w, after a walk that kept w of the first n.
void CloseGap(std::vector<std::shared_ptr<RoutineState>>& items, std::size_t w, std::size_t n) {
    if (w == n) return;
    for (std::size_t i = n; i < items.size(); ++i) items[w++] = std::move(items[i]);
    items.resize(w);
}

}  // namespace

void RoutineScheduler::ResumePhase(bool endOfFramePhase) {
    auto& sched = S();
    sched.inEndOfFrame = endOfFramePhase;
    auto resume = [](RoutineState& s) {
        s.wait = RoutineWait::None;
        s.predicate = nullptr;
        s.other.reset();
        Step(s);
    };
    // Routines started during a walk are not visited until the next phase; every routine due is
    // visited in start order.
    if (endOfFramePhase) {
        OrderedList& list = sched.endList;
        list.Merge();
        const std::size_t n = list.items.size();
        std::size_t w = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::shared_ptr<RoutineState> keep = std::move(list.items[i]);  // the list may grow while it runs
            RoutineState& s = *keep;
            if (!s.done && !s.running && s.wait == RoutineWait::EndOfFrame && Ready(s, true)) resume(s);
            if (!s.done && (s.running || s.wait == RoutineWait::EndOfFrame)) {
                list.items[w++] = std::move(keep);
            } else {
                s.inEndList = false;
            }
        }
        CloseGap(list.items, w, n);
        sched.inEndOfFrame = false;
        return;
    }

    CollectDue(sched.scaled, Time::time());
    CollectDue(sched.real, Time::unscaledTime());
    Requeue();
    std::sort(sched.due.begin(), sched.due.end(),
              [](const RoutineState* a, const RoutineState* b) { return a->id < b->id; });
    OrderedList& list = sched.frameList;
    list.Merge();
    const std::size_t n = list.items.size();
    const std::size_t dueCount = sched.due.size();
    std::size_t w = 0;
    std::size_t d = 0;
    std::size_t i = 0;
    while (i < n || d < dueCount) {
        // On equal ids the listed entry goes first: it is dropped, its routine being on a timed wait.
        if (i < n && (d >= dueCount || list.items[i]->id <= sched.due[d]->id)) {
            std::shared_ptr<RoutineState> keep = std::move(list.items[i++]);
            RoutineState& s = *keep;
            if (!s.done && !s.running && PolledInFrame(s.wait)) {
                bool ready = false;
                try {
                    ready = Ready(s, false);
                } catch (const std::exception& e) {
                    Log::Error(std::string(kRoutineThrew) + e.what());
                    StopState(s);
                }
                if (ready) resume(s);
            }
            if (!s.done && (s.running || PolledInFrame(s.wait))) {
                list.items[w++] = std::move(keep);
            } else {
                s.inFrameList = false;
            }
            continue;
        }
        RoutineState* s = sched.due[d++];
        if (s->done || s->running) continue;
        resume(*s);  // owned by the list of all routines until the sweep after this phase
    }
    sched.due.clear();
    CloseGap(list.items, w, n);
    // Routines waiting on one that ended during this walk go on in the same frame, as do their own
    // waiters in turn.
    while (sched.someEnded) {
        sched.someEnded = false;
        list.Merge();
        for (std::size_t k = 0; k < list.items.size(); ++k) {
            RoutineState* s = list.items[k].get();
            if (s->done || s->running || s->wait != RoutineWait::Other || (s->other && !s->other->done)) continue;
            auto keep = list.items[k];
            s->wait = RoutineWait::None;
            s->other.reset();
            Step(*s);
        }
    }
    sched.inEndOfFrame = false;
}

bool RoutineHandle::IsRunning() const { return state && !state->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(kRoutineThrew) + e.what());
    } catch (...) {
        Log::Error(kRoutineThrewUnknown);
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState& parentState = detail::CurrentState(parent);
    started = RoutineScheduler::Launch(parentState.owner, parentState.hasOwner, std::move(child));
    if (!started || started->done) return false;  // ended in its first step: carry on at once
    detail::RegisterWait(parent, RoutineWait::Other, 0, {}, started);
    return true;
}

namespace detail {

RoutineState& CurrentState(Routine::Handle h) { return *h.promise().state; }

void RegisterWait(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> pred,
                  std::shared_ptr<RoutineState> other) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.frame = Time::frameCount();
    s.inEndOfFramePhase = S().inEndOfFrame;
    if (kind == RoutineWait::Seconds) s.until = Time::time() + seconds;
    if (kind == RoutineWait::RealSeconds) s.until = Time::unscaledTime() + seconds;
    s.predicate = std::move(pred);
    s.other = std::move(other);
    auto& sched = S();
    if (s.queueIndex >= 0) {
        sched.scaled.Remove(&s);
        sched.real.Remove(&s);
    }
    switch (kind) {
        case RoutineWait::Seconds:
            sched.scaled.Push(&s);
            break;
        case RoutineWait::RealSeconds:
            sched.real.Push(&s);
            break;
        case RoutineWait::EndOfFrame:
            sched.endList.Add(s);
            break;
        default:
            sched.frameList.Add(s);
            break;
    }
}

}  // namespace detail

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Behaviour* owner, bool hasOwner, Routine routine) {
    if (!routine.valid()) return nullptr;
    auto& sched = S();
    auto state = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>{});
    state->id = sched.nextId++;
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->hasOwner = hasOwner;
    state->slot = sched.all.size();
    sched.all.push_back(state);
    sched.live++;
    Step(*state);
    return state;
}

bool RoutineScheduler::Refused(Behaviour* owner) {
    if (owner && (owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy())) {
        // The engine refuses routines on inactive objects; the routine never runs.
        Log::Warning("Routine not started: its object is inactive or destroyed");
        return true;
    }
    return false;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (Refused(owner)) return {};
    return RoutineHandle{Launch(owner, owner != nullptr, std::move(routine))};
}

RoutineHandle RoutineScheduler::StartTask(Behaviour* owner, bool endOfFrame, double seconds, std::function<void()> task,
                                          void (*afterTask)(RoutineState&), void* user) {
    if (Refused(owner)) return {};
    auto& sched = S();
    auto state = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>{});
    state->id = sched.nextId++;
    state->owner = owner;
    state->hasOwner = owner != nullptr;
    state->task = std::move(task);
    state->afterTask = afterTask;
    state->user = user;
    state->slot = sched.all.size();
    sched.all.push_back(state);
    sched.live++;
    RoutineState& s = *state;
    s.wait = endOfFrame ? RoutineWait::EndOfFrame : RoutineWait::Seconds;
    s.frame = Time::frameCount();
    s.inEndOfFramePhase = sched.inEndOfFrame;
    if (endOfFrame) {
        sched.endList.Add(s);
    } else {
        s.until = Time::time() + seconds;
        sched.scaled.Push(&s);
    }
    return RoutineHandle{std::move(state)};
}

void RoutineScheduler::Step(RoutineState& s) {
    s.running = true;
    bool finished = true;
    if (s.handle) {
        s.handle.resume();
        finished = s.handle.done();
    } else {
        bool returned = false;
        try {
            if (s.task) s.task();
            returned = true;
        } catch (const std::exception& e) {
            Log::Error(std::string(kRoutineThrew) + e.what());
        } catch (...) {
            Log::Error(kRoutineThrewUnknown);
        }
        if (returned && s.afterTask) s.afterTask(s);
    }
    s.running = false;
    if (finished || s.stopRequested) StopState(s);
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (s.done) return;
    if (s.running) {
        // Never destroy a frame that is executing: it ends at its next suspension.
        s.stopRequested = true;
        return;
    }
    auto& sched = S();
    s.done = true;
    sched.live--;
    sched.someEnded = true;
    s.predicate = nullptr;
    s.other.reset();
    if (s.queueIndex >= 0) (s.wait == RoutineWait::RealSeconds ? sched.real : sched.scaled).Remove(&s);
    sched.ended.push_back({s.id, &s});
    sched.needsSweep = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state) StopState(*handle.state);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    auto& routines = S().all;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState* s = routines[i].get();
        if (s && s->hasOwner && s->owner == owner) StopState(*s);
    }
}

std::size_t RoutineScheduler::Count() { return S().live; }

void RoutineScheduler::ResumeFrame() {
    ResumePhase(false);
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePhase(true);
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto& sched = S();
    if (!sched.needsSweep || sched.inSweep) return;
    sched.needsSweep = false;
    sched.inSweep = true;
    sched.sweeping.swap(sched.ended);
    // Ended routines leave in start order, which is the order of `all`. A few are sorted; many
    // are marked in place and picked up by one walk over the marks.
    const auto take = [&sched](const Ended& e) {
        RoutineState* s = e.s;
        if (!s->done || s->running) {
            sched.ended.push_back(e);  // swept by a later sweep
            return;
        }
        sched.finishing.push_back(std::move(sched.all[s->slot]));
        sched.holes++;
    };
    if (sched.sweeping.size() * kMarkWalkShare < sched.all.size()) {
        std::sort(sched.sweeping.begin(), sched.sweeping.end(),
                  [](const Ended& a, const Ended& b) { return a.id < b.id; });
        for (const Ended& e : sched.sweeping) take(e);
    } else {
        sched.marks.resize(sched.all.size());
        for (const Ended& e : sched.sweeping) sched.marks[e.s->slot] = 1;
        for (std::size_t i = 0; i < sched.marks.size(); ++i) {
            if (!sched.marks[i]) continue;
            sched.marks[i] = 0;
            RoutineState* s = sched.all[i].get();
            take({s->id, s});
        }
    }
    sched.sweeping.clear();
    // Frames (and tasks) are destroyed outside any walk, in start order; a destructor may stop or
    // start other routines.
    for (std::size_t i = 0; i < sched.finishing.size(); ++i) {
        RoutineState& s = *sched.finishing[i];
        if (s.handle) std::exchange(s.handle, {}).destroy();
        if (s.task) {
            std::function<void()> gone = std::move(s.task);
            s.task = nullptr;
        }
    }
    sched.finishing.clear();
    if (sched.holes * 2 > sched.all.size()) {
        std::size_t w = 0;
        for (std::size_t i = 0; i < sched.all.size(); ++i) {
            if (!sched.all[i]) continue;
            sched.all[i]->slot = w;
            if (w != i) sched.all[w] = std::move(sched.all[i]);
            w++;
        }
        sched.all.resize(w);
        sched.holes = 0;
    }
    sched.inSweep = false;
}

void RoutineScheduler::Reset() {
    auto& sched = S();
    for (std::size_t i = 0; i < sched.all.size(); ++i) {
        if (!sched.all[i]) continue;
        sched.all[i]->running = false;
        StopState(*sched.all[i]);
    }
    Sweep();
    sched.all.clear();
    sched.holes = 0;
    sched.scaled.Clear();
    sched.real.Clear();
    sched.frameList.Clear();
    sched.endList.Clear();
    sched.due.clear();
    sched.deferred.clear();
    sched.ended.clear();
    sched.live = 0;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Behaviour::StopCoroutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }
void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace engine
