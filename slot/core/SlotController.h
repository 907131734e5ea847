#pragma once
// The slot machine at the centre of a game scene: its icons, pay table and reels, and the working
// pay table (every row followed by its wild variants) that the win evaluation reads.
//
// Built so far: the configuration the reels, symbols, pay table and controls read, the working pay
// table and the lookup of win animation templates. The start-up, the stop generator, the state
// machine and the spin round come with the machine itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/PayLine.h"
#include "slot/core/SlotIcon.h"

class SlotGroupBehavior;
class WinSymbolBehavior;

class SlotController : public engine::Behaviour {
    ENGINE_COMPONENT(SlotController, engine::Behaviour)
public:
    std::string machineID;
    std::vector<SlotIcon> slotIcons;
    std::vector<engine::Ref<WinSymbolBehavior>> winSymbolBehaviors;
    std::vector<PayLine> payTable;
    int scatter_id = 0;
    int wild_id = 0;
    bool useWild = false;
    bool useScatter = false;
    std::vector<engine::Ref<SlotGroupBehavior>> slotGroupsBeh;
    int tilesCount = 30;
    bool useWildInFirstPosition = false;
    ENGINE_FIELDS(machineID, slotIcons, winSymbolBehaviors, payTable, scatter_id, wild_id, useWild, useScatter,
                  slotGroupsBeh, tilesCount, useWildInFirstPosition)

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

private:
    bool reelsSpin_ = false;
};
