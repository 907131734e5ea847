/*
 * Answers social requests locally: a login reports failure through LoginEvent, a logout raises
 * LogoutEvent, and photo and text requests only log a line and run their callback. The first
 * instance to wake stays live. The last-session flag is kept in Prefs apart from all this; logging
 * in or out here does not change it.
 */
#include "slot/presentation/social/SocialHolder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

ENGINE_REGISTER_COMPONENT(SocialHolder)

bool SocialHolder::LastSessionLogined() {
    // The first read also stores a 0, so the key exists afterwards and the answer is false.
    if (!engine::Prefs::HasKey(kLastSessionLoginedKey)) engine::Prefs::SetInt(kLastSessionLoginedKey, 0);
    return engine::Prefs::GetInt(kLastSessionLoginedKey, 0) > 0;
}

void SocialHolder::SetLastSessionLogined(bool value) { engine::Prefs::SetInt(kLastSessionLoginedKey, value ? 1 : 0); }

void SocialHolder::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // Reached only by the instance that stays, as a duplicate has returned above.
    Initialize();
}

void SocialHolder::Start() { engine::Log::Info(kStartLog); }

void SocialHolder::Initialize() {
    if (debug) engine::Log::Info(kInitializeLog);
}

void SocialHolder::SocialLogin() {
    engine::Log::Info(kLoginLog);
    if (debug) engine::Log::Info(kLoginDebugLog);
    LoginEvent.Invoke(false, std::string(kLoginFailedText));
}

void SocialHolder::SocialLogOut() {
    if (debug) engine::Log::Info(std::string(kLogoutLog) + std::string(kFalseText));
    LogoutEvent.Invoke();
}

void SocialHolder::SocialLogOut(Callback logOutCallBack) {
    // Listeners of LogoutEvent are told before the caller's own callback runs.
    SocialLogOut();
    if (logOutCallBack) logOutCallBack();
}

namespace {
// The callback signals completion only: it carries no result and runs before the request returns.
// An empty one is skipped.
void LogAndCall(std::string_view line, const SocialHolder::Callback& callBack) {
    engine::Log::Info(line);
    if (callBack) callBack();
}
}  // namespace

void SocialHolder::GetPlayerPhoto(Callback completeCallBack) { LogAndCall(kGetPhotoLog, completeCallBack); }
void SocialHolder::GetPlayerTextInfo(Callback completeCallBack) { LogAndCall(kGetTextInfoLog, completeCallBack); }
void SocialHolder::TryGetPlayerPhoto(Callback completeCallBack) { LogAndCall(kTryGetPhotoLog, completeCallBack); }
void SocialHolder::TryGetPlayerTextInfo(Callback completeCallBack) { LogAndCall(kTryGetTextInfoLog, completeCallBack); }

void SocialHolder::GetAppLink() { engine::Log::Info(kAppLinkLog); }
