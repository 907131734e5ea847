/*
 * Draws the offer wall: a row per game or provider tile, the cash panel and the withdrawal button.
 * Awake sizes the templates for the reward type, binds the buttons and builds the rows from the
 * entries in the model's commonData; a delayed step then lays them out, restores the scroll
 * position and snaps to a requested game. Coming back to the app requests the list again and
 * updates the rows in place. The amounts live in the model's configuration, which withdrawals and
 * claims change directly, so the texts and the button must be refreshed after each change.
 */
#include "reward/extensions/offerwall/ZyIntegralWallView.h"

#include <memory>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/GifImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/extensions/offerwall/ZyOtherItemLink.h"
#include "reward/features/guides/ZyGuideView_IntegralWall.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyIntegralWallView)

namespace {

namespace L = ZyOtherItemLink;

std::string Localised(std::string_view key, std::string_view fallback) {
    std::string text = SDKLanguageManager::Ins().GetTextByKey(key);
    return text.empty() ? std::string(fallback) : text;
}

// Empty before a login is known, so amounts are then shown without a currency symbol.
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}

std::string MoneyLine(std::string_view key, std::string_view fallback, double amount) {
    return Localised(key, fallback) + std::string(ZyIntegralWallView::kLabelPrefix) + Symbol() +
           DoubleExtensions::ToCurrencyString(amount, true) + std::string(ZyIntegralWallView::kAmountSuffix);
}

// Rows from index first on leave the list at once, so the rows built next take their places.
void RemoveFrom(engine::Transform* content, int first) {
    // Goes from the last child down, because detaching a row shifts the indexes of those after it.
    for (int i = content->childCount() - 1; i >= first; --i) {
        engine::GameObject* row = content->GetChild(i)->gameObject();
        row->transform()->SetParent(nullptr);
        engine::Destroy(row);
    }
}

// Accepts a null root and returns null for a missing child, so callers need one check only.
engine::GameObject* Child(engine::GameObject* root, std::string_view name) {
    engine::Transform* child = root ? root->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

}  // namespace

// Points at the model's live configuration, not a copy: writing through it changes what the rest
// of the wall sees. It is null until a request has succeeded, and callbacks ask for it anew
// instead of keeping the pointer.
ZyIntegralWallConfig* ZyIntegralWallView::Config() {
    auto& config = ZyIntegralWallModel::Instance().integralWallConfig;
    return config ? &*config : nullptr;
}

void ZyIntegralWallView::Awake() {
    // Must come before UpdateGames: it resizes the template from which the game rows are cloned,
    // and rows already cloned would keep the old size.
    ResetUI();
    engine::Ref<ZyIntegralWallView> self(this);
    auto bind = [self](engine::Button* button, void (ZyIntegralWallView::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (ZyIntegralWallView* view = self.Get()) (view->*action)();
            });
    };
    bind(closeBtn.Get(), &ZyIntegralWallView::CloseView);
    bind(helpBtn.Get(), &ZyIntegralWallView::OnHelpClick);
    bind(withdrawBtn.Get(), &ZyIntegralWallView::OnWithdraw);
    UpdateGames(false);
}

void ZyIntegralWallView::ResetUI() {
    const ZyIntegralWallConfig* config = Config();
    // Reward type 1 is the cash layout; other types, and a missing configuration, get the score
    // layout.
    const bool cash = config && config->rewardType == 1;
    if (engine::ScrollRect* scroll = ScrollRect.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(scroll->transform())) rect->SetOffsetMax(cash ? kCashTop : kScoreTop);
    if (engine::GameObject* row = GameItem.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row->transform())) rect->SetSizeDelta(cash ? kCashRow : kScoreRow);
        if (engine::GameObject* tasks = Child(row, kRowChild))
            if (auto* rect = dynamic_cast<engine::RectTransform*>(tasks->transform()))
                rect->SetSizeDelta(cash ? kCashTasks : kScoreTasks);
    }
}

void ZyIntegralWallView::CloseView() { Close(); }

void ZyIntegralWallView::OnHelpClick() { ZyIntegralWallRuleModel::Instance().Show(nullptr); }

// Child 0 of the content is not an entry's row, so entry e belongs to child e + 1. With isUpdate,
// a row of the right kind is kept in its place: a game row is filled again, a tile row is left as
// it was built. Without it, rows are only added.
void ZyIntegralWallView::UpdateGames(bool isUpdate) {
    engine::RectTransform* content = GameItemContent.Get();
    if (!content) return;
    const auto* list = std::any_cast<ZyIntegralWallModel::Entries>(&ZyIntegralWallModel::Instance().commonData);
    // A copy of the list shares ownership of the entries, so they stay alive during the loop. With
    // no list in commonData the wall is simply empty.
    const ZyIntegralWallModel::Entries entries = list ? *list : ZyIntegralWallModel::Entries();
    const std::string& target = ZyIntegralWallModel::Instance().targetPrdid;
    int c = content->childCount();
    // At the first row of the wrong kind, that row and the ones after it go, and c = 0 makes the
    // remaining entries build new rows. Old rows game, game, game against game, tile, game: the
    // first is kept, children 2 and 3 are removed, then a tile and a game are added.
    auto mismatch = [&](int e) {
        RemoveFrom(content, e + 1);
        c = 0;
    };
    for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
        const ZyIntegralItemInt* entry = entries[e].get();
        if (const auto* tile = dynamic_cast<const ZyOtherItem*>(entry)) {
            // Reported on each pass, also when the tile's row is kept.
            SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_show,
                                     SDKExtendsReport::Values{{std::string(L::kTypeKey), tile->type},
                                                              {std::string(L::kPlaceKey), std::string(L::kOfferWallPlace)}});
            if (isUpdate && e + 1 < c) {
                if (content->GetChild(e + 1)->gameObject()->name().find(kTileRowName) != std::string::npos) continue;
                mismatch(e);
            }
            AddTile(*tile);
        } else if (const auto* game = dynamic_cast<const ZyIntegralItem*>(entry)) {
            engine::GameObject* row = nullptr;
            if (isUpdate && e + 1 < c) {
                engine::GameObject* child = content->GetChild(e + 1)->gameObject();
                if (child->name().find(kGameRowName) != std::string::npos) {
                    row = child;
                } else {
                    mismatch(e);
                }
            }
            if (!row && GameItem.Get()) row = engine::Instantiate(GameItem.Get(), content);
            if (!row) continue;
            row->SetActive(true);
            if (auto* item = row->GetComponent<ZyIntegralWallItem>()) item->ShowContent(this, *game);
            // Only remembered here; the snap waits for RefreshTaskItemContent, when the row has
            // been laid out.
            if (!target.empty() && game->prdId == target)
                targetItem = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(row->transform()));
        } else if (isUpdate && e + 1 < c) {
            // An entry of neither kind gets no row, so the old rows from here on no longer match
            // the list.
            mismatch(e);
        }
    }
    // A shorter list leaves no rows of the last one behind.
    if (isUpdate) RemoveFrom(content, static_cast<int>(entries.size()) + 1);
    // Started after the rows are in place, since it rebuilds the layout and may snap to one of
    // them.
    StartCoroutine(RefreshLater());
    UpdateWithdrawInfo();
}

void ZyIntegralWallView::AddTile(const ZyOtherItem& tile) {
    engine::GameObject* original = OrviaItem.Get();
    engine::RectTransform* content = GameItemContent.Get();
    if (!original || !content) return;
    engine::GameObject* row = engine::Instantiate(original, content);
    row->SetActive(true);
    const bool orvia = tile.type == ZyIntegralWallModel::kOrviaType;
    std::string url = tile.image;
    if (orvia) {
        // The configured wall picture takes precedence over the tile's own image; an empty one
        // leaves the tile's.
        if (std::string wallUrl = ConfigManager::Instance().GetOrviaOfferWallUrl(); !wallUrl.empty()) url = wallUrl;
    }
    engine::GameObject* gif = Child(row, kGifChild);
    engine::GameObject* picture = Child(row, kImageChild);
    // The row has a child for each kind of picture, and the one not needed is switched off so that
    // they don't overlap.
    if (L::IsGif(url)) {
        if (picture) picture->SetActive(false);
        if (gif) {
            gif->SetActive(true);
            StartCoroutine(PlayGif(engine::Ref<engine::GameObject>(gif), url));
        }
    } else {
        if (gif) gif->SetActive(false);
        if (picture) {
            picture->SetActive(true);
            MediaLoader::SetImage(url, picture->GetComponent<engine::Image>(), kPictureFolder, nullptr);
        }
    }
    if (auto* button = row->GetComponent<engine::Button>()) {
        // The listener owns its values and a copy of the link, so it depends neither on the tile
        // entry nor on the view, and a later list may free the entry.
        auto values = std::make_shared<SDKExtendsReport::Values>(SDKExtendsReport::Values{
            {std::string(L::kTypeKey), tile.type}, {std::string(L::kPlaceKey), std::string(L::kOfferWallPlace)}});
        button->onClick.AddListener([values, orvia, link = tile.url] {
            if (orvia) {
                // The placement is looked up at the click, not when the row was built; if there is
                // none by then, nothing opens but the click is still reported.
                if (const auto& placement = ConfigManager::Instance().offerWallItem)
                    PlatformUtil::GetInstance()->OpenOrvia(placement->Placement);
            } else {
                L::OpenLink(link, *values);
            }
            SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_click, *values);
        });
    }
}

// Both parameters are taken by value because the coroutine can outlive the caller's variables, and
// the Ref shows whether the row still exists when it starts.
engine::Routine ZyIntegralWallView::PlayGif(engine::Ref<engine::GameObject> gif, std::string url) {
    engine::GameObject* object = gif.Get();
    if (!object) co_return;
    engine::GifImage* player = object->GetComponent<engine::GifImage>();
    if (!player) player = object->AddComponent<engine::GifImage>();
    co_await StartCoroutine(player->Load(std::move(url)));
}

engine::Routine ZyIntegralWallView::RefreshLater() {
    co_await engine::WaitForSeconds{kRefreshDelay};
    RefreshTaskItemContent();
}

void ZyIntegralWallView::RefreshTaskItemContent() {
    // Puts back the position saved when the app lost focus, before a possible snap moves the
    // content elsewhere.
    if (engine::ScrollRect* scroll = ScrollRect.Get()) scroll->SetNormalizedPosition(normalizedPosition);
    engine::RectTransform* content = GameItemContent.Get();
    if (!content) return;
    // Rebuilt at once, because SnapTo reads the row's position and size, which would otherwise be
    // stale for new rows.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    bool anyRow = false;
    // Starts at 1 to leave out the child that is not an entry; the guide is shown only when at
    // least one row is active.
    for (int i = 1; i < content->childCount(); ++i) anyRow = anyRow || content->GetChild(i)->gameObject()->activeSelf();
    if (anyRow) ZyGuideView_IntegralWall::ShowView(this);
    if (engine::RectTransform* row = targetItem.Get()) {
        SnapTo(row);
        // The target serves once: without clearing both, each later refresh would pull the player
        // back to that game. A product not found in the list stays set for the next pass.
        targetItem.Reset();
        ZyIntegralWallModel::Instance().targetPrdid.clear();
    }
}

void ZyIntegralWallView::SnapTo(engine::RectTransform* target) {
    engine::RectTransform* content = GameItemContent.Get();
    if (!content || !target) return;
    // Rows lie at negative y, so the sign is turned to move the content up. A row at y -600 that
    // is 200 high gives 600 - 100 = 500.
    engine::AnchorPosTo(content, {0.f, -target->anchoredPosition().y - target->sizeDelta().y * 0.5f}, kSnapSeconds);
}

void ZyIntegralWallView::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Saved on leaving, so the refresh after the return can put the list back where the player
        // was.
        if (engine::ScrollRect* scroll = ScrollRect.Get()) normalizedPosition = scroll->normalizedPosition();
        isLeave = true;
        return;
    }
    // Reloads only after a real loss of focus and not while watchAd is set. The flag is cleared
    // either way, so a return skipped for an advert does not cause a reload later.
    if (isLeave && !watchAd) Reload();
    isLeave = false;
}

// Goes through ReqStar so that commonData holds the new entries before the rows are updated. The
// page may close in the meantime, hence the Ref; no failure callback is given, so on failure this
// view leaves its rows alone.
void ZyIntegralWallView::Reload() {
    engine::Ref<ZyIntegralWallView> self(this);
    ZyIntegralWallModel::Instance().ReqStar(
        [self] {
            if (ZyIntegralWallView* view = self.Get()) view->UpdateGames(true);
        },
        nullptr);
}

void ZyIntegralWallView::UpdateWithdrawInfo() {
    const ZyIntegralWallConfig* config = Config();
    const bool cash = config && config->rewardType == 1;
    // Done before the check for a configuration, so the panel is hidden when there is none.
    if (engine::GameObject* panel = WithdrawObj.Get()) panel->SetActive(cash);
    if (!config) return;
    if (engine::Text* text = CanWithdrawTxt.Get()) text->SetText(MoneyLine(kGetKey, kGetText, config->amount));
    if (engine::Text* text = TotalWithdrawTxt.Get()) text->SetText(MoneyLine(kTotalKey, kTotalText, config->totalAmount));
    CheckWithdrawBtn();
}

void ZyIntegralWallView::CheckWithdrawBtn() {
    const ZyIntegralWallConfig* config = Config();
    engine::Button* button = withdrawBtn.Get();
    if (!config || !button) return;
    // Reaching the minimum is enough: with a minimum of 5, an amount of 5 enables the button and
    // 4.99 does not.
    const bool can = config->amount >= config->minAmount;
    button->interactable = can;
    std::vector<engine::Outline*> outlines;
    if (engine::GameObject* label = Child(button->gameObject(), kWithdrawLabel)) label->GetComponents(outlines);
    // The first character of the colour string is dropped before parsing. Neither colour may be
    // empty, since substr(1) throws on an empty string.
    const engine::Color colour = NetUtils::HexToColor((can ? color1 : color2).substr(1));
    for (engine::Outline* outline : outlines) outline->effectColor = colour;
    // Reported each time the check finds the button usable, not just once per page.
    if (can) SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_withdraw_show, std::nullopt);
}

void ZyIntegralWallView::OnWithdraw() {
    const ZyIntegralWallConfig* config = Config();
    // Checked apart from the button's state, so a zero amount never opens a withdrawal, even with
    // a minimum of 0.
    if (!config || config->amount <= 0) return;
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_withdraw_click, std::nullopt);
    ZyWithdrawInfo info;
    info.amount = config->amount;
    info.type = ZyWithdrawType::coin_wall;
    info.id = 1;
    engine::Ref<ZyIntegralWallView> self(this);
    ZyWithdrawView::ShowView(info, [self] {
        // Reads the configuration again, as a reload may have replaced the amounts while the
        // withdrawal page was open. The whole amount moves to the total: 12 with a total of 30
        // becomes 0 and 42. This happens even if the wall was closed; only the redraw needs the
        // view.
        ZyIntegralWallConfig* wall = Config();
        if (!wall) return;
        wall->totalAmount += wall->amount;
        wall->amount = 0;
        if (ZyIntegralWallView* view = self.Get()) view->UpdateWithdrawInfo();
    });
}

// Flies the added amount towards the withdrawal button and shows the new balance when it arrives.
// The text starts from wherever it stands, so a caller that wants another starting point must
// place it first.
void ZyIntegralWallView::UpdateWithdrawText(double addCoin, double allCoin) {
    engine::Text* take = takeText.Get();
    engine::Button* button = withdrawBtn.Get();
    if (!take || !button) return;
    take->SetText(std::string(kTakePrefix) + Symbol() + DoubleExtensions::ToCurrencyString(addCoin, true));
    engine::Ref<ZyIntegralWallView> self(this);
    engine::MoveTo(take->transform(), button->transform()->position() + kFlyOffset, kFlySeconds).OnComplete([self, allCoin] {
        ZyIntegralWallView* view = self.Get();
        ZyIntegralWallConfig* config = Config();
        if (!view || !config) return;
        // allCoin is the complete new balance and replaces the old one; addCoin is only displayed,
        // and adding it here would count it twice.
        config->amount = allCoin;
        if (engine::Text* text = view->takeText.Get()) text->SetText(std::string());
        if (engine::Text* text = view->CanWithdrawTxt.Get()) text->SetText(MoneyLine(kGetKey, kGetText, allCoin));
        // Comes after the amount is stored, because the check reads it from the configuration;
        // this is how a claim that reaches the minimum enables the button.
        view->CheckWithdrawBtn();
    });
}
