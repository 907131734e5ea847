#pragma once
// Switches scenes behind a loading window: opens the window (a popup) over the current scene,
// waits for its opening animation, loads the new scene in the background with activation held
// back, and meanwhile fills the window's bar with a fake progress in steps of 0.04 at a pace that
// slows while the background load is below half and quickens above it. When the bar is full and the
// load has reached its ready point it waits one second, activates the new scene, waits until the
// old scene is gone, closes the window and runs the caller's completion. One load at a time: a load
// asked for while one runs is ignored. A scene that cannot be loaded (no such build index or loaded
// scene name, or a scene the engine fails to load) ends the load at once with an error line and
// closes the window; the completion does not run then. Without a window template or a GUI
// controller the load runs without a window. The loader keeps the first instance that is created.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

class FillSlider;
class GuiController;
class PopUpsController;

class SceneLoader : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoader, engine::Behaviour)
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    static constexpr std::string_view kMarkerName = "SceneLoader.OldSceneMarker";
    static constexpr std::string_view kLoadedLog = "SceneLoader: background load ready after seconds: ";
    static constexpr std::string_view kBadIndexLog = "SceneLoader: no scene at build index ";
    static constexpr std::string_view kUnknownNameLog = "SceneLoader: no loaded scene named ";
    static constexpr std::string_view kBusyLog = "SceneLoader: a load is running; ignored the load of build index ";
    static constexpr std::string_view kFailedLog = "SceneLoader: could not load the scene of build index ";

    // Pace of the fake progress: one full bar takes about interval seconds, kept within
    // [kMinInterval, kMaxInterval]; each step adds kStep and waits interval / kStepsPerInterval.
    static constexpr float kStartInterval = 0.25f;
    static constexpr float kMinInterval = 0.2f;
    static constexpr float kMaxInterval = 3.f;
    static constexpr float kStepsPerInterval = 25.f;
    static constexpr float kStep = 0.04f;
    static constexpr float kPaceFactor = 1.1f;
    // The bar counts as full from here; the background load is ready at kReadyProgress.
    static constexpr float kFullBar = 0.99f;
    static constexpr float kReadyProgress = 0.9f;
    static constexpr float kHalfProgress = 0.5f;
    // Seconds the full bar is shown before activation.
    static constexpr float kFullBarWait = 1.f;

    // Template of the loading window (a popup with a FillSlider and usually a GuiFader_v2).
    engine::Ref<PopUpsController> LoadGroupTemplate;
    ENGINE_FIELDS(LoadGroupTemplate)

    // Fake progress of the current load, 0..1.
    float loadProgress = 0.f;

    static SceneLoader* Instance() { return instance_.Get(); }

    void LoadScene(int scene) { LoadScene(scene, nullptr, nullptr); }
    void LoadScene(int scene, Callback completeCallBack) { LoadScene(scene, nullptr, std::move(completeCallBack)); }
    void LoadScene(int scene, ProgressCallback progresUpdate, Callback completeCallBack);
    // The build index of the loaded scene of that name.
    void LoadScene(std::string_view sceneName);
    void ReLoadCurrentScene();
    static int GetCurrentSceneBuildIndex();
    static std::string GetCurrentSceneName();

    // The cached GUI controller, or the first one found in the scene (then cached).
    GuiController* FindGuiController();

    bool IsLoading() const { return loadRoutine_.IsRunning(); }
    PopUpsController* LoadingWindow() const { return loadingWindow.Get(); }
    FillSlider* LoadingSlider() const { return loadingSlider.Get(); }

    void Awake() override;

private:
    engine::Routine SceneLoadRoutine(int scene, ProgressCallback progresUpdate, Callback completeCallBack);
    void FailLoad(int scene, const engine::Ref<engine::GameObject>& marker);

    static inline engine::Ref<SceneLoader> instance_;
    engine::Ref<GuiController> guiController;
    engine::Ref<PopUpsController> loadingWindow;
    engine::Ref<FillSlider> loadingSlider;
    engine::RoutineHandle loadRoutine_;
};
