#pragma once
// The offer wall's models: the configuration and the ordered list of the wall (games by index,
// the Orvia placement's tile and the server's provider tiles merged in), the promotion page of
// one game and the rules page.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/offerwall/ZyIntegralWallData.h"

struct OrviaPlacement;

class ZyIntegralWallModel : public ZySDKExtends::ViewModel<ZyIntegralWallModel> {
public:
    using Entries = std::vector<std::shared_ptr<ZyIntegralItemInt>>;

    static constexpr std::string_view kConfigPath = "offerwall";
    static constexpr std::string_view kAdIdKey = "adId";
    static constexpr std::string_view kInstallGameCode = "install";
    static constexpr std::string_view kOrviaType = "Orvia";
    static constexpr const char* kAdNumMapMember = "prdIdAdNumMap";

    std::string targetPrdid;  // a game to scroll to when the page opens
    std::optional<ZyIntegralWallConfig> integralWallConfig;

    // POSTs the advertising id; success hears the ordered list, fail the message or the error.
    void ReqConfig(std::function<void(const Entries&)> success, std::function<void(const std::string&)> fail);
    void Show(Listener caller) override;
    void Show(std::string _targetPrdid);
    // commonData: the Entries.
    void ReqStar(Action success, Action fail) override;

    // The list of a configuration (its games are reweighted in place) with the placement's tile.
    static Entries BuildList(ZyIntegralWallConfig& config, const std::optional<OrviaPlacement>& placement);
};

class ZyIntegralWallHomeModel : public ZySDKExtends::ViewModel<ZyIntegralWallHomeModel> {
public:
    ZyIntegralItem integralItem;
    bool isShow = false;  // promoted once this run

    // Refused (OnFail) for a game without a promotion image.
    void Show(const ZyIntegralItem& item, Listener caller);
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override { ShowView(); }
};

class ZyIntegralWallRuleModel : public ZySDKExtends::ViewModel<ZyIntegralWallRuleModel> {
public:
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override { ShowView(); }
};
