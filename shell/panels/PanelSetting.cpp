/*
 * Wires the settings buttons and leaves the switch states to AuManager: a click asks it to change
 * a status, and the switch images are handed to it rather than updated here. Without an audio
 * manager the images stay unregistered, while the remaining buttons are wired all the same.
 */
#include "shell/panels/PanelSetting.h"

#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AuManager.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/util/GameLog.h"
#include "shell/ViewManager.h"

PANEL_REGISTER_CLASS(PanelSetting)

void PanelSetting::OnInit() {
    UINode::Ptr music = module->Find(kMusicToggle);
    UINode::Ptr vibrate = module->Find(kVibrateToggle);
    UINode::Ptr sound = module->Find(kSoundToggle);
    // The manager is looked up at each click rather than captured, so the handler holds no pointer
    // that could go stale.
    music->OnClick([] {
        if (AuManager* audio = AuManager::instance()) audio->ChangeMusicStatus();
    });
    vibrate->OnClick([] {
        if (AuManager* audio = AuManager::instance()) audio->ChangeVibrateStatus();
    });
    sound->OnClick([] {
        if (AuManager* audio = AuManager::instance()) audio->ChangeSoundStatus();
    });
    if (AuManager* audio = AuManager::instance()) {
        // Adds to the images already registered instead of replacing them, so other switches for
        // the same setting keep theirs.
        if (auto* image = music->GetComponent<engine::Image>()) audio->SetImgMusic(audio->ImgMusic() + engine::Ref<engine::Image>(image));
        if (auto* image = sound->GetComponent<engine::Image>()) audio->SetImgSound(audio->ImgSound() + engine::Ref<engine::Image>(image));
        if (auto* image = vibrate->GetComponent<engine::Image>())
            audio->SetImgVibrate(audio->ImgVibrate() + engine::Ref<engine::Image>(image));
    } else {
        GameLog::LogWarning(kNoAudio);
    }
    module->Find(kSpareButton)->OnClick([] {});
    module->Find(kLinkButton)->OnClick([] { engine::Application::OpenURL(kPageUrl); }, true);
    module->Find(kLinkButton2)->OnClick([] { engine::Application::OpenURL(kPageUrl); }, true);
    // A local copy lets the handler capture the module pointer alone and not the panel.
    PanelModule* self = module;
    module->Find(kDoneButton)->OnClick([self] { self->ClosePanel(false); }, true);
    module->Find(kHelpButton)->OnClick([] { PanelManager::ShowPanel(ViewManager::kHelp); }, true);
}
