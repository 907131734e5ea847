/*
 * Follows a jackpot from its stored amount through growth and win search to the celebration.
 * MakeStored builds one with its own saving controls, for checking Load, SetCount and Add without
 * a spin, while MakeMachine and Spin drive the fixture's jackpot through whole spins. Amounts are
 * kept in the preferences under the machine id, an underscore and the jackpot name. Changes are
 * raised both on the jackpot and on CommonEvents, and JackPotInfo relies on the same key and the
 * common event to show an amount without holding the jackpot itself.
 */
#include "slot/core/JackPot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/data/PrefsExtensions.h"
#include "foundation/events/CommonEvents.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/JackPotInfo.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/WarningMessController.h"

namespace {

class JackPotTest : public evaltest::EvaluationTest {
protected:
    // A stored jackpot of machine "test" on saving controls, not yet started.
    JackPot* MakeStored(std::int64_t start) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The holder is never activated, so the controls serve only as a carrier of the saveData
        // flag and do not wake.
        holder->SetActive(false);
        auto* saving = holder->AddComponent<SlotControls>();
        saving->saveData = true;
        auto* machine = engine::GameObject::Create("Machine")->AddComponent<SlotController>();
        machine->machineID = "test";
        auto* jp = engine::GameObject::Create("Grand")->AddComponent<JackPot>();
        jp->jpName = "grand";
        jp->slot = machine;
        jp->controls = saving;
        jp->startAmount = start;
        return jp;
    }
    // Records the amounts raised by each event. The callbacks capture this, so an instance must
    // not be moved or copied after Listen. The subscriptions are declared last and are therefore
    // destroyed first, before the vectors their callbacks write to.
    struct Heard {
        std::vector<std::int64_t> changes, loads, common;
        std::vector<engine::EventSubscription> subs;
        void Listen(JackPot* jp) {
            subs.push_back(jp->ChangeEvent.SubscribeScoped([this](std::int64_t v) { changes.push_back(v); }));
            subs.push_back(jp->LoadEvent.SubscribeScoped([this](std::int64_t v) { loads.push_back(v); }));
            subs.push_back(CommonEvents::JackPotChangeEvent.SubscribeScoped(
                [this](const std::string&, const std::string&, std::int64_t v) { common.push_back(v); }));
        }
    };
};

TEST_F(JackPotTest, TheAmountIsStoredPerMachineAndNameAndNeverBelowItsStart) {
    PrefsExtensions::SetLong("test_grand", 300);  // below the start amount
    JackPot* jp = MakeStored(500);
    Heard heard;
    heard.Listen(jp);
    jp->Load();
    EXPECT_EQ(jp->Amount(), 500);
    EXPECT_EQ(PrefsExtensions::GetLong("test_grand", 0), 500);  // written back raised
    // Loading raises LoadEvent alone, and with the corrected 500 rather than the stored 300.
    EXPECT_EQ(heard.loads, (std::vector<std::int64_t>{500}));
    EXPECT_TRUE(heard.changes.empty());

    jp->SetCount(100);  // below the start: the start, which it already is
    EXPECT_TRUE(heard.changes.empty());
    jp->Add(250);
    EXPECT_EQ(jp->Amount(), 750);
    EXPECT_EQ(PrefsExtensions::GetLong("test_grand", 0), 750);
    // Zero is lifted to the start amount, so this one call resets the jackpot. Listeners hear the
    // resulting 500, not the 0 passed in.
    jp->SetCount(0);  // after a win
    EXPECT_EQ(jp->Amount(), 500);
    EXPECT_EQ(PrefsExtensions::GetLong("test_grand", 0), 500);
    EXPECT_EQ(heard.changes, (std::vector<std::int64_t>{750, 500}));
    EXPECT_EQ(heard.common, (std::vector<std::int64_t>{750, 500}));
    // The last argument works as a lower bound and not just as a default for a missing key: the
    // stored 500 wins over 0 but gives way to 900.
    EXPECT_EQ(JackPot::GetJPAmount("test", "grand", 0), 500);
    EXPECT_EQ(JackPot::GetJPAmount("test", "grand", 900), 900);

    // Without saving controls nothing is read or written.
    jp->controls.Reset();
    // This value differs from the jackpot's own amount on purpose: Load would show 4000 if it
    // still read the store, and SetCount would replace it if it still wrote.
    PrefsExtensions::SetLong("test_grand", 4000);
    jp->Load();
    EXPECT_EQ(jp->Amount(), 500);
    jp->SetCount(600);
    EXPECT_EQ(PrefsExtensions::GetLong("test_grand", 0), 4000);
    // The object's name stands in for an empty jackpot name; no machine, a fixed id.
    jp->jpName.clear();
    jp->slot.Reset();
    EXPECT_EQ(jp->Key(), std::string(JackPot::kNoMachineId) + "_Grand");
}

TEST_F(JackPotTest, ItGrowsAtEveryEndOfSpinBeforeTheSearch) {
    MakeMachine();
    ASSERT_EQ(jackPot->Amount(), 1000);
    Spin({3, 3, 3, 3, 3});
    EXPECT_EQ(jackPot->Amount(), 1010);
    Spin({7, 8, 9, 3, 3});  // a win: the increment is part of it
    std::vector<engine::Ref<JackPot>> won = win->SearchJackPotWins();
    ASSERT_EQ(won.size(), 1u);
    // Two spins at 10 each are included: 1000 + 10 + 10. Searching before the growth step would
    // find only 1010.
    EXPECT_EQ(won[0]->Amount(), 1020);

    // One row per growth rule, where perSpin is what a single end of spin adds. A percent
    // increment is cut to a whole number, so 1 percent of 150 adds 1 and 1 percent of 99 adds
    // nothing.
    struct Growth {
        JackPotIncType type;
        std::int64_t start, inc, perSpin;
    };
    const Growth cases[] = {
        {JackPotIncType::Percent, 150, 1, 1},
        {JackPotIncType::Percent, 99, 1, 0},
        {JackPotIncType::Const, 0, 0, 0},
        {JackPotIncType::Const, 0, -5, 0},  // validated to 0 at start
    };
    for (const Growth& g : cases) {
        auto* grower = engine::GameObject::Create("Grower", panel->transform())->AddComponent<JackPot>();
        grower->slot = slot;
        grower->incType = g.type;
        grower->startAmount = g.start;
        grower->incValue = g.inc;
        // The fields must be set before this frame, because the jackpot starts in it and checks
        // its increment then.
        Frames(1);
        // Growers of earlier cases are still alive on the same slot, so each case measures the
        // difference on its own jackpot.
        const std::int64_t before = grower->Amount();
        slot->RaiseEndSpinEvent();
        slot->RaiseEndSpinEvent();
        EXPECT_EQ(grower->Amount() - before, 2 * g.perSpin) << g.start << " " << g.inc;
    }

    // A disabled jackpot still grows but never wins.
    jackPot->SetEnabled(false);
    const std::int64_t before = jackPot->Amount();
    Spin({7, 8, 9, 3, 3});
    EXPECT_EQ(jackPot->Amount(), before + 10);
    EXPECT_TRUE(win->SearchJackPotWins().empty());
    EXPECT_FALSE(jackPot->WinSymbols());
}

TEST_F(JackPotTest, ItWinsOnExactlyItsCountOfOneIcon) {
    MakeMachine();
    // Windows: 5 6 3 | 7 5 6 | 2 7 5 | 9 2 7 | 0 9 2. Icons 5, 7 and 2 show three times each; 5
    // is seen first.
    struct Case {
        int symbol, count;
        int winner;  // -100: no win
    };
    // A symbol of -1 accepts any icon, and the first one seen with the exact count wins. For a
    // count of 2 the icons shown three times do not qualify, and 6 is met before 9, which also
    // shows twice. Three of icon 6 or four of icon 5 are not there, so those cases have no win.
    const Case cases[] = {{-1, 3, 5}, {2, 3, 2}, {7, 3, 7}, {6, 3, -100}, {-1, 2, 6}, {5, 4, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.symbol) + " x" + std::to_string(c.count));
        jackPot->jp_symbol_id = c.symbol;
        jackPot->symbolsCount = c.count;
        Spin({7, 8, 9, 0, 1});
        jackPot->SearchWin();
        ASSERT_EQ(jackPot->HaveWin(), c.winner != -100);
        // WinSymbols is empty without a win, so the dereference below must not be reached.
        if (!jackPot->HaveWin()) continue;
        for (const auto& symbol : *jackPot->WinSymbols()) EXPECT_EQ(symbol->IconID, c.winner);
    }
    jackPot->ClearWin();
    EXPECT_FALSE(jackPot->HaveWin());
}

TEST_F(JackPotTest, TheWinShowsACelebrationAndAMessage) {
    MakeMachine();
    auto* gui = engine::GameObject::CreateWith<engine::RectTransform>("Gui")->AddComponent<GuiController>();
    engine::GameObject* windowObject = engine::GameObject::CreateWith<engine::RectTransform>("JackPotWindow");
    windowObject->SetActive(false);
    auto* window = windowObject->AddComponent<Vantor::WarningMessController>();
    window->message = engine::GameObject::CreateWith<engine::RectTransform>("Text", windowObject->transform())
                          ->AddComponent<engine::Text>();
    engine::GameObject* celebration = engine::GameObject::Create("Celebration");
    celebration->SetActive(false);
    // Both objects are inactive templates. ShowWin works with copies, which is why a second call
    // can destroy the first celebration and still produce another.
    jackPot->jackPotWinPuTemplate = window;
    jackPot->jackPotWinTemplate = celebration;
    auto* amount = engine::GameObject::Create("Amount")->AddComponent<engine::TextMesh>();
    jackPot->amountTextMesh = amount;

    jackPot->SetCount(123456);
    EXPECT_EQ(amount->text, "123,456");
    jackPot->ShowWin();
    ASSERT_TRUE(jackPot->winCelebration());
    EXPECT_TRUE(jackPot->winCelebration()->activeSelf());
    EXPECT_EQ(jackPot->winCelebration()->transform()->parent(), jackPot->transform());
    ASSERT_TRUE(jackPot->winMessage());
    // The message carries plain digits, while the label on the machine groups them by thousands.
    EXPECT_EQ(static_cast<Vantor::WarningMessController*>(jackPot->winMessage())->Message(), "123456");
    EXPECT_FALSE(gui->HasNoPopUp());

    // A second win replaces both.
    engine::Ref<engine::GameObject> first(jackPot->winCelebration());
    jackPot->ShowWin();
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(jackPot->winCelebration());
    jackPot->EndWinShow();
    // The popup needs time to close before the gui stops counting it, hence many frames instead of
    // one.
    Frames(60);
    EXPECT_FALSE(jackPot->winCelebration());
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(JackPotTest, TheWinSymbolsAnimateTogether) {
    MakeMachine();
    Spin({7, 8, 9, 3, 3});
    jackPot->SearchWin();
    ASSERT_TRUE(jackPot->HaveWin());
    int done = 0;
    jackPot->ShowWinSymbols("win", 0.5f, [&done] { ++done; });
    // The half second ends somewhere between 20 and 40 frames. The callback then runs once for the
    // whole group, not once per symbol.
    Frames(20);
    EXPECT_EQ(done, 0);
    Frames(20);
    EXPECT_EQ(done, 1);
    jackPot->CancelWinSymbolsShow();
    jackPot->ClearWin();
    jackPot->ShowWinSymbols("win", 0.5f, [&done] { ++done; });  // no symbols: at once
    EXPECT_EQ(done, 2);
}

TEST_F(JackPotTest, InfoShowsTheStoredAmountAndFollowsItsOwnMachineOnly) {
    // Stored before the info starts, so that its first amount is this one and not the default of
    // 100.
    PrefsExtensions::SetLong("lobby_grand", 7000);
    auto* info = engine::GameObject::Create("Info")->AddComponent<JackPotInfo>();
    info->machineID = "lobby";
    info->jpName = "grand";
    info->defaultValue = 100;
    info->amountTextMesh = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    Frames(1);
    EXPECT_EQ(info->Amount(), 7000);
    EXPECT_EQ(info->amountTextMesh->text, "7,000");
    // Machine id and jackpot name must both match; each of these two events differs in one of them
    // and is ignored.
    CommonEvents::JackPotChangeEvent.Invoke("other", "grand", 5);
    CommonEvents::JackPotChangeEvent.Invoke("lobby", "mini", 5);
    EXPECT_EQ(info->Amount(), 7000);
    CommonEvents::JackPotChangeEvent.Invoke("lobby", "grand", 7100);
    EXPECT_EQ(info->Amount(), 7100);
    EXPECT_EQ(info->amountTextMesh->text, "7,100");
    // No event goes with this write, so a result of 8000 means GetAmount reads the store again
    // instead of returning the amount last shown.
    PrefsExtensions::SetLong("lobby_grand", 8000);
    EXPECT_EQ(info->GetAmount(), 8000);
}

}  // namespace
