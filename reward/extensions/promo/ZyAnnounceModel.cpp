/*
 * Decides whether the configured announcement may show: the text's hash is compared with the one
 * the player stored, and a match ends in the fail callback, just as a missing text does.
 */
#include "reward/extensions/promo/ZyAnnounceModel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "reward/core/EnterSDKConfigManager.h"

std::int32_t ZyAnnounceModel::Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned; a signed char above 127 would be sign-extended and change the
    // upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::int32_t ZyAnnounceModel::HiddenHash() { return engine::Prefs::GetInt(kHiddenHashKey, 0); }

void ZyAnnounceModel::SetHiddenHash(std::int32_t hash) { engine::Prefs::SetInt(kHiddenHashKey, hash); }

void ZyAnnounceModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::Announce); }

void ZyAnnounceModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    EnterSDKConfigManager::Instance().GetConfig([this](const ZyEnterSdkConfig* config) {
        if (!config || !config->announceConfig || !config->announceConfig->popUpAnnounce ||
            config->announceConfig->popUpAnnounce->content.empty()) {
            ReqFailCallback();
            return;
        }
        // The page reads its text from this field, so it is filled before success is reported.
        popUpAnnounce = config->announceConfig->popUpAnnounce;
        if (Hash(popUpAnnounce->content) != HiddenHash()) {
            ReqSuccessCallback();
            return;
        }
        engine::Log::Info(kHiddenLog);
        ReqFailCallback();
    });
}
