#pragma once
// The social corner's widget: connect state, account name and photo. It follows the holder's
// static events, so it works whether or not a holder is live.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SocialGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(SocialGUIController, engine::Behaviour)
public:
    // Shown as the account's name while no name is known.
    static constexpr std::string_view kDefaultNameText = "Player";
    static constexpr std::string_view kNoHolderWarning = "SocialGUIController: no social holder";

    engine::Ref<engine::Text> loginText;
    std::string connectString;
    std::string disConnectString;
    engine::Ref<engine::Image> socialPhoto;
    engine::Ref<engine::Text> socialName;
    engine::Ref<engine::GameObject> avatarGroup;

    ENGINE_FIELDS(loginText, connectString, disConnectString, socialPhoto, socialName, avatarGroup)

    void Start() override;
    void OnDestroy() override;

    // Bound to the connect button.
    void Social_Click();
    void Refresh();

private:
    void OnPhotoLoaded(bool success, const std::shared_ptr<engine::Sprite>& sprite);
    void OnTextLoaded(bool success, const std::string& firstName, const std::string& lastName);
    void Unsubscribe();

    engine::EventToken loginToken_ = 0;
    engine::EventToken logoutToken_ = 0;
    engine::EventToken photoToken_ = 0;
    engine::EventToken textToken_ = 0;
    bool subscribed_ = false;
};
