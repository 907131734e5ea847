/*
 * Waits for the DailyRewardController, copies its rewards and claimable day, and shows the daily
 * reward popup after a delay if a day is due. Start runs the first coroutine, which starts the
 * second.
 */
#include "slot/presentation/features/DailyRewardGUIController.h"

#include "foundation/util/GameLog.h"
#include "slot/presentation/features/DailyRewardPU.h"
#include "slot/presentation/popups/GuiController.h"

ENGINE_REGISTER_COMPONENT(DailyRewardGUIController)

void DailyRewardGUIController::Start() { StartCoroutine(WaitForController()); }

engine::Routine DailyRewardGUIController::WaitForController() {
    do {
        // The wait comes before the first check. The controller sets Instance and loads its
        // claimable day in the same Start call, so once Instance is seen here the day is ready to
        // read.
        co_await engine::WaitForEndOfFrame{};
    } while (!DailyRewardController::Instance());
    const DailyRewardController* controller = DailyRewardController::Instance();
    rewards_ = controller->Rewards();
    rewardDay_ = controller->RewardDay();
    // Without rewards nothing is claimable and no popup opens.
    if (rewardDay_ >= 0 && !rewards_.empty()) StartCoroutine(ShowAfterDelay());
}

engine::Routine DailyRewardGUIController::ShowAfterDelay() {
    co_await engine::WaitForSeconds(kShowDelay);
    GuiController* gui = GuiController::Instance();
    if (!gui) {
        GameLog::LogWarning(kNoGuiLog);
        co_return;
    }
    DailyRewardPU* tmpl = dailyRewardPUTemplate.Get();
    if (!tmpl) {
        GameLog::LogWarning(kNoTemplateLog);
        co_return;
    }
    gui->ShowPopUp(tmpl);
}
