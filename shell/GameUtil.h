#pragma once
// The shell's helper behaviour on the first scene: delays, a busy indicator, toasts, a placeholder
// asset load and the tutorial guide mask, for the panels and blocks.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Promise.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "shell/blocks/GuideMask.h"

class GameUtil : public engine::Behaviour {
    ENGINE_COMPONENT(GameUtil, engine::Behaviour)
public:
    static constexpr float kToastSeconds = 1.3f;
    static constexpr float kLoadingSeconds = 3.f;
    static constexpr float kLoadAssetSeconds = 2.f;
    static constexpr std::string_view kLoadAssetText = "loaded";
    static constexpr std::string_view kGuideHiddenLog = "GameUtil: guide finished:";
    static constexpr std::string_view kNoGuideMask = "GameUtil: no guide mask in the scene; guide skipped:";

    // The live helper, or null.
    static GameUtil* Instance() { return instance_.Get(); }

    engine::Ref<GuideMask> guideMask;
    // The busy indicator.
    engine::Ref<engine::GameObject> loading;
    ENGINE_FIELDS(guideMask, loading)

    // Resolves after seconds of frame time.
    engine::Promise<void> WaitFor(float seconds);
    // Runs action once after seconds (a routine of this behaviour).
    void Delay(float seconds, std::function<void()> action);
    // True (and nothing else) when the indicator is up; otherwise shows it for 3 seconds.
    bool ShowLoading();
    void HideLoading();
    void ShowToast(std::string_view text);
    // A placeholder: a fixed text after 2 seconds; the path is not used.
    engine::Promise<std::string> LoadAsset(std::string_view path);
    // Puts the guide mask on target (an active object) after delay seconds.
    void ShowGuideMask(engine::GameObject* target, std::string_view name, float delay);
    bool HasShowGuideMask(std::string_view name) const { return guides_.contains(name); }
    const std::optional<std::string>& GetCurGuide() const { return curGuide_; }
    // Hides the mask; a current guide is finished (logged and told on the event center).
    void HideGuideMask();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DelayRoutine(float seconds, std::function<void()> action);
    engine::Routine ShowMaskRoutine(float delay);

    static inline engine::Ref<GameUtil> instance_;
    engine::PromiseTimer timer_;
    std::set<std::string, std::less<>> guides_;
    std::optional<std::string> curGuide_;
    engine::RoutineHandle loadingHide_;
};
