#pragma once
// Relays the sound manager's settings to widgets bound on the scene: once the manager exists it
// raises the load events with the current settings, then the change events on every change. A
// switch shows "on" only while it is on and its volume is above zero.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

class SoundMaster;

class SoundGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(SoundGUIController, engine::Behaviour)
public:
    engine::UiEvent<float> LoadVolumeEvent;
    engine::UiEvent<float> LoadMusicVolumeEvent;
    engine::UiEvent<bool> LoadSoundOnEvent;
    engine::UiEvent<bool> LoadMusicOnEvent;
    engine::UiEvent<float> ChangeVolumeEvent;
    engine::UiEvent<float> ChangeMusicVolumeEvent;
    engine::UiEvent<bool> SoundOnOffEvent;
    engine::UiEvent<bool> MusicOnOffEvent;

    void SetVolume(float volume);
    void SetMusicVolume(float volume);
    void ToggleSound();
    void ToggleMusik();

    // True once connected to the sound manager.
    bool IsConnected() const { return static_cast<bool>(master_); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForManager();
    void Connect(SoundMaster* master);

    engine::Ref<SoundMaster> master_;
    engine::EventToken volumeToken_ = 0;
    engine::EventToken musicVolumeToken_ = 0;
    engine::EventToken volumeOnToken_ = 0;
    engine::EventToken musicVolumeOnToken_ = 0;
    engine::EventToken soundOnToken_ = 0;
    engine::EventToken musicOnToken_ = 0;
};
