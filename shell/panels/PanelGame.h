#pragma once
// The game page around the slot machine: on its first showing it wires its menu, info and album
// buttons, binds the five main-screen blocks to its areas, lets the machine's scatter wins open the
// scatter bonus and refreshes the machine's controls.
#include <string_view>

#include "foundation/panels/PanelBaseS.h"

class PanelGame : public PanelBaseS<PanelGame> {
public:
    static constexpr std::string_view kMenuButton = "BtnMenu";
    static constexpr std::string_view kInfoButton = "BtnInfo";
    static constexpr std::string_view kAlbumButton = "BtnAlbum";
    static constexpr std::string_view kMinerArea = "Miner";
    static constexpr std::string_view kDoubleArea = "Double";
    static constexpr std::string_view kBankArea = "Bank";
    static constexpr std::string_view kMachineName = "Machine";
    static constexpr std::string_view kNoMachine = "PanelGame: no slot machine named";

    void OnInit() override;

    // Shows the menu's panel, or closes it when it is open.
    static void ToggleMenu();
};
