#pragma once
// The rate prompt: asks for a star rating and sends satisfied players to the store page. The
// server's configuration switches it on, limits it by app version and by prompts per day and in
// total; a player who submitted any rating is never asked again.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/rate/ZyRateModel.h"

class ZyRateView : public ZyCommonView {
    ENGINE_COMPONENT(ZyRateView, ZyCommonView)
public:
    // Preference keys: the rated flag (an int; 1 = rated, -1 when absent), the day of the year of
    // the last count reset, the prompts of that day and in total.
    static constexpr std::string_view kRatedKey = "zy_rate_rated";
    static constexpr std::string_view kResetDayKey = "zy_rate_reset_day";
    static constexpr std::string_view kDayCountKey = "zy_rate_day_count";
    static constexpr std::string_view kTotalCountKey = "zy_rate_total_count";
    static constexpr int kRated = 1;
    static constexpr int kNotRated = -1;
    static constexpr int kNoLimit = -1;
    static constexpr int kOn = 1;
    static constexpr int kStarCount = 5;
    // Ratings above this open the store.
    static constexpr int kStoreStars = 3;
    static constexpr float kToastSeconds = 2.f;
    static constexpr std::string_view kConfigPath = "rate/config";
    static constexpr std::string_view kStoreAddress = "https://play.google.com/store/apps/details?id=";
    static constexpr char kVersionSeparator = ',';
    static constexpr std::string_view kThanksKey = "rate_thanks";
    static constexpr std::string_view kRatedLog = "ZyRateView: the player has rated; no prompt";
    static constexpr std::string_view kFailedLog = "ZyRateView: rating configuration failed:";
    static constexpr std::string_view kRefusedLog = "ZyRateView: rating configuration refused:";
    static constexpr std::string_view kOffLog = "ZyRateView: the prompt is off";
    static constexpr std::string_view kVersionLog = "ZyRateView: version not allowed:";
    static constexpr std::string_view kCountsLog = "ZyRateView: day and total prompts:";
    static constexpr std::string_view kBadStoreIdLog = "ZyRateView: store identifier refused:";

    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_ok;
    // The star buttons, each pressing OnStartClick with its number.
    std::array<engine::Ref<engine::Button>, kStarCount> btn_stars;
    std::array<engine::Ref<engine::Image>, kStarCount> img_stars;
    std::shared_ptr<engine::Sprite> img_star;
    std::shared_ptr<engine::Sprite> img_star_grey;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    int rateStar = kStarCount;
    ENGINE_FIELDS(btn_close, btn_ok, btn_stars, img_stars, img_star, img_star_grey, titleText, contentText, rateStar)

    // The last configuration received.
    static std::optional<ZyRateModel>& rateModel();
    static int dayCount;
    static int totalCount;

    // Checks and opens the prompt.
    static void ShowView();
    // The store address of an identifier: none unless it is letters, digits, dots and underscores
    // (it is percent-encoded into the address all the same).
    static std::optional<std::string> StoreUrl(std::string_view storeAppId);
    // Whether the app's version code is one of the listed ones (an empty list allows all).
    static bool VersionAllowed(std::string_view versionLimit, int versionCode);

    // A star was pressed, 1 to 5.
    void OnStartClick(int num);
    void OnOKClick();
    void CloseView();

    void Awake() override;
    void Start() override;

private:
    static void OnConfig(const std::string& reply);
};
