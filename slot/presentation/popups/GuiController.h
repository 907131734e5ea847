#pragma once
// The slot kit's popup manager on its GUI root: makes windows from popup templates under a parent,
// places each window's panel by its options, keeps the open windows in the order they were made,
// opens them and destroys them when they have closed. Message windows (caption, text and up to
// three buttons, or none and a timed close) are built on WarningMessController. One instance: the
// first that wakes; a later one destroys its own object.
//
// Templates are PopUpsController components on template objects (kept inactive in the scene);
// a window made from one is active.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class Transform;
}
namespace Vantor {
class WarningMessController;
}

class GuiController : public engine::Behaviour {
    ENGINE_COMPONENT(GuiController, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kNoTemplateLog = "GuiController: no popup template described as ";
    static constexpr std::string_view kNoWindowLog = "GuiController: no open popup described as ";
    static constexpr std::string_view kNotAMessageWindowLog =
        "GuiController: message template without a WarningMessController: ";

    // Templates that can be opened by description.
    std::vector<engine::Ref<PopUpsController>> popUpTemplates;
    // The default message window (its root also carries a WarningMessController).
    engine::Ref<PopUpsController> MessageWindowTemplate;
    ENGINE_FIELDS(popUpTemplates, MessageWindowTemplate)

    static GuiController* Instance() { return instance_.Get(); }

    // The last value given to SetControlActivity; false until then.
    bool IsActive() const { return isActive_; }
    // True when no window is open (windows destroyed by other means no longer count).
    bool HasNoPopUp() const;

    // Makes a window from the template under parent, opens it and returns it (null without a
    // template). openCallBack runs when it has opened; closeCallBack after it has closed and been
    // destroyed.
    PopUpsController* ShowPopUp(PopUpsController* popup_template, engine::Transform* parent, Callback openCallBack,
                                Callback closeCallBack);
    // The same with position (x, y) as the options' custom point before placement.
    PopUpsController* ShowPopUp(PopUpsController* popup_template, engine::Transform* parent, engine::Vector3 position,
                                Callback openCallBack, Callback closeCallBack);
    // Under the controller's own transform.
    PopUpsController* ShowPopUp(PopUpsController* popup_template) {
        return ShowPopUp(popup_template, nullptr, nullptr);
    }
    PopUpsController* ShowPopUp(PopUpsController* popup_template, Callback closeCallBack) {
        return ShowPopUp(popup_template, nullptr, std::move(closeCallBack));
    }
    PopUpsController* ShowPopUp(PopUpsController* popup_template, Callback openCallBack, Callback closeCallBack);
    PopUpsController* ShowPopUpByDescription(std::string_view description);

    // First match by ordinal comparison; an empty description gives null silently, a description
    // that matches nothing is logged.
    PopUpsController* GetPopUpTemplateByDescription(std::string_view description) const;
    PopUpsController* GetPopUpWindowByDescription(std::string_view description) const;
    // The open windows in the order they were made.
    std::vector<PopUpsController*> GetAllPopUps() const;

    // A message window without buttons that closes itself after showTime seconds; completeCallBack
    // runs when the time is up, before the window fades out.
    Vantor::WarningMessController* ShowMessage(std::string_view caption, std::string_view message, float showTime,
                                               Callback completeCallBack);
    Vantor::WarningMessController* ShowMessage(PopUpsController* message_template, std::string_view caption,
                                               std::string_view message, float showTime, Callback completeCallBack);
    // Each button is shown exactly when its callback is given; the callback of the button pressed
    // runs after the window has closed. The close button is the cancel button.
    Vantor::WarningMessController* ShowMessageWithYesNoCloseButton(std::string_view caption, std::string_view message,
                                                                   Callback yesCallBack, Callback cancelCallBack,
                                                                   Callback noCallBack);
    Vantor::WarningMessController* ShowMessageWithYesNoCloseButton(PopUpsController* message_template,
                                                                   std::string_view caption, std::string_view message,
                                                                   Callback yesCallBack, Callback cancelCallBack,
                                                                   Callback noCallBack);
    Vantor::WarningMessController* ShowMessageWithYesCloseButton(std::string_view caption, std::string_view message,
                                                                 Callback yesCallBack, Callback cancelCallBack);
    Vantor::WarningMessController* ShowMessageWithYesNoButton(std::string_view caption, std::string_view message,
                                                              Callback yesCallBack, Callback noCallBack);
    Vantor::WarningMessController* ShowMessageWithCloseButton(std::string_view caption, std::string_view message,
                                                              Callback cancelCallBack);

    // Interactable state of every button, toggle and input field under the controller.
    void SetControlActivity(bool activity);

    void Awake() override;

private:
    PopUpsController* CreatePopUp(PopUpsController* popup_template, engine::Transform* parent,
                                  const engine::Vector3* position);
    PopUpsController* Show(PopUpsController* popup_template, engine::Transform* parent, const engine::Vector3* position,
                           Callback openCallBack, Callback closeCallBack);
    Vantor::WarningMessController* CreateMessageWindow(PopUpsController* message_template, std::string_view caption,
                                                       std::string_view message, Callback yes, Callback cancel,
                                                       Callback no);
    void RemovePopUp(PopUpsController* popup);

    static inline engine::Ref<GuiController> instance_;
    std::vector<engine::Ref<PopUpsController>> openPopUps;
    bool isActive_ = false;
};
