#pragma once
// Texts the invitation pages share: labels, separators and the outline colours of their claim and
// withdraw buttons.
#include <string_view>

namespace InviteTexts {
inline constexpr std::string_view kSeparator = ":";
inline constexpr std::string_view kIdLabelKey = "invite_my_id";
inline constexpr std::string_view kFriendIdLabelKey = "invite_friend_id";
inline constexpr std::string_view kAdCountLabelKey = "invite_friend_ad_count";
inline constexpr std::string_view kAdCountOpening = ": ";
inline constexpr std::string_view kAdCountSuffix = " ads";
inline constexpr std::string_view kFriendCountKey = "invite_friend_count";
inline constexpr std::string_view kFriendCountSuffix = "";
inline constexpr std::string_view kInvitationCountKey = "invite_yesterday_count";
// The number a count line names stands out.
inline constexpr std::string_view kNumberOpening = "<color=#C2410C>";
inline constexpr std::string_view kNumberClosing = "</color>";
inline constexpr std::string_view kGetKey = "invite_get";
inline constexpr std::string_view kTodayKey = "invite_today";
// Outline of a usable claim or withdraw button, and of one that is not.
inline constexpr std::string_view kActiveOutline = "#7A2E00";
inline constexpr std::string_view kInactiveOutline = "#5A5A5A";
// The child of a claim or withdraw button whose outline shows its state.
inline constexpr std::string_view kOutlineChild = "Label";
// The panel moved below a cut-out at the top of the screen.
inline constexpr std::string_view kSafePanel = "Panel";
inline constexpr float kCutOutOffset = -55.f;
}  // namespace InviteTexts
