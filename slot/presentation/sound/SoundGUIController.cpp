/*
 * Works in two directions between scene widgets and the sound manager. Start's coroutine waits for
 * the manager, then Connect subscribes the relays and sends the current settings through the load
 * events. The setters and toggles change the manager, whose own events bring the result back to
 * the widgets.
 */
#include "slot/presentation/sound/SoundGUIController.h"

#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(SoundGUIController)

void SoundGUIController::Start() { StartCoroutine(WaitForManager()); }

engine::Routine SoundGUIController::WaitForManager() {
    // The manager sets its instance in Awake but reads the saved settings in Start; waiting for a
    // frame's end first gives that Start time to run before the settings are read.
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (!SoundMaster::Instance());
    Connect(SoundMaster::Instance());
}

void SoundGUIController::Connect(SoundMaster* master) {
    master_ = master;
    const engine::Ref<SoundGUIController> self(this);
    const engine::Ref<SoundMaster> manager(master);
    volumeToken_ = master->ChangeVolumeEvent.Subscribe([self](float v) {
        if (self) self->ChangeVolumeEvent.Invoke(v);
    });
    musicVolumeToken_ = master->ChangeVolumeMusicEvent.Subscribe([self](float v) {
        if (self) self->ChangeMusicVolumeEvent.Invoke(v);
    });
    volumeOnToken_ = master->VolumeOnEvent.Subscribe([self, manager](bool on) {
        // The event speaks for the volume alone, so the switch is added: raising the volume from 0
        // to 0.5 with sound off gives true && false, and the widget stays off.
        if (self && manager) self->SoundOnOffEvent.Invoke(on && manager->SoundOn());
    });
    musicVolumeOnToken_ = master->VolumeMusicOnEvent.Subscribe([self, manager](bool on) {
        if (self && manager) self->MusicOnOffEvent.Invoke(on && manager->MusicOn());
    });
    soundOnToken_ = master->ChangeSoundOnEvent.Subscribe([self, manager](bool on) {
        // The reverse case: switching sound on at volume 0 still reports false.
        if (self && manager) self->SoundOnOffEvent.Invoke(on && manager->Volume() > 0.f);
    });
    musicOnToken_ = master->ChangeMusicOnEvent.Subscribe([self, manager](bool on) {
        if (self && manager) self->MusicOnOffEvent.Invoke(on && manager->VolumeMusic() > 0.f);
    });
    LoadVolumeEvent.Invoke(master->Volume());
    LoadMusicVolumeEvent.Invoke(master->VolumeMusic());
    // The same rule as in the relays, so the first state shown agrees with later changes.
    LoadSoundOnEvent.Invoke(master->SoundOn() && master->Volume() > 0.f);
    LoadMusicOnEvent.Invoke(master->MusicOn() && master->VolumeMusic() > 0.f);
}

void SoundGUIController::OnDestroy() {
    SoundMaster* master = master_.Get();
    // The manager owns these events; without it there is nothing to undo.
    if (!master) return;
    master->ChangeVolumeEvent.Unsubscribe(volumeToken_);
    master->ChangeVolumeMusicEvent.Unsubscribe(musicVolumeToken_);
    master->VolumeOnEvent.Unsubscribe(volumeOnToken_);
    master->VolumeMusicOnEvent.Unsubscribe(musicVolumeOnToken_);
    master->ChangeSoundOnEvent.Unsubscribe(soundOnToken_);
    master->ChangeMusicOnEvent.Unsubscribe(musicOnToken_);
}

void SoundGUIController::SetVolume(float volume) {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolume(volume);
}

void SoundGUIController::SetMusicVolume(float volume) {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolumeMusic(volume);
}

void SoundGUIController::ToggleSound() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetSound(!master->SoundOn());
}

void SoundGUIController::ToggleMusik() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetMusic(!master->MusicOn());
}
