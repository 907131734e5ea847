#pragma once
// A pressed look for buttons: SetPressed shows the pressed sprite (and makes a press show the
// normal one), Release shows the normal look again. The two looks are the ones the button had at
// the first call. Nothing happens for a missing button.
namespace engine {
class Button;
}
class PressSprites;

class ButtonPressExtensions {
public:
    static void SetPressed(engine::Button* b);
    static void Release(engine::Button* b);

private:
    static PressSprites* GetPressSprites(engine::Button* button);
};
