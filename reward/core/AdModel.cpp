/*
 * Plays ads and shows or hides the banner through PlatformUtil, and turns the bridge's text
 * answers into callbacks. Play numbers each request and binds its own PlayState to the answer
 * handler; OnAnswer then updates that state, the shared isReward flag and the newcomer task count
 * before running the matching callback. WatchedCallbacks builds a callback set that reduces the
 * answers to "failed" or "closed, watched or not". The banner side keeps one shared count, which
 * views on the filter list leave alone.
 */
#include "reward/core/AdModel.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/util/GameLog.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {
// The three name tables are indexed by the enum's numeric value, so their order must follow the
// enums.
constexpr std::array<std::string_view, 3> kAdTypeNames{"reward", "Interstitial", "reward2"};
constexpr std::array<std::string_view, 4> kBannerTypeNames{"size_32050", "size_32090", "size_30050", "size_smart"};
constexpr std::array<std::string_view, 8> kCallbackTypeNames{"loadShow", "loadFail",     "close",      "click",
                                                             "willShow", "willShowFail", "playFinish", "rewardFinish"};
// View kinds whose views never touch the banner.
constexpr std::array<SceneType, 5> kBannerFilter{SceneType::Log, SceneType::Loading, SceneType::FloatBox,
                                                 SceneType::BubbleBox, SceneType::AdLoad};

// The function-local static registers the hook on the first call only; later calls cost nothing
// and add no second hook.
void ResetOnEngineReset() {
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { AdModel::ResetState(); });
        return true;
    }();
    (void)hooked;
}
}  // namespace

void AdModel::ResetState() {
    isReward = false;
    showBannerCount = 0;
    latestPlay = 0;
}

const std::array<std::string, 5>& AdModel::BannerFilter() {
    static const std::array<std::string, 5> names = [] {
        std::array<std::string, 5> out;
        for (std::size_t i = 0; i < kBannerFilter.size(); ++i) out[i] = std::string(SceneTypeName(kBannerFilter[i]));
        return out;
    }();
    return names;
}

bool AdModel::IsBannerFiltered(std::string_view entrance) {
    for (const std::string& name : BannerFilter())
        if (name == entrance) return true;
    return false;
}

// The count stops at 1, so repeated shows do not stack: two shows and one hide leave 0. Hides have
// no lower limit: from -1 a show only reaches 0 and the platform is not asked to show.
void AdModel::ShowBanner(std::string_view entrance) {
    ResetOnEngineReset();
    if (IsBannerFiltered(entrance)) return;
    if (showBannerCount < 1) ++showBannerCount;
    if (showBannerCount > 0) PlatformUtil::GetInstance()->ShowBanner();
}

void AdModel::HideBanner(std::string_view entrance) {
    ResetOnEngineReset();
    if (IsBannerFiltered(entrance)) return;
    --showBannerCount;
    PlatformUtil::GetInstance()->HideBanner();
}

std::string_view AdModel::Name(AdType type) { return kAdTypeNames[static_cast<std::size_t>(type)]; }
std::string_view AdModel::Name(BannerType type) { return kBannerTypeNames[static_cast<std::size_t>(type)]; }
std::string_view AdModel::Name(adCallbackType type) { return kCallbackTypeNames[static_cast<std::size_t>(type)]; }

// Matching is exact and case-sensitive; the index found becomes the enum value.
std::optional<adCallbackType> AdModel::ParseCallbackType(std::string_view name) {
    for (std::size_t i = 0; i < kCallbackTypeNames.size(); ++i)
        if (kCallbackTypeNames[i] == name) return static_cast<adCallbackType>(i);
    return std::nullopt;
}

// The reward flag is cleared and the loading view raised before the bridge is called, so an answer
// arriving during PlayAd finds both ready. The ad type goes out as its number in text, the banner
// type as its name.
void AdModel::Play(std::string_view adPlacement, AdType adType, BannerType bannerType,
                   std::optional<Callbacks> callbacks) {
    ResetOnEngineReset();
    // Kept by the answer handler for as long as the bridge keeps it bound.
    auto play = std::make_shared<PlayState>(PlayState{std::move(callbacks), false, ++latestPlay});
    GameLog::Log(std::string(kPlayLogPrefix) + std::string(adPlacement) + std::string(kPlayLogSeparator) +
                 std::string(Name(adType)));
    isReward = false;
    SDKUIManager::Instance().ShowView(SceneType::AdLoad, nullptr);
    PlatformUtil::GetInstance()->PlayAd(adPlacement, std::to_string(static_cast<int>(adType)), Name(bannerType),
                                        [play](const std::string& answer) { OnAnswer(*play, answer); });
}

void AdModel::OnAnswer(PlayState& play, std::string_view answer) {
    // Any answer takes the loading view down, even one that is not recognised.
    SDKUIManager::Instance().HideView(SceneType::AdLoad);
    const std::optional<adCallbackType> kind = ParseCallbackType(answer);
    if (!kind) {
        engine::Log::Error(std::string(kUnknownAnswer) + std::string(answer));
        return;
    }
    // Both finish answers count as one reward per play. A late finish from play 1 after play 2 has
    // started still adds to the task count, but leaves isReward alone.
    if ((*kind == adCallbackType::playFinish || *kind == adCallbackType::rewardFinish) && !play.rewarded) {
        play.rewarded = true;
        if (play.number == latestPlay) isReward = true;
        UserScoreStore::AddNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::ad_num, 1);
    }
    // Checked after the reward step, so a play without callbacks is still counted.
    if (!play.callbacks) return;
    auto found = play.callbacks->find(*kind);
    if (found == play.callbacks->end() || !found->second) return;
    // Taken out first: a second answer of the kind, even from inside the action, runs nothing.
    const std::function<void()> action = std::move(found->second);
    play.callbacks->erase(found);
    action();
}

// The three lambdas share one flag, so closed receives true only if a finish answer came before
// close.
AdModel::Callbacks AdModel::WatchedCallbacks(std::function<void()> failed, std::function<void(bool watched)> closed) {
    auto watched = std::make_shared<bool>(false);
    Callbacks callbacks;
    callbacks[adCallbackType::loadShow] = [] {};
    callbacks[adCallbackType::loadFail] = failed;
    callbacks[adCallbackType::willShowFail] = failed;
    callbacks[adCallbackType::playFinish] = [watched] { *watched = true; };
    callbacks[adCallbackType::rewardFinish] = [watched] { *watched = true; };
    callbacks[adCallbackType::close] = [watched, closed = std::move(closed)] {
        if (closed) closed(*watched);
    };
    return callbacks;
}
