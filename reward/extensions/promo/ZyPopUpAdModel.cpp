/*
 * Picks the promotion to show, keeps it for the day and remembers in the prefs which ones had
 * their turn. ReqStar first tries the stored choice; failing that, it walks the configured list in
 * sort order and prefers an entry not yet shown. The choice is stored only once its picture is
 * found to exist, so a promotion that is not ready does not use up its turn.
 */
#include "reward/extensions/promo/ZyPopUpAdModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/RemoteAssetLoader.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/TimeUtil.h"
#include "reward/extensions/core/SafeLink.h"

namespace {

bool Installed(const std::string& pkgName) { return PlatformUtil::GetInstance()->IsInstalled(pkgName); }

void WarmPicture(const std::string& url) {
    // The url is captured by value because the callback may run after the caller's list is gone.
    MediaLoader::SetImage(url, nullptr, ZyPopUpAdModel::kPictureFolder,
                          [url] { engine::Log::Info(std::string(ZyPopUpAdModel::kLoadedLog) + url); });
}

}  // namespace

std::vector<std::string> ZyPopUpAdModel::StoredShownList() {
    const std::string text = engine::Prefs::GetString(kShownListKey, "");
    if (text.empty()) return {};
    // With false as the last argument a malformed text gives a discarded value instead of an
    // exception; it is no array, so it ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> list;
    // One entry that is not a string rejects the whole list: ["a",1] yields an empty one.
    if (json.is_array() && std::all_of(json.begin(), json.end(), [](const auto& e) { return e.is_string(); })) {
        for (const auto& entry : json) list.push_back(entry.get<std::string>());
        return list;
    }
    engine::Log::Warning(std::string(kBadStoredLog) + std::string(kShownListKey));
    return {};
}

std::optional<ZyPopUpAdConfig> ZyPopUpAdModel::StoredChoice() {
    const std::string text = engine::Prefs::GetString(kChoiceKey, "");
    if (text.empty()) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    ZyPopUpAdConfig choice;
    if (json.is_object() && ReplyEnvelope::Read(json, choice)) return choice;
    engine::Log::Warning(std::string(kBadStoredLog) + std::string(kChoiceKey));
    return std::nullopt;
}

std::string ZyPopUpAdModel::InstallLink(const ZyPopUpAdConfig& config, std::string_view prdid) {
    // Link "L" with source "m" and product "p" becomes "L?pid=m&c=p", while "L?a=1" becomes
    // "L?a=1&pid=m&c=p".
    const bool query = config.oneLinkUrl.find(kQueryMarker) != std::string::npos;
    return config.oneLinkUrl + std::string(query ? kJoinWithQuery : kJoinWithoutQuery) +
           SafeLink::Encode(config.mediaSource) + std::string(query ? kProductJoinWithQuery : kProductJoinWithoutQuery) +
           SafeLink::Encode(prdid);
}

void ZyPopUpAdModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::PopUpAd); }

void ZyPopUpAdModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    const int today = TimeUtil::DayOfYear(DateTime::Now());
    if (engine::Prefs::GetInt(kChoiceDayKey, 0) != today) engine::Prefs::DeleteKey(kChoiceKey);
    // Today's choice is reused without fetching the configuration. If its application has been
    // installed since, another is chosen below on the same day.
    if (std::optional<ZyPopUpAdConfig> stored = StoredChoice(); stored && !Installed(stored->pkgName)) {
        popUpAdConfig = std::move(stored);
        ReqSuccessCallback();
        return;
    }
    itemShowList = StoredShownList();
    EnterSDKConfigManager::Instance().GetConfig([this, today](const ZyEnterSdkConfig* config) {
        if (!config || config->popUpAdVOList.empty()) {
            ReqFailCallback();
            return;
        }
        std::vector<ZyPopUpAdConfig> list = config->popUpAdVOList;
        std::stable_sort(list.begin(), list.end(),
                         [](const ZyPopUpAdConfig& a, const ZyPopUpAdConfig& b) { return a.sort < b.sort; });
        std::optional<ZyPopUpAdConfig> chosen;
        std::optional<ZyPopUpAdConfig> fallback;
        // With A, B, C in sort order, none installed and A already shown, A becomes the fallback,
        // B is chosen and C's picture is warmed for a later turn.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ZyPopUpAdConfig& entry = list[i];
            if (Installed(entry.pkgName)) continue;
            WarmPicture(entry.image);
            if (!fallback) fallback = entry;
            if (std::find(itemShowList.begin(), itemShowList.end(), entry.prdId) == itemShowList.end()) {
                chosen = entry;
                if (i + 1 < list.size()) WarmPicture(list[i + 1].image);
                break;
            }
        }
        // No unshown entry was left, so the first one not installed starts over. If there is no
        // fallback either, each listed application is installed and the request fails.
        if (!chosen) chosen = fallback;
        if (!chosen) {
            ReqFailCallback();
            return;
        }
        if (std::find(itemShowList.begin(), itemShowList.end(), chosen->prdId) != itemShowList.end())
            itemShowList.clear();  // every promotion was shown: a new cycle
        // Tested before anything is stored. On failure the prefs keep the old shown list, even if
        // it was just cleared in memory, and the next request reads it again.
        if (!RemoteAssetLoader::isExists(chosen->image)) {
            engine::Log::Info(std::string(kNotCachedLog) + chosen->image);
            ReqFailCallback();
            return;
        }
        itemShowList.push_back(chosen->prdId);
        engine::Prefs::SetString(kShownListKey, nlohmann::json(itemShowList).dump());
        engine::Prefs::SetString(kChoiceKey, engine::JsonUtility::ToJson(*chosen));
        engine::Prefs::SetInt(kChoiceDayKey, today);
        popUpAdConfig = chosen;
        ReqSuccessCallback();
    });
}
