#pragma once
// The pop-up promotion of another application: one a day from the scene configuration's list,
// rotating in sort order through the applications not installed, each shown once before any
// repeats, and only when its picture is already in the media cache.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/ConfigModel.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyPopUpAdModel : public ZySDKExtends::ViewModel<ZyPopUpAdModel> {
public:
    static constexpr std::string_view kShownListKey = "zy_popup_ad_shown";
    static constexpr std::string_view kChoiceKey = "zy_popup_ad_choice";
    static constexpr std::string_view kChoiceDayKey = "zy_popup_ad_day";
    static constexpr std::string_view kPictureFolder = "sprites/ui";
    static constexpr std::string_view kQueryMarker = "?";
    static constexpr std::string_view kJoinWithQuery = "&pid=";
    static constexpr std::string_view kJoinWithoutQuery = "?pid=";
    static constexpr std::string_view kProductJoinWithQuery = "&c=";
    static constexpr std::string_view kProductJoinWithoutQuery = "&c=";
    static constexpr std::string_view kBadStoredLog = "ZyPopUpAdModel: a stored value does not read, its default is used: ";
    static constexpr std::string_view kNotCachedLog = "ZyPopUpAdModel: the promotion's picture is not cached yet: ";
    static constexpr std::string_view kLoadedLog = "ZyPopUpAdModel: promotion picture loaded: ";

    std::optional<ZyPopUpAdConfig> popUpAdConfig;
    std::vector<std::string> itemShowList;

    void Show(Listener caller) override;
    void ReqStar(Action success, Action fail) override;

    // The promotion's attribution link with this application's product id; the values are
    // percent-encoded.
    static std::string InstallLink(const ZyPopUpAdConfig& config, std::string_view prdid);
    // The stored shown list and choice; what does not read is logged and taken as its default.
    static std::vector<std::string> StoredShownList();
    static std::optional<ZyPopUpAdConfig> StoredChoice();
};
