/*
 * Plays scripted rounds on a small slot machine and checks which state it reaches, which controls
 * are usable and how many tokens are left. Boot builds the machine with a list of forced stops,
 * Next moves the player's spin counter so that the following spin hits the wanted outcome, and a
 * click then starts the round. Tokens and counter live in the global PlayerData, so Next has to
 * come before the click it is meant for. Tests with several cases call SetUp and TearDown
 * themselves to start each case from a fresh world.
 */
#include "slot/core/SpinStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ServiceFakes.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/locale/LocaleManager.h"
#include "reward/core/JavaHost.h"
#include "reward/core/SDKGaming.h"
#include "shell/ShellServicesScope.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/MachineServices.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/WarningMessController.h"

namespace {

using slottest::PlayMachine;
using MachineState = State<SlotController>;

// Forced outcomes by counted spin number (stops 1-based). The strip reads 7 2 9 0 4 1 8 3 6 5 and
// the middle row of a reel stopped at position s shows strip[s].
const std::vector<int> kWinStops{3, 3, 3, 5, 5};   // 0 0 0 1 1: the three-of-a-kind row
// Stop 1 shows strip[1], counted from 0, which is 2; stop 5 shows strip[5], which is 1. No symbol
// comes twice.
const std::vector<int> kLossStops{1, 2, 3, 4, 5};  // 2 9 0 4 1: nothing
const std::vector<int> kFreeStops{1, 1, 1, 1, 1};  // 2 2 2 2 2: pays and gives 3 free spins
constexpr int kWinSpin = 1;
constexpr int kFreeSpin = 60;
// Losses fill 2 to 59 and 61 to 120, so a win or a free-spin award is followed by losing rounds
// and a test can play on without setting the outcome again.
constexpr int kLastScriptedSpin = 120;  // every other spin up to here loses

enum class Outcome { Win, Loss, FreeSpins };

// A host that answers nothing and records the adverts asked for: (placement, callback id).
class AdvertHost : public JavaHost {
public:
    // Hands out an object for whatever static field is asked, so callers that need one can go on.
    JavaValue GetStatic(std::string_view, std::string_view) override { return JavaObject{"activity"}; }
    // Notes a playAd call by its second and fifth arguments, placement and callback id. The size
    // check comes first because both are read by index. Every call, noted or not, gets an empty
    // value back.
    JavaValue CallStatic(std::string_view, std::string_view method, const std::vector<JavaValue>& args) override {
        if (method == "playAd" && args.size() >= 5)
            plays.emplace_back(std::get<std::string>(args[1]), std::get<std::string>(args[4]));
        return {};
    }
    std::vector<std::pair<std::string, std::string>> plays;
};

// The refill advert: records the placements asked for; the test settles their promises.
class FakeRefillAdvert : public RefillAdvertService {
public:
    // The new promise is stored and also returned. The test settles the stored one later, so it
    // relies on both standing for the same result.
    engine::Promise<bool> ShowVideo(std::string_view placement) override {
        placements.emplace_back(placement);
        return answers.emplace_back();
    }
    std::vector<std::string> placements;
    // Runs parallel to placements: answers[i] belongs to the i-th request.
    std::vector<engine::Promise<bool>> answers;
};

class SpinStatesTest : public slottest::SlotTest {
protected:
    // A member of the fixture, so it spans the SetUp and TearDown calls that looped tests make by
    // hand.
    shelltest::ShellServicesScope shellServices;

    void SetUp() override {
        SlotTest::SetUp();
        LocaleManager::Reset();
        PlayerData::I().SetNextMegaWinLeft(100000);  // no mega win between the scripted spins
    }
    // Detaches the Java host first, so one attached by a test does not stay behind for the next.
    void TearDown() override {
        JavaHost::Attach(nullptr);
        LocaleManager::Reset();
        SlotTest::TearDown();
    }

    // One entry for each counted spin from 1 to 120, each pairing the spin number with its stops.
    static std::vector<FixedWinData> Script() {
        std::vector<FixedWinData> script;
        for (int spin = 1; spin <= kLastScriptedSpin; ++spin) {
            const std::vector<int>& stops = spin == kWinSpin ? kWinStops : spin == kFreeSpin ? kFreeStops : kLossStops;
            script.push_back({spin, stops});
        }
        return script;
    }

    // configure runs on the made machine before anything starts.
    void Boot(int lineCount = 1, const std::function<void(PlayMachine&)>& configure = {}) {
        p = PlayMachine::Make(lineCount);
        if (configure) configure(p);
        p.Boot(Script());
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on after
        // Boot.
        ASSERT_EQ(Current(), p.slot->iddleState);
    }
    // The outcome of the next counted spin (and losses after it).
    static void Next(Outcome outcome) {
        // Sets the counter one below the wanted spin, since the click counts first: Win stores 0
        // and plays spin 1, FreeSpins stores 59 and plays spin 60, Loss stores 1 and plays spin 2.
        PlayerData::I().SetSlotRotateCount(outcome == Outcome::Win         ? kWinSpin - 1
                                           : outcome == Outcome::FreeSpins ? kFreeSpin - 1
                                                                           : kWinSpin);
    }

    MachineState* Current() const { return p.slot->stateMachine()->CurrentState(); }
    // While the reels turn, Current still gives the spin state itself, but this gives the name of
    // its running sub-state, such as the normal or the auto spin. Tests use the pointer for the
    // phase and the name for the kind of spin.
    std::string Name() const { return Current() ? Current()->ToString() : std::string(); }
    bool RunUntil(MachineState* state, float maxSeconds = 20.f) {
        return FramesUntil([&] { return Current() == state; }, maxSeconds);
    }
    // Rounds to whole frames at 60 a second: 1.65 s is 99 frames.
    static void For(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    // The cast is unchecked; it holds as long as the machine's pre-spin slot is filled with a
    // PreSpinState.
    PreSpinState* PreSpin() const { return static_cast<PreSpinState*>(p.slot->preSpinState); }
    // The tests start from 10, so 9 means that one paid spin has begun.
    static int Tokens() { return PlayerData::I().MyDice(); }
    std::string SpinText() const { return p.controls->SpinText->text(); }
    bool LinesUsable() const { return p.lines->ControlActivity(); }
    bool AllUsable() const { return LinesUsable() && p.SpinInteractable() && p.AutoSpinInteractable(); }
    // Not the opposite of AllUsable: in auto mode the spin button alone may be usable, and then
    // both are false.
    bool NoneUsable() const { return !LinesUsable() && !p.SpinInteractable() && !p.AutoSpinInteractable(); }
    // Sets the count as well as the mode; the default of 100 is far more rounds than a test plays,
    // so auto mode does not run out by itself.
    void AutoMode(int spins = 100) {
        p.controls->SetAutoSpinsCount(spins);
        p.controls->SetAutoSpinsMode();
    }

    // A GUI root whose message window shows one text.
    GuiController* MakeGui() {
        auto* gui = engine::GameObject::CreateWith<engine::RectTransform>("Gui")->AddComponent<GuiController>();
        engine::GameObject* window = engine::GameObject::CreateWith<engine::RectTransform>("Message");
        auto* message = window->AddComponent<Vantor::WarningMessController>();
        message->message = engine::GameObject::CreateWith<engine::RectTransform>("Text", window->transform())
                               ->AddComponent<engine::Text>();
        window->SetActive(false);
        gui->MessageWindowTemplate = message;
        return gui;
    }
    // Collects the texts of the pop-ups that carry a warning message and skips other kinds. An
    // empty result means no message is open.
    static std::vector<std::string> Messages(GuiController* gui) {
        std::vector<std::string> texts;
        for (PopUpsController* popup : gui->GetAllPopUps())
            if (auto* window = popup->GetComponent<Vantor::WarningMessController>()) texts.push_back(window->Message());
        return texts;
    }

    PlayMachine p;
};

// A spin click, a normal round that loses, the loss state waiting, a winning round from there and
// the free-input win state waiting: one token per spin, the controls locked only while it runs.
TEST_F(SpinStatesTest, NormalRoundsTakeOneTokenEachAndWaitForInputAfterTheirShows) {
    Boot();
    EXPECT_TRUE(AllUsable());
    EXPECT_EQ(SpinText(), SlotState::kSpinLabel);
    Next(Outcome::Loss);
    // No frame runs before the checks below: the click passes through the pre-spin state, takes
    // the token and starts the reels in one go.
    p.ClickSpin();
    EXPECT_EQ(Current(), p.slot->spinState);
    EXPECT_EQ(Name(), NormalSpinState::kName);
    EXPECT_EQ(Tokens(), 9);
    EXPECT_TRUE(NoneUsable());
    EXPECT_FALSE(p.slot->IsFreeSpin());
    // A click during a normal spin changes nothing, whether the button lets it through or not.
    p.ClickSpin();
    // Invoking the events directly goes round the button's own interactable check, so here it is
    // the state that has to ignore the input.
    p.spinButton->ClickEvent.Invoke();
    p.spinButton->LongPressClickEvent.Invoke();
    p.autoSpinButton->ClickEvent.Invoke();
    EXPECT_EQ(Name(), NormalSpinState::kName);
    EXPECT_FALSE(p.controls->Auto());

    ASSERT_TRUE(RunUntil(p.slot->looseState));
    EXPECT_TRUE(AllUsable());
    // Three idle seconds show that the machine waits for a click here and does not start a second
    // spin.
    For(3.f);
    EXPECT_EQ(Current(), p.slot->looseState);
    EXPECT_EQ(p.slot->spinCount(), 1u);

    Next(Outcome::Win);
    p.ClickSpin();
    EXPECT_EQ(Name(), NormalSpinState::kName);
    EXPECT_EQ(Tokens(), 8);
    ASSERT_TRUE(RunUntil(p.slot->winState));
    EXPECT_TRUE(NoneUsable());
    p.spinButton->ClickEvent.Invoke();  // auto mode off: nothing, and the show goes on
    EXPECT_EQ(Current(), p.slot->winState);
    ASSERT_TRUE(RunUntil(p.slot->freeInputWinState));
    EXPECT_TRUE(AllUsable());
    For(3.f);
    EXPECT_EQ(Current(), p.slot->freeInputWinState);
    EXPECT_EQ(p.slot->spinCount(), 2u);

    // The token count falls from 8 to 7, so leaving the free-input win state by a click costs the
    // same as leaving idle.
    p.ClickSpin();
    EXPECT_EQ(Current(), p.slot->spinState);
    EXPECT_EQ(Tokens(), 7);
}

TEST_F(SpinStatesTest, SpinStateChoosesFreeThenAutoThenManualStopThenNormal) {
    struct Case {
        int freeSpins;
        bool autoMode;
        bool manualStop;
        std::string_view subState;
        int tokensLeft;
        bool spinUsable;
        std::string spinText;
    };
    // The rows fix the precedence. The first has free spins, auto mode and manual stop all on and
    // must play a free spin; the third drops the free spins and auto wins over manual stop. Free
    // spins leave all 10 tokens, the others take one.
    const std::vector<Case> cases{
        {3, true, true, FreeSpinState::kName, 10, true, "2"},
        {3, false, false, FreeSpinState::kName, 10, false, "2"},
        {0, true, true, AutoSpinState::kName, 9, true, std::string(SlotState::kSpinLabel)},
        {0, false, true, ManualStopSpinState::kName, 9, true, std::string(SlotState::kManualStopLabel)},
        {0, false, false, NormalSpinState::kName, 9, false, std::string(SlotState::kSpinLabel)},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once and runs TearDown again after the loop, so
        // both have to bear being called twice in a row.
        SetUp();
        Boot();
        p.controls->manualStop = c.manualStop;
        p.controls->SetFreeSpinsCount(c.freeSpins);
        if (c.autoMode) AutoMode();
        Next(Outcome::Loss);
        p.ClickSpin();
        EXPECT_EQ(Current(), p.slot->spinState) << c.subState;
        EXPECT_EQ(Name(), c.subState);
        EXPECT_EQ(Tokens(), c.tokensLeft) << c.subState;
        // During a free spin the button is usable only if auto mode is on, because a click then
        // has something to end.
        EXPECT_EQ(p.SpinInteractable(), c.spinUsable) << c.subState;
        EXPECT_FALSE(p.AutoSpinInteractable()) << c.subState;
        EXPECT_FALSE(LinesUsable()) << c.subState;
        EXPECT_EQ(SpinText(), c.spinText) << c.subState;
        EXPECT_EQ(p.slot->IsFreeSpin(), c.freeSpins > 0) << c.subState;
        // A free spin is used up as it starts, not when it ends: 3 becomes 2 at once, and the spin
        // text shows the same 2.
        EXPECT_EQ(p.controls->FreeSpins(), c.freeSpins > 0 ? c.freeSpins - 1 : 0) << c.subState;
        EXPECT_TRUE(p.slot->ReelsSpin()) << c.subState;
        TearDown();
    }
}

// Every input during an auto or a free spin ends auto mode; the reels go on, the round ends as
// usual and the machine then waits.
TEST_F(SpinStatesTest, InputDuringAutoAndFreeSpinsEndsAutoModeWithoutStoppingTheReels) {
    struct Case {
        const char* name;
        bool freeSpin;
        std::function<void(PlayMachine&)> input;
        // Ending auto mode leaves the button usable in an auto spin, but locks it in a free spin.
        bool spinUsableAfter;
    };
    const std::vector<Case> cases{
        {"auto, spin click", false, [](PlayMachine& m) { m.ClickSpin(); }, true},
        {"auto, long-press click", false, [](PlayMachine& m) { m.spinButton->LongPressClickEvent.Invoke(); }, true},
        {"auto, auto-spin click", false, [](PlayMachine& m) { m.autoSpinButton->ClickEvent.Invoke(); }, true},
        {"free, spin click", true, [](PlayMachine& m) { m.ClickSpin(); }, false},
        {"free, auto-spin click", true, [](PlayMachine& m) { m.autoSpinButton->ClickEvent.Invoke(); }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Boot();
        // A single free spin, so none is left after the round and the loss state can unlock
        // everything.
        if (c.freeSpin) p.controls->SetFreeSpinsCount(1);
        AutoMode();
        Next(Outcome::Loss);
        p.ClickSpin();
        ASSERT_EQ(Name(), c.freeSpin ? FreeSpinState::kName : AutoSpinState::kName) << c.name;
        c.input(p);
        EXPECT_FALSE(p.controls->Auto()) << c.name;
        EXPECT_EQ(p.SpinInteractable(), c.spinUsableAfter) << c.name;
        EXPECT_EQ(Current(), p.slot->spinState) << c.name;
        EXPECT_TRUE(p.slot->ReelsSpin()) << c.name;
        ASSERT_TRUE(RunUntil(p.slot->looseState)) << c.name;
        EXPECT_TRUE(AllUsable()) << c.name;
        For(3.f);
        EXPECT_EQ(Current(), p.slot->looseState) << c.name;
        // Still one spin after three seconds: the input really ended the series and not just the
        // current round.
        EXPECT_EQ(p.slot->spinCount(), 1u) << c.name;
        EXPECT_EQ(Tokens(), c.freeSpin ? 10 : 9) << c.name;
        TearDown();
    }
}

TEST_F(SpinStatesTest, ManualStopSpinTurnsUntilTheSpinClick) {
    Boot();
    p.controls->manualStop = true;
    p.ClickSpin();
    ASSERT_EQ(Name(), ManualStopSpinState::kName);
    EXPECT_EQ(SpinText(), SlotState::kManualStopLabel);
    EXPECT_TRUE(p.SpinInteractable());
    // The reels would have stopped long before this by themselves, so only the missing click keeps
    // them turning.
    For(3.f);  // ten times the reels' turn
    EXPECT_EQ(Current(), p.slot->spinState);
    EXPECT_TRUE(p.slot->ReelsSpin());
    p.autoSpinButton->ClickEvent.Invoke();  // does nothing here
    EXPECT_FALSE(p.controls->Auto());
    EXPECT_EQ(Current(), p.slot->spinState);

    p.ClickSpin();
    EXPECT_FALSE(p.SpinInteractable());
    EXPECT_EQ(SpinText(), SlotState::kSpinLabel);
    // No outcome was set for this spin, so either a loss or a win may follow.
    EXPECT_TRUE(FramesUntil([&] { return Current() == p.slot->looseState || Current() == p.slot->winState; }));
    EXPECT_EQ(Tokens(), 9);
}

TEST_F(SpinStatesTest, NoLineSelectedShowsTheMessageAndGoesBackToIdle) {
    GuiController* gui = MakeGui();
    Boot(0);
    EXPECT_FALSE(p.controls->AnyLineSelected());
    // Makes the pre-spin state log its entry and exit, which the last two checks read. Both lines
    // name the idle state, as the state it came from and the one it returns to.
    p.slot->preSpinState->debug = true;
    engine::LogCapture log;
    p.ClickAutoSpin();
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_EQ(Messages(gui), (std::vector<std::string>{std::string(PreSpinState::kSelectLinesMessage)}));
    // The click switched auto mode on before the spin was refused, and the refusal does not take
    // that back.
    EXPECT_TRUE(p.controls->Auto());  // left as it was
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(p.slot->spinCount(), 0u);
    EXPECT_TRUE(p.SpinInteractable());
    EXPECT_TRUE(log.Contains(std::string(PreSpinState::kName) + " " + std::string(SlotState::kEnterLog) + " " +
                             std::string(IddleState::kName)));
    EXPECT_TRUE(log.Contains(std::string(PreSpinState::kName) + " " + std::string(SlotState::kExitLog) + " " +
                             std::string(IddleState::kName)));
}

TEST_F(SpinStatesTest, WithoutTokensTheRefillVideoIsOfferedAndAWatchedOneRefillsToTen) {
    GuiController* gui = MakeGui();
    Boot();
    PlayerData::I().SetMyDice(0);
    engine::LogCapture log;
    p.ClickSpin();
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_TRUE(log.Contains(PreSpinState::kRefillPlacement));
    EXPECT_EQ(p.slot->spinCount(), 0u);
    EXPECT_TRUE(Messages(gui).empty());

    // Hands the video's result straight to the state, so no advert has to run. An unwatched one
    // changes neither tokens nor messages.
    PreSpin()->OnRefillVideoResult(false);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_TRUE(Messages(gui).empty());

    PreSpin()->OnRefillVideoResult(true);
    EXPECT_EQ(Tokens(), 10);
    const std::string refill =
        LocaleManager::t(PreSpinState::kRefillMessageKey, "10", PreSpinState::kRefillMark, PreSpinState::kRefillMark);
    // The expected text is built from the same key as the real one, so comparing the two would not
    // notice a translation that drops the number; this check does.
    EXPECT_NE(refill.find("10"), std::string::npos) << refill;
    EXPECT_EQ(Messages(gui), (std::vector<std::string>{refill}));
    For(3.f);  // without auto mode nothing starts by itself
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_EQ(p.slot->spinCount(), 0u);

    // Ten at most, whatever was left.
    PlayerData::I().SetMyDice(3);
    // The refill sets the count and does not add to it: 3 becomes 10, not 13.
    PreSpin()->OnRefillVideoResult(true);
    EXPECT_EQ(Tokens(), 10);

    // Accelerated play spins without a token and takes none.
    PlayerData::I().SetMyDice(0);
    LevelConfig::SetACC(true);
    p.ClickSpin();
    // Acceleration is a global flag, so it is switched off straight after the one click that needs
    // it.
    LevelConfig::SetACC(false);
    EXPECT_EQ(Name(), NormalSpinState::kName);
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(SpinStatesTest, RefillThroughTheRewardedVideoGrantsOnlyAWatchedAdvert) {
    // Shared, because the test goes on reading the recorded adverts after handing the host over.
    auto host = std::make_shared<AdvertHost>();
    JavaHost::Attach(host);
    auto* gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    Boot();
    PlayerData::I().SetMyDice(0);

    p.ClickSpin();
    ASSERT_EQ(host->plays.size(), 1u);
    EXPECT_EQ(host->plays[0].first, PreSpinState::kRefillPlacement);
    // The host answers with the callback id, a bar and the event. The id must be the one recorded
    // for this request, so that the answer finds its advert.
    gaming->SDKCallBack(host->plays[0].second + "|loadFail");
    EXPECT_EQ(Tokens(), 0);

    // A failed advert must not block the next offer: with still no token, the second click asks
    // again, and its answers use the second request's id.
    p.ClickSpin();
    ASSERT_EQ(host->plays.size(), 2u);
    gaming->SDKCallBack(host->plays[1].second + "|playFinish");
    gaming->SDKCallBack(host->plays[1].second + "|close");
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(Current(), p.slot->iddleState);
}

TEST_F(SpinStatesTest, TheRefillAdvertIsAskedOfTheRegisteredServiceAndOnlyAWatchedOneRefills) {
    FakeRefillAdvert advert;
    // Declared after the fake and so destroyed before it; the service is never registered longer
    // than the fake lives.
    foundationtest::ScopedService<RefillAdvertService> registered(&advert);
    Boot();
    PlayerData::I().SetMyDice(0);
    p.ClickSpin();
    ASSERT_EQ(advert.placements, (std::vector<std::string>{std::string(PreSpinState::kRefillPlacement)}));
    // The machine is back in idle while the promise is still open; it does not wait for the
    // advert.
    EXPECT_EQ(Current(), p.slot->iddleState);
    advert.answers[0].Resolve(false);
    EXPECT_EQ(Tokens(), 0);
    p.ClickSpin();
    // Checked with ASSERT because the next line indexes the second answer.
    ASSERT_EQ(advert.placements.size(), 2u);
    advert.answers[1].Resolve(true);
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(Current(), p.slot->iddleState);
}

TEST_F(SpinStatesTest, WithoutARefillAdvertServiceTheMachineWarnsAndStaysIdle) {
    // Takes out whatever service is registered, so that the click finds none and the warning path
    // runs.
    ServiceSlot<RefillAdvertService>::Clear();
    Boot();
    PlayerData::I().SetMyDice(0);
    engine::LogCapture log;
    p.ClickSpin();
    EXPECT_TRUE(log.Contains(PreSpinState::kNoRefillAdvert));
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(p.slot->spinCount(), 0u);
}

TEST_F(SpinStatesTest, InAutoModeAWatchedRefillRetriesFromIdle) {
    Boot();
    AutoMode();
    PlayerData::I().SetMyDice(0);
    Next(Outcome::Loss);
    p.ClickSpin();
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_TRUE(p.controls->Auto());
    PreSpin()->OnRefillVideoResult(true);
    // 99 frames are still too early and 6 more are enough, which pins the retry between 1.65 and
    // 1.75 s after the refill.
    For(1.65f);
    EXPECT_EQ(Current(), p.slot->iddleState);
    For(0.1f);
    EXPECT_EQ(Name(), AutoSpinState::kName);
    EXPECT_EQ(Tokens(), 9);
    EXPECT_EQ(p.slot->spinCount(), 1u);
}

// The player starts the spin before the delayed retry: the retry finds the machine busy and
// leaves the running round alone.
TEST_F(SpinStatesTest, DelayedRefillRetryNeverStartsASecondRound) {
    // The longer turn keeps the player's round running when the retry falls due. It starts 0.5 s
    // after the refill, and 1.5 s later the reels are still going.
    Boot(1, [](PlayMachine& m) { m.slot->mainRotateTime = 3.f; });
    AutoMode();
    PlayerData::I().SetMyDice(0);
    Next(Outcome::Loss);
    p.ClickSpin();
    PreSpin()->OnRefillVideoResult(true);
    For(0.5f);
    engine::LogCapture log;
    p.ClickSpin();
    ASSERT_EQ(Name(), AutoSpinState::kName);
    EXPECT_EQ(Tokens(), 9);
    For(1.5f);  // past the retry
    EXPECT_TRUE(log.Contains(PreSpinState::kRetrySkipped));
    EXPECT_EQ(Name(), AutoSpinState::kName);
    EXPECT_EQ(Tokens(), 9);
    EXPECT_EQ(p.slot->spinCount(), 1u);
    ASSERT_TRUE(RunUntil(p.slot->looseState));
    EXPECT_EQ(p.slot->spinCount(), 1u);

    // Called in any other state it does nothing either.
    PreSpin()->RetrySpin();
    // The direct call skips the delay, and the loss state is not the one a retry may start from,
    // so nothing moves.
    EXPECT_EQ(Current(), p.slot->looseState);
}

TEST_F(SpinStatesTest, AfterALossInAutoModeEitherButtonEndsItElseTheNextSpinFollows) {
    struct Case {
        const char* name;
        std::function<void(PlayMachine&)> input;  // null: no input
    };
    const std::vector<Case> cases{
        {"no input", nullptr},
        {"spin click", [](PlayMachine& m) { m.ClickSpin(); }},
        {"auto-spin click", [](PlayMachine& m) { m.ClickAutoSpin(); }},
        {"long-press click", [](PlayMachine& m) { m.spinButton->LongPressClickEvent.Invoke(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Boot();
        // Only the count is set here; the auto-spin click below switches the mode on.
        p.controls->SetAutoSpinsCount(100);
        Next(Outcome::Loss);
        p.ClickAutoSpin();
        ASSERT_EQ(Name(), AutoSpinState::kName) << c.name;
        ASSERT_TRUE(RunUntil(p.slot->looseState)) << c.name;
        // Between two auto rounds both buttons can end the series, while the lines stay locked
        // because the next spin may follow.
        EXPECT_TRUE(p.SpinInteractable()) << c.name;
        EXPECT_TRUE(p.AutoSpinInteractable()) << c.name;
        EXPECT_FALSE(LinesUsable()) << c.name;
        // An empty std::function tests as false and marks the case without input.
        if (!c.input) {
            EXPECT_TRUE(FramesUntil([&] { return p.slot->spinCount() == 2u; }, 5.f)) << c.name;
            EXPECT_EQ(Name(), AutoSpinState::kName) << c.name;
            EXPECT_EQ(Tokens(), 8) << c.name;
        } else {
            c.input(p);
            EXPECT_FALSE(p.controls->Auto()) << c.name;
            EXPECT_TRUE(AllUsable()) << c.name;
            For(3.f);
            EXPECT_EQ(Current(), p.slot->looseState) << c.name;
            EXPECT_EQ(p.slot->spinCount(), 1u) << c.name;
        }
        TearDown();
    }
}

TEST_F(SpinStatesTest, AfterAWinInAutoModeOnlyTheSpinButtonEndsIt) {
    enum class When { Never, DuringWinShow, DuringFreeInputShow };
    for (When when : {When::Never, When::DuringWinShow, When::DuringFreeInputShow}) {
        // The enum's number goes into the failure messages: 0 is Never, 1 the win show, 2 the
        // free-input show.
        const int name = static_cast<int>(when);
        SetUp();
        Boot();
        p.controls->SetAutoSpinsCount(100);
        Next(Outcome::Win);
        p.ClickAutoSpin();
        ASSERT_TRUE(RunUntil(p.slot->winState)) << name;
        EXPECT_TRUE(p.SpinInteractable()) << name;
        EXPECT_FALSE(p.AutoSpinInteractable()) << name;
        EXPECT_FALSE(LinesUsable()) << name;
        if (when == When::DuringWinShow) {
            p.ClickSpin();
            EXPECT_FALSE(p.controls->Auto()) << name;
            // With auto mode gone there is nothing left to end, so the button locks until the show
            // is over.
            EXPECT_FALSE(p.SpinInteractable()) << name;
            EXPECT_EQ(Current(), p.slot->winState) << name;  // the show goes on
        }
        ASSERT_TRUE(RunUntil(p.slot->freeInputWinState)) << name;
        if (when == When::DuringFreeInputShow) {
            EXPECT_TRUE(p.SpinInteractable()) << name;
            EXPECT_FALSE(p.AutoSpinInteractable()) << name;
            p.ClickSpin();
            EXPECT_FALSE(p.controls->Auto()) << name;
        }
        if (when == When::Never) {
            // Stops on the frame the second spin starts, before that round can end and change the
            // state's name.
            EXPECT_TRUE(FramesUntil([&] { return p.slot->spinCount() == 2u; })) << name;
            EXPECT_EQ(Name(), AutoSpinState::kName) << name;
        } else {
            EXPECT_TRUE(AllUsable()) << name;
            For(3.f);
            EXPECT_EQ(Current(), p.slot->freeInputWinState) << name;
            EXPECT_EQ(p.slot->spinCount(), 1u) << name;
        }
        TearDown();
    }
}

TEST_F(SpinStatesTest, FreeSpinsWonWaitForOneClickEachUnlessPlayedAutomatically) {
    // Filled in by the lambda below while Boot runs, so it may be used only after Boot has
    // returned.
    engine::Text* freeLabel = nullptr;
    Boot(1, [&freeLabel](PlayMachine& m) {
        m.controls->autoPlayFreeSpins = false;
        freeLabel = engine::GameObject::Create("Free", m.spinButton->transform())->AddComponent<engine::Text>();
        m.spinButton->freeText = freeLabel;
    });
    Next(Outcome::FreeSpins);
    p.ClickSpin();
    ASSERT_TRUE(RunUntil(p.slot->freeInputWinState));
    EXPECT_TRUE(freeLabel->gameObject()->activeSelf());  // the free look
    EXPECT_EQ(p.controls->FreeSpins(), 3);
    EXPECT_EQ(SpinText(), "3");
    EXPECT_TRUE(p.SpinInteractable());
    EXPECT_FALSE(p.AutoSpinInteractable());
    EXPECT_FALSE(LinesUsable());
    For(3.f);
    EXPECT_EQ(Current(), p.slot->freeInputWinState);
    p.ClickSpin();
    EXPECT_EQ(Name(), FreeSpinState::kName);
    EXPECT_EQ(SpinText(), "2");
    // Still 9: the spin that won the free spins took one token and the free spin took none.
    EXPECT_EQ(Tokens(), 9);
    ASSERT_TRUE(RunUntil(p.slot->looseState));
    // Two free spins are left after the losing one, so the loss state keeps the count on the
    // button and again waits for a click.
    EXPECT_EQ(SpinText(), "2");
    EXPECT_TRUE(p.SpinInteractable());
    EXPECT_FALSE(p.AutoSpinInteractable());
    For(3.f);
    EXPECT_EQ(Current(), p.slot->looseState);

    // Played automatically: everything stays locked and the three free spins run by themselves.
    SetUp();
    Boot();
    Next(Outcome::FreeSpins);
    p.ClickSpin();
    ASSERT_TRUE(RunUntil(p.slot->freeInputWinState));
    EXPECT_TRUE(NoneUsable());
    // Catches the loss state between the first and the second free spin, where the count is 2; the
    // next wait runs on until the third has lost and the count is 0.
    ASSERT_TRUE(FramesUntil([&] { return Current() == p.slot->looseState && p.controls->FreeSpins() == 2; }));
    EXPECT_TRUE(NoneUsable());
    ASSERT_TRUE(FramesUntil([&] { return Current() == p.slot->looseState && p.controls->FreeSpins() == 0; }));
    EXPECT_TRUE(AllUsable());
    For(3.f);
    EXPECT_EQ(Current(), p.slot->looseState);
    // One paid spin and three free ones, all counted, for a single token.
    EXPECT_EQ(p.slot->spinCount(), 4u);
    EXPECT_EQ(Tokens(), 9);
}

// Real presses on the spin button: a hold that reaches the long press, with and without holding
// starting auto mode, in the idle and in the loss state.
TEST_F(SpinStatesTest, LongPressesReachTheStates) {
    // Presses and keeps the finger down for the given time. The release is separate, so a test can
    // look at the machine in between.
    auto hold = [this](float seconds) {
        engine::PointerEventData data;
        p.spinButton->OnPointerDown(data);
        For(seconds);
    };
    auto release = [this] {
        engine::PointerEventData data;
        p.spinButton->OnPointerUp(data);
    };

    // Holding starts auto mode: the long press clicks by itself.
    Boot();
    p.controls->SetAutoSpinsCount(100);
    Next(Outcome::Loss);
    hold(2.3f);
    EXPECT_TRUE(p.controls->Auto());
    EXPECT_EQ(Name(), AutoSpinState::kName);
    release();
    // The long press has already clicked. If the release clicked as well, it would end the auto
    // mode just started.
    EXPECT_EQ(Name(), AutoSpinState::kName);
    TearDown();

    // Without it the hold itself changes nothing; the release is a long-press click.
    SetUp();
    Boot(1, [](PlayMachine& m) { m.controls->holdToAutoSpin = false; });
    Next(Outcome::Loss);
    hold(2.3f);
    EXPECT_EQ(Current(), p.slot->iddleState);
    release();
    EXPECT_FALSE(p.controls->Auto());
    // From idle a long-press click spins like a short one when holding does not start auto mode.
    EXPECT_EQ(Name(), NormalSpinState::kName);
    ASSERT_TRUE(RunUntil(p.slot->looseState));
    // After a round, with neither auto mode nor holding to start it, a long press does nothing.
    hold(2.3f);
    release();
    EXPECT_EQ(Current(), p.slot->looseState);
    EXPECT_FALSE(p.controls->Auto());
    // With holding on it starts auto mode and the next spin.
    p.controls->holdToAutoSpin = true;
    hold(2.3f);
    EXPECT_TRUE(p.controls->Auto());
    // The finger is still down here, so the next round came from the long press itself and not
    // from a release.
    EXPECT_EQ(Name(), AutoSpinState::kName);
    release();
}

// The controls may go before the machine: the states then ignore input with a warning.
TEST_F(SpinStatesTest, ControlsDestroyedLeaveTheMachineHarmless) {
    Boot();
    Next(Outcome::Loss);
    p.ClickSpin();
    engine::Destroy(p.controls);
    engine::LogCapture log;
    // The round has to end without the controls: the reels stop and the loss state is reached,
    // with a warning in the log.
    ASSERT_TRUE(RunUntil(p.slot->looseState));
    EXPECT_TRUE(log.Contains(SlotState::kNoControls));
    For(2.f);
    EXPECT_EQ(Current(), p.slot->looseState);

    SetUp();
    Boot();
    engine::Destroy(p.controls);
    Frames(1);
    // Drops what was logged before, so the warning found below must come from the two clicks.
    log.Clear();
    p.spinButton->ClickEvent.Invoke();
    p.autoSpinButton->ClickEvent.Invoke();
    EXPECT_TRUE(log.Contains(SlotState::kNoControls));
    EXPECT_EQ(Current(), p.slot->iddleState);
    EXPECT_EQ(Tokens(), 10);
}

}  // namespace
