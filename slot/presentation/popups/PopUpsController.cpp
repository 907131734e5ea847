#include "slot/presentation/popups/PopUpsController.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/effects/TweenHelpers.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/GuiFader_v2.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(PopUpsController)
ENGINE_REGISTER_COMPONENT(ScreenPU)
ENGINE_REGISTER_COMPONENT(AboutPopUp)
ENGINE_REGISTER_COMPONENT(MainMenuController)

PopUpsController* PopUpsController::CreateWindow() {
    GuiController* controller = GuiController::Instance();
    return controller ? controller->ShowPopUp(this) : nullptr;
}

void PopUpsController::CreateWindowAndClose(float closeTime) {
    PopUpsController* window = CreateWindow();
    if (window && closeTime > 0.f) window->CloseWindow(closeTime, nullptr);
}

void PopUpsController::OpenWindow(bool playSound) {
    if (isOpening) return;
    isOpening = true;
    RefreshWindow();
    playOpen = playSound;
    if (playSound) {
        if (SoundMaster* sound = SoundMaster::Instance()) {
            if (openClip) {
                sound->PlayClip(kSoundDelay, openClip);
            } else {
                sound->SoundPlayOpenWindow(kSoundDelay, nullptr);
            }
        }
    }
    engine::Ref<PopUpsController> self(this);
    auto opened = [self] {
        if (PopUpsController* window = self.Get()) window->OnWindowOpened();
    };
    if (GuiFader_v2* fader = GetComponent<GuiFader_v2>()) {
        fader->FadeIn(0.f, opened);
    } else {
        opened();
    }
}

void PopUpsController::OnWindowOpened() {
    // A close begun while the window was opening keeps the controls off and the window never
    // reads as visible.
    if (!isClosing) {
        SetControlActivity(true);
        isVisible_ = true;
    }
    openedHandlers.Invoke(this);
}

void PopUpsController::CloseWindow(bool playSound) {
    if (isClosing) return;
    isClosing = true;
    SetControlActivity(false);
    playClose = playSound;
    if (playSound) {
        if (SoundMaster* sound = SoundMaster::Instance()) {
            if (closeClip) {
                sound->PlayClip(kSoundDelay, closeClip);
            } else {
                sound->SoundPlayCloseWindow(kSoundDelay, nullptr);
            }
        }
    }
    engine::Ref<PopUpsController> self(this);
    auto closed = [self] {
        if (PopUpsController* window = self.Get()) window->OnWindowClosed();
    };
    if (GuiFader_v2* fader = GetComponent<GuiFader_v2>()) {
        fader->FadeOut(0.f, closed);
    } else {
        closed();
    }
}

void PopUpsController::OnWindowClosed() {
    isVisible_ = false;
    closedHandlers.Invoke(this);
}

void PopUpsController::CloseWindow(float delay, std::function<void()> completeCallBack) {
    // The delay lives on the GUI controller's object (on the window's own one without a
    // controller); a window destroyed meanwhile is not touched.
    GuiController* controller = GuiController::Instance();
    engine::GameObject* owner = controller ? controller->gameObject() : gameObject();
    engine::Ref<PopUpsController> self(this);
    TweenHelpers::DelayAction(owner, delay, [self, completeCallBack = std::move(completeCallBack)] {
        if (completeCallBack) completeCallBack();
        if (PopUpsController* window = self.Get()) window->CloseWindow(window->playClose);
    });
}

void PopUpsController::SetControlActivity(bool activity) {
    engine::GameObject* root = gameObject();
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) button->interactable = activity;
    for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>(true)) toggle->interactable = activity;
    for (engine::InputField* field : root->GetComponentsInChildren<engine::InputField>(true)) {
        field->interactable = activity;
    }
}

void PopUpsController::SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->SetAllDirty();
}

void PopUpsController::SetTextString(engine::Text* text, std::string_view textString) {
    if (text) text->SetText(std::string(textString));
}

void PopUpsController::AddWindowHandlers(std::function<void(PopUpsController*)> opened,
                                         std::function<void(PopUpsController*)> closed) {
    if (opened) openedHandlers.Subscribe(std::move(opened));
    if (closed) closedHandlers.Subscribe(std::move(closed));
}
