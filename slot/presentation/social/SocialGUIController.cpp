/*
 * Keeps the social widget in step with SocialHolder. Start subscribes to four static events and
 * draws the first state; login and logout both lead to Refresh, while photo and text events update
 * just their own parts. A click goes to the holder, and its answer comes back through LoginEvent.
 * The widget references are tested before use, so a scene may leave some unset.
 */
#include "slot/presentation/social/SocialGUIController.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/social/SocialHolder.h"

ENGINE_REGISTER_COMPONENT(SocialGUIController)

void SocialGUIController::Start() {
    // The events are static and can outlive this widget, so the handlers go through a Ref and do
    // nothing once it is gone.
    engine::Ref<SocialGUIController> self(this);
    loginToken_ = SocialHolder::LoginEvent.Subscribe([self](bool, const std::string&) {
        if (auto* c = self.Get()) c->Refresh();
    });
    logoutToken_ = SocialHolder::LogoutEvent.Subscribe([self] {
        if (auto* c = self.Get()) c->Refresh();
    });
    photoToken_ =
        SocialHolder::LoadPhotoEvent.Subscribe([self](bool success, const std::shared_ptr<engine::Sprite>& sprite) {
            if (auto* c = self.Get()) c->OnPhotoLoaded(success, sprite);
        });
    textToken_ = SocialHolder::LoadTextEvent.Subscribe(
        [self](bool success, const std::string& firstName, const std::string& lastName) {
            if (auto* c = self.Get()) c->OnTextLoaded(success, firstName, lastName);
        });
    subscribed_ = true;
    // Events report only later changes, so the starting state has to be drawn here.
    Refresh();
}

void SocialGUIController::OnDestroy() { Unsubscribe(); }

void SocialGUIController::Unsubscribe() {
    // OnDestroy may come without Start having run, and the tokens would then not belong to any
    // subscription. The flag also makes a second call harmless.
    if (!subscribed_) return;
    SocialHolder::LoginEvent.Unsubscribe(loginToken_);
    SocialHolder::LogoutEvent.Unsubscribe(logoutToken_);
    SocialHolder::LoadPhotoEvent.Unsubscribe(photoToken_);
    SocialHolder::LoadTextEvent.Unsubscribe(textToken_);
    subscribed_ = false;
}

void SocialGUIController::Refresh() {
    // Nobody is ever logged in, so the widget always offers to connect.
    if (engine::Text* text = loginText.Get()) text->SetText(connectString);
    SocialHolder* holder = SocialHolder::Instance();
    // Without a holder the name and photo keep what they showed before; the connect text and
    // avatar group are updated either way.
    if (holder) {
        if (engine::Text* name = socialName.Get()) name->SetText(std::string(kDefaultNameText));
    }
    if (engine::GameObject* group = avatarGroup.Get()) group->SetActive(false);
    if (holder) {
        if (engine::Image* photo = socialPhoto.Get()) photo->sprite = holder->playerPhoto;
    }
}

// The success flag is not consulted: the sprite is shown as it was sent.
void SocialGUIController::OnPhotoLoaded(bool /*success*/, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::GameObject* group = avatarGroup.Get()) group->SetActive(false);
    if (engine::Image* photo = socialPhoto.Get()) photo->sprite = sprite;
}

void SocialGUIController::OnTextLoaded(bool success, const std::string& firstName, const std::string& /*lastName*/) {
    engine::Text* name = socialName.Get();
    if (!name || !SocialHolder::Instance()) return;
    // On success a first name such as "Ann" is shown alone; on failure the name goes back to
    // "Player".
    name->SetText(success ? firstName : std::string(kDefaultNameText));
}

void SocialGUIController::Social_Click() {
    if (SocialHolder* holder = SocialHolder::Instance()) {
        holder->SocialLogin();
        return;
    }
    GameLog::LogWarning(kNoHolderWarning);
}
