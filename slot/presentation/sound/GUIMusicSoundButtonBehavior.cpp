/*
 * Start hooks the button's click and launches a coroutine that waits for the sound manager, then
 * Connect subscribes to its two switch events. A click changes the manager alone; the manager's
 * event then comes back to ShowSwitchState, which repaints. OnDestroy undoes both the listener and
 * the subscriptions.
 */
#include "slot/presentation/sound/GUIMusicSoundButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(GUIMusicSoundButtonBehavior)

void GUIMusicSoundButtonBehavior::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        // If Start runs again, the former listener goes first; otherwise one click would flip the
        // switch twice and seem to do nothing.
        if (engine::Button* old = button_.Get()) old->onClick.RemoveListener(clickToken_);
        button_ = button;
        const engine::Ref<GUIMusicSoundButtonBehavior> self(this);
        clickToken_ = button->onClick.AddListener([self] {
            if (self) self->ToggleSwitch();
        });
    } else {
        GameLog::LogWarning(std::string(kNoButton) + gameObject()->name());
    }
    StartCoroutine(WaitForManager());
}

engine::Routine GUIMusicSoundButtonBehavior::WaitForManager() {
    while (!SoundMaster::Instance()) co_await engine::WaitForEndOfFrame{};
    Connect(SoundMaster::Instance());
}

void GUIMusicSoundButtonBehavior::Connect(SoundMaster* master) {
    // Kept so that OnDestroy unsubscribes from this very manager, even if Instance() has changed
    // by then.
    master_ = master;
    const engine::Ref<GUIMusicSoundButtonBehavior> self(this);
    // Either switch may change; the button always shows its own.
    auto show = [self](bool) {
        if (self) self->ShowSwitchState();
    };
    musicOnToken_ = master->ChangeMusicOnEvent.Subscribe(show);
    soundOnToken_ = master->ChangeSoundOnEvent.Subscribe(show);
    // The events report later changes, so the present state has to be painted once here.
    ShowSwitchState();
}

void GUIMusicSoundButtonBehavior::OnDestroy() {
    if (engine::Button* button = button_.Get()) button->onClick.RemoveListener(clickToken_);
    SoundMaster* master = master_.Get();
    // The events are members of the manager, so once it is gone there is nothing left to
    // unsubscribe from.
    if (!master) return;
    master->ChangeMusicOnEvent.Unsubscribe(musicOnToken_);
    master->ChangeSoundOnEvent.Unsubscribe(soundOnToken_);
}

void GUIMusicSoundButtonBehavior::ToggleSwitch() {
    SoundMaster* master = SoundMaster::Instance();
    if (!master) return;
    if (soundOrMusic == SoundMusic::Sound) {
        // No repaint here: SetSound raises ChangeSoundOnEvent, which calls ShowSwitchState.
        master->SetSound(!master->SoundOn());
    } else {
        master->SetMusic(!master->MusicOn());
    }
}

void GUIMusicSoundButtonBehavior::ShowSwitchState() {
    SoundMaster* master = master_.Get();
    if (!master) return;
    const bool on = soundOrMusic == SoundMusic::Sound ? master->SoundOn() : master->MusicOn();
    if (engine::Image* image = GetComponent<engine::Image>()) {
        image->sprite = on ? buttonSpriteOn : buttonSpriteOff;
        image->SetAllDirty();
    }
    if (engine::Image* icon = iconOnOff.Get()) {
        icon->sprite = on ? iconSpriteOn : iconSpriteOff;
        icon->SetAllDirty();
    }
    if (engine::Text* label = textOnOff.Get()) label->SetText(on ? textOn : textOff);
}
