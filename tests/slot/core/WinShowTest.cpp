// The win effects and the win show of the win controller over the evaluation machine: passes over
// the winning lines, jackpots and scatters, the repeating cycle and its cancelling.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/LineRendererBase.h"
#include "slot/core/WinSymbolBehavior.h"

namespace {

// Counts its plays and stops.
class ProbeWin : public WinSymbolBehavior {
    ENGINE_COMPONENT(ProbeWin, WinSymbolBehavior)
public:
    static inline int plays = 0;
    static inline int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};
ENGINE_REGISTER_COMPONENT(ProbeWin)

// Keeps the drawing state it is asked for.
class RecordingRenderer : public LineRendererBase {
    ENGINE_COMPONENT(RecordingRenderer, LineRendererBase)
public:
    bool shown = false;
    bool flashing = false;
    void SetLineVisible(bool burn, float /*burnDelay*/, std::function<void()> /*completeCallBack*/) override {
        shown = burn;
    }
    void ShowLine(bool show) override { shown = show; }
    void SetFlashing(bool value) override { flashing = value; }
};
ENGINE_REGISTER_COMPONENT(RecordingRenderer)

class WinShowTest : public evaltest::EvaluationTest {
protected:
    void Make() {
        MakeMachine(false, [this] {
            engine::GameObject* renderer = engine::GameObject::Create("Renderer");
            renderer->SetActive(false);
            lines->slotLineRendererTemplate = renderer->AddComponent<RecordingRenderer>();
            engine::GameObject* probe = engine::GameObject::Create("WinProbe");
            probe->SetActive(false);
            auto* behavior = probe->AddComponent<ProbeWin>();
            behavior->winTag = "win";
            slot->winSymbolBehaviors = {behavior};
        });
        winShow = engine::GameObject::Create(std::string(WinController::kWinShowName), m.root->transform());
        win->lineWinShowTime = 1.f;
        ProbeWin::plays = ProbeWin::stops = 0;
    }

    // Every line wins with its own symbol (the middle row of reel n - 1); count lines from line 1.
    void WinLines(int count) {
        for (int n = 1; n <= 5; ++n) {
            if (n > count) {
                Line(n)->win.reset();
                continue;
            }
            auto symbols = std::make_shared<LineWin::SymbolList>(LineWin::SymbolList{At(n - 1, 1)});
            Line(n)->win = LineWin(symbols, 0, 10 * n, 1, 1, std::nullopt);
        }
    }
    // A fresh world for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
        shownLines.clear();
        scattersShown = linesShown = firstPasses = 0;
    }
    void WinWith(int n, std::shared_ptr<LineWin::SymbolList> symbols) {
        Line(n)->win = LineWin(std::move(symbols), 0, 10, 1, 1, std::nullopt);
    }
    int NumberOf(const LineWin* shown) const {
        for (int n = 1; n <= 5; ++n) {
            if (Line(n)->win && &*Line(n)->win == shown) return n;
        }
        return 0;
    }
    RecordingRenderer* R(int n) const { return static_cast<RecordingRenderer*>(Line(n)->lineRenderer()); }
    static bool Animates(const SlotSymbol* symbol) { return symbol && symbol->winBehavior(); }

    // Starts the show, recording the lines it reports and the end of the first pass.
    void Show(bool oneLine, bool sequenced) {
        win->ShowWin(
            oneLine, sequenced, [this](const LineWin* shown) { shownLines.push_back(NumberOf(shown)); },
            [this] { ++scattersShown; }, [this] { ++linesShown; }, [this] { ++firstPasses; });
    }

    engine::GameObject* winShow = nullptr;
    std::vector<int> shownLines;
    int scattersShown = 0;
    int linesShown = 0;
    int firstPasses = 0;
};

TEST_F(WinShowTest, APassShowsTheWinningLinesInOrderUpToItsLimit) {
    struct Case {
        const char* name;
        bool oneLine, freeSpin, autoPlay;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"no limit", false, false, false, {1, 2, 3, 4, 5}},
        {"free spins", false, true, false, {1, 2, 3}},
        {"auto play", false, false, true, {1, 2, 3}},
        {"one line, even in free spins", true, true, false, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Spin({3, 3, 3, 3, 3});  // no scatter in view
        WinLines(5);
        slot->SetIsFreeSpin(c.freeSpin);
        if (c.autoPlay) controls->SetAutoSpinsMode();
        Show(c.oneLine, false);
        for (int i = 0; i < 60 * 10 && firstPasses == 0; ++i) Frames(1);
        EXPECT_EQ(firstPasses, 1);
        EXPECT_EQ(shownLines, c.shown);
        EXPECT_EQ(linesShown, 1);
        EXPECT_EQ(scattersShown, 0);
        Restart();
    }
}

TEST_F(WinShowTest, AShowTimeBelowOneSecondIsRaisedToOne) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(1);
    win->lineWinShowTime = 0.2f;
    Show(false, false);
    EXPECT_EQ(win->lineWinShowTime, 1.f);
    EXPECT_TRUE(winShow->activeSelf());
    EXPECT_TRUE(Animates(At(0, 1)));
    Frames(55);
    EXPECT_TRUE(shownLines.empty());
    EXPECT_TRUE(Animates(At(0, 1)));
    Frames(10);
    EXPECT_EQ(shownLines, std::vector<int>{1});
}

TEST_F(WinShowTest, FlashingModesDrawTheWinningLinesAtTheirTime) {
    // Stops 3: lines 1 to 3 win, 4 and 5 do not.
    struct Case {
        const char* name;
        WinLineFlashing mode;
    };
    const Case cases[] = {
        {"all", WinLineFlashing::All}, {"sequenced", WinLineFlashing::Sequenced}, {"none", WinLineFlashing::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        Spin({3, 3, 3, 3, 3});
        const bool all = c.mode == WinLineFlashing::All;
        win->SetWinEffects(all, false);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(R(n)->shown, all && n <= 3) << n;
            EXPECT_EQ(R(n)->flashing, all && n <= 3) << n;
        }
        Show(false, c.mode == WinLineFlashing::Sequenced);
        for (int step = 1; step <= 3; ++step) {
            Frames(30);  // halfway through line step's time
            for (int n = 1; n <= 5; ++n) {
                const bool drawn = all ? n <= 3 : c.mode == WinLineFlashing::Sequenced && n == step;
                EXPECT_EQ(R(n)->shown, drawn) << "step " << step << " line " << n;
                EXPECT_EQ(R(n)->flashing, drawn) << "step " << step << " line " << n;
            }
            Frames(30);
        }
        Restart();
    }
}

TEST_F(WinShowTest, AWinWithoutSymbolsTakesNoTime) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(3);
    WinWith(1, std::make_shared<LineWin::SymbolList>());  // every position free
    WinWith(2, nullptr);
    Show(false, false);
    // Lines 1 and 2 are reported at once (line 2 without a win to report), line 3 after its time.
    EXPECT_EQ(shownLines, (std::vector<int>{1, 0}));
    Frames(65);
    EXPECT_EQ(shownLines, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(firstPasses, 1);
}

TEST_F(WinShowTest, ThreeScattersAnimateTogetherInOneStep) {
    Make();
    Spin({5, 5, 5, 3, 3});  // three scatters (lines 2 and 3 win too)
    ASSERT_EQ(win->scatterSymbols()->size(), 3u);
    for (int n = 1; n <= 5; ++n) Line(n)->win.reset();
    Show(false, false);
    for (const auto& symbol : *win->scatterSymbols()) EXPECT_TRUE(Animates(symbol.Get()));
    Frames(55);
    EXPECT_EQ(scattersShown, 0);
    for (const auto& symbol : *win->scatterSymbols()) EXPECT_TRUE(Animates(symbol.Get()));
    Frames(10);
    EXPECT_EQ(scattersShown, 1);
    EXPECT_EQ(firstPasses, 1);
    // The next pass starts them over (restart step first) and keeps them animating.
    for (const auto& symbol : *win->scatterSymbols()) EXPECT_TRUE(Animates(symbol.Get()));
    EXPECT_EQ(ProbeWin::plays, 6);
}

TEST_F(WinShowTest, JackPotSymbolsTakeTheirStepAndAnimateOn) {
    Make();
    Spin({7, 8, 9, 3, 3});  // three jackpot symbols, no line win
    jackPot->SearchWin();
    ASSERT_TRUE(jackPot->HaveWin());
    Show(false, false);
    for (const auto& symbol : *jackPot->WinSymbols()) EXPECT_TRUE(Animates(symbol.Get()));
    EXPECT_EQ(linesShown, 0);  // after the jackpot's step
    Frames(65);
    EXPECT_EQ(linesShown, 1);
    for (const auto& symbol : *jackPot->WinSymbols()) EXPECT_TRUE(Animates(symbol.Get()));
    win->CancelWinShow();
    for (const auto& symbol : *jackPot->WinSymbols()) EXPECT_FALSE(Animates(symbol.Get()));
}

TEST_F(WinShowTest, TheShowRepeatsUntilCancelled) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(1);
    Show(false, false);
    Frames(60 * 3 + 30);  // passes start at about 0, 1, 2 and 3 seconds
    EXPECT_EQ(ProbeWin::plays, 4);
    EXPECT_EQ(firstPasses, 1);
    EXPECT_EQ(shownLines, std::vector<int>{1});  // later passes have no callbacks
    win->CancelWinShow();
    EXPECT_FALSE(Animates(At(0, 1)));
    Frames(60 * 5);
    EXPECT_EQ(ProbeWin::plays, 4);

    // Destroying the controller cancels a running show too.
    Show(false, false);
    Frames(1);
    ASSERT_TRUE(Animates(At(0, 1)));
    engine::Destroy(win);
    Frames(1);
    EXPECT_FALSE(Animates(At(0, 1)));
    const int plays = ProbeWin::plays;
    Frames(60 * 3);
    EXPECT_EQ(ProbeWin::plays, plays);
}

TEST_F(WinShowTest, ACancelledLineStepTidiesUpAndGoesNoFurther) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(2);
    win->SetWinEffects(false, false);
    Show(false, true);
    Frames(30);
    win->CancelWinShow();
    EXPECT_FALSE(Animates(At(0, 1)));
    EXPECT_TRUE(R(1)->shown);  // effects stay as they are
    Frames(35);
    // The step's time is over: its drawing goes off and it reports, but line 2 never starts.
    EXPECT_FALSE(R(1)->shown);
    EXPECT_FALSE(R(1)->flashing);
    EXPECT_EQ(shownLines, std::vector<int>{1});
    Frames(60 * 3);
    EXPECT_EQ(shownLines, std::vector<int>{1});
    EXPECT_FALSE(R(2)->shown);
    EXPECT_EQ(firstPasses, 0);
    EXPECT_EQ(ProbeWin::plays, 1);
}

TEST_F(WinShowTest, AStaleLineStepLeavesANewShowOfItsLineAlone) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(1);
    win->SetWinEffects(false, false);
    Show(false, true);
    Frames(30);
    win->CancelWinShow();
    Show(false, true);  // the next spin's show, while the old step's time still runs
    Frames(35);         // the old step's time is over
    EXPECT_TRUE(Animates(At(0, 1)));
    EXPECT_TRUE(R(1)->shown);
    EXPECT_TRUE(R(1)->flashing);
    EXPECT_EQ(shownLines, std::vector<int>{1});  // the old step still reports
    Frames(30);
    EXPECT_EQ(shownLines, (std::vector<int>{1, 1}));
    EXPECT_EQ(firstPasses, 1);
}

TEST_F(WinShowTest, APassWithoutTimedWorkWaitsAFrameBeforeTheNext) {
    Make();
    Spin({3, 3, 3, 3, 3});
    WinLines(2);
    WinWith(1, std::make_shared<LineWin::SymbolList>());
    WinWith(2, std::make_shared<LineWin::SymbolList>());
    Show(false, false);  // no jackpot symbols, no scatter: nothing in a pass takes time
    // Every pass shows line 1 once; the first pass and the first cycled one run at once.
    auto passes = [this] { return Line(1)->NextWinShowNumber() - 1; };
    EXPECT_EQ(firstPasses, 1);
    EXPECT_LE(passes(), 2);
    const int before = passes();
    Frames(10);
    EXPECT_GE(passes(), before + 9);
    EXPECT_LE(passes(), before + 10);
    win->CancelWinShow();
    const int cancelled = passes();
    Frames(10);
    EXPECT_EQ(passes(), cancelled);
}

TEST_F(WinShowTest, WinEffectsSwitchParticlesAndTheWinShowChild) {
    Make();
    engine::GameObject* stars = engine::GameObject::Create("Stars");
    stars->SetActive(false);
    slot->particlesStars = stars;
    Spin({5, 5, 5, 3, 3});  // lines 2 and 3 and three scatters
    Show(false, false);
    win->CancelWinShow();
    ASSERT_TRUE(winShow->activeSelf());

    win->SetWinEffects(true, true);
    EXPECT_TRUE(winShow->activeSelf());
    for (const auto& symbol : *Line(2)->win->Symbols()) EXPECT_TRUE(symbol->particles());
    for (const auto& symbol : *win->scatterSymbols()) EXPECT_TRUE(symbol->particles());
    EXPECT_FALSE(Line(1)->win);

    win->SetWinEffects(false, false);
    EXPECT_FALSE(winShow->activeSelf());
    for (const auto& symbol : *Line(2)->win->Symbols()) EXPECT_FALSE(symbol->particles());
    for (const auto& symbol : *win->scatterSymbols()) EXPECT_FALSE(symbol->particles());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(R(n)->shown);

    // Jackpot symbols get their particles the same way.
    Spin({7, 8, 9, 3, 3});
    jackPot->SearchWin();
    win->SetWinEffects(false, true);
    for (const auto& symbol : *jackPot->WinSymbols()) EXPECT_TRUE(symbol->particles());
}

TEST_F(WinShowTest, AMissingWinShowChildIsReportedOnceAndSkipped) {
    Make();
    engine::Destroy(winShow);
    Frames(1);
    Spin({3, 3, 3, 3, 3});
    engine::LogCapture log;
    win->SetWinEffects(false, false);
    Show(false, false);
    Frames(60 * 3);
    int reported = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.message.find(WinController::kNoWinShowLog) != std::string::npos) ++reported;
    }
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(shownLines.empty());
}

}  // namespace
