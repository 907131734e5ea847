#pragma once
// The social account corner's holder. This build has no social network behind it: a login always
// ends as a failed login, logging out only tells the listeners, and no account data is ever
// loaded. One live instance: the first that wakes; a later one destroys its own object. The events
// are static so widgets can subscribe before a holder exists.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class SocialHolder : public engine::Behaviour {
    ENGINE_COMPONENT(SocialHolder, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kLastSessionLoginedKey = "SocialHolder.LastSessionLogined";
    static constexpr std::string_view kInitializeLog = "SocialHolder: initialize";
    static constexpr std::string_view kStartLog = "SocialHolder: start";
    static constexpr std::string_view kLoginLog = "SocialHolder: login";
    static constexpr std::string_view kLoginDebugLog = "SocialHolder: no social network in this build";
    static constexpr std::string_view kLoginFailedText = "social login is not available";
    static constexpr std::string_view kLogoutLog = "SocialHolder: logout, logined: ";
    static constexpr std::string_view kFalseText = "False";
    static constexpr std::string_view kGetPhotoLog = "SocialHolder: get player photo";
    static constexpr std::string_view kGetTextInfoLog = "SocialHolder: get player text info";
    static constexpr std::string_view kTryGetPhotoLog = "SocialHolder: try get player photo";
    static constexpr std::string_view kTryGetTextInfoLog = "SocialHolder: try get player text info";
    static constexpr std::string_view kAppLinkLog = "SocialHolder: get app link";

    bool debug = true;  // write the holder's log lines
    // The account's data; nothing fills them in this build.
    std::string playerID;
    std::string playerFirstName;
    std::string playerLastName;
    std::shared_ptr<engine::Sprite> playerPhoto;

    ENGINE_FIELDS(debug, playerID, playerFirstName, playerLastName, playerPhoto)

    // (success, message)
    static inline engine::Event<bool, std::string> LoginEvent;
    // (success, photo)
    static inline engine::Event<bool, std::shared_ptr<engine::Sprite>> LoadPhotoEvent;
    // (success, first name, last name)
    static inline engine::Event<bool, std::string, std::string> LoadTextEvent;
    static inline engine::Event<> LogoutEvent;

    static SocialHolder* Instance() { return instance_.Get(); }
    static bool IsLogined() { return false; }
    // Stored as an int; the first read stores 0.
    static bool LastSessionLogined();
    static void SetLastSessionLogined(bool value);

    void Awake() override;
    void Start() override;

    void Initialize();
    // Always ends as a failed login.
    void SocialLogin();
    void SocialLogOut();
    void SocialLogOut(Callback logOutCallBack);
    // Nothing is loaded: each logs and calls its callback at once when it is set.
    void GetPlayerPhoto(Callback completeCallBack);
    void GetPlayerTextInfo(Callback completeCallBack);
    void TryGetPlayerPhoto(Callback completeCallBack);
    void TryGetPlayerTextInfo(Callback completeCallBack);
    void GetAppLink();

private:
    static inline engine::Ref<SocialHolder> instance_;
};
