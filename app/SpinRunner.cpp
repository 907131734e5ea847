#include "app/SpinRunner.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/panels/PanelManager.h"
#include "slot/core/JackPot.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr float kTimeScale = 100.f;
// A spin never needs more than a few minutes of game time; this bounds a stalled machine.
constexpr long kFramesPerSpinLimit = 60 * 60;

struct SpinRecord {
    long number = 0;
    bool free = false;
    std::int64_t bet = 0;
    std::int64_t lineWin = 0;
    std::int64_t jackpotWin = 0;
    int freeSpinsWon = 0;
    int jackpots = 0;
};

class Tally {
public:
    Tally(SlotController* slot, std::ostream& out) : slot_(slot), out_(out) {}

    void OnStart() {
        Close();
        SpinRecord r;
        r.free = slot_->IsFreeSpin();
        r.number = ++count_;
        current_ = r;
        open_ = true;
    }
    void OnWinCoinsShown(std::int64_t coins) {
        if (open_) current_.lineWin += coins;
    }
    void OnFreeSpinsWon(int spins) {
        if (open_) current_.freeSpinsWon += spins;
    }
    // Called every frame: the bet and jackpots of the running spin are read off the controller.
    void Sample() {
        if (!open_) return;
        if (!current_.free) current_.bet = slot_->spinTotalBet();
        current_.jackpotWin = slot_->jackPotWinCoins();
        int won = 0;
        for (const auto& jp : slot_->winJackPots())
            if (jp && jp->Amount() >= 1) ++won;
        if (won > current_.jackpots) current_.jackpots = won;
    }
    void Close() {
        if (!open_) return;
        open_ = false;
        const SpinRecord& r = current_;
        if (r.free) {
            ++summary.freeSpins;
        } else {
            ++summary.spins;
            summary.totalBet += r.bet;
        }
        summary.totalWin += r.lineWin + r.jackpotWin;
        summary.jackpots += r.jackpots;
        out_ << "spin " << r.number << (r.free ? " free" : " paid") << " bet " << (r.free ? 0 : r.bet) << " win "
             << (r.lineWin + r.jackpotWin) << " free_spins_won " << r.freeSpinsWon << " jackpots " << r.jackpots
             << '\n';
    }
    long PaidSpins() const { return summary.spins + ((open_ && !current_.free) ? 1 : 0); }

    SpinRunSummary summary;

private:
    SlotController* slot_;
    std::ostream& out_;
    SpinRecord current_;
    bool open_ = false;
    long count_ = 0;
};

Tally* gTally = nullptr;
void OnWinCoinsShown(float, std::int64_t coins) {
    if (gTally) gTally->OnWinCoinsShown(coins);
}

// Taps the close of every open popup: the machine's windows and the shell's panels (win panels,
// free-spin result, scatter bonus, collected items).
void AnswerPopUps() {
    for (const PanelModule::Ptr& popup : PanelManager::Popups())
        if (popup && popup->activeSelf()) PanelManager::ClosePanel(popup, true);
    GuiController* gui = GuiController::Instance();
    if (!gui || gui->HasNoPopUp()) return;
    for (PopUpsController* popup : gui->GetAllPopUps())
        if (popup) popup->CloseWindow(false);
}

}  // namespace

SpinRunSummary RunSpins(long spins, std::ostream& out) {
    SlotController* slot = SlotController::CurrentSlot();
    SlotControls* controls = slot ? slot->controls.Get() : nullptr;
    if (!slot || !controls || spins <= 0) {
        SpinRunSummary none;
        none.finished = spins <= 0;
        return none;
    }
    Tally tally(slot, out);
    gTally = &tally;
    auto start = slot->StartSpinEvent.SubscribeScoped([&tally] { tally.OnStart(); });
    auto freeWon = slot->FreeSpinWinEvent.SubscribeScoped([&tally](int n) { tally.OnFreeSpinsWon(n); });
    EventCenter::Register(GameEvents::kWinCoinsShown, &OnWinCoinsShown);

    LevelConfig::SetACC(true);
    slot->Test(static_cast<int>(spins));
    engine::Time::SetTimeScale(kTimeScale);

    const long frameLimit = (spins + 1) * kFramesPerSpinLimit;
    bool finished = false;
    for (long frame = 0; frame < frameLimit && !engine::Engine::QuitRequested(); ++frame) {
        engine::Engine::Tick(kFrameSeconds);
        AnswerPopUps();
        tally.Sample();
        // Done once the requested paid spins ran, auto mode ended, the free spins are used up and
        // the last show is over. The controls cap one auto-spin run, so a longer request is played
        // in several.
        if (!controls->Auto() && controls->FreeSpins() < 1 && !slot->ReelsSpin()) {
            if (tally.PaidSpins() >= spins) {
                finished = true;
                break;
            }
            slot->Test(static_cast<int>(spins - tally.PaidSpins()));
        }
    }
    tally.Close();
    EventCenter::Unregister(GameEvents::kWinCoinsShown, &OnWinCoinsShown);
    gTally = nullptr;
    LevelConfig::SetACC(false);  // back to normal speed

    tally.summary.finished = finished;
    const SpinRunSummary& s = tally.summary;
    char rtp[32];
    std::snprintf(rtp, sizeof rtp, "%.2f%%", s.Rtp() * 100.0);
    out << "summary spins " << s.spins << " total_bet " << s.totalBet << " total_win " << s.totalWin << " rtp " << rtp
        << " free_spins " << s.freeSpins << " jackpots " << s.jackpots << (finished ? "" : " (stopped early)") << '\n';
    return tally.summary;
}
