/*
 * Counts the starts of an object in its scene and asks the advert facade for an interstitial when
 * the count is due. Start launches one routine, which settles the single instance, clamps the
 * settings, reads the count for the key, waits if a show is due and then adds one to the count.
 */
#include "slot/presentation/ads/ShowInterstitialAd.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "slot/presentation/ads/AdsControl.h"

ENGINE_REGISTER_COMPONENT(ShowInterstitialAd)

std::map<std::string, int>& ShowInterstitialAd::Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

int ShowInterstitialAd::StoredCount(const std::string& key) {
    const auto& counts = Counts();
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

void ShowInterstitialAd::Start() { StartCoroutine(Run()); }

std::string ShowInterstitialAd::Key() const {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string key = std::to_string(scene ? scene->buildIndex() : -1);
    key += kKeySeparator;
    // Names are joined from the object up to its root with nothing between them: B under A in
    // scene 2 gives 2_interstitial_BA. Objects with equal keys share one count.
    for (const engine::Transform* t = transform(); t; t = t->parent()) key += t->gameObject()->name();
    return key;
}

engine::Routine ShowInterstitialAd::Run() {
    if (singleTon) {
        if (single_ && single_.Get() != this) {
            engine::Destroy(gameObject());
            co_return;
        }
        single_ = this;
    }
    delay = std::max(delay, 0.f);
    startsPerShow = std::max(startsPerShow, 1);

    const std::string key = Key();
    auto& counts = Counts();
    startCount_ = counts.try_emplace(key, 0).first->second;
    engine::Log::Info(std::string(kCountLog) + std::to_string(startCount_) + std::string(kKeyLog) + key);

    // With startsPerShow 3 the counts 0, 3 and 6 show. Without showOnFirstStart the 0 is skipped,
    // so the fourth start is the first to show.
    const bool show = (startCount_ > 0 || showOnFirstStart) && startCount_ % startsPerShow == 0;
    if (show) {
        co_await engine::WaitForSeconds(delay);
        co_await engine::WaitUntil([] { return AdsControl::Instance() != nullptr; });
        if (AdsControl* ads = AdsControl::Instance()) {
            ads->ShowInterstitial(AdsControl::StopMusicCallback(), AdsControl::PlayMusicCallback());
        }
    }
    // Counted only when the routine gets here, so an object destroyed while it waits does not count.
    ++Counts()[key];
}
