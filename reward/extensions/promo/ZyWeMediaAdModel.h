#pragma once
// The social-media advert: a picture of the client configuration and its link, shown at most once
// a day (by day of the year). It asks no switch.
#include <optional>
#include <string_view>

#include "reward/core/ConfigModel.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyWeMediaAdModel : public ZySDKExtends::ViewModel<ZyWeMediaAdModel> {
public:
    static constexpr std::string_view kShownDayKey = "zy_we_media_day";

    std::optional<struct WeMedia> weMedia;

    // The day of the year it was last shown (0: never).
    static int ShownDay();
    static void SetShownDay(int day);
    static int Today();

    // Nothing while the page is open; refused (OnFail) when it was shown today.
    void Show(Listener caller) override;
    void ReqStar(Action success, Action fail) override;
};
