/*
 * Fetches the advert settings, prepares the banner and the advert placements from them, and
 * decides when opening a scene should show an advert. GetConfig stores the settings and then lets
 * OnConfig choose a banner source, register placements and, where asked, load materials. Materials
 * are cached in shared state beside the manager, and callers that come during a request wait for
 * its answer; GetOrviaUrls and GetOrviaOfferWallUrl read that cache. IsTimeToShowSceneAd needs
 * stored settings and keeps its own counters per scene type.
 */
#include "reward/core/ConfigManager.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/banner/ZyBannerItem.h"
#include "reward/extensions/core/SDKExtendsReport.h"

namespace {

// Once materials holds a list, requests are answered from it; until then waiting collects the
// callbacks of the running request. A failure leaves materials empty, so a later call tries again.
struct Shared {
    std::optional<std::vector<OrviaMaterials>> materials;
    bool loading = false;
    std::vector<ConfigManager::MaterialsFinish> waiting;
};

Shared& Materials() {
    static Shared shared;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { shared = Shared{}; });
        return true;
    }();
    (void)resetHook;
    return shared;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A placement shared by the home item, the offer wall and the scene advert is registered once.
void AddOnce(std::vector<std::string>& placements, const std::string& placement) {
    if (std::find(placements.begin(), placements.end(), placement) == placements.end()) placements.push_back(placement);
}

}  // namespace

// The reset hook destroys the manager and the next call builds a new one, so a reference must not
// be kept across a reset; late callbacks ask for Instance again.
ConfigManager& ConfigManager::Instance() {
    static std::unique_ptr<ConfigManager> instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new ConfigManager());
    return *instance;
}

std::optional<std::vector<OrviaMaterials>>& ConfigManager::_orviaMaterialsArray() { return Materials().materials; }
bool& ConfigManager::isOrviaLoading() { return Materials().loading; }
std::vector<ConfigManager::MaterialsFinish>& ConfigManager::materialsFinish() { return Materials().waiting; }

void ConfigManager::GetConfig(std::function<void(const ConfigModel&)> success,
                              std::function<void(const std::string&)> fail) {
    NetUtils::GetConfig(
        [success](const ConfigModel& config) {
            ConfigManager& manager = Instance();
            // Stored before the caller is told, so its success action can already use the new
            // settings.
            manager._configModel = config;
            if (success) success(config);
            // The success action may have started another run; the manager is looked up again.
            Instance().OnConfig(config);
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        });
}

// Orvia's home item has first claim on the banner; Quelmor gets it only when there is no Orvia
// home item to show.
void ConfigManager::OnConfig(const ConfigModel& config) {
    bool bannerSettled = false;
    if (config.Orvia) {
        const struct Orvia& orvia = *config.Orvia;
        homeItem = orvia.home;
        offerWallItem = orvia.offerwall;
        std::vector<std::string> placements;
        if (homeItem && homeItem->isShow == 1) {
            AddOnce(placements, homeItem->Placement);
            // A copy, so replacing its images later leaves the stored settings unchanged.
            auto banner = std::make_shared<struct Orvia>(orvia);
            banner->type = ZyOtherItemType::Orvia;
            banner->images = homeItem->images;
            banner->time = homeItem->time;
            bannerItem = banner;
            if (homeItem->isApi == 1) {
                // bannerItem must be set by now, because cached materials run this callback at
                // once. Loaded addresses replace the configured images; after a failed request
                // those stay and the banner is still activated.
                GetOrviaMaterials(orvia.AppKey, [](const std::vector<OrviaMaterials>*) {
                    ConfigManager& manager = Instance();
                    if (manager.bannerItem && manager.homeItem) {
                        auto urls = manager.GetOrviaUrls(manager.homeItem->Placement);
                        if (urls && !urls->empty()) manager.bannerItem->images = std::move(*urls);
                    }
                    ActivateBanner();
                });
            } else {
                ActivateBanner();
            }
            bannerSettled = true;
        }
        if (offerWallItem && offerWallItem->isShow == 1) {
            AddOnce(placements, offerWallItem->Placement);
            // No callback is needed: this only fills the cache that GetOrviaOfferWallUrl reads
            // later, and it joins a request already running for the home item.
            if (offerWallItem->isApi == 1) GetOrviaMaterials(orvia.AppKey, nullptr);
        }
        if (config.SceneAd && !config.SceneAd->OrviaPlacement.empty()) {
            AddOnce(placements, config.SceneAd->OrviaPlacement);
        }
        if (!placements.empty()) PlatformUtil::GetInstance()->InitOrvia(orvia.AppKey, placements);
    }
    if (!bannerSettled && config.Quelmor) {
        auto banner = std::make_shared<struct Quelmor>(*config.Quelmor);
        banner->type = ZyOtherItemType::Quelmor;
        bannerItem = banner;
        ActivateBanner();
    }
}

void ConfigManager::ActivateBanner() {
    if (ZyBannerItem* banner = ZyBannerItem::Instance()) banner->gameObject()->SetActive(true);
}

void ConfigManager::GetOrviaMaterials(std::string appKey, MaterialsFinish finish) {
    Shared& shared = Materials();
    if (shared.materials) {
        if (finish) finish(&*shared.materials);
        return;
    }
    // Queued before the loading test, so a caller that comes during a running request is answered
    // by it too.
    if (finish) shared.waiting.push_back(std::move(finish));
    if (shared.loading) return;
    // Set before the request starts, since an answer arriving within the call clears it; set
    // afterwards it would stay true and block later loads.
    shared.loading = true;
    NetUtils::Run(NetUtils::SendPlainGetRequest(
        std::string(kOrviaMaterialsUrl), NetUtils::QueryData{{std::string(kAppKeyMember), std::move(appKey)}},
        [](const std::string& text) { OnMaterials(true, text); },
        [](const std::string& error) { OnMaterials(false, error); }));
}

void ConfigManager::OnMaterials(bool replied, const std::string& text) {
    Shared& shared = Materials();
    // Cleared before the waiters run, so one of them can start a new request after a failure.
    shared.loading = false;
    if (!replied) {
        engine::Log::Warning(std::string(kMaterialsFailedLog) + text);
    } else {
        const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
        std::vector<OrviaMaterials> materials;
        if (reply.Ok() && reply.data.is_array() && reply.DataAs(materials)) {
            shared.materials = std::move(materials);
        } else {
            engine::Log::Warning(std::string(kMaterialsFailedLog) +
                                 (reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem()));
        }
    }
    std::vector<MaterialsFinish> waiting;
    // A waiter may queue another callback while the loop runs; the swap keeps that out of the list
    // being walked.
    waiting.swap(shared.waiting);
    for (const MaterialsFinish& finish : waiting) {
        const auto& cached = Materials().materials;
        finish(cached ? &*cached : nullptr);
    }
}

// The first entry that fits wins, so the order of the list matters. Country "us" fits an entry
// listing "US,CA"; an empty country is found in any text and takes the placement's first entry.
std::optional<std::vector<std::string>> ConfigManager::GetOrviaUrls(std::string_view placement) const {
    const auto& materials = Materials().materials;
    if (!materials) return std::nullopt;
    // Without a login the country is the empty text, as with a login that has none.
    const auto& login = FrameConst::loginInfo();
    const std::string country = login ? Lower(login->accountDto.countryCode) : std::string();
    for (const OrviaMaterials& entry : *materials) {
        if (entry.placement_id != placement) continue;
        // A substring test: one text may list several countries.
        if (entry.country_code.empty() || Lower(entry.country_code).find(country) != std::string::npos) {
            return entry.urls;
        }
    }
    return std::nullopt;
}

std::string ConfigManager::GetOrviaOfferWallUrl() const {
    if (!offerWallItem || offerWallItem->isApi != 1) return {};
    const auto urls = GetOrviaUrls(offerWallItem->Placement);
    return urls && !urls->empty() ? urls->front() : std::string();
}

bool ConfigManager::IsTimeToShowSceneAd(const std::string& sceneType) {
    if (!_configModel || !_configModel->SceneAd) return false;
    const struct SceneAd& ad = *_configModel->SceneAd;
    if (ad.OrviaPlacement.empty() && ad.ClickURL.empty()) return false;
    // opened counts the opens of this scene type and is not set back after an advert; sinceShown
    // restarts at 0. With a first value of 2 and a repeat of 3, adverts come at opens 2, 5 and 8,
    // provided each can be shown.
    const int opened = ++firstSceneOpenTime[sceneType];
    const int sinceShown = ++sceneOpenTime[sceneType];
    const bool floatBox = sceneType == kFloatBoxScene;
    const bool bubbleBox = sceneType == kBubbleBoxScene;
    const int first = floatBox ? ad.FloatBoxFirstInterstitial : bubbleBox ? ad.BubbleBoxFirstInterstitial : 0;
    // Equality gives the first advert one chance only; if it cannot be shown on that open, the
    // repeat rule takes over.
    if (first > 0 && first == opened && ShowSceneAd(sceneType, ad.OrviaPlacement, ad.ClickURL)) {
        sceneOpenTime[sceneType] = 0;
        return true;
    }
    if (!floatBox && !bubbleBox) return false;
    const int repeat = floatBox ? ad.FloatBoxInterstitial : ad.BubbleBoxInterstitial;
    // The test is "at least", so an advert that could not be shown stays due at the next open.
    if (repeat > 0 && sinceShown >= repeat && ShowSceneAd(sceneType, ad.OrviaPlacement, ad.ClickURL)) {
        sceneOpenTime[sceneType] = 0;
        return true;
    }
    return false;
}

// A ready Orvia advert goes before the link. True means something was opened, which lets the
// caller restart its count; false leaves the count running.
bool ConfigManager::ShowSceneAd(std::string_view sceneType, std::string_view placement, std::string_view clickURL) {
    if (PlatformUtil::GetInstance()->IsOrviaReady(placement)) {
        PlatformUtil::GetInstance()->OpenOrvia(placement);
        SDKExtendsReport::Report(kSceneAdEvent,
                                 SDKExtendsReport::Values{{std::string(kSceneMember), std::string(sceneType)},
                                                          {std::string(kKindMember), std::string(kOrviaKind)},
                                                          {std::string(kPlacementMember), std::string(placement)}});
        return true;
    }
    if (clickURL.empty()) return false;
    // A link from the server opens only when it is a well-formed web address.
    if (!engine::Application::IsWebAddress(clickURL)) {
        engine::Log::Warning(std::string(kBadLinkLog) + std::string(clickURL));
        return false;
    }
    SDKExtendsReport::Report(kSceneAdEvent,
                             SDKExtendsReport::Values{{std::string(kSceneMember), std::string(sceneType)},
                                                      {std::string(kKindMember), std::string(kQuelmorKind)},
                                                      {std::string(kLinkMember), std::string(clickURL)}});
    engine::Application::OpenURL(clickURL);
    return true;
}
