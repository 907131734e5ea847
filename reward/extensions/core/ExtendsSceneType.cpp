#include "reward/extensions/core/ExtendsSceneType.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::array<std::string_view, 41> kNames{"None",
                                                  "InviteTask",
                                                  "DailyTask",
                                                  "DailyTaskGuide",
                                                  "NoviceTask",
                                                  "NoviceTaskReward",
                                                  "WithdrawPage",
                                                  "WithdrawRecord",
                                                  "LuckyDrawPhone",
                                                  "LuckyDrawPhoneRule",
                                                  "FriendRebate",
                                                  "FriendRebateRule",
                                                  "FriendRebateRank",
                                                  "FriendRebateRecord",
                                                  "PointsMall",
                                                  "ConfirmInformation",
                                                  "PointsMallRecord",
                                                  "PointsMallRule",
                                                  "IntegralWall",
                                                  "IntegralWallRule",
                                                  "BonusPool",
                                                  "BonusPoolRecord",
                                                  "BonusPoolRule",
                                                  "IntegralWallHome",
                                                  "NewcomerWelfare",
                                                  "NewcomerWelfareTask",
                                                  "ChristmasTask",
                                                  "ChristmasReward",
                                                  "DailyBonus",
                                                  "DailyBonusRecord",
                                                  "OldInvited",
                                                  "OldInvitedRule",
                                                  "NewLuckyWheel",
                                                  "Question",
                                                  "Answer",
                                                  "PopUpAd",
                                                  "Announce",
                                                  "CurrencyMall",
                                                  "CurrencyMallRecord",
                                                  "GuessColor",
                                                  "WeMedia"};
constexpr std::string_view kUnknownName = "?";
}  // namespace

std::string_view ExtendsSceneTypeName(ExtendsSceneType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || static_cast<std::size_t>(value) >= kNames.size()) return kUnknownName;
    return kNames[static_cast<std::size_t>(value)];
}
