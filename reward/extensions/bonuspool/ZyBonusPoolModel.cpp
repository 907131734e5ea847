/*
 * Fetches the bonus pool's configuration, announces it to its holders and opens the page with it.
 * Show with only a listener goes through the base's request flow, for which ReqStar does the
 * fetching; the overload with a configuration stores it in commonData and shows the page directly.
 * IsWithdrawable builds on CashOf and is the one verdict that entrance and page share.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

engine::Event<const ZyAdRebateCoinInfo&>& ZyBonusPoolModel::infoSyncListener() {
    static engine::Event<const ZyAdRebateCoinInfo&> listener;
    // The static flag registers the reset hook once, on the first call.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)resetHook;
    return listener;
}

double ZyBonusPoolModel::CashOf(double points, int rate) {
    if (rate <= 0) return 0;
    return points / rate;
}

bool ZyBonusPoolModel::IsWithdrawable(const ZyAdRebateCoinInfo& info) {
    if (info.take != 0 || !(info.yesterdayBonus > 0) || info.rate <= 0) return false;
    const double cash = CashOf(info.yesterdayBonus, info.rate);
    // The minimum itself passes: 500 points at rate 100 are 5.00 and reach a minimum of 5, while
    // 499 points are 4.99 and do not.
    return std::isfinite(cash) && info.minAmount <= cash;
}

void ZyBonusPoolModel::ReqConfig(std::function<void(const ZyAdRebateCoinInfo&)> success,
                                 std::function<void(const std::string&)> fail) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyAdRebateCoinInfo info;
            if (!reply.Ok()) {
                if (fail) fail(reply.Problem());
                return;
            }
            if (!reply.DataAs(info)) {
                if (fail) fail(std::string(ReplyEnvelope::kMalformedMessage));
                return;
            }
            // The requester is served before the event, so the entrance has synced the clock by
            // the time its own subscription measures the countdown again.
            if (success) success(info);
            infoSyncListener().Invoke(info);
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        }));
}

void ZyBonusPoolModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::BonusPool); }

void ZyBonusPoolModel::Show(const ZyAdRebateCoinInfo& info, Listener caller) {
    // A refusal is decided before anything is stored, so an open page keeps its listener and data.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPool) || ViewIsShow(ExtendsSceneType::BonusPool)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    sceneType = ExtendsSceneType::BonusPool;
    listener = std::move(caller);
    commonData = info;
    ShowView();
}

void ZyBonusPoolModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig([](const ZyAdRebateCoinInfo& info) { Instance().FinishRequest(true, info); },
              [](const std::string&) { Instance().FinishRequest(false, {}); });
}
