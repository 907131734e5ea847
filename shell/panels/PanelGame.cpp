/*
 * Connects the game page to the rest of the game through handlers that keep no state: the buttons
 * and the machine's scatter rows only ask PanelManager to show or close a panel by name. Buttons
 * and blocks are set up first and the slot machine last, so a scene without the machine loses just
 * the scatter bonus and the control refresh.
 */
#include "shell/panels/PanelGame.h"

#include "engine/GameObject.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/util/GameLog.h"
#include "shell/ViewManager.h"
#include "shell/blocks/BlockBank.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/blocks/BlockMiner.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/panels/PanelScatter.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"

PANEL_REGISTER_CLASS(PanelGame)

void PanelGame::ToggleMenu() {
    const PanelModule::Ptr menu = PanelManager::GetPanel(ViewManager::kSetting);
    // IsEmpty is tested first, so activeSelf is asked only of a filled module; an empty or hidden
    // menu goes to ShowPanel.
    if (!menu->IsEmpty() && menu->activeSelf()) {
        PanelManager::ClosePanel(ViewManager::kSetting, false);
    } else {
        PanelManager::ShowPanel(ViewManager::kSetting);
    }
}

void PanelGame::OnInit() {
    UINode::Ptr menu = module->Find(kMenuButton);
    menu->SetActive(true);
    menu->OnClick([] { ToggleMenu(); });
    module->Find(kInfoButton)->OnClick([] { PanelManager::ShowPanel(ViewManager::kInfo); }, true);
    module->Find(kAlbumButton)->OnClick([] { PanelManager::ShowPanel(ViewManager::kCollection); }, true);

    BlockMiner::Bind(module->Find(kMinerArea));
    BlockDouble::Bind(module->Find(kDoubleArea));
    BlockBank::Bind(module->Find(kBankArea));
    BlockCollect::Bind(module->root.Get());
    BlockSlot::Bind(module->root.Get());

    engine::GameObject* machine = engine::GameObject::Find(kMachineName);
    // A missing object and an object without a SlotController both end as null here and share the
    // warning below.
    SlotController* slot = machine ? machine->GetComponent<SlotController>() : nullptr;
    if (!slot) {
        GameLog::LogWarning(kNoMachine, kMachineName);
        return;
    }
    // A scatter win opens the pick-a-card bonus; the machine waits while it is up.
    for (auto& row : slot->scatterPayTable)
        row.winEvent.AddListener([] { PanelManager::ShowPanel(PanelScatter::kPanelName); });
    if (SlotControls* controls = slot->controls.Get()) controls->Refresh();
}
