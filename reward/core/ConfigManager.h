#pragma once
// The client configuration of the reward server and what the reward layer derives from it: the
// promotion banner's source (the Orvia offer wall or Quelmor), the Orvia placements started in the
// host, the Orvia banner images fetched from the outside materials service, and the scene advert
// that reward box openings may show.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/ConfigModel.h"

class ConfigManager {
public:
    using MaterialsFinish = std::function<void(const std::vector<OrviaMaterials>*)>;

    // The outside Orvia materials service (a plain https GET without the reward layer's headers).
    static constexpr std::string_view kOrviaMaterialsUrl = "https://api.orvia.example/v1/materials/list";
    static constexpr std::string_view kAppKeyMember = "appKey";
    static constexpr std::string_view kMaterialsFailedLog = "ConfigManager: Orvia materials failed: ";
    // The scene-advert report and its members.
    static constexpr std::string_view kSceneAdEvent = "sdk_scene_ad";
    static constexpr std::string_view kSceneMember = "scene";
    static constexpr std::string_view kKindMember = "kind";
    static constexpr std::string_view kPlacementMember = "placement";
    static constexpr std::string_view kLinkMember = "link";
    static constexpr std::string_view kOrviaKind = "Orvia";
    static constexpr std::string_view kQuelmorKind = "Quelmor";
    static constexpr std::string_view kFloatBoxScene = "FloatBox";
    static constexpr std::string_view kBubbleBoxScene = "BubbleBox";
    static constexpr std::string_view kBadLinkLog = "ConfigManager: scene advert link refused (http or https only): ";

    // Created on first use; Engine::Reset (tests: a new run) drops it with the cached materials.
    static ConfigManager& Instance();

    // Fetches the client configuration (NetUtils::GetConfig), keeps it and settles the banner and
    // the Orvia placements; fail hears the error text or the envelope's message.
    void GetConfig(std::function<void(const ConfigModel&)> success, std::function<void(const std::string&)> fail);
    // The Orvia materials, fetched at most once per run while that succeeds: finish is answered
    // exactly once, at once when they are cached, else when the one running fetch ends (null when
    // it failed; a later call fetches again).
    static void GetOrviaMaterials(std::string appKey, MaterialsFinish finish);
    // The image addresses of the first materials entry of the placement serving the account's
    // country (its country_code empty, or containing the country, without case); none otherwise.
    std::optional<std::vector<std::string>> GetOrviaUrls(std::string_view placement) const;
    // The offer wall's first image address when its placement takes its images from the materials.
    std::string GetOrviaOfferWallUrl() const;
    // Counts a box opening of the scene ("FloatBox" or "BubbleBox") and shows the scene advert when
    // its first or repeat count is reached; true when it was shown.
    bool IsTimeToShowSceneAd(const std::string& sceneType);
    // The Orvia placement when ready, else the link when it is an http or https address; true when
    // one of them opened.
    bool ShowSceneAd(std::string_view sceneType, std::string_view placement, std::string_view clickURL);

    std::optional<ConfigModel> _configModel;
    // The chosen banner source (an Orvia or a Quelmor); none until a configuration settles it.
    std::shared_ptr<BannerItem> bannerItem;
    std::optional<OrviaPlacement> homeItem;
    std::optional<OrviaPlacement> offerWallItem;
    std::map<std::string, int> firstSceneOpenTime;
    std::map<std::string, int> sceneOpenTime;

    // Shared by all callers of the run.
    static std::optional<std::vector<OrviaMaterials>>& _orviaMaterialsArray();
    static bool& isOrviaLoading();
    static std::vector<MaterialsFinish>& materialsFinish();

private:
    ConfigManager() = default;
    void OnConfig(const ConfigModel& config);
    static void ActivateBanner();
    static void OnMaterials(bool replied, const std::string& text);
};
