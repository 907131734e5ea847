/*
 * Makes popup windows from templates, tracks them in openPopUps and destroys them once they have
 * closed. Plain windows go through Show and message windows through CreateMessageWindow; both get
 * their window from CreatePopUp, attach handlers and only then open it. The close handler takes
 * the window off the list before it runs the caller's callback, so a callback may open the next
 * window at once. The public overloads only fill in a template, a parent or empty callbacks.
 */
#include "slot/presentation/popups/GuiController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "slot/presentation/popups/GuiFader_v2.h"
#include "slot/presentation/popups/WarningMessController.h"

ENGINE_REGISTER_COMPONENT(GuiController)

using Vantor::MessageAnswer;
using Vantor::WarningMessController;

void GuiController::Awake() {
    // A reference to a destroyed controller counts as empty, so a new controller can take over
    // after the first is gone. The early return keeps a duplicate from replacing the instance or
    // clearing its own list.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    openPopUps.clear();
}

bool GuiController::HasNoPopUp() const {
    // Tests each reference instead of the list's size, because a window destroyed without
    // RemovePopUp leaves a dead entry behind.
    return std::none_of(openPopUps.begin(), openPopUps.end(),
                        [](const engine::Ref<PopUpsController>& popup) { return static_cast<bool>(popup); });
}

std::vector<PopUpsController*> GuiController::GetAllPopUps() const {
    std::vector<PopUpsController*> popups;
    for (const engine::Ref<PopUpsController>& popup : openPopUps) {
        if (PopUpsController* p = popup.Get()) popups.push_back(p);
    }
    return popups;
}

namespace {

// Places the new window's panel by its options against the window's own rectangle; the panel keeps
// its z except at a custom point.
void PlacePanel(PopUpsController* popup, const engine::Vector3* position) {
    GuiFader_v2* fader = popup->GetComponent<GuiFader_v2>();
    if (!fader) return;
    Vantor::WindowOpions& options = fader->Options();
    // The point is only stored here. It moves the panel just when the options ask for
    // CustomPosition; with another placement it has no effect on where the panel starts.
    if (position) options.customPosition = engine::Vector2{position->x, position->y};
    engine::RectTransform* panel = fader->guiPanel.Get();
    const auto* own = dynamic_cast<const engine::RectTransform*>(popup->transform());
    if (!panel || !own) return;
    // The custom point is a world position, and the panel's z becomes 0.
    if (options.position == Vantor::Position::CustomPosition) {
        panel->SetPosition(engine::Vector3{options.customPosition.x, options.customPosition.y, 0.f});
        return;
    }
    const GuiFader_v2::Edges window = GuiFader_v2::WorldEdges(own);
    const GuiFader_v2::Edges size = GuiFader_v2::WorldEdges(panel);
    const std::optional<engine::Vector2> centre = GuiFader_v2::PanelCenter(
        options.position, window.left, window.right, window.bottom, window.top, size.Width(), size.Height());
    // AsIs yields no centre, so the panel stays where the template put it.
    if (centre) panel->SetPosition(engine::Vector3{centre->x, centre->y, panel->position().z});
}

}  // namespace

// Shared first half of opening a window: copy, activate, place, lock the controls and register.
// The window is on the list before it opens, so HasNoPopUp and GetAllPopUps already count it while
// it is still fading in. No close handler is attached here; the caller must add one that calls
// RemovePopUp.
PopUpsController* GuiController::CreatePopUp(PopUpsController* popup_template, engine::Transform* parent,
                                             const engine::Vector3* position) {
    PopUpsController* popup = engine::Instantiate(popup_template, parent);
    if (!popup) return nullptr;
    engine::GameObject* window = popup->gameObject();
    // Templates are kept inactive, so a copy may start inactive too.
    if (!window->activeSelf()) window->SetActive(true);
    PlacePanel(popup, position);
    popup->SetControlActivity(false);
    openPopUps.emplace_back(popup);
    return popup;
}

// Destroys only windows found in openPopUps, so a second call for the same window finds no entry
// and does nothing. Pass a live window: null would equal an entry whose window is already gone,
// and popup is dereferenced below.
void GuiController::RemovePopUp(PopUpsController* popup) {
    auto it = std::find_if(openPopUps.begin(), openPopUps.end(),
                           [popup](const engine::Ref<PopUpsController>& open) { return open.Get() == popup; });
    if (it == openPopUps.end()) return;
    openPopUps.erase(it);
    engine::Destroy(popup->gameObject());
}

PopUpsController* GuiController::Show(PopUpsController* popup_template, engine::Transform* parent,
                                      const engine::Vector3* position, Callback openCallBack, Callback closeCallBack) {
    if (!popup_template) return nullptr;
    // A null parent means the controller's own transform, which is how the overload without a
    // parent gets its place.
    PopUpsController* popup = CreatePopUp(popup_template, parent ? parent : transform(), position);
    if (!popup) return nullptr;
    // The window may outlive the controller, so the close handler holds a checked reference
    // instead of this. The caller's closeCallBack runs even when the controller is gone.
    engine::Ref<GuiController> self(this);
    // Attached before OpenWindow, so that an opening that ends at once still finds its handlers.
    popup->AddWindowHandlers(
        [openCallBack = std::move(openCallBack)](PopUpsController*) {
            if (openCallBack) openCallBack();
        },
        [self, closeCallBack = std::move(closeCallBack)](PopUpsController* closed) {
            // Removal comes first, so that closeCallBack sees a list without this window.
            if (GuiController* controller = self.Get()) controller->RemovePopUp(closed);
            if (closeCallBack) closeCallBack();
        });
    popup->OpenWindow();
    return popup;
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_template, engine::Transform* parent,
                                           Callback openCallBack, Callback closeCallBack) {
    return Show(popup_template, parent, nullptr, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_template, engine::Transform* parent,
                                           engine::Vector3 position, Callback openCallBack, Callback closeCallBack) {
    // Passing the address of a parameter is enough, because PlacePanel copies x and y before Show
    // returns and no handler keeps the pointer.
    return Show(popup_template, parent, &position, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(PopUpsController* popup_template, Callback openCallBack,
                                           Callback closeCallBack) {
    return Show(popup_template, nullptr, nullptr, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUpByDescription(std::string_view description) {
    // An unknown description gives a null template, which Show turns into a null result without
    // making a window.
    return ShowPopUp(GetPopUpTemplateByDescription(description));
}

namespace {
PopUpsController* FindByDescription(const std::vector<engine::Ref<PopUpsController>>& list,
                                    std::string_view description, std::string_view missingLog) {
    if (description.empty()) return nullptr;
    for (const engine::Ref<PopUpsController>& entry : list) {
        PopUpsController* popup = entry.Get();
        // Dead or unset entries are skipped. Among several entries with the same description the
        // earliest in the list wins.
        if (popup && popup->description == description) return popup;
    }
    engine::Log::Info(std::string(missingLog) + std::string(description));
    return nullptr;
}
}  // namespace

PopUpsController* GuiController::GetPopUpTemplateByDescription(std::string_view description) const {
    return FindByDescription(popUpTemplates, description, kNoTemplateLog);
}

PopUpsController* GuiController::GetPopUpWindowByDescription(std::string_view description) const {
    // The list is in order of creation, so with two open windows of one description this returns
    // the older.
    return FindByDescription(openPopUps, description, kNoWindowLog);
}

// Builds a message window and routes the player's answer to one of three callbacks. The callbacks
// also choose the buttons: yes and no given with an empty cancel shows Yes and No and hides the
// close button. An empty function passed by a caller hides its button in the same way.
WarningMessController* GuiController::CreateMessageWindow(PopUpsController* message_template, std::string_view caption,
                                                          std::string_view message, Callback yes, Callback cancel,
                                                          Callback no) {
    if (!message_template) return nullptr;
    PopUpsController* popup = CreatePopUp(message_template, transform(), nullptr);
    if (!popup) return nullptr;
    auto* window = popup->GetComponent<WarningMessController>();
    if (!window) {
        engine::Log::Warning(std::string(kNotAMessageWindowLog) + popup->GetName());
        // CreatePopUp has already registered the window, so it must be taken off the list as well
        // as destroyed.
        RemovePopUp(popup);
        return nullptr;
    }
    window->SetControlActivity(false);
    // Read before the callbacks are moved into the handler below; a moved-from std::function has
    // an unspecified value and could no longer tell which buttons to show.
    const bool showYes = static_cast<bool>(yes);
    const bool showCancel = static_cast<bool>(cancel);
    const bool showNo = static_cast<bool>(no);
    engine::Ref<GuiController> self(this);
    window->AddWindowHandlers(nullptr, [self, yes = std::move(yes), cancel = std::move(cancel),
                                        no = std::move(no)](PopUpsController* closed) {
        auto* answered = dynamic_cast<WarningMessController*>(closed);
        // The answer is read before RemovePopUp, which gives the window up for destruction. A
        // window that is not a WarningMessController counts as unanswered.
        const MessageAnswer answer = answered ? answered->Answer() : MessageAnswer::None;
        if (GuiController* controller = self.Get()) controller->RemovePopUp(closed);
        switch (answer) {
            case MessageAnswer::Yes:
                if (yes) yes();
                break;
            case MessageAnswer::Cancel:
                if (cancel) cancel();
                break;
            case MessageAnswer::No:
                if (no) no();
                break;
            // Closed without a button, as after a timed message: no callback runs.
            case MessageAnswer::None:
                break;
        }
    });
    // Texts and buttons are set before the window opens, so the player does not see the template's
    // own.
    window->SetupWindow(caption, message, showYes, showCancel, showNo);
    window->OpenWindow();
    return window;
}

WarningMessController* GuiController::ShowMessage(std::string_view caption, std::string_view message, float showTime,
                                                  Callback completeCallBack) {
    // Without a default template the result is null and no message appears; the same holds for the
    // button variants that use this template.
    return ShowMessage(MessageWindowTemplate.Get(), caption, message, showTime, std::move(completeCallBack));
}

WarningMessController* GuiController::ShowMessage(PopUpsController* message_template, std::string_view caption,
                                                  std::string_view message, float showTime, Callback completeCallBack) {
    WarningMessController* window = CreateMessageWindow(message_template, caption, message, nullptr, nullptr, nullptr);
    // The timed close starts right after the window has been told to open. If no window could be
    // made, completeCallBack is dropped, so a caller that waits for it must check the result for
    // null.
    if (window) window->CloseWindow(showTime, std::move(completeCallBack));
    return window;
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(std::string_view caption,
                                                                      std::string_view message, Callback yesCallBack,
                                                                      Callback cancelCallBack, Callback noCallBack) {
    return CreateMessageWindow(MessageWindowTemplate.Get(), caption, message, std::move(yesCallBack),
                               std::move(cancelCallBack), std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(PopUpsController* message_template,
                                                                      std::string_view caption,
                                                                      std::string_view message, Callback yesCallBack,
                                                                      Callback cancelCallBack, Callback noCallBack) {
    return CreateMessageWindow(message_template, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                               std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(std::string_view caption, std::string_view message,
                                                                    Callback yesCallBack, Callback cancelCallBack) {
    return CreateMessageWindow(MessageWindowTemplate.Get(), caption, message, std::move(yesCallBack),
                               std::move(cancelCallBack), nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(std::string_view caption, std::string_view message,
                                                                 Callback yesCallBack, Callback noCallBack) {
    return CreateMessageWindow(MessageWindowTemplate.Get(), caption, message, std::move(yesCallBack), nullptr,
                               std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithCloseButton(std::string_view caption, std::string_view message,
                                                                 Callback cancelCallBack) {
    return CreateMessageWindow(MessageWindowTemplate.Get(), caption, message, nullptr, std::move(cancelCallBack),
                               nullptr);
}

// Overwrites the state of each control found, so switching on also enables controls that were
// disabled one by one. Windows shown under a parent outside this object are not reached.
void GuiController::SetControlActivity(bool activity) {
    isActive_ = activity;
    engine::GameObject* root = gameObject();
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) button->interactable = activity;
    for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>(true)) toggle->interactable = activity;
    for (engine::InputField* field : root->GetComponentsInChildren<engine::InputField>(true)) {
        field->interactable = activity;
    }
}
