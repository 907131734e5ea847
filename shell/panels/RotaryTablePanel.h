#pragma once
// The running-light prize board: a highlight runs round the ring of cells, speeds up, holds full
// speed, slows down and stops on the target cell. The skip toggle runs it fast and stops on the
// first pass. A multi-target draw stops on several cells in turn. Knows cells by index only.
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/panels/RotaryCell.h"

class RotaryTablePanel : public engine::Behaviour {
    ENGINE_COMPONENT(RotaryTablePanel, engine::Behaviour)
public:
#ifdef NDEBUG
    static constexpr bool kTestKeys = false;
#else
    static constexpr bool kTestKeys = true;
#endif
    // Seconds between speed changes of the curve.
    static constexpr float kCurveTick = 0.05f;
    static constexpr float kSpeedUpStep = 0.05f;
    static constexpr float kSlowDownStep = 0.02f;
    static constexpr float kFullSpeedSeconds = 2.f;
    static constexpr float kSettleSeconds = 0.5f;
    // Seconds per cell with the skip toggle on.
    static constexpr float kSkipInterval = 0.02f;
    // The multi-target draw of the H test key (cells from 0).
    static constexpr int kTestTargets[] = {3, 7, 5};
    static constexpr std::string_view kBadTarget = "Rotary table: no cell for draw target ";

    engine::Ref<engine::Button> drawBtn;
    engine::Ref<engine::Toggle> jumpTgl;
    engine::Ref<engine::Transform> rewardImgTran;
    engine::Ref<engine::Transform> eff_TurnFrame;
    engine::Ref<engine::Transform> eff_SelectFrame;
    // Starting seconds per cell; also sets the length of the speed curve.
    float setrewardTime = 1.f;

    ENGINE_FIELDS(drawBtn, jumpTgl, rewardImgTran, eff_TurnFrame, eff_SelectFrame, setrewardTime)

    std::function<void(bool)> playingAction;
    std::function<void(bool)> playingThreeAction;
    std::vector<engine::Ref<engine::Transform>> cells;
    std::vector<engine::Ref<RotaryCell>> rotaryCells;
    float stepInterval = 1.f;
    float stepTimer = 0.f;
    int currentIndex = -1;
    int targetIndex = 0;
    std::deque<int> targetQueue;
    bool tripleMode = false;
    // F and H keys; on in development builds only.
    bool testKeys = kTestKeys;

    bool IsOnClickPlaying() const { return isOnClickPlaying_; }
    void SetIsOnClickPlaying(bool value);
    bool DrawEnd() const { return drawEnd_; }
    void SetDrawEnd(bool value);
    bool DrawWinning() const { return drawWinning_; }
    void SetDrawWinning(bool value) { drawWinning_ = value; }

    void Start() override;
    void Update() override;

    void Init();
    void SetPlayingAction(std::function<void(bool)> single, std::function<void(bool)> three);
    // Cell counted from 1.
    void OnClickDrawFun(int index);
    // Cells counted from 0, stopped on in order.
    void OnClickDrawFunThree(std::deque<int> table);
    void RePrepare();
    // Cell counted from 1.
    void RestoreDefault(int index);

private:
    bool HasCell(int index) const { return index >= 0 && index < static_cast<int>(rotaryCells.size()); }
    RotaryCell* Cell(int index) const { return HasCell(index) ? rotaryCells[index].Get() : nullptr; }
    void BeginDraw();
    void StartSpeed();
    engine::Routine SpeedRoutine();
    void Step(int i);
    void Highlight(int i);
    void Select(int i);

    bool isOnClickPlaying_ = false;
    bool drawEnd_ = false;
    bool drawWinning_ = false;
};
