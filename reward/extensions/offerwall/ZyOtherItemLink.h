#pragma once
// What the offer wall's provider tiles and the promotion banner share: their report keys and the
// campaign taken from a link's query, the GIF suffix, and the press of a tile or banner.
#include <map>
#include <string>
#include <string_view>

namespace ZyOtherItemLink {

inline constexpr std::string_view kTypeKey = "type";
inline constexpr std::string_view kPlaceKey = "place";
inline constexpr std::string_view kPositionKey = "position";
inline constexpr std::string_view kCampaignKey = "campaign";
// Query parts naming the campaign contain this marker.
inline constexpr std::string_view kCampaignMarker = "campaign";
inline constexpr std::string_view kOfferWallPlace = "offer_wall";
inline constexpr std::string_view kBannerPlace = "banner";
inline constexpr std::string_view kGifSuffix = ".gif";

// The campaign of a link: in its query (the text after the first '?', the whole link without one),
// split at '&', the text after '=' of the first part containing the marker; empty otherwise.
std::string CampaignOf(std::string_view url);
bool IsGif(std::string_view url);
// Puts the link's campaign under the campaign key (replacing an earlier one) when it has one,
// then opens the link when it is a web address.
void OpenLink(std::string_view url, std::map<std::string, std::string>& values);

}  // namespace ZyOtherItemLink
