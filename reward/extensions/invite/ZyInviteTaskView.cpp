/*
 * Runs the invite-task page: progress towards the invite target, the friends with their game
 * tasks, and the way on to withdrawal. Start takes the data held by InviteTaskModel, draws the
 * header through UpdateView and copies the friends into inviteds, which from then on backs the
 * scroll grid: OnCellUpdate fills a cell from inviteds by its index. Later pages are appended to
 * inviteds before the grid's count is raised. When the withdraw view calls back, the model's
 * counts are changed and the header is drawn again. StartGuide and NextGuide lift the invite
 * button above the page and put it back.
 */
#include "reward/extensions/invite/ZyInviteTaskView.h"

#include <any>
#include <utility>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/invite/InviteViews.h"
#include "reward/features/guides/ZyGuideBaseView.h"
#include "reward/features/guides/ZyGuideViews.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(InviteItem)
ENGINE_REGISTER_COMPONENT(ZyInviteTaskView)

namespace {

template <class View>
void Bind(View* view, const engine::Ref<engine::Button>& button, void (View::*click)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<View> self(view);
    b->onClick.AddListener([self, click] {
        if (View* v = self.Get()) (v->*click)();
    });
}

engine::Text* TextAt(engine::GameObject* row, std::string_view name) {
    engine::Transform* child = row->transform()->Find(std::string(name));
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// ---- A friend's row.

void InviteItem::Awake() {
    engine::Ref<InviteItem> self(this);
    if (engine::Button* b = avatar_btn.Get())
        b->onClick.AddListener([self] {
            InviteItem* item = self.Get();
            // A click before ShowContent has no user id to show; a row whose page is gone does
            // nothing either.
            if (!item || !item->hasInfo) return;
            if (ZyInviteTaskView* view = item->taskView.Get()) view->ShowUserId(item->info.userId);
        });
}

void InviteItem::ShowContent(ZyInviteTaskView* view, const InviteFriendInfo& friendInfo) {
    // The friend is stored before the check on the line template, so the avatar click works even
    // if no task lines can be built.
    taskView = engine::Ref<ZyInviteTaskView>(view);
    info = friendInfo;
    hasInfo = true;
    engine::Transform* content = task_content.Get();
    // A cell can be filled again for another friend, so the lines of the previous one have to go
    // first.
    InviteViews::ClearAfterFirst(content);
    engine::GameObject* line = taskItem.Get();
    if (!content || !line) return;
    for (const TaskInfo& game : info.games) {
        engine::GameObject* row = engine::Instantiate(line, content);
        row->SetActive(true);
        if (engine::Text* title = TextAt(row, kTitleText)) title->SetText(game.title);
        if (engine::Text* progress = TextAt(row, kProgressText))
            progress->SetText(ExtendsFormat::Format(
                kProgressFormat, {std::to_string(game.currentLevel), std::to_string(game.levels)}));
    }
}

// ---- The page.

// Start: the view manager gives the page its drawing order after creating it, and the hint of
// the credit-card button opens above it.
void ZyInviteTaskView::Start() {
    if (engine::Transform* content = userIdContent.Get()) content->SetLocalScale({0, 0, 0});
    Bind(this, userId_btn_ok, &ZyInviteTaskView::CloseUserIdBg);
    Bind(this, closeBtn, &ZyInviteTaskView::CloseView);
    if (engine::Button* b = closeBtn.Get()) {
        b->transform()->SetLocalScale({0, 0, 0});
        engine::ScaleTo(b->transform(), 1.f, kCloseGrow).SetDelay(kCloseDelay);
    }
    Bind(this, inviteBtn, &ZyInviteTaskView::Invite);
    Bind(this, withdraw, &ZyInviteTaskView::OnWithDraw);
    Bind(this, creditCardBtn, &ZyInviteTaskView::OnCreditClick);
    engine::Ref<ZyInviteTaskView> self(this);
    engine::Transform* content = InviteItemContent.Get();
    if (content) scrollGridVertical = engine::Ref<ZyScrollGridVertical>(content->GetComponent<ZyScrollGridVertical>());
    if (ZyScrollGridVertical* grid = scrollGridVertical.Get())
        grid->AddCellListener([self](ZyScrollGridCell& cell) {
            if (ZyInviteTaskView* view = self.Get()) view->OnCellUpdate(cell);
        });
    QoData_Invite data;
    if (const auto* held = std::any_cast<QoData_Invite>(&InviteTaskModel::Instance().commonData)) data = *held;
    inviteds = data.friendInviteds;
    UpdateView(data);
    _invitePage = 2;
    _hasNextPage = data.friendInviteds.size() > kFullPageAbove;
    if (content)
        if (auto* control = content->GetComponent<ZyScrollRectControl>())
            control->OnBottom = [self] {
                if (ZyInviteTaskView* view = self.Get()) view->SetNextPage();
            };
    SDKExtendsReport::TrackInvitePageShow();
    ZyScrollGridVertical* grid = scrollGridVertical.Get();
    // With no friends the grid gets neither template nor count, and _hasNextPage is false as well,
    // so no later page reaches it.
    if (inviteds.empty() || !grid) return;
    // The field InviteItem is the row template here, while ::InviteItem is the component type.
    // When the first friend has few enough games the template serves as it is.
    if (inviteds.front().games.size() <= kTemplateGames) {
        grid->tempCell = InviteItem;
        UpdateScrollGridVertical();
        return;
    }
    // The grid takes its cell size from its template: measure it on a filled row.
    engine::GameObject* original = InviteItem.Get();
    if (!original || !content) return;
    engine::GameObject* row = engine::Instantiate(original, content);
    // Filled before it becomes tempCell, as its size depends on how many task lines the first
    // friend has.
    if (auto* item = row->GetComponent<::InviteItem>()) item->ShowContent(this, inviteds.front());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(row->transform())) rect->SetAnchoredPosition(kMeasurePosition);
    row->SetActive(true);
    grid->tempCell = engine::Ref<engine::GameObject>(row);
    StartCoroutine(MeasureFirstRow(engine::Ref<engine::GameObject>(row)));
}

// The row is held by Ref because it may be destroyed during a wait. The count is set after the
// second wait, so that the changed spacing has had time to be laid out before the grid builds
// cells from this row.
engine::Routine ZyInviteTaskView::MeasureFirstRow(engine::Ref<engine::GameObject> row) {
    co_await engine::WaitForSeconds{kLayoutStep};
    if (engine::GameObject* measured = row.Get())
        if (auto* layout = measured->GetComponent<engine::HorizontalLayoutGroup>()) layout->spacing = 1;
    co_await engine::WaitForSeconds{kLayoutStep};
    UpdateScrollGridVertical();
}

void ZyInviteTaskView::UpdateScrollGridVertical() {
    // The count is the total, not the number added: 10 friends plus a page of 4 gives 14.
    if (ZyScrollGridVertical* grid = scrollGridVertical.Get()) grid->SetCellCount(static_cast<int>(inviteds.size()));
}

void ZyInviteTaskView::OnCellUpdate(ZyScrollGridCell& cell) {
    const int index = cell.index();
    if (index < 0 || index >= static_cast<int>(inviteds.size())) return;
    if (auto* item = cell.GetComponent<::InviteItem>()) item->ShowContent(this, inviteds[static_cast<std::size_t>(index)]);
}

void ZyInviteTaskView::UpdateView(const QoData_Invite& info) {
    if (engine::Text* text = inviteTargetText.Get())
        text->SetText(ExtendsFormat::Format(SDKLanguageManager::Ins().GetTextByKey(kTargetKey),
                                            {std::to_string(info.inviteTarget)}));
    const auto& login = FrameConst::loginInfo();
    if (engine::Text* text = inviteReward.Get())
        text->SetText((login ? login->accountDto.symbol : std::string()) +
                      DoubleExtensions::ToCurrencyString(info.award.amount, true));
    const float p = InviteTaskModel::Progress(info);
    if (engine::Image* bar = slider.Get()) bar->fillAmount = p;
    // isCanWithDraw gates OnWithDraw: progress of 0.9 keeps the grey sprite and the click does
    // nothing, while 1 or more opens the withdraw view.
    isCanWithDraw = p >= 1.f;
    if (engine::Image* face = withdrawImg.Get()) face->sprite = isCanWithDraw ? sprite_withdraw : sprite_withdraw_grey;
    engine::Button* credit = creditCardBtn.Get();
    // The card button appears after at least one withdrawal, if the account is in the card
    // currency. With taked 0 the method returns here; the withdrawal callback makes it 1 and calls
    // again, the button is shown and, with the stored flag at 0, its guide opens.
    if (info.taked < 1 || ZyWithdrawView::AccountCurrency() != ZyWithdrawView::kCreditCardCurrency || !credit) return;
    credit->gameObject()->SetActive(true);
    if (engine::Prefs::GetInt(kCreditGuideKey, 0) != 0) return;
    // Stored before the guide opens, so it is shown once: the next call reads 1 and returns above.
    engine::Prefs::SetInt(kCreditGuideKey, 1);
    ZyGuideView_ButtonClick::ShowView(credit, true);
}

void ZyInviteTaskView::OnWithDraw() {
    if (!isCanWithDraw) return;
    QoData_Invite* data = std::any_cast<QoData_Invite>(&InviteTaskModel::Instance().commonData);
    if (!data) return;
    ZyWithdrawInfo info;
    info.amount = 0;
    info.type = ZyWithdrawType::invitation;
    info.id = -1;
    info.withdrawType = data->award.coinRuleName;
    info.payIcon = data->award.sysIcon;
    engine::Ref<ZyInviteTaskView> self(this);
    ZyWithdrawView::ShowView(info, [self] {
        // Looked up again instead of keeping the earlier pointer, which would dangle if commonData
        // had been given a new value while the withdraw view was open.
        QoData_Invite* held = std::any_cast<QoData_Invite>(&InviteTaskModel::Instance().commonData);
        if (!held) return;
        // The counts are adjusted in the model without a new request, so they hold even if this
        // page has closed.
        held->taked += 1;
        held->canTakeNum -= 1;
        if (ZyInviteTaskView* view = self.Get()) view->UpdateView(*held);
    });
}

void ZyInviteTaskView::OnCreditClick() { ZyCreditCardView::ShowView(); }

void ZyInviteTaskView::Invite() {
    // Pressing the button is what ends the guide, so the overlay goes before the loading view
    // comes up.
    if (isGuideing) NextGuide();
    ZySDKExtends::ShowLoading();
    PlatformUtil::GetInstance()->Invite([](const std::string&) {
        SDKExtendsReport::TrackInviteClick();
        ZySDKExtends::HideLoading();
    });
}

void ZyInviteTaskView::SetNextPage() {
    if (!_hasNextPage) {
        engine::Log::Info(kNoNextPageLog);
        return;
    }
    engine::Ref<ZyInviteTaskView> self(this);
    GetInviteTaskInfo(_invitePage, [self](const QoData_Invite& page) {
        ZyInviteTaskView* view = self.Get();
        if (!view) return;
        if (page.friendInviteds.empty()) {
            view->_hasNextPage = false;
            return;
        }
        view->_hasNextPage = page.friendInviteds.size() > kFullPageAbove;
        view->_invitePage += 1;
        // Appended before the grid is told the new count; the other way round OnCellUpdate would
        // find the new indexes out of range and leave those cells unfilled.
        view->inviteds.insert(view->inviteds.end(), page.friendInviteds.begin(), page.friendInviteds.end());
        view->UpdateScrollGridVertical();
    });
}

void ZyInviteTaskView::StartGuide() {
    isGuideing = true;
    engine::Button* invite = inviteBtn.Get();
    guideTarget = invite ? engine::Ref<engine::GameObject>(invite->gameObject()) : engine::Ref<engine::GameObject>();
    if (engine::GameObject* overlay = guideView.Get()) overlay->SetActive(true);
    engine::Transform* hand = guideHand.Get();
    if (hand && invite && invite->transform()->parent()) hand->SetPosition(invite->transform()->parent()->position());
    if (invite) {
        const engine::Canvas* page = GetComponent<engine::Canvas>();
        auto* canvas = ZyGuideBaseView::AddMissingComponent<engine::Canvas>(invite->gameObject());
        canvas->overrideSorting = true;
        // One above the page's own order: a page at 20 puts the button at 21, and without a Canvas
        // on the page it gets 1.
        canvas->sortingOrder = (page ? page->sortingOrder : 0) + 1;
    }
    ZyGuideBaseView::PulseHand(hand);
}

void ZyInviteTaskView::NextGuide() {
    isGuideing = false;
    guideTarget = {};
    if (engine::GameObject* overlay = guideView.Get()) overlay->SetActive(false);
    // The Canvas stays on the button; with overrideSorting off it falls back into the page's
    // order.
    if (engine::Button* invite = inviteBtn.Get())
        if (auto* canvas = invite->GetComponent<engine::Canvas>()) canvas->overrideSorting = false;
}

void ZyInviteTaskView::ShowUserId(const std::string& userId) {
    if (engine::Text* text = userIdText.Get()) text->SetText(userId);
    if (engine::GameObject* bg = userIdBg.Get()) bg->SetActive(true);
    // Undoes the zero scale from Start or the last close; activating the background alone would
    // leave the content at size 0.
    if (engine::Transform* content = userIdContent.Get()) content->SetLocalScale({1, 1, 1});
}

void ZyInviteTaskView::CloseUserIdBg() {
    if (engine::GameObject* bg = userIdBg.Get()) bg->SetActive(false);
    if (engine::Transform* content = userIdContent.Get()) content->SetLocalScale({0, 0, 0});
}

void ZyInviteTaskView::CloseView() { Close(); }
