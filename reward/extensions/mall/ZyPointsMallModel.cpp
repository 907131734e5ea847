/*
 * Opens the points mall and decides what the player meets there. A request to show passes the
 * entrance check, loads the mall page into the shared model data, and then looks for a new-user
 * offer: an offer already held or a settled flag opens the view at once, otherwise the withdrawal
 * record is asked for, and only an empty record leads to the envelope request. The same page data
 * is later reduced when a cash-out is booked.
 */
#include "reward/extensions/mall/ZyPointsMallModel.h"

#include <string>

#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {
// The new-user envelope answered that there is none for this player.
constexpr int kNoEnvelopeCode = -1;
// Transfer statuses 2 to 4 count as finished, whether paid or failed; anything else, such as 0, is
// still open.
constexpr int kPaid = 2;
constexpr int kFailedLast = 4;
}  // namespace

int ZyPointsMallModel::showTime() { return engine::Prefs::GetInt(kShowTimeKey, 0); }
void ZyPointsMallModel::SetShowTime(int count) { engine::Prefs::SetInt(kShowTimeKey, count); }
int ZyPointsMallModel::Settled() { return engine::Prefs::GetInt(kSettledKey, 0); }
void ZyPointsMallModel::SetGameLevel(int level) { UserScoreStore::SetGameLevel(level); }

void ZyPointsMallModel::Show(Listener caller) {
    // A refused or repeated opening answers the new caller only; the stored listener is still the
    // one of the earlier opening.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::PointsMall)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::PointsMall;
    ReqStar([this] { AfterPage(); }, [this] { Fail(); });
}

void ZyPointsMallModel::Show(int level) {
    // The level is stored first, so it is in place before the page request starts.
    SetGameLevel(level);
    Show(Listener());
}

void ZyPointsMallModel::Fail() {
    if (listener) listener->OnFail(std::string());
}

void ZyPointsMallModel::AfterPage() {
    if (newUserAmount || Settled() == kSettled) {
        ShowView();
        return;
    }
    // A failed record request closes the mall without telling the listener.
    ZyWithdrawUtils::GetWithdrawRecord(
        ZyWithdrawType::new_user_envelope, [this](const ZyInvitationAdWithdrawRecord& record) { OnRecord(record); },
        [] { ZySDKExtends::HideLoading(); });
}

void ZyPointsMallModel::OnRecord(const ZyInvitationAdWithdrawRecord& record) {
    if (!record.beanList.empty()) {
        // Only the first entry decides. With status 3 the flag is saved and later openings skip
        // this request; with status 0 the flag stays unset and the record is asked for again next
        // time.
        newUserRecord = record.beanList.front();
        const int status = newUserRecord->transferStatus;
        if (status >= kPaid && status <= kFailedLast) engine::Prefs::SetInt(kSettledKey, kSettled);
        ShowView();
        return;
    }
    ZySDKExtends::ShowLoading();
    NoviceTaskModel::Instance().ReqNewUserEnvelope(
        [this](const ZyNewUserAmount& envelope) {
            ZySDKExtends::HideLoading();
            // The envelope is priced in points; without the points' rate the mall opens without it.
            const auto& info = UserScoreStore::scoreInfo();
            if (info && info->rate > 0) {
                ZyNewUserAmount offer = envelope;
                // Points become cash here: 500 points at a rate of 1000 give 0.5. The check above
                // keeps the divisor positive.
                offer.cash = envelope.cash / info->rate;
                newUserAmount = offer;
            }
            ShowView();
        },
        [this](int code, const std::string&) {
            ZySDKExtends::HideLoading();
            // Having no envelope is a normal answer and opens the mall; any other code ends in the
            // listener's failure call.
            if (code == kNoEnvelopeCode) {
                ShowView();
            } else {
                Fail();
            }
        });
}

void ZyPointsMallModel::ReqStar(Action success, Action fail) {
    ZySDKExtends::ShowLoading();
    ReqAdRebateInfo([this, success, fail](std::optional<ZyWithdrawPage> page) {
        ZySDKExtends::HideLoading();
        if (!page) {
            if (fail) fail();
            return;
        }
        UserScoreStore::UpdateScore(page->coin);
        // The page must be stored before success runs, because the view reads it back through
        // Page().
        commonData = std::move(*page);
        if (success) success();
    });
}

void ZyPointsMallModel::ReqAdRebateInfo(std::function<void(std::optional<ZyWithdrawPage>)> finish) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kPagePath), std::nullopt,
        [finish](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyWithdrawPage page;
            // Both a refused reply and data that does not fit the page end here, each with its own
            // log text, and the caller gets an empty optional.
            if (!reply.Ok() || !reply.DataAs(page)) {
                GameLog::Log(std::string(kPageLog) + (reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage)
                                                                 : reply.Problem()));
                if (finish) finish(std::nullopt);
                return;
            }
            UserScoreStore::UpdateScore(page.coin);
            if (finish) finish(std::move(page));
        },
        [finish](const std::string& error) {
            GameLog::Log(std::string(kPageLog) + error);
            if (finish) finish(std::nullopt);
        }));
}

void ZyPointsMallModel::Sign(std::function<void(int, bool)> success) { ZyCurrencyMallModel::Sign(std::move(success)); }

bool ZyPointsMallModel::TakeWithdrawal(ZyWithdrawPage& page, double amount) {
    if (page.rate <= 0) return false;
    page.amount -= amount;
    // The coins fall by the same money at the page's rate: cashing out 5 at a rate of 100 takes
    // 1200 coins down to 700. The score store then gets the new total.
    page.coin -= amount * page.rate;
    UserScoreStore::UpdateScore(page.coin);
    return true;
}
