// The marketplace's campaign answer as the affiliate client reads it: an offer is shown only for a
// campaign of our table that the answer marks available, with the answer's token and a fresh
// event id; anything else gives no offer at all.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/extensions/luckydraw/AffiliateCampaignClient.h"

namespace {

AffiliateSettings Settings() {
    AffiliateSettings settings;
    settings.endpoint = "https://affiliate.test/campaigns";
    settings.appKey = "app";
    settings.signingSecret = "secret";
    settings.campaigns = {{"C1", "first", "bazari://c1", "https://b.test/c1", "https://t.test/i1", "https://t.test/c1"},
                          {"c2", "other", "bazari://c2", "https://b.test/c2", "https://t.test/i2", "https://t.test/c2"}};
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    static const AffiliateSettings settings = Settings();
    const std::string text(fuzz::Text(data, size));
    const BazariBean bean = AffiliateCampaignClient::ReadAnswer(settings, text);
    if (!bean.show) {
        fuzz::Check(bean.campaignId.empty() && bean.token.empty() && bean.eventId.empty() && bean.deeplink.empty(),
                    "an answer without an offer still carries one", text);
        return 0;
    }
    const auto found = std::find_if(settings.campaigns.begin(), settings.campaigns.end(),
                                    [&](const auto& c) { return c.campaignId == bean.campaignId; });
    fuzz::Check(found != settings.campaigns.end(), "an offer for a campaign outside the table", text);
    fuzz::Check(bean.deeplink == found->deeplink && bean.clickUrl == found->clickUrl, "an offer's links are not the table's",
                text);
    fuzz::Check(bean.eventId.size() == 32 && bean.eventId.find('-') == std::string::npos, "a malformed event id", text);
    return 0;
}
