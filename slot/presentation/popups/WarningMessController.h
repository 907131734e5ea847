#pragma once
// The message window: a caption, a text and up to three buttons (yes, cancel, no); a button click
// records the answer and closes the window, and whoever opened it acts on the answer once it has
// closed. The buttons are bound to the click operations when the window wakes.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vantor {

enum class MessageAnswer { None = 0, Yes = 1, Cancel = 2, No = 3 };

class WarningMessController : public PopUpsController {
    ENGINE_COMPONENT(WarningMessController, PopUpsController)
public:
    // Each may be missing; missing ones are skipped.
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> cancelButton;
    ENGINE_FIELDS(caption, message, yesButton, noButton, cancelButton)

    // The caption's / message's text; empty without the text object.
    std::string Caption() const;
    void SetCaption(std::string_view text);
    std::string Message() const;
    void SetMessage(std::string_view text);
    // None until a button is clicked.
    MessageAnswer Answer() const { return answer_; }

    // Writes both texts and shows each existing button by its flag.
    void SetupWindow(std::string_view captionText, std::string_view messageText, bool showYes, bool showCancel,
                     bool showNo);

    void Yes_Click();
    void Cancel_Click();
    void No_Click();

    void Awake() override;

private:
    void Bind(const engine::Ref<engine::Button>& button, void (WarningMessController::*click)());

    MessageAnswer answer_ = MessageAnswer::None;
};

}  // namespace Vantor
