/*
 * Runs a scene change as one coroutine, from the request checks in LoadScene to the closing of the
 * loading window. The name and reload variants end up in the LoadScene that takes an index, so the
 * busy and index checks cover them too. Inside the routine two progresses run side by side: the
 * engine's real one, which sets the pace, and loadProgress, which callers and the bar see. Either
 * failure exit goes through FailLoad.
 */
#include "slot/presentation/scenes/SceneLoader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/ui/FillSlider.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/GuiFader_v2.h"
#include "slot/presentation/popups/PopUpsController.h"

ENGINE_REGISTER_COMPONENT(SceneLoader)

void SceneLoader::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

int SceneLoader::GetCurrentSceneBuildIndex() { return engine::SceneManager::GetActiveScene()->buildIndex(); }

std::string SceneLoader::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene()->name(); }

GuiController* SceneLoader::FindGuiController() {
    // The search runs again once the cached controller has been destroyed, for example with its
    // scene, because the Ref then tests as empty.
    if (!guiController) guiController = engine::GameObject::FindObjectOfType<GuiController>();
    return guiController.Get();
}

void SceneLoader::LoadScene(int scene, ProgressCallback progresUpdate, Callback completeCallBack) {
    // Two routines would share loadProgress, loadingWindow and loadingSlider, so a second request
    // is dropped, not queued, and its callbacks do not run.
    if (IsLoading()) {
        engine::Log::Warning(std::string(kBusyLog) + std::to_string(scene));
        return;
    }
    // Checked before the routine starts, so a bad index opens no window and creates no marker.
    if (engine::SceneManager::GetSceneNameByBuildIndex(scene).empty()) {
        engine::Log::Error(std::string(kBadIndexLog) + std::to_string(scene));
        return;
    }
    loadRoutine_ = StartCoroutine(SceneLoadRoutine(scene, std::move(progresUpdate), std::move(completeCallBack)));
}

void SceneLoader::LoadScene(std::string_view sceneName) {
    for (engine::Scene* loaded : engine::SceneManager::AllScenes()) {
        if (!loaded->isLoaded || loaded->name() != sceneName) continue;
        const int index = loaded->buildIndex();
        // Only scenes that are already loaded are searched, and one with a negative build index is
        // passed over, since the load itself goes by index.
        if (index >= 0) {
            LoadScene(index);
            return;
        }
    }
    engine::Log::Error(std::string(kUnknownNameLog) + std::string(sceneName));
}

void SceneLoader::ReLoadCurrentScene() { LoadScene(GetCurrentSceneBuildIndex()); }

// Before activation the old scene is still there and would keep the marker, so it is destroyed by
// hand. Window and marker are both tested because either may already be gone.
void SceneLoader::FailLoad(int scene, const engine::Ref<engine::GameObject>& marker) {
    engine::Log::Error(std::string(kFailedLog) + std::to_string(scene));
    if (PopUpsController* window = loadingWindow.Get()) window->CloseWindow();
    if (engine::GameObject* old = marker.Get()) engine::Destroy(old);
}

engine::Routine SceneLoader::SceneLoadRoutine(int scene, ProgressCallback progresUpdate, Callback completeCallBack) {
    // Shared with the fader's callback, which may outlive this routine or the window, so the flag
    // cannot be a plain local captured by reference.
    auto fadeInDone = std::make_shared<bool>(false);
    // Made in the old scene: it goes when that scene goes.
    const engine::Ref<engine::GameObject> marker(engine::GameObject::Create(std::string(kMarkerName)));
    float interval = kStartInterval;
    float elapsed = 0.f;
    loadProgress = 0.f;

    if (PopUpsController* tmpl = LoadGroupTemplate.Get()) {
        GuiController* gui = FindGuiController();
        loadingWindow = gui ? gui->ShowPopUp(tmpl) : nullptr;
    }
    if (PopUpsController* window = loadingWindow.Get())
        loadingSlider = window->GetComponentInChildren<FillSlider>(true);
    if (FillSlider* slider = loadingSlider.Get()) slider->SetFillAmount(0.f);

    GuiFader_v2* fader = loadingWindow ? loadingWindow->GetComponent<GuiFader_v2>() : nullptr;
    const engine::Ref<GuiFader_v2> faderRef(fader);
    if (fader) {
        fader->FadeIn(0.f, [fadeInDone] { *fadeInDone = true; });
    } else {
        *fadeInDone = true;
    }
    // A window destroyed while it opens ends the wait too.
    while (!*fadeInDone && faderRef) co_await engine::NextFrame{};

    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(scene);
    // Holds the new scene back until the bar has filled; otherwise it could replace the old one
    // while the window is still showing progress.
    load->allowSceneActivation = false;
    double lastTime = engine::Time::time();
    while (true) {
        if (load->failed()) {
            FailLoad(scene, marker);
            co_return;
        }
        const float background = load->progress();
        // Both conditions are needed, as either side may finish first. After 24 steps of 0.04 the
        // bar is at about 0.96, and the 25th brings it to about 1; the 0.99 limit absorbs rounding
        // in that sum.
        if (loadProgress >= kFullBar && background >= kReadyProgress) {
            co_await engine::WaitForSeconds(kFullBarWait);
            break;
        }
        const double now = engine::Time::time();
        elapsed += static_cast<float>(now - lastTime);
        lastTime = now;
        loadProgress = std::clamp(loadProgress + kStep, 0.f, 1.f);
        if (FillSlider* slider = loadingSlider.Get()) slider->SetFillAmount(loadProgress);
        // The pace is left alone until half an interval has passed, 0.125 s at the start. From
        // 0.25, a load below half gives 0.275, so steps wait 0.011 s instead of 0.01 s; a load
        // above half gives about 0.227, then 0.207, then the floor of 0.2. At exactly half nothing
        // changes.
        if (elapsed >= interval * 0.5f) {
            if (background < kHalfProgress) {
                interval = std::min(kMaxInterval, interval * kPaceFactor);
            } else if (background > kHalfProgress) {
                interval = std::max(kMinInterval, interval / kPaceFactor);
            }
        }
        if (progresUpdate) progresUpdate(loadProgress);
        co_await engine::WaitForSeconds(interval / kStepsPerInterval);
    }

    engine::Log::Info(std::string(kLoadedLog) + std::to_string(elapsed));
    load->allowSceneActivation = true;
    // Only trivially destructible captures inside the awaited expression: g++ 12 may destroy the
    // captures of a lambda temporary there twice. load itself keeps the operation alive.
    const engine::AsyncOperation* operation = load.get();
    // The marker going away shows that the old scene has been unloaded. A failure must end the
    // wait as well, because the marker might then never go; the check below tells the two outcomes
    // apart.
    co_await engine::WaitWhile([marker, operation] { return marker && !operation->failed(); });
    if (load->failed()) {
        FailLoad(scene, marker);
        co_return;
    }
    if (PopUpsController* window = loadingWindow.Get()) window->CloseWindow();
    if (completeCallBack) completeCallBack();
}
