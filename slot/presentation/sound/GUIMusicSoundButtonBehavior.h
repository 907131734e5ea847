#pragma once
// The HUD's sound or music on/off button: a click flips its switch in the sound manager, and the
// button, its icon and its label follow that switch whenever the manager reports a change.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SoundMaster;

enum class SoundMusic { Sound = 0, Music = 1 };

class GUIMusicSoundButtonBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(GUIMusicSoundButtonBehavior, engine::Behaviour)
public:
    static constexpr std::string_view kNoButton = "GUIMusicSoundButtonBehavior: no button on ";

    engine::Ref<engine::Image> iconOnOff;  // may be missing
    engine::Ref<engine::Text> textOnOff;   // may be missing
    std::shared_ptr<engine::Sprite> buttonSpriteOn;
    std::shared_ptr<engine::Sprite> buttonSpriteOff;
    std::shared_ptr<engine::Sprite> iconSpriteOn;
    std::shared_ptr<engine::Sprite> iconSpriteOff;
    std::string textOn;
    std::string textOff;
    SoundMusic soundOrMusic = SoundMusic::Sound;
    ENGINE_FIELDS(iconOnOff, textOnOff, buttonSpriteOn, buttonSpriteOff, iconSpriteOn, iconSpriteOff, textOn, textOff,
                  soundOrMusic)

    // Flips this button's switch; nothing without a sound manager.
    void ToggleSwitch();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForManager();
    void Connect(SoundMaster* master);
    void ShowSwitchState();

    engine::Ref<engine::Button> button_;
    engine::ListenerToken clickToken_ = 0;
    engine::Ref<SoundMaster> master_;
    engine::EventToken musicOnToken_ = 0;
    engine::EventToken soundOnToken_ = 0;
};
