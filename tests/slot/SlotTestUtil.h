#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/GameScheduler.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/MegaWinCfg.h"
#include "slot/core/PayLine.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotIcon.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SlotSymbol.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace slottest {

// Hosts the scheduler's routines.
class Host : public engine::Behaviour {};

// An empty world, an in-memory preference store with fresh player data, and a scheduler host.
class SlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        engine::Prefs::UseInMemory();
        PlayerData::I().Load();
        engine::Random::ClearScript();
        engine::Random::InitState(7);
        GameScheduler::Init(engine::GameObject::Create("SchedulerHost")->AddComponent<Host>());
    }
    void TearDown() override {
        engine::Random::ClearScript();
        engine::Engine::Reset();
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
    }
    // Steps frames until done holds, for at most maxSeconds of game time; done's last answer.
    static bool FramesUntil(const std::function<bool()>& done, float maxSeconds = 20.f) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.f) && !done(); ++i) Frames(1);
        return done();
    }
};

inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->width = sprite->height = 100;
    return sprite;
}

// Icons 0..count-1 with sprites "s<i>" and blurred sprites "b<i>".
inline std::vector<SlotIcon> MakeIcons(int count) {
    std::vector<SlotIcon> icons;
    for (int i = 0; i < count; ++i) {
        SlotIcon icon(MakeSprite("s" + std::to_string(i)), {}, true);
        icon.iconBlur = MakeSprite("b" + std::to_string(i));
        icons.push_back(icon);
    }
    return icons;
}

// The small machine of the slot tests: five reels of one ten-symbol strip with three ray casters
// each (top row first), ten icons (8 the scatter, 9 the wild) and a few pay rows.
struct Machine {
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr float kReelSpacing = 4.f;
    static inline const std::vector<int> kStrip{7, 2, 9, 0, 4, 1, 8, 3, 6, 5};

    engine::GameObject* root = nullptr;
    SlotController* slot = nullptr;
    engine::GameObject* tileTemplate = nullptr;
    std::vector<SlotGroupBehavior*> reels;

    // Row heights of a drum of tileCount tiles with the default tile size: tile 0 one step below.
    static float RowHeight(int tileCount, int stepsAboveCentre) {
        const float step = 360.f / static_cast<float>(tileCount) * 0.017453292f;
        const float radius = (3.13f + 0.35f) * 0.5f / std::tan(step / 2.f);
        return radius * std::sin(static_cast<float>(stepsAboveCentre) * step);
    }

    static Machine Make(const std::vector<int>& strip = kStrip, int reelCount = kReels, int tileCount = 30) {
        Machine m;
        m.root = engine::GameObject::Create("Machine");
        m.slot = m.root->AddComponent<SlotController>();
        // Disabled until a test boots the machine: its per-frame stop draws would take the random
        // numbers the reel tests script.
        m.slot->SetEnabled(false);
        m.slot->machineID = "test";
        m.slot->slotIcons = MakeIcons(10);
        m.slot->scatter_id = 8;
        m.slot->wild_id = 9;
        m.slot->tilesCount = tileCount;
        m.slot->payTable = {PayLine({0, 0, 0, -1, -1}, 10, 0), PayLine({1, 1, 1, 1, -1}, 40, 0),
                            PayLine({2, 2, 2, 2, 2}, 200, 3)};

        m.tileTemplate = engine::GameObject::Create("Tile");
        auto* renderer = m.tileTemplate->AddComponent<engine::SpriteRenderer>();
        m.tileTemplate->AddComponent<engine::BoxCollider2D>()->size = {3.f, 3.13f};
        m.tileTemplate->AddComponent<SlotSymbol>()->sR = renderer;
        m.tileTemplate->SetActive(false);

        for (int r = 0; r < reelCount; ++r) {
            engine::GameObject* reelObject =
                engine::GameObject::Create("Reel" + std::to_string(r), m.root->transform());
            reelObject->transform()->SetLocalPosition({kReelSpacing * static_cast<float>(r), 0.f, 0.f});
            auto* reel = reelObject->AddComponent<SlotGroupBehavior>();
            reel->symbOrder = strip;
            for (int row = 0; row < kRows; ++row) {
                engine::GameObject* probe =
                    engine::GameObject::Create("Ray" + std::to_string(row), reelObject->transform());
                probe->transform()->SetLocalPosition({0.f, RowHeight(tileCount, 1 - row), 0.f});
                reel->rayCasters.emplace_back(probe->AddComponent<RayCaster>());
            }
            m.slot->slotGroupsBeh.emplace_back(reel);
            m.reels.push_back(reel);
        }
        return m;
    }

    void Build() {
        for (SlotGroupBehavior* reel : reels) {
            reel->ResetNext();
            reel->BuildReel(slot->slotIcons, slot->tilesCount, tileTemplate);
        }
    }

    // The icon id of the tile nearest the row's ray caster (rows from the top).
    static int Shown(const SlotGroupBehavior& reel, int row) {
        RayCaster* caster = reel.rayCasters[static_cast<std::size_t>(row)].Get();
        caster->FindSymbol();
        SlotSymbol* symbol = caster->Symbol();
        return symbol ? symbol->IconID : -100;
    }
};

// The machine variants a controller builds its reels from when it starts: one child per name of
// SlotController::kVariantNames, each with one strip child per reel holding the machine's strip
// (its first entry replaced by the variant's index when markVariants is set) and a forced-outcome
// config; fixed and mega go to the base variant. Call it while the root is inactive: the configs
// convert their stops when they wake.
inline void AddVariants(Machine& m, const std::vector<FixedWinData>& fixed = {},
                        const std::vector<MegaWinData>& mega = {}, bool markVariants = false) {
    for (int v = 0; v < 3; ++v) {
        auto* variant = engine::GameObject::Create(std::string(SlotController::kVariantNames[v]), m.root->transform());
        for (std::size_t r = 0; r < m.reels.size(); ++r) {
            auto* strip = engine::GameObject::Create("Strip" + std::to_string(r), variant->transform())
                              ->AddComponent<SlotGroupBehavior>();
            strip->symbOrder = m.reels[r]->symbOrder;
            if (markVariants) strip->symbOrder[0] = v;
        }
        auto* cfg = engine::GameObject::Create(std::string(SlotController::kMegaWinCfgName), variant->transform())
                        ->AddComponent<MegaWinCfg>();
        if (v == 0) {
            cfg->fixedGroup = fixed;
            cfg->slotGroup = mega;
        }
    }
}

// A machine that plays rounds: the small machine with short reel timings, a wallet, bet controls
// with a spin text, a spin and an auto-spin button (each with a button component), a lines controller holding
// lineCount pay lines (straight lines: the middle row, then the top and the bottom one, repeating) and a win
// controller. Boot starts everything at one frame; the controller starts in its idle state.
struct PlayMachine {
    Machine m;
    SlotController* slot = nullptr;
    SlotPlayer* player = nullptr;
    engine::GameObject* panel = nullptr;
    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
    WinController* win = nullptr;
    SpinButtonBehavior* spinButton = nullptr;
    AutoSpinButtonBehavior* autoSpinButton = nullptr;

    static PlayMachine Make(int lineCount = 1) {
        PlayMachine p;
        p.m = Machine::Make();
        p.slot = p.m.slot;
        p.m.root->SetActive(false);
        p.slot->tileTemplate = p.m.tileTemplate;
        p.slot->mainRotateTime = 0.3f;
        p.slot->mainRotateTimeRandomize = 0;
        p.slot->inRotTime = 0.05f;
        p.slot->outRotTime = 0.05f;
        p.slot->SetEnabled(true);

        p.player = engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        p.panel = engine::GameObject::Create("Panel");
        p.panel->SetActive(false);
        p.controls = p.panel->AddComponent<SlotControls>();
        p.controls->slot = p.slot;
        p.controls->SpinText =
            engine::GameObject::Create("SpinText", p.panel->transform())->AddComponent<engine::Text>();
        p.slot->controls = p.controls;

        p.lines = engine::GameObject::Create("Lines", p.panel->transform())->AddComponent<LinesController>();
        p.lines->slot = p.slot;
        p.lines->controls = p.controls;
        p.controls->linesController = p.lines;
        for (int n = 1; n <= lineCount; ++n) {
            auto* line = engine::GameObject::Create("Line" + std::to_string(n), p.lines->transform())
                             ->AddComponent<LineBehavior>();
            line->number = n;
            constexpr std::size_t kRowOfLine[Machine::kRows] = {1, 0, 2};
            for (SlotGroupBehavior* reel : p.m.reels)
                line->rayCasters.push_back(
                    reel->rayCasters[kRowOfLine[static_cast<std::size_t>(n - 1) % Machine::kRows]]);
        }

        engine::GameObject* spinObject = engine::GameObject::Create("SpinButton", p.panel->transform());
        spinObject->AddComponent<engine::Image>()->sprite = MakeSprite("spin");
        spinObject->AddComponent<engine::Button>();
        p.spinButton = spinObject->AddComponent<SpinButtonBehavior>();
        p.spinButton->slotControls = p.controls;
        p.controls->spinButton = p.spinButton;
        engine::GameObject* autoObject = engine::GameObject::Create("AutoSpinButton", p.panel->transform());
        autoObject->AddComponent<engine::Button>();
        p.autoSpinButton = autoObject->AddComponent<AutoSpinButtonBehavior>();
        p.autoSpinButton->slotControls = p.controls;
        p.controls->autoSpinButton = p.autoSpinButton;

        p.win = p.m.root->AddComponent<WinController>();
        p.win->linesController = p.lines;
        p.slot->winController = p.win;
        return p;
    }

    void Boot(const std::vector<FixedWinData>& fixed = {}) {
        AddVariants(m, fixed);
        panel->SetActive(true);
        m.root->SetActive(true);
        for (int i = 0; i < 2; ++i) engine::Engine::Tick(1.f / 60.f);
    }

    bool SpinInteractable() const { return spinButton->Interactable(); }
    bool AutoSpinInteractable() const { return autoSpinButton->Interactable(); }
    // A press and release on the spin button, as the event system delivers them.
    void ClickSpin() {
        engine::PointerEventData data;
        spinButton->OnPointerDown(data);
        spinButton->OnPointerUp(data);
    }
    void ClickAutoSpin() {
        engine::PointerEventData data;
        autoSpinButton->OnPointerDown(data);
        autoSpinButton->OnPointerUp(data);
    }
};

}  // namespace slottest
