/*
 * Runs its waits on two clocks: a promise timer that Update advances by the frame's delta time,
 * and coroutines started on this behaviour. WaitFor and LoadAsset depend on the timer, so they
 * settle only while Update runs; Delay, the busy indicator and the guide mask use coroutines.
 * ShowGuideMask records a guide as current, and HideGuideMask ends it and tells the listeners.
 */
#include "shell/GameUtil.h"

#include <utility>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/GameLog.h"
#include "shell/blocks/ToastManager.h"

ENGINE_REGISTER_COMPONENT(GameUtil)

void GameUtil::Awake() {
    instance_.Reset(this);
    ToastManager::Init(nullptr, transform(), ToastManager::kDefaultName);
}

void GameUtil::OnDestroy() {
    // Another instance may have taken the slot in its own Awake, so only the registered one
    // empties it.
    if (instance_.Get() == this) instance_.Reset();
}

void GameUtil::Update() { timer_.Update(engine::Time::deltaTime()); }

engine::Promise<void> GameUtil::WaitFor(float seconds) { return timer_.WaitFor(seconds); }

engine::Routine GameUtil::DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

void GameUtil::Delay(float seconds, std::function<void()> action) {
    StartCoroutine(DelayRoutine(seconds, std::move(action)));
}

bool GameUtil::ShowLoading() {
    engine::GameObject* indicator = loading.Get();
    if (indicator && indicator->activeSelf()) return true;
    if (indicator) indicator->SetActive(true);
    // The hide belongs to this showing: an earlier one's timer does not cut it short.
    StopCoroutine(loadingHide_);
    // The indicator can be destroyed during the wait, so the routine keeps a Ref and looks the
    // object up again before hiding it.
    engine::Ref<engine::GameObject> ref = indicator;
    loadingHide_ = StartCoroutine(DelayRoutine(kLoadingSeconds, [ref] {
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    }));
    return false;
}

// The pending hide routine is left running; the next ShowLoading that finds the indicator down
// stops it before starting its own.
void GameUtil::HideLoading() {
    if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(false);
}

void GameUtil::ShowToast(std::string_view text) { ToastManager::ShowToast(text, kToastSeconds); }

engine::Promise<std::string> GameUtil::LoadAsset(std::string_view /*path*/) {
    engine::Promise<std::string> result;
    WaitFor(kLoadAssetSeconds).Then([result] { result.Resolve(std::string(kLoadAssetText)); });
    return result;
}

engine::Routine GameUtil::ShowMaskRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    GuideMask* mask = guideMask.Get();
    if (!mask) co_return;
    mask->gameObject()->SetActive(true);
    mask->Restart();
}

void GameUtil::ShowGuideMask(engine::GameObject* target, std::string_view name, float delay) {
    if (!target || !target->activeInHierarchy()) return;
    // Recorded before the mask is looked up, so a guide counts as shown and current even when the
    // scene has no mask.
    guides_.emplace(name);
    curGuide_ = std::string(name);
    engine::Image* image = target->GetComponent<engine::Image>();
    // The mask takes an Image as its target. One that is added or switched on here is made clear
    // so the target looks unchanged; an image already enabled keeps its colour.
    if (!image) {
        image = target->AddComponent<engine::Image>();
        image->color = engine::Color::clear();
    } else if (!image->enabled()) {
        image->SetEnabled(true);
        image->color = engine::Color::clear();
    }
    GuideMask* mask = guideMask.Get();
    if (!mask) {
        GameLog::LogWarning(kNoGuideMask, name);
        return;
    }
    mask->target = image;
    StartCoroutine(ShowMaskRoutine(delay));
}

void GameUtil::HideGuideMask() {
    if (GuideMask* mask = guideMask.Get()) mask->gameObject()->SetActive(false);
    if (!curGuide_) return;
    // Emptied before the notification, so a listener that calls back into HideGuideMask does not
    // finish the same guide twice.
    const std::string name = *std::exchange(curGuide_, std::nullopt);
    GameLog::Log(kGuideHiddenLog, name);
    EventCenter::Notify(GameEvents::kGuideFinished, name);
}
