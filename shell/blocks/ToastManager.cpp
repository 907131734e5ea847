/*
 * Takes toast objects from a pool, places and animates them with tweens, and hands them back
 * through delayed scheduler tasks. ToastManager finds or makes a queue by name and forwards the
 * call to it. A message toast gets three named tasks in turn: one makes room among the older
 * toasts, one fades it out, one recycles it. These tasks hold the queue as a raw pointer beside a
 * weak_ptr to life_, so they test that the queue still exists before touching it. Floating views
 * stay out of queue_ and heights_ and use a single unnamed task.
 */
#include "shell/blocks/ToastManager.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/TemplatePool.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"

namespace {

// Null when the toast has no child or the child has no graphic; the count is tested first so
// GetChild is not asked for a missing index.
engine::Graphic* Background(engine::GameObject* toast) {
    engine::Transform* bg = toast->transform()->childCount() > 0 ? toast->transform()->GetChild(0) : nullptr;
    return bg ? bg->GetComponent<engine::Graphic>() : nullptr;
}

engine::Text* TextOf(engine::GameObject* toast) {
    engine::Transform* bg = toast->transform()->childCount() > 0 ? toast->transform()->GetChild(0) : nullptr;
    engine::Transform* text = bg && bg->childCount() > 0 ? bg->GetChild(0) : nullptr;
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

// Accepts null, as does Fade, so callers can pass the result of Background or TextOf without
// testing it.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void Fade(engine::Graphic* graphic, float alpha, float seconds) {
    if (graphic) engine::FadeTo(graphic, alpha, seconds).SetEase(engine::Ease::OutCubic);
}

// 0 for a toast without a RectTransform, which then keeps its place when the stack moves up.
float HeightOf(engine::GameObject* toast) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(toast->transform())) return rect->rect().height;
    return 0.f;
}

}  // namespace

// ---- Queue

ToastQueue::ToastQueue(std::string pName, engine::GameObject* pTemplate, engine::Transform* pParent)
    : name_(std::move(pName)), template_(pTemplate), parent_(pParent) {
    // One toast is put in the pool ahead of time; a queue without a template is allowed and fails
    // later, in Take.
    if (pTemplate) TemplatePool::Preload(pTemplate, 1, pParent);
}

// The instance id keeps the tasks of different toasts apart, and StopTasks can rebuild the same
// names from the object alone.
std::string ToastQueue::TaskName(std::string_view prefix, const engine::GameObject* toast) {
    return std::string(prefix) + std::to_string(toast->GetInstanceID());
}

// Returns null when the template is gone or the pool gives nothing, so both ShowToast overloads
// test the result before use.
engine::GameObject* ToastQueue::Take() {
    engine::GameObject* tmpl = template_.Get();
    if (!tmpl) return nullptr;
    engine::GameObject* toast = TemplatePool::Spawn(tmpl);
    if (!toast) return nullptr;
    if (engine::Transform* parent = parent_.Get(); parent && toast->transform()->parent() != parent)
        toast->transform()->SetParent(parent, false);
    toast->SetActive(true);
    // A pooled toast still has the scale and position of its last use, so both are reset here
    // before a caller animates it.
    toast->transform()->SetLocalScale(engine::Vector3::one());
    toast->transform()->SetLocalPosition(engine::Vector3::zero());
    return toast;
}

void ToastQueue::ShowToast(std::string_view message, float seconds) {
    // Counted before the new toast joins queue_, so it does not count itself. With two on screen,
    // 2 s becomes 2 + 2 * 0.3 = 2.6 s; with five, the cap of 3 gives 2.9 s.
    const int onScreen = std::min(static_cast<int>(queue_.size()), kMaxExtraToasts);
    seconds += kExtraPerToast * static_cast<float>(onScreen);
    engine::GameObject* toast = Take();
    if (!toast) {
        GameLog::LogWarning(kNoTemplate, message);
        return;
    }
    // The index grows with each toast, which places later toasts after earlier ones among the
    // parent's children.
    toast->transform()->SetSiblingIndex(nextSiblingIndex_++);
    engine::Graphic* bg = Background(toast);
    engine::Text* text = TextOf(toast);
    if (text) text->SetText(std::string(message));
    engine::Transform* t = toast->transform();
    // Tweens left on this transform from an earlier use must end first, or they would pull against
    // the new slide.
    engine::Tweens::Kill(t);
    // Holds the height the toast is heading for, not where it is now; the stack task adds to this
    // value.
    heights_[toast->GetInstanceID()] = name_ == kStillQueueName ? 0.f : kEntryHeight;
    if (name_ != kStillQueueName) engine::LocalMoveYTo(t, kEntryHeight, kMoveTime).SetEase(engine::Ease::OutCubic);
    // Both parts start invisible because the fades run from the current alpha.
    SetAlpha(bg, 0.f);
    SetAlpha(text, 0.f);
    Fade(bg, kBackgroundAlpha, kFadeInTime);
    Fade(text, 1.f, kFadeInTime);
    queue_.emplace_back(toast);

    const engine::Ref<engine::GameObject> self = toast;
    const std::weak_ptr<int> life = life_;
    // Starts 0.2 - 0.1 = 0.1 s after the toast appears and moves the others for 0.1 s, so the
    // stack settles just as the entry slide ends.
    GameScheduler::Schedule(TaskName(kStackTaskPrefix, toast), kMoveTime - kStackLead, [this, life, self] {
        if (life.expired()) return;
        // Every older toast moves up by its own height.
        for (const auto& older : queue_) {
            engine::GameObject* go = older.Get();
            if (!go || older == self) continue;
            float& height = heights_[go->GetInstanceID()];
            // Adding to the stored target loses no distance when a slide is cut short by the Kill
            // below: a toast 60 high on its way to 100 now heads for 160.
            height += HeightOf(go);
            engine::Tweens::Kill(go->transform());
            engine::LocalMoveYTo(go->transform(), height, kStackTime).SetEase(engine::Ease::OutCubic);
        }
    });
    GameScheduler::Schedule(TaskName(kFadeTaskPrefix, toast), seconds, [this, life, self] {
        if (life.expired()) return;
        engine::GameObject* go = self.Get();
        if (!go) return;
        Fade(Background(go), 0.f, kFadeOutTime);
        Fade(TextOf(go), 0.f, kFadeOutTime);
        // Scheduled only once the fade starts, so the toast goes back to the pool kFadeOutTime
        // later, when it has become invisible.
        GameScheduler::Schedule(TaskName(kRecycleTaskPrefix, go), kFadeOutTime, [this, life, self] {
            if (life.expired()) return;
            if (engine::GameObject* done = self.Get()) {
                // The id is dropped along with the toast, as the pool may hand out the same object
                // again.
                heights_.erase(done->GetInstanceID());
                TemplatePool::Despawn(done);
            }
            if (!queue_.empty()) queue_.pop_front();
        });
    });
}

void ToastQueue::ShowToast(engine::Vector3 position, bool moveUp, float time, float offsetY) {
    engine::GameObject* view = Take();
    if (!view) {
        GameLog::LogWarning(kNoTemplate, name_);
        return;
    }
    engine::Transform* t = view->transform();
    t->SetLocalPosition(position);
    // The view starts at the y of position and ends at offsetY itself, which is a target height
    // and not a distance.
    if (moveUp) engine::LocalMoveYTo(t, offsetY, time).SetEase(engine::Ease::OutCubic);
    engine::Text* text = view->GetComponentInChildren<engine::Text>(true);
    if (text) {
        SetAlpha(text, 0.f);
        Fade(text, 1.f, time);
    }
    const engine::Ref<engine::GameObject> self = view;
    const engine::Ref<engine::Text> textRef = text;
    GameScheduler::Schedule(time, [self, textRef, moveUp, time, offsetY] {
        engine::GameObject* go = self.Get();
        if (!go) return;
        Fade(textRef.Get(), 0.f, time / 2.f);
        if (!moveUp) {
            TemplatePool::Despawn(go);
            return;
        }
        // The second rise takes half the time and ends at 1.5 times offsetY: with offsetY 100 and
        // time 1, the view reaches 100 after 1 s and 150 after another 0.5 s. It is despawned only
        // when that move completes.
        engine::LocalMoveYTo(go->transform(), kFloatRiseFactor * offsetY, time / 2.f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([self] {
                if (engine::GameObject* done = self.Get()) TemplatePool::Despawn(done);
            });
    });
}

void ToastQueue::StopTasks(const engine::GameObject* toast) {
    GameScheduler::StopSchedule(TaskName(kStackTaskPrefix, toast));
    GameScheduler::StopSchedule(TaskName(kFadeTaskPrefix, toast));
    GameScheduler::StopSchedule(TaskName(kRecycleTaskPrefix, toast));
}

// Tasks are stopped before each toast is despawned; otherwise a pending one could fade or recycle
// the object after the pool had given it to someone else.
void ToastQueue::Clear() {
    // Emptying queue_ first means the loop walks a private copy that nothing called from it can
    // change.
    const auto toasts = std::exchange(queue_, {});
    for (const auto& ref : toasts) {
        engine::GameObject* toast = ref.Get();
        if (!toast) continue;
        StopTasks(toast);
        engine::Tweens::Kill(toast->transform());
        TemplatePool::Despawn(toast);
    }
    heights_.clear();
}

// ---- Manager

std::map<std::string, std::unique_ptr<ToastQueue>, std::less<>>& ToastManager::Queues() {
    static std::map<std::string, std::unique_ptr<ToastQueue>, std::less<>> queues;
    // The static initializer runs once, on the first call, so the reset hook is added a single
    // time however often the map is asked for.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { ToastManager::Reset(); });
        return true;
    }();
    (void)resetHook;
    return queues;
}

void ToastManager::Reset() {
    // Destroying the queues expires their life_ tokens, which turns their pending named tasks into
    // no-ops. defaultQueue_ points into this map and has to be cleared with it.
    Queues().clear();
    defaultQueue_ = nullptr;
}

ToastQueue* ToastManager::Queue(std::string_view name) {
    auto& queues = Queues();
    // std::less<> lets the map compare a string_view directly, without building a std::string for
    // the lookup.
    auto it = queues.find(name);
    return it == queues.end() ? nullptr : it->second.get();
}

ToastQueue* ToastManager::Init(engine::GameObject* pTemplate, engine::Transform* parent, std::string_view name) {
    // The first call for a name decides its template and parent; later calls get the same queue
    // and their arguments are ignored.
    if (ToastQueue* existing = Queue(name)) return existing;
    const bool isDefault = name == kDefaultName;
    if (isDefault) {
        pTemplate = nullptr;
        if (auto tmpl = ResUtil::LoadRes<engine::Template>(kDefaultTemplatePath)) {
            // Kept inactive under the parent as the pool's template.
            pTemplate = engine::Instantiate(tmpl, parent);
            if (pTemplate) pTemplate->SetActive(false);
        } else {
            // The default queue is still made when its resource is missing; its toasts then end in
            // the kNoTemplate warning.
            GameLog::LogWarning(kNoDefaultTemplate, kDefaultTemplatePath);
        }
    }
    auto queue = std::make_unique<ToastQueue>(std::string(name), pTemplate, parent);
    // Moving the unique_ptr into the map leaves the queue object where it is, so this pointer
    // stays valid until the entry is removed.
    ToastQueue* made = queue.get();
    Queues().insert_or_assign(std::string(name), std::move(queue));
    if (isDefault) defaultQueue_ = made;
    return made;
}

void ToastManager::ShowToast(std::string_view message, float seconds) {
    if (!defaultQueue_) {
        GameLog::LogWarning(kNoDefault, message);
        return;
    }
    defaultQueue_->ShowToast(message, seconds);
}

void ToastManager::ShowToast2(std::string_view name, engine::GameObject* pTemplate, engine::Transform* parent,
                              std::string_view message, float seconds) {
    // Init returns the existing queue or a new one, never null, so the result is used directly.
    Init(pTemplate, parent, name)->ShowToast(message, seconds);
}

void ToastManager::ShowToast2(std::string_view name, engine::GameObject* pTemplate, engine::Transform* parent,
                              engine::Vector3 position, bool moveUp, float time, float offsetY) {
    Init(pTemplate, parent, name)->ShowToast(position, moveUp, time, offsetY);
}

void ToastManager::ClearToast(std::string_view name) {
    if (ToastQueue* queue = Queue(name)) queue->Clear();
}
