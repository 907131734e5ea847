#pragma once
// The settings popup: switches music, vibration and sound (the switch images show their states),
// links to the game's web page and opens the help.
#include <string_view>

#include "foundation/panels/PanelBase.h"

class PanelSetting : public PanelBase {
public:
    static constexpr std::string_view kMusicToggle = "BtnMusic";
    static constexpr std::string_view kVibrateToggle = "BtnVibrate";
    static constexpr std::string_view kSoundToggle = "BtnSound";
    static constexpr std::string_view kSpareButton = "BtnSpare";
    static constexpr std::string_view kLinkButton = "BtnLink";
    static constexpr std::string_view kLinkButton2 = "BtnLink2";
    static constexpr std::string_view kDoneButton = "BtnDone";
    static constexpr std::string_view kHelpButton = "BtnHelp";
    // The game's web page, opened in the device's browser.
    static constexpr std::string_view kPageUrl = "https://slotgame.example.com/";
    static constexpr std::string_view kNoAudio = "PanelSetting: no audio manager; switches not bound";

    void OnInit() override;
};
