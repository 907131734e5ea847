/*
 * Finds a campaign name in a link's query by plain text scanning and stores it in the caller's
 * report values before the link goes to SafeLink.
 */
#include "reward/extensions/offerwall/ZyOtherItemLink.h"

#include "reward/extensions/core/SafeLink.h"

namespace ZyOtherItemLink {

std::string CampaignOf(std::string_view url) {
    const std::size_t question = url.find('?');
    std::string_view query = question == std::string_view::npos ? url : url.substr(question + 1);
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        // The marker may stand anywhere in the part: "x=1&utm_campaign=a=b" gives "a=b", cut at
        // the first '='. The first match ends the search even when its value is empty.
        if (part.find(kCampaignMarker) != std::string_view::npos) {
            const std::size_t equals = part.find('=');
            return equals == std::string_view::npos ? std::string() : std::string(part.substr(equals + 1));
        }
        if (amp == std::string_view::npos) return std::string();
        query.remove_prefix(amp + 1);
    }
}

bool IsGif(std::string_view url) { return url.ends_with(kGifSuffix); }

void OpenLink(std::string_view url, std::map<std::string, std::string>& values) {
    if (const std::string campaign = CampaignOf(url); !campaign.empty()) values[std::string(kCampaignKey)] = campaign;
    SafeLink::Open(url);
}

}  // namespace ZyOtherItemLink
