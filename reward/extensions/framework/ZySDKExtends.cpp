/*
 * Answers whether a scene is switched on by mapping its type to one member of the login's switch
 * block. The pages of one feature share a switch, so its rule and record pages go on and off with
 * the main page. Nothing is cached: each call reads the current login information, so a changed
 * switch counts from the next call.
 */
#include "reward/extensions/framework/ZySDKExtends.h"

#include <optional>
#include <string>

#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"

namespace {
// An absent id and an empty one both count as having none.
bool HasAdId() {
    const std::optional<std::string> id = PlatformUtil::GetInstance()->GetAdId();
    return id && !id->empty();
}
}  // namespace

bool ZySDKExtends::SceneEntrance(ExtendsSceneType type) {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    const GameScenesMap& map = login->configDto.gameScenesMap;
    using T = ExtendsSceneType;
    // A switch is on only at exactly 1; any other number reads as off. A scene type without a case
    // falls to the default and stays off, so a new scene needs its own case here before it can
    // open.
    switch (type) {
        case T::InviteTask:
            return map.invitation == 1;
        case T::NoviceTask:
            return map.new_user_envelope == 1;
        case T::WithdrawPage:
        case T::PointsMall:
        case T::ConfirmInformation:
        case T::PointsMallRecord:
        case T::PointsMallRule:
            return map.ad_rebate == 1;
        case T::LuckyDrawPhone:
        case T::LuckyDrawPhoneRule:
            return map.lucky_draw == 1;
        case T::FriendRebate:
        case T::FriendRebateRule:
        case T::FriendRebateRank:
        case T::FriendRebateRecord:
            return map.invitation_ad_rebate == 1;
        case T::IntegralWall:
        case T::IntegralWallRule:
        case T::IntegralWallHome:
            // The switch is tested first, so the platform is asked for the id only when the wall
            // is on.
            return map.coin_wall == 1 && HasAdId();
        case T::BonusPool:
        case T::BonusPoolRecord:
        case T::BonusPoolRule:
            return map.bonus_pool == 1;
        case T::NewcomerWelfare:
        case T::NewcomerWelfareTask:
            return map.newcomer_task == 1;
        case T::ChristmasTask:
        case T::ChristmasReward:
            return map.christmas == 1;
        case T::DailyBonus:
        case T::DailyBonusRecord:
            return map.daily_bonus == 1;
        case T::OldInvited:
        case T::OldInvitedRule:
            return map.old_invited == 1;
        case T::NewLuckyWheel:
            return map.new_lucky_wheel == 1;
        case T::Announce:
            return map.announce == 1;
        case T::CurrencyMall:
            return map.custom_withdraw == 1;
        case T::GuessColor:
            return map.guess_color == 1;
        default:
            return false;
    }
}
