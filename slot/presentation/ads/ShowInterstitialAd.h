#pragma once
// Asks the advert facade for an interstitial on every n-th start of this object in its scene.
// Starts are counted per key (scene build index and the object's path of names) in memory for the
// life of the process.
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

class ShowInterstitialAd : public engine::Behaviour {
    ENGINE_COMPONENT(ShowInterstitialAd, engine::Behaviour)
public:
    static constexpr std::string_view kKeySeparator = "_interstitial_";
    static constexpr std::string_view kCountLog = "ShowInterstitialAd: start count ";
    static constexpr std::string_view kKeyLog = ", key ";

    int startsPerShow = 1;         // show on every n-th start; kept at 1 or more
    bool showOnFirstStart = true;  // whether the very first start shows
    float delay = 0.f;             // seconds before asking; kept at 0 or more
    bool singleTon = true;         // keep only one such component alive

    ENGINE_FIELDS(startsPerShow, showOnFirstStart, delay, singleTon)

    void Start() override;

    // The key's start count as read at start.
    int StartCount() const { return startCount_; }
    // The stored start count of a key (0 when it has none).
    static int StoredCount(const std::string& key);
    std::string Key() const;

private:
    engine::Routine Run();

    int startCount_ = 0;
    static std::map<std::string, int>& Counts();
    static inline engine::Ref<ShowInterstitialAd> single_;
};
