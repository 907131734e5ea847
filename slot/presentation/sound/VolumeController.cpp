/*
 * Links the volume controls to the sound manager, which may appear later than this component: a
 * coroutine begun in Start waits for it, copies its volumes into the sliders, then subscribes to
 * its volume event. The buttons and setters write to the manager alone, and the event moves the
 * fill slider afterwards.
 */
#include "slot/presentation/sound/VolumeController.h"

#include "engine/ui/Slider.h"
#include "foundation/ui/FillSlider.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(VolumeController)

void VolumeController::Start() { StartCoroutine(WaitForManager()); }

engine::Routine VolumeController::WaitForManager() {
    while (!SoundMaster::Instance()) co_await engine::WaitForEndOfFrame{};
    SoundMaster* master = SoundMaster::Instance();
    // Kept so that OnDestroy unsubscribes from the manager that issued the token.
    master_ = master;
    if (FillSlider* fill = volumeSlider.Get()) fill->SetFillAmount(master->Volume());
    if (engine::Slider* slider = volumeTouchSlider.Get()) slider->SetValue(master->Volume());
    if (engine::Slider* slider = musicVolumeTouchSlider.Get()) slider->SetValue(master->VolumeMusic());
    const engine::Ref<VolumeController> self(this);
    volumeToken_ = master->ChangeVolumeEvent.Subscribe([self](float volume) {
        // Guards a call that arrives once the component is gone.
        if (!self) return;
        if (FillSlider* fill = self->volumeSlider.Get()) fill->SetFillAmount(volume);
    });
}

void VolumeController::OnDestroy() {
    // If this is destroyed before a manager appeared, master_ is empty and there is nothing to
    // unsubscribe.
    if (SoundMaster* master = master_.Get()) master->ChangeVolumeEvent.Unsubscribe(volumeToken_);
}

void VolumeController::VolumePlusButton_Click() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolume(master->Volume() + kVolumeStep);
}

void VolumeController::VolumeMinusButton_Click() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolume(master->Volume() - kVolumeStep);
}

void VolumeController::SetVolume(float volume) {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolume(volume);
}

void VolumeController::SetMusicVolume(float volume) {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetVolumeMusic(volume);
}
