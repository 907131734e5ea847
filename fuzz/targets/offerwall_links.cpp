// Links of the offer wall from the server: the campaign taken from a tile's or banner's link, and a
// partner game's attribution link. The campaign is one query value of the link, never spanning
// parts; the attribution link is the game's link followed by encoded values only.
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"
#include "reward/extensions/offerwall/ZyOtherItemLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string text(fuzz::Text(data, size));
    const std::string campaign = ZyOtherItemLink::CampaignOf(text);
    fuzz::Check(campaign.find('&') == std::string::npos, "a campaign spans query parts", text);
    fuzz::Check(campaign.empty() || text.find(campaign) != std::string::npos, "a campaign not in the link", text);

    // The input's lines: the game's link, the invite code, the media source, the product.
    std::string parts[4];
    std::size_t at = 0;
    for (std::string& part : parts) {
        const std::size_t end = text.find('\n', at);
        part = text.substr(std::min(at, text.size()), end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    ZyIntegralItem game;
    game.oneLinkUrl = parts[0];
    game.mediaSource = parts[2];
    const std::string link = ZyIntegralWallItem::AttributionLink(game, parts[1], parts[3]);
    fuzz::Check(link.rfind(game.oneLinkUrl, 0) == 0, "the attribution link does not start with the game's link", text);
    for (std::size_t i = game.oneLinkUrl.size(); i < link.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(link[i]);
        fuzz::Check(c > ' ' && c < 0x7f, "an attribution value left unencoded", text);
    }
    return 0;
}
