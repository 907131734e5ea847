/*
 * Runs one entrance button from start to click. Start hooks the click and calls FlushUI, which
 * hides the button while its switch is off and otherwise reports it as shown. For the points mall
 * and the offer wall FlushUI also starts a request whose reply arrives later and may light the
 * hint through SetHint. OpenView reports the click, opens the model that sceneType selects and,
 * for those two, puts the hint out. The offer wall's hint rests on itemDic and showTips, which the
 * reply fills and OpenView stores or clears.
 */
#include "reward/extensions/core/ZyExtendsEntrance.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/world/Animation.h"
#include "foundation/util/GameLog.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TimeUtil.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"
#include "reward/extensions/invite/InviteTaskModel.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

ENGINE_REGISTER_COMPONENT(ZyExtendsEntrance)

namespace {

using T = ExtendsSceneType;
namespace E = SDKExtendsReportEvent;

struct Events {
    T scene;
    std::string_view shown;
    std::string_view clicked;
};

// One row per scene with entrance events. A scene without a row, such as NewcomerWelfareTask, gets
// empty names and so sends no report from FlushUI. InviteTask has a row, but FlushUI and OpenView
// use its own tracking calls instead.
constexpr Events kEvents[] = {
    {T::InviteTask, E::invite_entrance_show, E::invite_entrance_click},
    {T::DailyTask, E::daily_task_entrance_show, E::daily_task_entrance_click},
    {T::LuckyDrawPhone, E::lucky_draw_entrance_show, E::lucky_draw_entrance_click},
    {T::FriendRebate, E::friend_rebate_entrance_show, E::friend_rebate_entrance_click},
    {T::PointsMall, E::Points_Mall_entrance_show, E::Points_Mall_entrance_click},
    {T::IntegralWall, E::Integral_Wall_entrance_show, E::Integral_Wall_entrance_click},
    {T::BonusPool, E::bonus_pool_entrance_show, E::bonus_pool_entrance_click},
    {T::OldInvited, E::OldInvited_entrance_show, E::OldInvited_entrance_click},
    {T::NewLuckyWheel, E::NewWheel_entrance_show, E::NewWheel_entrance_click},
    {T::CurrencyMall, E::Current_Mall_entrance_show, E::Current_Mall_entrance_click},
    {T::GuessColor, E::Guess_Color_entrance_show, E::Guess_Color_entrance_click},
};

// The result points into the constant table, so it stays valid for the whole run; null means the
// scene has no row.
const Events* EventsOf(T type) {
    for (const Events& e : kEvents)
        if (e.scene == type) return &e;
    return nullptr;
}

constexpr int kPaid = 2;

// Reads a stored JSON text into a container. Both kinds of bad text end in the reset at the
// bottom: text that does not parse, and valid JSON of the wrong shape, such as "{}" read as a
// vector. Here T is the container type and hides the scene alias of the same name.
template <class T>
T LoadStored(std::string_view key, std::string_view emptyText) {
    // emptyText is the default too, so a first run parses to an empty container without a warning.
    const std::string text = engine::Prefs::GetString(key, emptyText);
    // The false turns off parse exceptions; a bad text comes back as a discarded value, which is
    // tested before the conversion.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!json.is_discarded()) return json.get<T>();
    } catch (const nlohmann::json::exception&) {
    }
    engine::Log::Warning(std::string(ZyExtendsEntrance::kBadStoredLog) + std::string(key));
    // Overwriting the bad text keeps the next load from failing on it again.
    engine::Prefs::SetString(key, emptyText);
    return T();
}

}  // namespace

std::map<std::string, int> ZyExtendsEntrance::LoadItemDic() {
    return LoadStored<std::map<std::string, int>>(kItemDicKey, kEmptyMapText);
}

std::vector<std::string> ZyExtendsEntrance::LoadItemShowList() {
    return LoadStored<std::vector<std::string>>(kItemShowListKey, kEmptyListText);
}

std::string_view ZyExtendsEntrance::ShownEvent(ExtendsSceneType type) {
    const Events* e = EventsOf(type);
    return e ? e->shown : std::string_view();
}

std::string_view ZyExtendsEntrance::ClickedEvent(ExtendsSceneType type) {
    const Events* e = EventsOf(type);
    return e ? e->clicked : std::string_view();
}

void ZyExtendsEntrance::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a reference that is checked at each click, not a bare this, because
        // it may outlive the component.
        engine::Ref<ZyExtendsEntrance> self(this);
        button->onClick.AddListener([self] {
            if (ZyExtendsEntrance* entrance = self.Get()) entrance->OpenView();
        });
    }
    FlushUI();
}

// Looked up by name on each call; a button without the child, or whose child has no animation,
// gives null and SetHint skips that part.
engine::Animation* ZyExtendsEntrance::Light() const {
    engine::Transform* child = transform()->Find(kLightName);
    return child ? child->gameObject()->GetComponent<engine::Animation>() : nullptr;
}

engine::GameObject* ZyExtendsEntrance::Tips() const {
    engine::Transform* child = transform()->Find(kTipsName);
    return child ? child->gameObject() : nullptr;
}

// showObject says whether the light's whole object is switched or just its animation. The points
// mall passes true, so its light appears and disappears; the offer wall passes false, so its light
// object keeps its state and the animation alone starts or stops. The badge follows shown in both
// cases.
void ZyExtendsEntrance::SetHint(bool shown, bool showObject) {
    if (engine::Animation* light = Light()) {
        if (showObject) light->gameObject()->SetActive(shown);
        light->SetEnabled(shown);
    }
    if (engine::GameObject* tips = Tips()) tips->SetActive(shown);
}

void ZyExtendsEntrance::FlushUI() {
    const bool on = ZySDKExtends::SceneEntrance(sceneType);
    gameObject()->SetActive(on);
    if (!on) return;
    // Returns here so that the table's event for this scene is not sent on top of the tracking
    // call.
    if (sceneType == T::InviteTask) {
        SDKExtendsReport::TrackInviteEntranceShow();
        return;
    }
    if (sceneType == T::PointsMall) ShowPointsMallTips();
    if (sceneType == T::IntegralWall) ShowIntegralWallTips();
    if (const std::string_view shown = ShownEvent(sceneType); !shown.empty())
        SDKExtendsReport::Report(shown, std::nullopt);
}

void ZyExtendsEntrance::OpenView() {
    switch (sceneType) {
        case T::InviteTask:
            SDKExtendsReport::TrackInviteEntranceClick();
            InviteTaskModel::Instance().Show(nullptr);
            break;
        case T::DailyTask:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            DailyTaskModel::Instance().Show(nullptr);
            break;
        case T::FriendRebate:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyFriendRebateModel::Instance().Show(nullptr);
            break;
        case T::OldInvited:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyOldInvitedModel::Instance().Show(nullptr);
            break;
        case T::BonusPool:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyBonusPoolModel::Instance().Show(nullptr);
            break;
        case T::PointsMall:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyPointsMallModel::Instance().Show(nullptr);
            // Puts out the light and the badge; the stored done flag is what keeps them from
            // coming back.
            HidePointsMallTips();
            break;
        case T::IntegralWall:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyIntegralWallModel::Instance().Show(ZyIntegralWallModel::Listener());
            // The counts become "seen" here, when the wall is opened, and not when the list
            // arrives. A player who ignores the hint gets it again at the next list, because the
            // stored counts are still the old ones.
            if (showTips) {
                showTips = false;
                engine::Prefs::SetString(kItemDicKey, nlohmann::json(itemDic).dump());
                SetHint(false, false);
            }
            break;
        case T::CurrencyMall:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyCurrencyMallModel::Instance().Show(nullptr);
            break;
        case T::LuckyDrawPhone:
            ZyLuckyDrawPhoneModel::Instance().Show(nullptr);
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            break;
        case T::NewcomerWelfareTask:
            GameLog::Log(kNewcomerTaskLog);
            ZyNewcomerWelfareTaskModel::Instance().Show(nullptr);
            break;
        case T::NewLuckyWheel:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyNewWheelModel::Instance().Show(nullptr);
            break;
        case T::GuessColor:
            SDKExtendsReport::Report(ClickedEvent(sceneType), std::nullopt);
            ZyGuessColorModel::Instance().Show(nullptr);
            break;
        default:
            // The other features' entrances report their click; their models open them.
            if (const std::string_view clicked = ClickedEvent(sceneType); !clicked.empty())
                SDKExtendsReport::Report(clicked, std::nullopt);
            break;
    }
}

void ZyExtendsEntrance::ShowPointsMallTips() {
    // Once the flag is stored, the withdraw record is no longer requested.
    if (engine::Prefs::GetInt(kPointsMallTipsKey, 0) == kTipsDone) return;
    engine::Ref<ZyExtendsEntrance> self(this);
    ZyWithdrawUtils::GetWithdrawRecord(
        ZyWithdrawType::new_user_envelope,
        [self](const ZyInvitationAdWithdrawRecord& record) {
            // Looks at the first record alone. An empty list or another status leaves the flag
            // unset, so the next FlushUI asks again.
            if (record.beanList.empty() || record.beanList.front().transferStatus != kPaid) return;
            engine::Prefs::SetInt(kPointsMallTipsKey, kTipsDone);
            // The button may be gone by the time the record arrives.
            if (ZyExtendsEntrance* entrance = self.Get()) entrance->SetHint(true, true);
        },
        nullptr);
}

void ZyExtendsEntrance::HidePointsMallTips() { SetHint(false, true); }

// Runs at the end of the list reply, after the loop has filled itemDic and perhaps raised
// showTips. With nothing due it returns without touching the light or the badge.
void ZyExtendsEntrance::ShowTips() {
    if (!showTips) return;
    showTips = !itemDic.empty();
    if (showTips) SetHint(true, false);
}

void ZyExtendsEntrance::ShowIntegralWallTips() {
    engine::Ref<ZyExtendsEntrance> self(this);
    ZyIntegralWallModel::Instance().ReqConfig(
        [self](const ZyIntegralWallModel::Entries& list) {
            ZyExtendsEntrance* entrance = self.Get();
            if (!entrance) return;
            // Reloaded for every reply, so the comparison starts from the counts stored when the
            // wall was last opened, not from an earlier reply that was not saved.
            entrance->itemDic = LoadItemDic();
            std::vector<ZyIntegralItem> home;
            for (const auto& entry : list) {
                // The list mixes entry kinds; those that are not a ZyIntegralItem take no part in
                // the hint or the promotion.
                const auto* game = dynamic_cast<const ZyIntegralItem*>(entry.get());
                if (!game) continue;
                const int tasks = static_cast<int>(game->tasks.size());
                const auto seen = entrance->itemDic.find(game->prdId);
                // Any difference counts, up or down: with 2 stored and 3 listed, itemDic gets 3
                // and the hint is due. Products that left the list keep their entry, since nothing
                // here erases one.
                if (seen == entrance->itemDic.end() || seen->second != tasks) {
                    entrance->itemDic[game->prdId] = tasks;
                    entrance->showTips = true;
                }
                // Without a promotion picture the product still counts for the hint above, but
                // cannot be promoted.
                if (game->homeImage.empty()) continue;
                // A copy, because the index may be shifted below and that must not reach the
                // model's own list.
                ZyIntegralItem item = *game;
                // An invited or installed product at index 4 sorts as 1000004, behind the others
                // as long as the listed positions stay below the shift.
                if (item.invitedType != 0 || PlatformUtil::GetInstance()->IsInstalled(item.pkgName))
                    item.index += kInstalledIndexShift;
                // Cached now, so the promotion shows its picture at once.
                MediaLoader::SetImage(item.homeImage, nullptr, kPictureFolder, nullptr);
                home.push_back(std::move(item));
            }
            const int today = TimeUtil::DayOfYear(DateTime::Now());
            if (engine::Prefs::GetInt(ZySDK::kFirstStartDayKey, 0) != today && !home.empty()) {
                // A stable sort keeps the server's order between products with the same index.
                std::stable_sort(home.begin(), home.end(),
                                 [](const ZyIntegralItem& a, const ZyIntegralItem& b) { return a.index < b.index; });
                ShowHomeView(std::move(home));
            }
            entrance->ShowTips();
        },
        nullptr);
}

void ZyExtendsEntrance::ShowHomeView(std::vector<ZyIntegralItem> integralItems) {
    ZyIntegralWallHomeModel& home = ZyIntegralWallHomeModel::Instance();
    // The flag is raised here and not lowered again in this function, so later lists in the same
    // run return at this test.
    if (home.isShow || integralItems.empty()) return;
    home.isShow = true;
    std::vector<std::string> shown = LoadItemShowList();
    // Takes the first product in the sorted order that is not in the stored list. With A, B, C and
    // A stored, B is promoted and A, B are stored.
    const auto fresh = std::find_if(integralItems.begin(), integralItems.end(), [&shown](const ZyIntegralItem& item) {
        return std::find(shown.begin(), shown.end(), item.prdId) == shown.end();
    });
    const ZyIntegralItem item = fresh != integralItems.end() ? *fresh : integralItems.front();
    // Once every listed product was promoted, a new round begins: with A, B, C all stored, A is
    // shown again and the list restarts as just A.
    if (fresh == integralItems.end()) shown.clear();
    shown.push_back(item.prdId);
    home.Show(item, nullptr);
    engine::Prefs::SetString(kItemShowListKey, nlohmann::json(shown).dump());
}
