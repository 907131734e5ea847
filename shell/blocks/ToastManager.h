#pragma once
// Short messages that slide in, stack and fade out. A ToastQueue shows the toasts of one name from
// a pooled template; ToastManager keeps one queue per name and the default queue the shell's
// toasts use. A toast view's first child is its background image, whose first child is the text.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ToastQueue {
public:
    static constexpr int kFirstSiblingIndex = 10;
    static constexpr float kMoveTime = 0.2f;    // s, the entry slide
    static constexpr float kEntryHeight = 100.f;  // local units
    static constexpr float kBackgroundAlpha = 0.75f;
    static constexpr float kFadeInTime = 0.5f;
    static constexpr float kStackLead = 0.1f;   // s before the end of the slide the stack makes room
    static constexpr float kStackTime = 0.1f;
    static constexpr float kFadeOutTime = 0.4f;
    // Each toast already on screen lengthens a new one by this, counting at most kMaxExtraToasts.
    static constexpr float kExtraPerToast = 0.3f;
    static constexpr int kMaxExtraToasts = 3;
    static constexpr float kFloatRiseFactor = 1.5f;
    // The queue of this name does not slide its toasts in.
    static constexpr std::string_view kStillQueueName = "ToastStill";
    // Named scheduler tasks: these texts joined with the toast object's instance id.
    static constexpr std::string_view kStackTaskPrefix = "ToastStack#";
    static constexpr std::string_view kFadeTaskPrefix = "ToastFade#";
    static constexpr std::string_view kRecycleTaskPrefix = "ToastRecycle#";
    static constexpr std::string_view kNoTemplate = "ToastQueue: no toast template; not shown:";

    ToastQueue(std::string pName, engine::GameObject* pTemplate, engine::Transform* pParent);

    // Shows message for seconds (longer while others are on screen).
    void ShowToast(std::string_view message, float seconds);
    // A floating view at the local position: rises to offsetY in time seconds when moveUp, fades
    // its text in, then rises on and goes back to the pool.
    void ShowToast(engine::Vector3 position, bool moveUp, float time, float offsetY);
    // Removes every toast at once, without fading.
    void Clear();

    const std::string& name() const { return name_; }
    // Toasts on screen, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>& Toasts() const { return queue_; }
    int nextSiblingIndex() const { return nextSiblingIndex_; }

private:
    engine::GameObject* Take();
    static std::string TaskName(std::string_view prefix, const engine::GameObject* toast);
    void StopTasks(const engine::GameObject* toast);

    std::string name_;
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> parent_;
    int nextSiblingIndex_ = kFirstSiblingIndex;
    std::deque<engine::Ref<engine::GameObject>> queue_;
    // The local height each stacked toast is moving to.
    std::map<std::int64_t, float> heights_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class ToastManager {
public:
    static constexpr std::string_view kDefaultName = "Default";
    static constexpr std::string_view kDefaultTemplatePath = "ui/Toast";
    static constexpr std::string_view kNoDefault = "ToastManager: no default toast queue; not shown:";
    static constexpr std::string_view kNoDefaultTemplate = "ToastManager: no toast template at";

    // The queue of that name, made when missing. The default name loads its template from the
    // resources (pTemplate is then not used) and makes the default queue.
    static ToastQueue* Init(engine::GameObject* pTemplate, engine::Transform* parent, std::string_view name);
    static void ShowToast(std::string_view message, float seconds);
    static void ShowToast2(std::string_view name, engine::GameObject* pTemplate, engine::Transform* parent,
                           std::string_view message, float seconds);
    static void ShowToast2(std::string_view name, engine::GameObject* pTemplate, engine::Transform* parent,
                           engine::Vector3 position, bool moveUp, float time, float offsetY);
    static void ClearToast(std::string_view name);
    static ToastQueue* DefaultQueue() { return defaultQueue_; }
    static ToastQueue* Queue(std::string_view name);

    // Tests: forgets every queue (also done by the engine's reset).
    static void Reset();

private:
    static std::map<std::string, std::unique_ptr<ToastQueue>, std::less<>>& Queues();
    static inline ToastQueue* defaultQueue_ = nullptr;
};
