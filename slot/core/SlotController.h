#pragma once
// The slot machine at the centre of a game scene: its icons, pay table and reels, and the working
// pay table (every row followed by its wild variants) that the win evaluation reads.
//
// It builds its reels from one of three variants chosen by the balance, draws stops every frame,
// runs its state machine, and runs the spin round and its win, loss and free-input shows as
// routines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/core/PayLine.h"
#include "slot/core/SlotIcon.h"
#include "slot/core/StateMachine.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class JackPot;
class MegaWinCfg;
class PopUpsController;
class RayCaster;
class ReelStopGenerator;
class SlotControls;
class SlotGroupBehavior;
class WildFeature;
class WinController;
class WinSymbolBehavior;

enum class WinLineFlashing : int { All = 0, Sequenced = 1, None = 2 };

class SlotController : public engine::Behaviour {
    ENGINE_COMPONENT(SlotController, engine::Behaviour)
public:
    std::string machineID;
    engine::Ref<SlotControls> controls;
    engine::Ref<WinController> winController;
    std::vector<SlotIcon> slotIcons;
    std::vector<engine::Ref<WinSymbolBehavior>> winSymbolBehaviors;
    std::vector<PayLine> payTable;
    int scatter_id = 0;
    int wild_id = 0;
    engine::Ref<WildFeature> wildFeature;
    bool useWild = false;
    bool useScatter = false;
    std::vector<ScatterPay> scatterPayTable;
    engine::Ref<engine::GameObject> particlesStars;  // particles template of the symbols' win effects
    std::vector<engine::Ref<SlotGroupBehavior>> slotGroupsBeh;
    engine::Ref<engine::Transform> topJumpTarget;     // where the jump win animation leaps to
    engine::Ref<engine::Transform> bottomJumpTarget;  // and where it falls to
    int tilesCount = 30;
    bool useWildInFirstPosition = false;

    // Machine set-up and spin round settings.
    std::shared_ptr<engine::AudioClip> spinSound, looseSound, winCoinsSound, winFreeSpinSound;
    engine::Ref<engine::GameObject> tileTemplate;
    engine::Ref<PopUpsController> BigWinTemplate;       // not shown by any operation
    engine::Ref<PopUpsController> FreeGamesPUTemplate;  // window shown when free games start
    EaseAnim inRotType = EaseAnim::EaseLinear;
    float inRotTime = 0.3f;  // s, 0..1
    float inRotAngle = 7.f;  // degrees, 0..10
    EaseAnim outRotType = EaseAnim::EaseLinear;
    float outRotTime = 0.3f;  // s, 0..1
    float outRotAngle = 7.f;  // degrees, 0..10
    EaseAnim mainRotateType = EaseAnim::EaseLinear;
    float mainRotateTime = 4.f;        // s
    int mainRotateTimeRandomize = 10;  // per cent, 0..20
    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    bool winSymbolParticles = true;
    bool debugPredictSymbols = false;
    bool useLineBetProgressMultiplier = true;
    float loseSpinLevelProgress = 0.5f;
    float winSpinLevelProgress = 2.f;
    bool printStatistics = true;
    std::string payTableJsonString;
    double testLineBet = 0.004;
    ENGINE_FIELDS(machineID, controls, winController, slotIcons, winSymbolBehaviors, payTable, scatter_id, wild_id,
                  wildFeature, useWild, useScatter, scatterPayTable, particlesStars, slotGroupsBeh, topJumpTarget,
                  bottomJumpTarget, tilesCount, useWildInFirstPosition, spinSound, looseSound, winCoinsSound,
                  winFreeSpinSound, tileTemplate, BigWinTemplate, FreeGamesPUTemplate, inRotType, inRotTime, inRotAngle,
                  outRotType, outRotTime, outRotAngle, mainRotateType, mainRotateTime, mainRotateTimeRandomize,
                  winLineFlashing, winSymbolParticles, debugPredictSymbols, useLineBetProgressMultiplier,
                  loseSpinLevelProgress, winSpinLevelProgress, printStatistics, payTableJsonString, testLineBet)

    // Child names of the three machine variants (base, 1,200,000 and 1,600,000 coins) and of the
    // forced-outcome child inside each.
    static constexpr std::string_view kVariantNames[3] = {"SlotGroups", "SlotGroups_1200000", "SlotGroups_1600000"};
    static constexpr std::string_view kMegaWinCfgName = "MegaWinCfg";
    static constexpr int kVariantGold1 = 1200000;
    static constexpr int kVariantGold2 = 1600000;
    static constexpr int kMegaWinMin = 10;
    static constexpr int kMegaWinMaxExclusive = 13;
    static constexpr float kSpinPollWait = 0.2f;
    static constexpr std::string_view kAnySymbolLabel = "any";
    static constexpr std::string_view kNoVariant = "SlotController: no machine variant named ";
    static constexpr std::string_view kNoMegaWinCfg = "SlotController: no forced-outcome config in ";
    static constexpr std::string_view kTooFewReels = "SlotController: too few reel children in ";
    static constexpr std::string_view kEndlessLog = "SlotController: endless spin";
    static constexpr std::string_view kSetPayTableLog = "SlotController: pay table from JSON";
    static constexpr std::string_view kPayTableIsLog = "pay table:";
    static constexpr std::string_view kNoPayTableJson = "SlotController: no pay table JSON";
    static constexpr std::string_view kBadPayTableJson = "SlotController: unreadable pay table JSON: ";
    // Description of the free-games window when no template is set, and its caption and sound.
    static constexpr std::string_view kFreeGamesDescription = "FreeGames";
    static constexpr std::string_view kFreeGamesCaption = "FREE GAMES";
    static constexpr std::string_view kFreeGamesSound = "free_games";
    static constexpr float kFreeGamesShowTime = 1000000.f;

    // Spin round callbacks (the spin states subscribe to EndWinCalcEvent).
    engine::Event<> BeginWinCalcEvent;
    engine::Event<bool> EndWinCalcEvent;  // true when the spin has any win
    engine::Event<> AnyWinEvent;
    engine::Event<double> WinCoinsEvent;
    engine::Event<int> FreeSpinWinEvent;
    engine::Event<> StartFreeGamesEvent;
    engine::Event<> EndFreeGamesEvent;
    engine::Event<> AnyWinShowEvent;

    // The live controller: the last one started.
    static SlotController* CurrentSlot() { return currentSlot_.Get(); }
    bool IsFreeSpin() const { return isFreeSpin_; }
    void SetIsFreeSpin(bool value) { isFreeSpin_ = value; }

    // Stops every routine on the controller, then starts a spin round to drawn, forced or held stops.
    void RunSlot();
    // The same with reels that turn until StopEndless; no forced outcome, nothing counted.
    void RunSlotEndLess();
    // While the reels spin, gives every reel its prepared stop.
    void StopEndless();
    void WinShow(std::function<void()> completion);
    void LooseShow(std::function<void(bool)> completion);
    void FreeInputWinShow(std::function<void(bool)> completion);
    // Moves to a richer variant once the balance reaches its threshold (only upwards).
    void SwitchSymbOrder();
    // Icon sprite names (index when missing); addAny puts the any-symbol label first.
    std::vector<std::string> GetIconNames(bool addAny) const;
    std::string PaytableToJsonString() const;
    void SetPayTableFromJson();
    // Pads or cuts every pay row's symbols to one per reel, new places any symbol.
    void RebuildLines();
    // Forced outcomes (only on the base configuration): count the spin and look for a fixed win,
    // or count down to the next mega win.
    bool CheckFixedWin();
    bool CheckMegaWin();

    ReelStopGenerator* stopGenerator() const { return stopGenerator_.get(); }
    MegaWinCfg* megaWinCfg() const { return megaWinCfg_.Get(); }
    StateMachine<SlotController>* stateMachine() const { return stateMachine_.get(); }
    const std::vector<int>& spinTargets() const { return spinTargets_; }
    unsigned spinCount() const { return spinCount_; }
    float spinBetLevel() const { return spinBetLevel_; }
    std::int64_t spinTotalBet() const { return spinTotalBet_; }
    int freeGamesSpins() const { return freeGamesSpins_; }
    bool playFreeSpinsAuto() const { return playFreeSpinsAuto_; }
    std::int64_t jackPotWinCoins() const { return jackPotWinCoins_; }
    const std::vector<engine::Ref<JackPot>>& winJackPots() const { return winJackPots_; }

    // The states, made at start-up.
    State<SlotController>* iddleState = nullptr;
    State<SlotController>* winState = nullptr;
    State<SlotController>* freeInputWinState = nullptr;
    State<SlotController>* looseState = nullptr;
    State<SlotController>* miniGameState = nullptr;
    State<SlotController>* spinState = nullptr;
    State<SlotController>* preSpinState = nullptr;

    SlotController();
    ~SlotController() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // Editor-time clamps of the timing values.
    void OnValidate();

    // Raised when a spin round starts: ray casters forget their symbols, wild reels are restored.
    engine::Event<> StartSpinEvent;
    // The end of a spin runs in fixed phases, whatever the order in which handlers subscribed (a
    // payout must never depend on it): the ray casters find their symbols, then the wild feature
    // turns wild reels, then the handlers of EndSpinEvent (jackpot growth and the rest). The win
    // search follows RaiseEndSpinEvent.
    engine::Event<> SymbolsEndSpinEvent;
    engine::Event<> WildsEndSpinEvent;
    engine::Event<> EndSpinEvent;

    // Built by CreateFullPayTable.
    std::vector<PayLine> fullPayTable;

    const std::string& MachineID() const { return machineID; }
    // True from the start of a spin round until its show ends.
    bool ReelsSpin() const { return reelsSpin_; }
    int ReelsCount() const { return static_cast<int>(slotGroupsBeh.size()); }

    // The first win animation template whose tag contains tag; null when none.
    WinSymbolBehavior* FindWinSymbolBehavior(std::string_view tag) const;
    // fullPayTable = every pay row clamped to the reel count, each followed by its wild variants
    // when wilds are on.
    void CreateFullPayTable();
    // Runs the three end-of-spin phases in order.
    void RaiseEndSpinEvent();
    // The ray casters under the machine find their symbols together at the end of every spin,
    // before SymbolsEndSpinEvent; a caster joins at its first frame and leaves when destroyed.
    void AddRayCaster(RayCaster* caster);

    // ---- Developer tools
    // Payout measurement without spinning: the calculated evaluation over predicted ids, for every
    // combination of one three-row window (Triple) per reel or for random ones. Combinations are
    // streamed from an odometer, never held: long strips on five reels make millions of them.
    using TripleCombo = std::vector<const class Triple*>;  // reel i's window, in reel order
    struct PayoutFigures {
        std::uint64_t combinations = 0;
        std::uint64_t winningCombinations = 0;
        int lines = 0;                 // pay lines evaluated
        double payout = 0;             // per cent: line wins per line plus scatter pays, averaged
        double lineWinSum = 0;         // sum of line pay x pay multipliers
        double scatterPaySum = 0;      // sum of scatter pay
        double winSum = 0;             // sum of (line pay + scatter pay) x pay multipliers, in line bets
        double freeSpinsSum = 0;       // sum of line and scatter free spins
        double MeanWin() const;        // winSum per combination
        double MeanFreeSpins() const;  // freeSpinsSum per combination
        // Coins won per coin bet. A paid spin costs kBetTable[0] line bets (its TotalBet at BetLevel
        // 1) and a win of W line bets pays W x BetLevel. With free spins, each free spin wins and
        // retriggers like a paid spin, so a paid spin brings MeanWin / (1 - MeanFreeSpins) in all
        // (infinite when free spins never end).
        double ReturnToPlayer(bool withFreeSpins) const;
    };
    struct TestWinFigures {
        int spins = 0;
        int paidSpins = 0;  // spins started without a free spin in the bank
        int winningSpins = 0;
        double winSum = 0;      // testLineBet x line pay + testLineBet x lines x scatter pay
        double betSum = 0;      // testLineBet x lines per paid spin
        float payout = 0;       // winSum / betSum x 100
        double gameWinSum = 0;  // (line pay + scatter pay) x pay multipliers, in line bets
        // gameWinSum per paid spin over kBetTable[0]: the game's coins won per coin bet.
        double ReturnToPlayer() const;
    };
    static constexpr int kTestWinSpins = 10000;
    static constexpr std::string_view kMeasureSeparator = " : ";
    static constexpr const char* kMeasureTimeFormat = "%02d:%02d:%02d.%02d";
    static constexpr std::string_view kCombosMeasure = "SlotController: triple combinations";
    static constexpr std::string_view kCombosLog = "SlotController: combinations";
    static constexpr std::string_view kNoCombos = "SlotController: a reel without a strip; no combinations";
    static constexpr std::string_view kCalcWinMeasure = "SlotController: exact payout";
    static constexpr std::string_view kLinesLog = "SlotController: pay lines";
    static constexpr std::string_view kPayoutLog = "SlotController: combinations, winning, payout %";
    static constexpr std::string_view kTestWinMeasure = "SlotController: random payout";
    static constexpr std::string_view kBetPerSpinLog = "SlotController: bet per spin";
    static constexpr std::string_view kTestWinLog = "SlotController: spins, win, bet, winning, payout %";
    static constexpr std::string_view kNoWinController = "SlotController: no win controller; payout not measured";
    static constexpr std::string_view kProbabilityCorner = "reel \\ icon";
    static constexpr std::string_view kReelLabel = "reel ";
    static constexpr std::string_view kPayTableCorner = "row";
    static constexpr std::string_view kRowLabel = "row ";
    static constexpr std::string_view kPayHeader = "pay";
    static constexpr std::string_view kPayOutHeader = "payout %";
    static constexpr const char* kPayOutFormat = "%.4f";
    static constexpr std::string_view kPayOutSumLog = "SlotController: pay table payout %";
    static constexpr std::string_view kPayOutFreeSpinsLog = "SlotController: pay table payout % with free spins";
    static constexpr std::string_view kTestRunLog = "SlotController: test run, coins, total bet";
    static constexpr std::string_view kNoTestRun = "SlotController: no controls or auto-spin button; test run skipped";
    static constexpr float kTestTimeScale = 100.f;

    // Runs action under a stopwatch and logs message with the time (hh:mm:ss.cc); returns seconds.
    double Measure(std::string_view message, const std::function<void()>& action) const;
    // Builds every reel's triples from its strip and visits every combination of one triple per
    // reel (the first all zeros, the last reel fastest). Returns the count; 0 when a reel has none.
    std::uint64_t CreatTripleCombos(const std::function<void(const TripleCombo&)>& visitor);
    // Predicted ids into the ray casters: reel i's first caster (top row) gets the third id of its
    // triple, the second the second, the third the first.
    void SetTriples(const TripleCombo& combination);
    // SetTriples, then the calculated evaluation's results. lines is not used.
    void CalcWin(const TripleCombo& combination, int lines, std::int64_t& freeSpins, std::int64_t& pay,
                 std::int64_t& payMult, std::int64_t& scatterFreeSpins, std::int64_t& scatterPay,
                 std::int64_t& scatterPayMult);
    // Exact payout over every combination.
    PayoutFigures CalcWin();
    // Random spins, each reel's triple drawn uniformly with the engine's random source, or with an
    // own generator from seed (repeatable, and the engine's draws stay untouched).
    TestWinFigures TestWin(int spins = kTestWinSpins);
    TestWinFigures TestWin(int spins, std::uint32_t seed);
    // Rows: the icon names, then per reel its symbol probabilities.
    std::vector<std::vector<std::string>> CreatePropabilityTable() const;
    // Rebuilds fullPayTable; rows: the header, then per row its icon names, pay and payout share.
    std::vector<std::vector<std::string>> CreatePayTable(float& sum, float& sumWithFreeSpins);
    // Auto-spins count spins at 100 times speed.
    void Test(int count);

private:
    friend class SpinRound;
    void BuildReels(engine::GameObject* variant);
    engine::GameObject* Variant(int index) const;
    void StartReels(std::function<void()> completion);
    void StartReelsEndLess(std::function<void()> completion);
    void StartGroup(const std::vector<int>& targets, const std::vector<bool>& held, std::function<void()> completion);
    std::vector<bool> HeldReels(std::size_t targetCount) const;
    engine::Routine SpinRoundRoutine(bool endless);
    engine::Routine WinShowRoutine(std::function<void()> completion);
    engine::Routine LoseShowRoutine(std::function<void(bool)> completion);
    engine::Routine FreeInputWinShowRoutine(std::function<void(bool)> completion);

    static inline engine::Ref<SlotController> currentSlot_;
    bool reelsSpin_ = false;
    bool isFreeSpin_ = false;
    std::unique_ptr<ReelStopGenerator> stopGenerator_;
    engine::Ref<MegaWinCfg> megaWinCfg_;
    std::unique_ptr<StateMachine<SlotController>> stateMachine_;
    std::vector<std::unique_ptr<State<SlotController>>> states_;
    std::vector<int> spinTargets_;
    unsigned spinCount_ = 0;
    bool freeGamesMessageShown_ = false;
    float spinBetLevel_ = 0.f;
    std::int64_t spinTotalBet_ = 0;
    int freeGamesSpins_ = 0;
    bool playFreeSpinsAuto_ = false;
    bool showFreeGamesMessage_ = false;
    std::vector<engine::Ref<JackPot>> winJackPots_;
    std::int64_t jackPotWinCoins_ = 0;
    // Set when the free-input show's line replay is over, or when a strip switch cleared it.
    std::shared_ptr<bool> freeInputShowDone_;
    std::vector<engine::EventSubscription> subscriptions_;
    std::vector<engine::Ref<RayCaster>> rayCasters_;
    std::vector<RayCaster*> liveRayCasters_;  // reused at every spin end
};
