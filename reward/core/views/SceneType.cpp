/*
 * Turns a view key into the text of its enumerator by using the key's integer value as an index
 * into a constant table. Both public functions go through one bounds-checked template, so they
 * treat a stray value alike. The returned views point at string literals, so they stay valid for
 * the whole run.
 */
#include "reward/core/views/SceneType.h"

#include <array>
#include <cstddef>

namespace {
// Position is the value: SceneType::Slot is 6, so its text must be entry 6, counted from 0.
// ViewModelShared::CurrentLevelKey builds a stored key from these texts, so rewording one makes
// the scene's play count start again from 0.
constexpr std::array<std::string_view, 16> kSceneTypeNames{
    "None",        "FloatBox", "BubbleBox", "PopupBox",   "OfflineBox", "SignIn", "Slot",   "Turntable",
    "ScratchCard", "Loading",  "Toast",     "Settlement", "Balance",    "Log",    "AdLoad", "Achievement"};
// The same rule holds here: Withdraw_THB is 9 and stands tenth. The compiler checks neither the
// order nor a missing text, which would leave an empty name at the end.
constexpr std::array<std::string_view, 20> kSceneCommonTypeNames{"Withdraw",
                                                                 "CreditCard",
                                                                 "GuideView",
                                                                 "RateView",
                                                                 "RewardView",
                                                                 "Withdraw_BRL",
                                                                 "GuideView_FriendRebate",
                                                                 "GuideView_PointsMall",
                                                                 "GuideView_IntegralWall",
                                                                 "Withdraw_THB",
                                                                 "Withdraw_RUB",
                                                                 "Withdraw_NGN",
                                                                 "Withdraw_IDR",
                                                                 "GuideView_DailyBonus",
                                                                 "GuideView_ButtonClick",
                                                                 "ZyGuideView_OldInvited",
                                                                 "ZyGuideView_NewWheel",
                                                                 "GuideView_PointsMall_NewUser",
                                                                 "CreditCardMask",
                                                                 "CreditCardGiftView"};
// Name of a value outside the enumeration (a template may carry any int).
constexpr std::string_view kUnknownName = "?";

template <std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, int value) {
    // N itself is already outside: with 16 scene names, 15 gives "Achievement" and 16 gives "?".
    if (value < 0 || static_cast<std::size_t>(value) >= N) return kUnknownName;
    return names[static_cast<std::size_t>(value)];
}
}  // namespace

std::string_view SceneTypeName(SceneType type) { return NameIn(kSceneTypeNames, static_cast<int>(type)); }
std::string_view SceneCommonTypeName(SceneCommonType type) {
    return NameIn(kSceneCommonTypeNames, static_cast<int>(type));
}
