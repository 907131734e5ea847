/*
 * Runs a highlight round a ring of cells and stops it on a target, or on several targets in turn.
 * A draw call stores its target and starts the run; Update then steps the highlight whenever
 * stepTimer reaches stepInterval, while SpeedRoutine changes that interval over time. Three flags
 * steer it: IsOnClickPlaying lets Update step, DrawWinning lets Step stop on a target, and DrawEnd
 * marks the finished run. The lists cells and rotaryCells must match index for index.
 */
#include "shell/panels/RotaryTablePanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(RotaryTablePanel)

namespace {
void ShowObject(const engine::Ref<engine::Transform>& target, bool show) {
    if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(show);
}
}  // namespace

void RotaryTablePanel::SetIsOnClickPlaying(bool value) {
    isOnClickPlaying_ = value;
    ShowObject(eff_TurnFrame, value);
}

void RotaryTablePanel::SetDrawEnd(bool value) {
    drawEnd_ = value;
    ShowObject(eff_SelectFrame, value);
}

void RotaryTablePanel::Start() { Init(); }

void RotaryTablePanel::Init() {
    cells.clear();
    rotaryCells.clear();
    if (engine::Transform* ring = rewardImgTran.Get()) {
        for (int i = 0; i < ring->childCount(); ++i) {
            engine::Transform* cell = ring->GetChild(i);
            cells.emplace_back(cell);
            // A child without a RotaryCell still gets an entry, so both lists keep the ring's
            // indices.
            rotaryCells.emplace_back(cell->gameObject()->GetComponent<RotaryCell>());
        }
    }
    stepInterval = setrewardTime;
    stepTimer = 0.f;
    SetDrawEnd(false);
    SetDrawWinning(false);
    SetIsOnClickPlaying(false);
}

void RotaryTablePanel::SetPlayingAction(std::function<void(bool)> single, std::function<void(bool)> three) {
    playingAction = std::move(single);
    playingThreeAction = std::move(three);
}

void RotaryTablePanel::RePrepare() {
    if (IsOnClickPlaying()) return;
    stepInterval = setrewardTime;
    stepTimer = 0.f;
    SetDrawEnd(false);
    SetDrawWinning(false);
    SetIsOnClickPlaying(false);
    for (auto& cell : rotaryCells)
        if (cell) cell->ShowEff(RotaryCell::EffType::all, false);
}

void RotaryTablePanel::RestoreDefault(int index) {
    if (RotaryCell* cell = Cell(index - 1)) cell->HideAllEff();
}

// Takes a one-based index, unlike OnClickDrawFunThree: 3 here means cell 2, while 3 in that table
// means cell 3.
void RotaryTablePanel::OnClickDrawFun(int index) {
    // A target off the ring would keep the board running for ever.
    if (!HasCell(index - 1)) {
        engine::Log::Warning(std::string(kBadTarget) + std::to_string(index));
        return;
    }
    tripleMode = false;
    // One before the first cell, so the first step lands on cell 0.
    currentIndex = -1;
    targetIndex = index - 1;
    if (IsOnClickPlaying()) return;
    BeginDraw();
    if (playingAction) playingAction(true);
    StartSpeed();
}

void RotaryTablePanel::OnClickDrawFunThree(std::deque<int> table) {
    // The whole table is checked before anything is stored, so one bad target leaves the state
    // untouched.
    for (int target : table) {
        if (!HasCell(target)) {
            engine::Log::Warning(std::string(kBadTarget) + std::to_string(target));
            return;
        }
    }
    tripleMode = true;
    currentIndex = -1;
    targetQueue = std::move(table);
    if (IsOnClickPlaying()) return;
    BeginDraw();
    if (playingThreeAction) playingThreeAction(true);
    StartSpeed();
}

void RotaryTablePanel::BeginDraw() {
    // Must come before the playing flag is set, or RePrepare would return early and leave the last
    // winner lit.
    RePrepare();
    SetIsOnClickPlaying(true);
    SetDrawEnd(false);
    SetDrawWinning(false);
}

void RotaryTablePanel::StartSpeed() {
    engine::Toggle* skip = jumpTgl.Get();
    if (!skip || !skip->isOn()) {
        StartCoroutine(SpeedRoutine());
    } else {
        // Skipping bypasses the speed curve: the highlight moves at a fixed interval and may stop
        // the first time it meets the target.
        stepInterval = kSkipInterval;
        SetDrawWinning(true);
    }
}

engine::Routine RotaryTablePanel::SpeedRoutine() {
    // Rounding keeps a quotient such as 9.9999 from losing a tick. With 10 steps the interval
    // shrinks 9 times and grows 6 times.
    const int steps = static_cast<int>(std::lround(setrewardTime / kCurveTick));
    stepInterval = setrewardTime;
    for (int k = 0; k < steps - 1; ++k) {
        co_await engine::WaitForSeconds(kCurveTick);
        stepInterval -= kSpeedUpStep;
    }
    co_await engine::WaitForSeconds(kFullSpeedSeconds);
    for (int k = 0; k < steps - 4; ++k) {
        co_await engine::WaitForSeconds(kCurveTick);
        stepInterval += kSlowDownStep;
    }
    co_await engine::WaitForSeconds(kSettleSeconds);
    // Until this point the highlight passes over the target without stopping.
    SetDrawWinning(true);
}

void RotaryTablePanel::Update() {
    if (testKeys) {
        if (engine::Input::GetKeyDown(engine::KeyCode::F)) RePrepare();
        if (engine::Input::GetKeyDown(engine::KeyCode::H)) {
            std::deque<int> table = targetQueue;
            table.insert(table.end(), std::begin(kTestTargets), std::end(kTestTargets));
            OnClickDrawFunThree(std::move(table));
        }
    }
    if (DrawEnd() || cells.empty() || !IsOnClickPlaying()) return;
    stepTimer += engine::Time::deltaTime();
    if (stepTimer < stepInterval) return;
    // Reset to zero rather than reduced by the interval, so a long frame makes one step and not
    // several.
    stepTimer = 0.f;
    currentIndex = (currentIndex + 1) % static_cast<int>(cells.size());
    Step(currentIndex);
}

void RotaryTablePanel::Highlight(int i) {
    const int previous = i == 0 ? static_cast<int>(rotaryCells.size()) - 1 : i - 1;
    if (RotaryCell* cell = Cell(previous)) cell->ShowEff(RotaryCell::EffType::turn, false);
    if (RotaryCell* cell = Cell(i)) cell->ShowEff(RotaryCell::EffType::turn, true);
}

void RotaryTablePanel::Select(int i) {
    if (RotaryCell* cell = Cell(i)) {
        cell->ShowEff(RotaryCell::EffType::select, true);
        cell->ShowEff(RotaryCell::EffType::turn, false);
    }
}

void RotaryTablePanel::Step(int i) {
    Highlight(i);
    if (!DrawWinning()) return;
    if (!tripleMode) {
        if (i != targetIndex) return;
        Select(i);
        // The flags change before the callback, so it may start the next draw.
        SetIsOnClickPlaying(false);
        SetDrawEnd(true);
        if (playingAction) playingAction(false);
        return;
    }
    if (targetQueue.empty() || i != targetQueue.front()) return;
    Select(i);
    targetQueue.pop_front();
    if (!targetQueue.empty()) {
        // Must be cleared before StartSpeed, which sets it again at once when skipping.
        // currentIndex is kept, so the next leg goes on from this winner, whose select lights stay
        // lit.
        SetDrawWinning(false);
        stepInterval = setrewardTime;
        stepTimer = 0.f;
        StartSpeed();
        return;
    }
    if (playingThreeAction) playingThreeAction(false);
    SetIsOnClickPlaying(false);
    SetDrawEnd(true);
    tripleMode = false;
}
