#include "reward/extensions/invite/ZyFriendRebateModel.h"

#include <utility>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

namespace {

using namespace FriendRebateTexts;
using Action = std::function<void()>;

NetUtils::QueryData Page(int page, int size) {
    return {{std::string(kPageNumKey), std::to_string(page)}, {std::string(kPageSizeKey), std::to_string(size)}};
}

std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }

void LogFailure(const std::string& problem) { engine::Log::Warning(std::string(kFailedLog) + problem); }


// ok hears the mapped data of a status-0 reply; a refusal or a reply whose data does not read logs
// and reaches failed, as a transport failure does (OnError).
template <class T>
NetUtils::TextAction OnText(std::function<void(const T&)> ok, Action failed) {
    return [ok = std::move(ok), failed](const std::string& text) {
        const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
        T data{};
        if (!reply.Ok() || !reply.DataAs(data)) {
            LogFailure(reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem());
            if (failed) failed();
            return;
        }
        if (ok) ok(data);
    };
}

NetUtils::TextAction OnError(Action failed) {
    return [failed = std::move(failed)](const std::string& error) {
        LogFailure(error);
        if (failed) failed();
    };
}

template <class T>
void Get(std::string_view path, NetUtils::QueryData query, std::function<void(const T&)> ok, Action failed) {
    NetUtils::Run(NetUtils::SendGetRequest(Url(path), std::move(query), OnText<T>(std::move(ok), failed),
                                           OnError(failed)));
}

}  // namespace

// ---- The rebate page.

void ZyFriendRebateModel::Show(Listener caller) {
    pageNum = 1;
    pageSize = 10;
    OpenWithRequest(std::move(caller), ExtendsSceneType::FriendRebate);
}

void ZyFriendRebateModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void ZyFriendRebateModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void ZyFriendRebateModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    Get<FriendRebate>(
        kInfoPath, Page(pageNum, pageSize),
        [this](const FriendRebate& rebate) {
            HideLoading();
            commonData = rebate;
            ReqSuccessCallback();
        },
        [this] {
            HideLoading();
            ReqFailCallback();
        });
}

void ZyFriendRebateModel::ReqPage(int page, std::function<void(const FriendRebate&)> success, Action fail) {
    pageNum = page;
    ShowLoading();
    Get<FriendRebate>(
        kInfoPath, Page(page, pageSize),
        [success = std::move(success)](const FriendRebate& rebate) {
            ZySDKExtends::HideLoading();
            if (success) success(rebate);
        },
        [fail = std::move(fail)] {
            ZySDKExtends::HideLoading();
            if (fail) fail();
        });
}

void ZyFriendRebateModel::ReqClaim(std::string_view coinType, std::function<void(const FriendClaim&)> success,
                                   Action fail) {
    ShowLoading();
    const std::string body = NetUtils::DataBody({{std::string(kCoinTypeKey), std::string(coinType)}});
    NetUtils::Run(NetUtils::SendPostRequest(Url(kClaimPath), body,
                                            OnText<FriendClaim>(
                                                [success = std::move(success)](const FriendClaim& claim) {
                                                    ZySDKExtends::HideLoading();
                                                    if (success) success(claim);
                                                },
                                                [fail] {
                                                    ZySDKExtends::HideLoading();
                                                    if (fail) fail();
                                                }),
                                            OnError([fail] {
                                                ZySDKExtends::HideLoading();
                                                if (fail) fail();
                                            })));
}

// ---- The leaderboard.

void ZyFriendRebateRankModel::Show(Listener caller) {
    if (ViewIsShow(ExtendsSceneType::FriendRebateRank)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::FriendRebateRank;
    ReqStar(nullptr, [this] {
        if (listener) listener->OnFail(std::string());
    });
}

void ZyFriendRebateRankModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void ZyFriendRebateRankModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void ZyFriendRebateRankModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    if (isLoading) ShowLoading();
    Get<std::vector<InvitedTotalAds>>(
        kRankPath, Page(1, pageSize),
        [this](const std::vector<InvitedTotalAds>& rows) {
            HideLoading();
            commonData = rows;
            ShowView();
            ReqSuccessCallback();
        },
        [this] {
            HideLoading();
            ReqFailCallback();
        });
}

void ZyFriendRebateRankModel::ReqPage(int page, int size,
                                      std::function<void(const std::vector<InvitedTotalAds>&)> success, Action fail) {
    Get<std::vector<InvitedTotalAds>>(kRankPath, Page(page, size), std::move(success), [fail = std::move(fail)] {
        ZySDKExtends::HideLoading();
        if (fail) fail();
    });
}

// ---- The history.

void ZyFriendRebateRecordModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::FriendRebateRecord);
}

void ZyFriendRebateRecordModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void ZyFriendRebateRecordModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void ZyFriendRebateRecordModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    Get<FriendRebateRecords>(
        kRecordPath, Page(1, pageSize),
        [this](const FriendRebateRecords& records) {
            commonData = records;
            ReqSuccessCallback();
        },
        [this] {
            HideLoading();
            ReqFailCallback();
        });
}

void ZyFriendRebateRecordModel::ReqPage(int page, std::function<void(const FriendRebateRecords&)> success,
                                        Action fail) {
    ShowLoading();
    Get<FriendRebateRecords>(
        kRecordPath, Page(page, pageSize),
        [success = std::move(success)](const FriendRebateRecords& records) {
            ZySDKExtends::HideLoading();
            if (success) success(records);
        },
        [fail = std::move(fail)] {
            ZySDKExtends::HideLoading();
            if (fail) fail();
        });
}

// ---- The rules.

void ZyFriendRebateRuleModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::FriendRebateRule) ||
        ViewIsShow(ExtendsSceneType::FriendRebateRule)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::FriendRebateRule;
    ShowView();
}
