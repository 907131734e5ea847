/*
 * Answers whether an extension scene may be used, and provides the shared loading view and page
 * reports. SceneEntrance maps each scene to one member of the login reply's switch block, so a
 * feature's main page, rule page and record page go on and off together. The answer is computed
 * anew on each call from the current login information and nothing is cached here.
 */
#include "reward/extensions/core/ZySDKExtends.h"

#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/SceneType.h"

namespace ZySDKExtends {
namespace {
// A missing id and an empty one both count as absent.
bool AdIdPresent() {
    const auto id = PlatformUtil::GetInstance()->GetAdId();
    return id && !id->empty();
}
}  // namespace

bool SceneEntrance(ExtendsSceneType type) {
    const auto& login = FrameConst::loginInfo();
    // Before a login there is no switch block to read, so each scene is off.
    if (!login) return false;
    const GameScenesMap& on = login->configDto.gameScenesMap;
    // The switches are compared with 1 exactly; any other value leaves the feature off.
    switch (type) {
        case ExtendsSceneType::InviteTask:
            return on.invitation == 1;
        case ExtendsSceneType::NoviceTask:
            return on.new_user_envelope == 1;
        case ExtendsSceneType::WithdrawPage:
        case ExtendsSceneType::PointsMall:
        case ExtendsSceneType::ConfirmInformation:
        case ExtendsSceneType::PointsMallRecord:
        case ExtendsSceneType::PointsMallRule:
            return on.ad_rebate == 1;
        case ExtendsSceneType::LuckyDrawPhone:
        case ExtendsSceneType::LuckyDrawPhoneRule:
            return on.lucky_draw == 1;
        case ExtendsSceneType::FriendRebate:
        case ExtendsSceneType::FriendRebateRule:
        case ExtendsSceneType::FriendRebateRank:
        case ExtendsSceneType::FriendRebateRecord:
            return on.invitation_ad_rebate == 1;
        case ExtendsSceneType::IntegralWall:
        case ExtendsSceneType::IntegralWallRule:
        case ExtendsSceneType::IntegralWallHome:
            // The switch is tested first, so the advertising id is not asked for while the wall is
            // off.
            return on.coin_wall == 1 && AdIdPresent();
        case ExtendsSceneType::BonusPool:
        case ExtendsSceneType::BonusPoolRecord:
        case ExtendsSceneType::BonusPoolRule:
            return on.bonus_pool == 1;
        case ExtendsSceneType::NewcomerWelfare:
        case ExtendsSceneType::NewcomerWelfareTask:
            return on.newcomer_task == 1;
        case ExtendsSceneType::ChristmasTask:
        case ExtendsSceneType::ChristmasReward:
            return on.christmas == 1;
        case ExtendsSceneType::DailyBonus:
        case ExtendsSceneType::DailyBonusRecord:
            return on.daily_bonus == 1;
        case ExtendsSceneType::OldInvited:
        case ExtendsSceneType::OldInvitedRule:
            return on.old_invited == 1;
        case ExtendsSceneType::NewLuckyWheel:
            return on.new_lucky_wheel == 1;
        case ExtendsSceneType::Announce:
            return on.announce == 1;
        case ExtendsSceneType::CurrencyMall:
            return on.custom_withdraw == 1;
        case ExtendsSceneType::GuessColor:
            return on.guess_color == 1;
        // A scene type added to the enumeration stays off until it gets a case above.
        default:
            return false;
    }
}

void ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }

void HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }

void ReportPage(std::string_view eventName, ExtendsSceneType scene) {
    // Both strings are copied into the map, so the values do not depend on the views they came
    // from.
    const TrackModel::Values values{{std::string(kSceneKey), std::string(ExtendsSceneTypeName(scene))}};
    // The success log holds copies only: it may run after the caller is gone.
    const std::string logLine =
        std::string(kReportLog) + std::string(eventName) + std::string(kReportSeparator) + LogPrivacy::Content(PlatformUtil::ValuesJson(values));
    // The event gets the plain values; just the log line has its content passed through
    // LogPrivacy. The line is built before the report is sent but written on success alone.
    TrackModel::ReportEvent(
        eventName, values, [logLine] { GameLog::Log(logLine); }, nullptr);
}

}  // namespace ZySDKExtends
