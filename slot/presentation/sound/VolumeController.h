#pragma once
// Volume buttons and sliders: once the sound manager exists, the volume fill slider and the touch
// sliders show the current volumes, and the fill slider follows every later volume change.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace engine {
class Slider;
}
class FillSlider;
class SoundMaster;

class VolumeController : public engine::Behaviour {
    ENGINE_COMPONENT(VolumeController, engine::Behaviour)
public:
    // The step of the plus and minus buttons.
    static constexpr float kVolumeStep = 0.1f;

    engine::Ref<FillSlider> volumeSlider;
    engine::Ref<FillSlider> musicSlider;  // not driven
    engine::Ref<engine::Slider> volumeTouchSlider;
    engine::Ref<engine::Slider> musicVolumeTouchSlider;
    ENGINE_FIELDS(volumeSlider, musicSlider, volumeTouchSlider, musicVolumeTouchSlider)

    void VolumePlusButton_Click();
    void VolumeMinusButton_Click();
    void SetVolume(float volume);
    void SetMusicVolume(float volume);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForManager();

    engine::Ref<SoundMaster> master_;
    engine::EventToken volumeToken_ = 0;
};
