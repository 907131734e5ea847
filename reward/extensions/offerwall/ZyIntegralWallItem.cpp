/*
 * Draws one partner game of the offer wall with a line for each task still worth showing, and
 * handles the taps on those lines. ShowContent rebuilds the lines, with StateOf choosing each
 * line's state and SetLine its look; install and go lines lead to OpenGame, claim lines to
 * ClaimPressed. A claim may pass through a rewarded advert before OnClaim posts it by way of Take,
 * to the coin or the point path. takedNumber counts the finished tasks, and the row hides itself
 * once it reaches the number of tasks. Replies and adverts come back later, so callbacks hold Refs
 * and check them.
 */
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"

#include <nlohmann/json.hpp>

#include "engine/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/ReplyNumbers.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/extensions/offerwall/ZyIntegralWallView.h"
#include "reward/features/popups/ZyRewardView.h"

ENGINE_REGISTER_COMPONENT(ZyIntegralWallItem)

namespace {

template <class T>
T* ChildOf(engine::Transform* root, std::string_view name) {
    // A missing root, child or component gives null, so a prefab without one of the optional parts
    // loses only that part.
    engine::Transform* child = root ? root->Find(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// The localised text of a key; the built-in text while the table has none.
std::string Localised(std::string_view key, std::string_view fallback) {
    std::string text = SDKLanguageManager::Ins().GetTextByKey(key);
    return text.empty() ? std::string(fallback) : text;
}

bool IsInstallTask(const ZyIntegralItemTask& task) { return task.gameCode == ZyIntegralWallModel::kInstallGameCode; }

}  // namespace

// The order of the checks decides the state. An install task with invitedType 2 gets no line at
// all, even if it is also marked claimed. An install task with invitedType 0 is an install line
// whatever its levels say. Anything else compares levels: 1 of 3 is go, 3 of 3 is claim.
std::optional<ZyIntegralWallItem::LineState> ZyIntegralWallItem::StateOf(const ZyIntegralItem& game,
                                                                         const ZyIntegralItemTask& task) {
    constexpr int kInstalledThroughWall = 2;
    if (IsInstallTask(task) && game.invitedType == kInstalledThroughWall) return std::nullopt;
    if (task.taked == 1) return LineState::claimed;
    if (IsInstallTask(task) && game.invitedType == 0) return LineState::install;
    if (task.currentLevel < task.levels) return LineState::go;
    return LineState::claim;
}

std::string ZyIntegralWallItem::AttributionLink(const ZyIntegralItem& game, std::string_view inviteCode,
                                                std::string_view prdid) {
    const std::string media = SafeLink::Encode(game.mediaSource);
    const std::string product = SafeLink::Encode(prdid);
    if (game.oneLinkUrl.find(kLinkMarker) != std::string::npos) {
        // In this form the invite code sits inside a longer text, and that text is encoded as one
        // value, so its own separators cannot split the query. The other form passes the code as a
        // parameter by itself. In both, oneLinkUrl is the base and stays unencoded.
        return game.oneLinkUrl + std::string(kLinkParam1) +
               HeaderUtils::UrlEncode(std::string(kLinkTextA) + std::string(inviteCode) + std::string(kLinkTextB)) +
               std::string(kLinkParam2) + media + std::string(kLinkParam3) + product;
    }
    return game.oneLinkUrl + std::string(kLinkParam4) + SafeLink::Encode(inviteCode) + std::string(kLinkParam5) + media +
           std::string(kLinkParam6) + product;
}

void ZyIntegralWallItem::ShowContent(ZyIntegralWallView* wallView, const ZyIntegralItem& item) {
    _wallView = engine::Ref<ZyIntegralWallView>(wallView);
    integralItem = item;
    takedNumber = 0;
    if (engine::Transform* content = task_content.Get()) {
        // Runs from the end because detaching a child shifts the ones after it: going upwards,
        // removing index 2 would move index 3 into its place and skip it. The first
        // kFixedTaskChildren children belong to the layout and stay.
        for (int i = content->childCount() - 1; i >= kFixedTaskChildren; --i) {
            engine::GameObject* line = content->GetChild(i)->gameObject();
            // Out of the list at once, so the lines built next take their places.
            line->transform()->SetParent(nullptr);
            engine::Destroy(line);
        }
    }
    if (auto* icon = ChildOf<engine::Image>(transform(), kIconChild))
        MediaLoader::SetImage(integralItem.image, icon, kPictureFolder, nullptr);
    const ZyIntegralWallConfig* config = ZyIntegralWallView::Config();
    // Fixed here for the life of the content: it chooses the money icon below and, in OnClaim,
    // which path the claim is sent to. Without a config the row counts as points.
    isWithdraw = config && config->rewardType == 1;

    engine::GameObject* lineTemplate = taskItem.Get();
    for (const ZyIntegralItemTask& task : integralItem.tasks) {
        const std::optional<LineState> state = StateOf(integralItem, task);
        if (!state) {
            // A task without a line still counts as finished, or a row with such a task could
            // never reach its task count and hide.
            takedNumber += 1;
            continue;
        }
        if (!lineTemplate || !task_content.Get()) continue;
        engine::GameObject* line = engine::Instantiate(lineTemplate, task_content.Get());
        line->SetActive(true);
        engine::Transform* root = line->transform();
        auto* amount = ChildOf<engine::Text>(root, kAmountChild);
        if (amount) amount->SetText(std::string(kAmountPrefix) + DoubleExtensions::ToCurrencyString(task.amount, true));
        if (auto* title = ChildOf<engine::Text>(root, kTitleChild)) title->SetText(task.title);
        if (auto* icon = ChildOf<engine::Image>(root, kRewardIconChild); icon && isWithdraw) {
            icon->sprite = moneyIcon;
            // The money icon takes on the amount text's tilt, so the two line up.
            if (amount) icon->transform()->SetLocalRotation(amount->transform()->localRotation());
        }
        auto* progress = ChildOf<engine::Text>(root, kProgressChild);
        auto* button = ChildOf<engine::Button>(root, kButtonChild);
        if (progress) {
            const std::string levels = std::to_string(task.levels);
            if (*state == LineState::install) {
                progress->SetText(ExtendsFormat::Format(kOneValueFormat, {levels}));
            } else if (*state == LineState::go) {
                progress->SetText(ExtendsFormat::Format(kTwoValueFormat, {std::to_string(task.currentLevel), levels}));
            } else {
                // Claim and claimed lines show the full level count twice, so a player at level 7
                // of a 5-level task reads 5 and 5, not 7 and 5.
                progress->SetText(ExtendsFormat::Format(kTwoValueFormat, {levels, levels}));
            }
        }
        SetLine(button, progress, *state);
        if (*state == LineState::claimed) takedNumber += 1;
        // The listeners below are added per state, and a claimed line gets none, so its button
        // does nothing.
        if (!button) continue;
        engine::Ref<ZyIntegralWallItem> self(this);
        engine::Ref<engine::Button> pressed(button);
        engine::Ref<engine::Text> shown(progress);
        if (*state == LineState::install || *state == LineState::go) {
            // The code and id are copied, since task refers to an element of integralItem.tasks
            // and the next ShowContent replaces that list.
            button->onClick.AddListener([self, code = task.gameCode, id = task.id] {
                if (ZyIntegralWallItem* row = self.Get()) row->OpenGame(code, id);
            });
        } else if (*state == LineState::claim) {
            button->onClick.AddListener([self, task, pressed, shown] {
                if (ZyIntegralWallItem* row = self.Get()) row->ClaimPressed(task, pressed.Get(), shown.Get());
            });
        }
    }
    // With three tasks, one without a line and one claimed, the count is 2 and the row stays. A
    // game with no tasks gives 0 >= 0 and is hidden.
    if (takedNumber >= static_cast<int>(integralItem.tasks.size())) gameObject()->SetActive(false);
}

// Serves both the first build and the switch to claimed after a successful claim, so it sets every
// part of the look that depends on the state. Either pointer may be null.
void ZyIntegralWallItem::SetLine(engine::Button* btn, engine::Text* progress, LineState state) {
    struct Look {
        engine::Color color;
        std::shared_ptr<engine::Sprite> face;
        std::string_view key;
        std::string_view text;
    };
    // Claim is the last branch, so a new LineState would take the claim look until it gets a
    // branch of its own.
    const Look look = state == LineState::claimed   ? Look{receivedColor, receivedBg, kReceivedKey, kReceivedText}
                      : state == LineState::install ? Look{installColor, installBg, kInstallKey, kInstallText}
                      : state == LineState::go      ? Look{goColor, goBg, kGoKey, kGoText}
                                                    : Look{claimColor, claimBg, kClaimKey, kClaimText};
    // The progress of an install line is grey like a claimed one.
    if (progress) progress->color = state == LineState::install ? receivedColor : look.color;
    if (!btn) return;
    // A state without a sprite leaves the button's current face in place.
    if (auto* face = btn->GetComponent<engine::Image>(); face && look.face) face->sprite = look.face;
    if (auto* label = ChildOf<engine::Text>(btn->transform(), kLabelChild)) {
        label->SetText(Localised(look.key, look.text));
        if (auto* outline = label->GetComponent<engine::Outline>()) outline->effectColor = look.color;
    }
}

void ZyIntegralWallItem::OpenGame(const std::string& entrance, int id) {
    const auto& login = FrameConst::loginInfo();
    const std::string inviteCode = login ? login->accountDto.inviteCode : std::string();
    // The product in the link is the host app's prdid from the login config; the partner game's
    // own prdId goes only into the click report. Without a login the invite code is empty.
    std::string link = AttributionLink(integralItem, inviteCode, SDKConfig::Instance().loginConfig.prdid);
    // The link carries the invite code: only its host is logged, and a link that is no web address
    // is not handed on (the host then opens the installed game alone).
    if (!SafeLink::IsWebLink(link)) {
        GameLog::LogWarning(std::string(SafeLink::kRefusedLog) + SafeLink::Redacted(link));
        link.clear();
    } else {
        GameLog::Log(std::string(kLinkLog) + SafeLink::Redacted(link));
    }
    const std::string prdId = integralItem.prdId;
    PlatformUtil::GetInstance()->OpenGame(
        integralItem.pkgName, integralItem.clsName, link, [prdId, entrance, id](const std::string& status) {
            SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_item_click,
                                     SDKExtendsReport::Values{{std::string(kProductKey), prdId},
                                                              {std::string(kStatusKey), status},
                                                              {std::string(kEntranceKey), entrance},
                                                              {std::string(kTaskKey), std::to_string(id)}});
        });
}

void ZyIntegralWallItem::ClaimPressed(const ZyIntegralItemTask& task, engine::Button* btn, engine::Text* progress) {
    ZyIntegralWallView* wall = _wallView.Get();
    if (!wall || !btn) return;
    // The wall has one take text for all its rows, so it is emptied and moved to the pressed
    // button before the claim can fill it.
    if (engine::Text* take = wall->takeText.Get()) {
        take->SetText(std::string());
        take->transform()->SetPosition(btn->transform()->position());
    }
    // Taken now and carried along, so the count belongs to the task list the player tapped on, not
    // to one loaded later.
    const int taskCount = static_cast<int>(integralItem.tasks.size());
    const std::string prdId = integralItem.prdId;
    if (task.video != 1) {
        OnClaim(prdId, task.id, btn, progress, taskCount);
        return;
    }
    // Raised before the advert takes the focus, so that coming back does not reload the wall and
    // destroy the line being claimed. After a watched advert it stays up until OnClaim has its
    // answer.
    wall->watchAd = true;
    engine::Ref<ZyIntegralWallItem> self(this);
    engine::Ref<ZyIntegralWallView> page(wall);
    engine::Ref<engine::Button> pressed(btn);
    engine::Ref<engine::Text> shown(progress);
    auto unwatch = [page] {
        if (ZyIntegralWallView* view = page.Get()) view->watchAd = false;
    };
    AdModel::Play(kAdPlacement, AdType::reward, BannerType::size_smart,
                  AdModel::WatchedCallbacks(unwatch, [self, unwatch, prdId, id = task.id, pressed, shown,
                                                      taskCount](bool watched) {
                      // Closed without the reward: no claim, and the next return of focus reloads.
                      if (!watched) {
                          unwatch();
                          return;
                      }
                      // The button and text may be gone by now; OnClaim accepts null for both and
                      // then still posts the claim.
                      if (ZyIntegralWallItem* row = self.Get())
                          row->OnClaim(prdId, id, pressed.Get(), shown.Get(), taskCount);
                  }));
}

// Builds one pair of outcomes for both reward kinds. The loading view is hidden first in each,
// before the check whether the row still exists, so it cannot stay up after the wall is closed.
void ZyIntegralWallItem::OnClaim(const std::string& prdid, int taskId, engine::Button* btn, engine::Text* progress,
                                 int taskCount) {
    ZySDKCommon::ShowLoading();
    engine::Ref<ZyIntegralWallItem> self(this);
    engine::Ref<engine::Button> pressed(btn);
    engine::Ref<engine::Text> shown(progress);
    auto success = [self, pressed, shown, prdid, taskId, taskCount] {
        ZySDKCommon::HideLoading();
        ZyIntegralWallItem* row = self.Get();
        if (!row) return;
        if (ZyIntegralWallView* view = row->_wallView.Get()) view->watchAd = false;
        if (engine::Button* button = pressed.Get()) {
            // The listeners go before the line turns claimed, so the same task cannot be claimed
            // again from this button.
            button->onClick.RemoveAllListeners();
            row->SetLine(button, shown.Get(), LineState::claimed);
        }
        row->takedNumber += 1;
        // With three tasks and two already finished, this claim makes it 3 and the whole row
        // disappears.
        if (row->takedNumber >= taskCount) row->gameObject()->SetActive(false);
        SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_item_claim,
                                 SDKExtendsReport::Values{{std::string(kProductKey), prdid},
                                                          {std::string(kTaskKey), std::to_string(taskId)}});
    };
    auto fail = [self] {
        ZySDKCommon::HideLoading();
        ZyIntegralWallItem* row = self.Get();
        ZyIntegralWallView* view = row ? row->_wallView.Get() : nullptr;
        if (!view) return;
        view->watchAd = false;
        // The wall is loaded afresh after a failure, so its lines follow the server's state again
        // instead of a guess about whether the claim went through.
        view->Reload();
    };
    if (isWithdraw) {
        OnCoinTake(prdid, taskId, success, fail);
    } else {
        OnPointTake(prdid, taskId, success, fail);
    }
}

namespace {

// The one request behind both claim paths. Exactly one of success and fail runs for a reply or an
// error; paid runs only after success and receives the reply's data, from which each caller reads
// its own keys.
void Take(std::string_view path, const std::string& prdid, int taskId, std::function<void()> success,
          std::function<void()> fail, std::function<void(const nlohmann::json&)> paid) {
    const std::string body = NetUtils::DataBody({{std::string(ZyIntegralWallItem::kClaimProductKey), prdid},
                                                 {std::string(ZyIntegralWallItem::kTaskKey), taskId}});
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(path), body,
        [success, fail, paid](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) {
                GameLog::LogWarning(std::string(ZyIntegralWallItem::kClaimFailedLog) + reply.Problem());
                if (fail) fail();
                return;
            }
            // The line is marked claimed and the advert flag lowered before the reward is put on
            // the screen.
            if (success) success();
            if (paid) paid(reply.data);
        },
        [fail](const std::string& error) {
            GameLog::LogWarning(std::string(ZyIntegralWallItem::kClaimFailedLog) + error);
            if (fail) fail();
        }));
}

}  // namespace

void ZyIntegralWallItem::OnCoinTake(const std::string& prdid, int taskId, std::function<void()> success,
                                    std::function<void()> fail) {
    engine::Ref<ZyIntegralWallItem> self(this);
    // The new amounts exist only on the wall's text, so a row or wall that has been closed simply
    // skips the update.
    Take(kCoinTakePath, prdid, taskId, std::move(success), std::move(fail), [self](const nlohmann::json& data) {
        const double added = ReplyNumbers::NumberOf(data, kAddedKey, 0);
        const double balance = ReplyNumbers::NumberOf(data, kBalanceKey, 0);
        ZyIntegralWallItem* row = self.Get();
        if (ZyIntegralWallView* view = row ? row->_wallView.Get() : nullptr) view->UpdateWithdrawText(added, balance);
    });
}

void ZyIntegralWallItem::OnPointTake(const std::string& prdid, int taskId, std::function<void()> success,
                                     std::function<void()> fail) {
    Take(kPointTakePath, prdid, taskId, std::move(success), std::move(fail), [](const nlohmann::json& data) {
        const double added = ReplyNumbers::NumberOf(data, kScoreAddedKey, 0);
        const double score = ReplyNumbers::NumberOf(data, kScoreKey, 0);
        // Nothing of the row is captured here, so the score is stored even if the wall is gone. A
        // reply without an added amount reads as 0 and does not overwrite the score.
        if (added > 0) UserScoreStore::UpdateScore(score);
        ZyRewardView::ShowView(added, 0, false, "");
    });
}
