/*
 * Runs each frame from one shared state block that holds the update list, the start queue, the
 * destroy queues and the hooks. Tick moves time on, then runs hooks, Start, Update and LateUpdate,
 * and frees doomed objects last. Destruction has two steps: QueueDestroy marks an object at once,
 * and RunDestroys later makes the callbacks and frees it. Callbacks may change the lists while
 * they are being walked, so removal only blanks an entry, and entries are compacted or erased once
 * no walk is running.
 */
#include "engine/Engine.h"

#include <exception>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/host/HostMessages.h"

namespace engine {
namespace {

constexpr const char* kCallbackThrew = "Exception in ";
constexpr const char* kUnknownException = "unknown exception";

// An empty fn marks a removed hook. The entry keeps its place until RunHooks can erase it without
// shifting the indices of a running walk.
struct Hook {
    std::size_t token;
    FramePhase phase;
    std::function<void()> fn;
};

// The pointer may be stale by the time it is handled, because the object can go with its parent
// first. RunDestroys therefore checks index and pointer against the registry before using the
// object.
struct PendingDestroy {
    Object* object;
    std::uint32_t index;
};

// If the object is gone before due, the Ref yields null and the entry is dropped. due is compared
// with Time::time(), which Tick advances by scaled time.
struct DelayedDestroy {
    Ref<Object> object;
    double due;
};

// An enabled behaviour, with what the frame loop learnt it lacks, so that a frame passes over
// behaviours without Update or LateUpdate without touching them.
struct UpdateEntry {
    Behaviour* behaviour;
    bool noUpdate = false;
    bool noLateUpdate = false;
};

struct EngineState {
    std::vector<UpdateEntry> updateList;
    // Counts the entries whose behaviour is null, so that CompactUpdateList can return at once
    // when there are none.
    std::size_t updateHoles = 0;
    // A depth rather than a flag, since walks nest: an Update that calls Quit starts a second walk
    // inside the first.
    int walking = 0;
    std::vector<Ref<Behaviour>> pendingStart;
    // Kept between frames so that the swap in RunStarts reuses the storage of both vectors.
    std::vector<Ref<Behaviour>> startBatch;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroy;
    std::vector<Hook> hooks;
    bool hooksDirty = false;
    int hookWalking = 0;
    std::vector<std::function<void()>> resetHooks;
    std::size_t nextToken = 1;
    bool quitRequested = false;
};

// Built on first use, so a hook registered during static initialisation elsewhere finds it ready.
EngineState& S() {
    static EngineState s;
    return s;
}

// An exception ends only the callback that threw it. The caller's loop goes on, and its counters
// such as walking are still lowered.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(kCallbackThrew) + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(kCallbackThrew) + what + ": " + kUnknownException);
    }
}

// Breadth-first, with out serving as its own queue: if A has children B and C, and B has D, the
// result is A, B, C, D. Parents thus come before their children. The walk uses an index because
// push_back may move the storage.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (std::size_t i = out.size() - 1; i < out.size(); ++i) {
        for (Transform* child : out[i]->transform()->children()) out.push_back(child->gameObject());
    }
}

}  // namespace

void Engine::CompactUpdateList() {
    auto& s = S();
    // Moving entries during a walk would make it skip or repeat behaviours, so the outermost walk
    // compacts when it ends.
    if (s.updateHoles == 0 || s.walking > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < s.updateList.size(); ++i) {
        const UpdateEntry entry = s.updateList[i];
        // Order is kept: [A, hole, C] becomes [A, C], and C's stored index changes from 2 to 1.
        if (!entry.behaviour) continue;
        entry.behaviour->updateIndex_ = out;  // removal finds its entry by this index
        s.updateList[out++] = entry;
    }
    s.updateList.resize(out);
    s.updateHoles = 0;
}

// Index bookkeeping lives on the behaviour so removal is O(1).
void Engine::AddToUpdate(Behaviour* behaviour) {
    auto& s = S();
    behaviour->updateIndex_ = s.updateList.size();
    s.updateList.push_back(UpdateEntry{behaviour, behaviour->noUpdate_, behaviour->noLateUpdate_});
}

void Engine::RemoveFromUpdate(Behaviour* behaviour) {
    auto& s = S();
    std::size_t i = behaviour->updateIndex_;
    // The entry must still hold this behaviour, so a second removal does nothing and a stale index
    // cannot blank another one's entry. FinishDestroy relies on this when it calls here after
    // Deactivate.
    if (i < s.updateList.size() && s.updateList[i].behaviour == behaviour) {
        s.updateList[i].behaviour = nullptr;
        s.updateHoles++;
    }
}

void Engine::QueueStart(Behaviour* behaviour) {
    // The flag keeps a behaviour to one place in the queue, however often it is queued before
    // RunStarts.
    if (behaviour->startQueued_) return;
    behaviour->startQueued_ = true;
    S().pendingStart.emplace_back(behaviour);
}

void Engine::RunStarts() {
    auto& s = S();
    if (s.pendingStart.empty()) return;
    s.startBatch.clear();
    // A behaviour queued from within a Start goes into the emptied pendingStart and waits for the
    // next RunStarts, so the vector being iterated does not grow.
    s.startBatch.swap(s.pendingStart);
    for (auto& ref : s.startBatch) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->inUpdateList_) continue;  // queued again when enabled next
        // Set before the call, so a Start that throws is not repeated and the behaviour still gets
        // its updates.
        b->started_ = true;
        Guarded("Start", [b] { b->Start(); });
    }
    s.startBatch.clear();
}

void Engine::RunUpdates(bool late) {
    auto& s = S();
    s.walking++;
    // Behaviours added during the walk lie beyond n and are first visited by the next walk.
    std::size_t n = s.updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        const UpdateEntry& entry = s.updateList[i];
        if (late ? entry.noLateUpdate : entry.noUpdate) continue;
        Behaviour* b = entry.behaviour;
        // A hole, a behaviour still waiting for its Start, or one marked destroyed earlier in the
        // frame gets no call.
        if (!b || !b->started_ || b->IsDestroyed()) continue;
        if (late) {
            Guarded("LateUpdate", [b] { b->LateUpdate(); });
        } else {
            Guarded("Update", [b] { b->Update(); });
        }
        // The call may have grown the list or emptied this entry: look it up again.
        UpdateEntry& now = s.updateList[i];
        if (now.behaviour != b) continue;
        // Flags the behaviour set during the call are copied back, so the next walk can skip the
        // entry without touching the behaviour.
        now.noUpdate = b->noUpdate_;
        now.noLateUpdate = b->noLateUpdate_;
    }
    s.walking--;
    CompactUpdateList();
}

std::size_t Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    auto& s = S();
    std::size_t token = s.nextToken++;
    s.hooks.push_back(Hook{token, phase, std::move(hook)});
    return token;
}

void Engine::RemoveHook(std::size_t token) {
    auto& s = S();
    for (auto& hook : s.hooks) {
        if (hook.token == token) {
            hook.fn = nullptr;
            s.hooksDirty = true;
        }
    }
}

std::size_t Engine::AddResetHook(std::function<void()> hook) {
    auto& s = S();
    s.resetHooks.push_back(std::move(hook));
    // This is the new number of reset hooks. It is unrelated to the tokens that RemoveHook takes.
    return s.resetHooks.size();
}

void Engine::RunHooks(FramePhase phase) {
    auto& s = S();
    s.hookWalking++;
    std::size_t n = s.hooks.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (s.hooks[i].phase != phase || !s.hooks[i].fn) continue;
        Guarded("frame hook", [&s, i] { s.hooks[i].fn(); });
    }
    s.hookWalking--;
    // Only the outermost run erases, since a hook that leads to another RunHooks leaves an outer
    // loop still using its indices.
    if (s.hookWalking == 0 && s.hooksDirty) {
        std::erase_if(s.hooks, [](const Hook& h) { return !h.fn; });
        s.hooksDirty = false;
    }
}

void Engine::QueueDestroy(Object* object) {
    auto& s = S();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* g : subtree) {
            // Members marked by an earlier Destroy are passed over, as their routines have already
            // been stopped.
            if (g->IsDestroyed()) continue;
            for (auto& c : g->components()) {
                if (Behaviour* b = c->AsBehaviour()) RoutineScheduler::StopAllOf(b);
                c->MarkDestroyed();
            }
            g->MarkDestroyed();
        }
    } else {
        if (auto* c = dynamic_cast<Component*>(object)) {
            if (Behaviour* b = c->AsBehaviour()) RoutineScheduler::StopAllOf(b);
        }
        object->MarkDestroyed();
    }
    // Only the object itself is queued, and FinishDestroy gathers the subtree again. Queuing an
    // object twice is harmless, because the registry check drops the second entry.
    s.pendingDestroy.push_back(PendingDestroy{object, object->HandleIndex()});
}

void Engine::QueueDelayedDestroy(Object* object, float delaySeconds) {
    // A delay of 2.5 asked for at time 10 gives due 12.5, and the first RunDestroys at or after
    // that time destroys the object.
    S().delayedDestroy.push_back(DelayedDestroy{Ref<Object>(object), Time::time() + delaySeconds});
}

// Works in a fixed order: disable, OnDestroy, unlink, free. Callbacks of the whole subtree finish
// before anything in it is freed, so they can still reach one another.
void Engine::FinishDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // Disable before destroy, parents first.
        for (GameObject* g : subtree) {
            // Loops by index and reads the size each time, because a callback may add components
            // and move the list.
            for (std::size_t i = 0; i < g->components().size(); ++i) {
                if (Behaviour* b = g->components()[i]->AsBehaviour()) Guarded("OnDisable", [b] { b->Deactivate(); });
            }
        }
        for (GameObject* g : subtree) {
            for (std::size_t i = 0; i < g->components().size(); ++i) {
                Behaviour* b = g->components()[i]->AsBehaviour();
                if (b && b->awoken_) Guarded("OnDestroy", [b] { b->OnDestroy(); });
            }
        }
        // Callbacks may have added children; take the subtree again before freeing it.
        subtree.clear();
        CollectSubtree(go, subtree);
        Transform* t = go->transform();
        Transform::NoteStructureChanged();
        // Unlinked before the delete, so that neither the parent nor the scene keeps a pointer to
        // a freed object.
        if (Transform* parent = t->parent()) {
            std::erase(parent->children_, t);
        } else if (Scene* scene = go->scene_) {
            std::erase(scene->roots_, go);
        }
        for (GameObject* g : subtree) {
            for (auto& c : g->components()) {
                // Without this the update list would keep a pointer to a behaviour freed along
                // with its object.
                if (Behaviour* b = c->AsBehaviour()) RemoveFromUpdate(b);
            }
            delete g;
        }
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) {
        delete object;
        return;
    }
    if (Behaviour* b = c->AsBehaviour()) {
        Guarded("OnDisable", [b] { b->Deactivate(); });
        if (b->awoken_) Guarded("OnDestroy", [b] { b->OnDestroy(); });
        RemoveFromUpdate(b);
    }
    GameObject* owner = c->gameObject();
    // The owner holds its components by smart pointer, so the component is released by erasing it
    // here and not by delete.
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    }
}

void Engine::RunDestroys() {
    auto& s = S();
    if (!s.delayedDestroy.empty()) {
        double now = Time::time();
        // Due objects are collected first and destroyed after the filtering, so that Destroy does
        // not run while delayedDestroy is being rearranged.
        std::vector<Object*> due;
        std::erase_if(s.delayedDestroy, [&due, now](const DelayedDestroy& d) {
            Object* o = d.object.Get();
            if (!o) return true;
            if (d.due > now) return false;
            due.push_back(o);
            return true;
        });
        for (Object* o : due) Destroy(o);
    }
    if (s.pendingDestroy.empty()) return;
    // Frames of stopped routines go before the objects they may point at.
    RoutineScheduler::Sweep();
    // An OnDestroy may queue further objects. They land in the emptied queue and are handled by
    // another pass in the same frame.
    while (!s.pendingDestroy.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(s.pendingDestroy);
        for (const PendingDestroy& d : batch) {
            // Skip what went with an object destroyed earlier in the batch.
            if (!ObjectRegistry::Holds(d.index, d.object)) continue;
            FinishDestroy(d.object);
        }
        RoutineScheduler::Sweep();
    }
    CompactUpdateList();
    SceneManager::DropEmptyUnloaded();
}

void Engine::Tick(float dt) {
    if (dt < 0) dt = 0;
    Time::frameCount_++;
    Time::unscaledDeltaTime_ = dt;
    // With a timeScale of 0.5, a dt of 0.02 adds 0.01 to time_ and 0.02 to unscaledTime_.
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += dt;
    Clock::Current().OnFrame(dt);

    // Host answers sent since the last frame, before anything of this frame runs.
    HostMessages::DeliverQueued();
    RunHooks(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    RoutineScheduler::ResumeFrame();
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    RunDestroys();
}

void Engine::Advance(double seconds, float frameSeconds) {
    double done = 0;
    // Rounds up to whole frames: 1 second in steps of 0.3 takes 4 ticks. The small margin stops a
    // sum that falls short only by rounding from costing an extra frame. frameSeconds must be
    // above zero for done to advance.
    do {
        Tick(frameSeconds);
        done += frameSeconds;
    } while (done + 1e-9 < seconds);
}

void Engine::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) {
    auto& s = S();
    s.walking++;
    std::size_t n = s.updateList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = s.updateList[i].behaviour;
        // Unlike RunUpdates, this also reaches behaviours whose Start has not run yet.
        if (b && !b->IsDestroyed()) Guarded("application callback", [&] { fn(*b); });
    }
    s.walking--;
    CompactUpdateList();
}

void Engine::SetApplicationFocus(bool hasFocus) {
    ForEachActiveBehaviour([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Engine::SetApplicationPause(bool paused) {
    ForEachActiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Quit() {
    ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    // Only records the request. Tick does not look at it, so whoever drives the loop must ask
    // QuitRequested.
    S().quitRequested = true;
}

bool Engine::QuitRequested() { return S().quitRequested; }

std::size_t Engine::UpdateCount() {
    std::size_t n = 0;
    // Holes may still be in the list, so its size alone could be too high.
    for (const UpdateEntry& entry : S().updateList) n += entry.behaviour ? 1 : 0;
    return n;
}

// Reset hooks run first, while the objects still exist. Frame hooks, reset hooks and the token
// counter are not cleared here, so registrations carry over.
void Engine::Reset() {
    auto& s = S();
    for (auto& hook : s.resetHooks) Guarded("reset hook", hook);
    HostMessages::Clear();
    RoutineScheduler::Reset();
    for (Scene* scene : SceneManager::AllScenes()) {
        for (GameObject* go : scene->GetRootGameObjects()) Destroy(go);
    }
    s.delayedDestroy.clear();
    RunDestroys();
    // Cleared after the destroys, because their callbacks may have queued more starts.
    s.pendingStart.clear();
    s.updateList.clear();
    s.updateHoles = 0;
    SceneManager::Reset();
    Time::frameCount_ = 0;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::time_ = Time::unscaledTime_ = 0;
    Time::timeScale_ = 1;
    s.quitRequested = false;
}

}  // namespace engine
