/*
 * Runs the newcomer task page: day tabs, task rows, claims, the countdown and the withdrawal.
 * SetUpData copies the model's configuration into task, groups its items by day in taskList, works
 * out the tab states and selects a day. TaskBtnClick sets nowIndex, after which Rows copies that
 * day into rows and ShowRows binds them to pooled objects. Row callbacks carry an index into rows,
 * so rows and Items have to be rebuilt together. A successful claim edits the page's own copies,
 * while a failed one reloads everything.
 */
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/TrackModel.h"
#include "reward/extensions/bonuspool/DailyCountdown.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyNewcomerWelfareTaskView)

namespace {
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}
// Progress is read from the local score store, not from the item's currentLevel.
int Counter(const std::string& code) { return UserScoreStore::GetNewcomerWelfareData(code); }
}  // namespace

// The division drops the part of a day that has begun. With a duration of 7, 604799 seconds left
// are 6 whole days and give day 1, and 86399 seconds give day 7. Exactly 604800 seconds still give
// 0. An unreadable leftTime counts as 0 seconds and so gives the last day.
int ZyNewcomerWelfareTaskView::DayCount(const ZynewcomerTask& value) {
    return value.duration - static_cast<int>(value.LeftSeconds() / 86400);
}

int ZyNewcomerWelfareTaskView::TabState(int index, int days) {
    if (index > days) return kTabLocked;
    return index == days ? kTabToday : kTabOpen;
}

bool ZyNewcomerWelfareTaskView::RedPoint(const ZynewcomerTask& value, int index, int days) {
    if (index > days) return false;
    // Items carry days from 1 and tabs count from 0, so tab 2 looks at items of day 3. One
    // claimable item is enough.
    for (const ZyNewcomerTaskItem& item : value.taskList)
        if (item.day == index + 1 && item.taked == 0 && Counter(item.gameCode) >= item.levels) return true;
    return false;
}

// The claimed flag is tested first, so a received task stays Received whatever its counter says. A
// target of 0 is met by a counter of 0 and gives Get at once.
ZyNewcomerWelfareTaskView::RowState ZyNewcomerWelfareTaskView::StateOfRow(const ZyNewcomerTaskItem& item) {
    if (item.taked == 1) return RowState::Received;
    return Counter(item.gameCode) < item.levels ? RowState::Go : RowState::Get;
}

float ZyNewcomerWelfareTaskView::RowFill(const ZyNewcomerTaskItem& item) {
    if (item.levels <= 0) return 0;
    // Both sides are cast before dividing, since an integer division would give 0 for every
    // unfinished task. A counter of 3 over 4 fills 0.75, and 9 over 4 is clamped to 1.
    return std::clamp(static_cast<float>(Counter(item.gameCode)) / static_cast<float>(item.levels), 0.f, 1.f);
}

float ZyNewcomerWelfareTaskView::BalanceFill(const ZynewcomerTask& value) {
    // Written as a negated comparison so that a NaN target also ends here. The isfinite test below
    // covers the amount, because clamp would let a NaN through to the image.
    if (!(value.withdrawAmount > 0)) return 0;
    const double fill = value.amount / value.withdrawAmount;
    return std::isfinite(fill) ? std::clamp(static_cast<float>(fill), 0.f, 1.f) : 0.f;
}

void ZyNewcomerWelfareTaskView::Awake() {
    instance_ = this;
    engine::Ref<ZyNewcomerWelfareTaskView> self(this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->CloseView();
        });
    if (auto* b = withDrawBtn.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->WithdrawClick();
        });
    SetUpData();
}

void ZyNewcomerWelfareTaskView::OnDestroy() {
    // Cleared only if it still points to this page, so a newer page that has registered itself in
    // Awake is kept.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Rebuilds the page from the model's last configuration, or from the current task if the model has
// none. The order matters: dayCount and tabStates must be ready before Tabs reads them, and the
// tabs must exist before TaskBtnClick highlights one.
void ZyNewcomerWelfareTaskView::SetUpData() {
    if (const ZynewcomerTask* known = ZyNewcomerWelfareTaskModel::Instance().Task()) task = *known;
    updateTime = static_cast<float>(task.LeftSeconds());
    if (auto* text = timeTxt.Get())
        text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTimeLabelKey) + DailyCountdown::FormatSpan(updateTime));
    // Without the clear, a reload would append each day's items to the old ones and show them
    // twice.
    taskList.clear();
    for (const ZyNewcomerTaskItem& item : task.taskList) taskList[item.day].push_back(item);
    if (auto* text = moneyTxt.Get()) text->SetText(ExtendsFormat::Format(kMoneyFormat, {Symbol(), NumberFormatter::Format(task.amount)}));
    if (auto* text = TitileMoneyTxt.Get()) text->SetText(Symbol() + NumberFormatter::Format(task.withdrawAmount));
    if (auto* image = bar.Get()) image->fillAmount = BalanceFill(task);
    dayCount = DayCount(task);
    if (auto* b = withDrawBtn.Get()) b->interactable = task.withdraw == 0;
    tabStates.assign(kTabs, 0);
    redPoints.assign(kTabs, false);
    for (int i = 0; i < kTabs; ++i) {
        tabStates[static_cast<std::size_t>(i)] = TabState(i, dayCount);
        redPoints[static_cast<std::size_t>(i)] = RedPoint(task, i, dayCount);
    }
    Tabs();
    // Day 3 selects index 2, and day 9 is capped to index 6. Day 0 gives -1, which equals the
    // initial nowIndex, so nothing is selected and no rows are built.
    TaskBtnClick(std::min(kTabs, dayCount) - 1);
    // An integer division: it is 0 up to day 6, so the strip moves to its far end only from day 7
    // on.
    if (auto* scroll = itemBtnSR.Get()) scroll->SetHorizontalNormalizedPosition(dayCount / kTabs >= 1 ? 1.f : 0.f);
    for (std::size_t i = 0; i < ItemBtns.size(); ++i) {
        ItemBtns[i]->SetState(tabStates[i]);
        ItemBtns[i]->SetRedPoint(redPoints[i]);
    }
}

// Returns the object of slot i, making a copy when the slot is new or its object is gone. Callers
// must walk i upwards from 0, since a new copy is appended at the end and would otherwise land in
// another slot. They also check the template and the parent beforehand.
engine::GameObject* ZyNewcomerWelfareTaskView::Pooled(std::vector<engine::Ref<engine::GameObject>>& pool, std::size_t i,
                                                      const engine::Ref<engine::GameObject>& original,
                                                      const engine::Ref<engine::Transform>& parent) {
    if (i < pool.size() && pool[i].Get()) return pool[i].Get();
    engine::GameObject* copy = engine::Instantiate(original.Get(), parent.Get());
    copy->transform()->SetLocalScale({1, 1, 1});
    if (i < pool.size()) pool[i] = copy;
    else pool.push_back(copy);
    return copy;
}

void ZyNewcomerWelfareTaskView::Tabs() {
    for (auto& tab : ItemBtns)
        if (auto* o = tab->go.Get()) o->SetActive(false);
    ItemBtns.clear();
    if (!itemBtn.Get() || !itemBtnsContent.Get()) return;
    engine::Ref<ZyNewcomerWelfareTaskView> self(this);
    for (int i = 0; i < kTabs; ++i) {
        engine::GameObject* object = Pooled(ItemBtnPools, static_cast<std::size_t>(i), itemBtn, itemBtnsContent);
        object->SetActive(true);
        // Moving each object to the end in turn keeps the display order equal to the index order,
        // even when a slot in the middle was filled with a new copy.
        object->transform()->SetAsLastSibling();
        auto tab = std::make_unique<NewcomerWelfareTaskItemBtn>();
        tab->Init(
            i, object, [self](int index) {
                if (auto* view = self.Get()) view->TaskBtnClick(index);
            },
            [self] {
                if (auto* view = self.Get()) view->ShowToast(SDKLanguageManager::Ins().GetTextByKey(kDayLockedKey));
            });
        tab->state = tabStates[static_cast<std::size_t>(i)];
        ItemBtns.push_back(std::move(tab));
    }
}

void ZyNewcomerWelfareTaskView::ShowRows() {
    // Old rows are hidden first because the pool never shrinks: going from a day with 5 tasks to
    // one with 3 reuses slots 0 to 2 and leaves slots 3 and 4 hidden.
    for (auto& row : Items)
        if (auto* o = row.go.Get()) o->SetActive(false);
    Items.clear();
    if (!item.Get() || !itemContent.Get()) return;
    engine::Ref<ZyNewcomerWelfareTaskView> self(this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* object = Pooled(ItemPools, i, item, itemContent);
        object->SetActive(true);
        object->transform()->SetAsLastSibling();
        NewcomerWelfareTaskItem row;
        row.Init(
            nowIndex, static_cast<int>(i), object, rows[i], nowIndex < dayCount,
            [self](int r) {
                if (auto* view = self.Get()) view->GoBtnClick(r);
            },
            [self](int r) {
                if (auto* view = self.Get()) view->GetBtnClick(r);
            });
        Items.push_back(std::move(row));
    }
    if (auto* scroll = itemSR.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void ZyNewcomerWelfareTaskView::Rows() {
    rows.clear();
    // Uses find so that looking at a day without tasks adds no empty entry to the map. The rows
    // then stay empty, which makes the next RefreshData ask the server.
    const auto it = taskList.find(nowIndex + 1);
    if (it != taskList.end()) rows = it->second;
    ShowRows();
}

void ZyNewcomerWelfareTaskView::TaskBtnClick(int index) {
    // Selecting the current tab again does nothing, so code that needs the rows rebuilt must call
    // Rows or first reset nowIndex, as RefreshData does.
    if (index == nowIndex) return;
    nowIndex = index;
    for (auto& tab : ItemBtns) tab->ShowClick(tab->index == index);
    Rows();
}

void ZyNewcomerWelfareTaskView::TabClick(int index) {
    if (index < 0 || index >= kTabs) return;
    if (tabStates[static_cast<std::size_t>(index)] == kTabLocked) {
        ShowToast(SDKLanguageManager::Ins().GetTextByKey(kDayLockedKey));
        return;
    }
    TaskBtnClick(index);
}

void ZyNewcomerWelfareTaskView::GoBtnClick(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    using Type = UserScoreStore::NewcomerWelfareTaskType;
    // Copied, so the comparisons after CloseView do not depend on the page's rows.
    const std::string code = rows[static_cast<std::size_t>(row)].gameCode;
    if (!UserScoreStore::IsTaskTypeCode(code)) return;
    CloseView();
    if (code == UserScoreStore::CodeOf(Type::install)) {
        ZyIntegralWallModel::Instance().Show(ZyIntegralWallModel::Listener());
    } else if (code == UserScoreStore::CodeOf(Type::invite)) {
        ZyFriendRebateModel::Instance().Show(nullptr);
        ZyOldInvitedModel::Instance().Show(nullptr);
    }
}

void ZyNewcomerWelfareTaskView::GetBtnClick(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const ZyNewcomerTaskItem item = rows[static_cast<std::size_t>(row)];
    if (UserScoreStore::IsTaskTypeCode(item.gameCode))
        TrackModel::ReportEvent(item.gameCode + std::string(kClaimEventSuffix), {{std::string(kDayKey), std::to_string(nowIndex + 1)}},
                                nullptr, nullptr);
    const bool unlock = nowIndex < dayCount;
    if (!unlock) {
        ShowToast(SDKLanguageManager::Ins().GetTextByKey(kDayLockedKey));
        return;
    }
    ZySDKExtends::ShowLoading();
    engine::Ref<ZyNewcomerWelfareTaskView> self(this);
    // The reply is matched by id, not by row, because the user may have changed the day or the
    // rows may have been rebuilt while the request ran.
    const int id = item.id;
    ZyNewcomerWelfareTaskModel::Instance().TakeNewcomerTask(
        id,
        [self, id] {
            ZySDKExtends::HideLoading();
            auto* view = self.Get();
            if (!view) return;
            // Both copies must be marked: RedPoint reads task.taskList, while Rows reads the lists
            // grouped by day. Missing one would leave either the red point or the Get button
            // behind.
            for (ZyNewcomerTaskItem& t : view->task.taskList)
                if (t.id == id) t.taked = 1;
            for (auto& [day, items] : view->taskList)
                for (ZyNewcomerTaskItem& t : items)
                    if (t.id == id) t.taked = 1;
            view->RefreshData(false);
        },
        [self](const std::string&) {
            // A refusal and a lost request alike: the loading view goes and the page reloads.
            ZySDKExtends::HideLoading();
            if (auto* view = self.Get()) view->RefreshData(true);
        });
}

// Redraws from the page's own data, or requests a new configuration when asked to or when no rows
// are shown. The local path indexes redPoints directly and so needs an earlier SetUpData. A failed
// request leaves the page as it was.
void ZyNewcomerWelfareTaskView::RefreshData(bool netRequest) {
    if (netRequest || rows.empty()) {
        ZySDKExtends::ShowLoading();
        engine::Ref<ZyNewcomerWelfareTaskView> self(this);
        ZyNewcomerWelfareTaskModel::Instance().ReqConfig(
            [self](const ZynewcomerTask&) {
                // Hidden before the page is checked, so the loading view also goes away when the
                // page was closed in the meantime.
                ZySDKExtends::HideLoading();
                auto* view = self.Get();
                if (!view) return;
                const int selected = view->nowIndex;
                // With the old index kept, TaskBtnClick could return early and leave outdated rows
                // on screen. After the reset SetUpData selects the current day, and the user's tab
                // is then restored: on day 4 with tab 1 open, it goes to index 3 and back to 1.
                view->nowIndex = -1;
                view->SetUpData();
                if (selected >= 0) view->TaskBtnClick(selected);
            },
            [](const std::string&) { ZySDKExtends::HideLoading(); });
        return;
    }
    Rows();
    for (int i = 0; i < kTabs; ++i) redPoints[static_cast<std::size_t>(i)] = RedPoint(task, i, dayCount);
    for (std::size_t i = 0; i < ItemBtns.size(); ++i) ItemBtns[i]->SetRedPoint(redPoints[i]);
}

std::optional<ZyWithdrawInfo> ZyNewcomerWelfareTaskView::WithdrawClick() {
    if (task.withdraw == 1) return std::nullopt;
    TrackModel::ReportEvent(kWithdrawEvent, {}, nullptr, nullptr);
    if (task.amount < task.withdrawAmount) {
        ShowToast(SDKLanguageManager::Ins().GetTextByKey(kBelowTargetKey));
        return std::nullopt;
    }
    ZyWithdrawInfo withdrawal;
    // The target is withdrawn, not the whole balance: with 65 collected and a target of 60, the
    // amount is 60.
    withdrawal.amount = task.withdrawAmount;
    withdrawal.type = ZyWithdrawType::newcomer_task;
    withdrawal.id = 1;
    engine::Ref<ZyNewcomerWelfareTaskView> self(this);
    ZyWithdrawView::ShowView(withdrawal, [self] {
        if (auto* view = self.Get()) view->OnWithdrawSuccess();
    });
    return withdrawal;
}

void ZyNewcomerWelfareTaskView::OnWithdrawSuccess() {
    // Changes only the page's copy, which is enough for WithdrawClick to return early from now on.
    task.withdraw = 1;
    if (auto* b = withDrawBtn.Get()) b->interactable = false;
}

void ZyNewcomerWelfareTaskView::ShowToast(std::string text) {
    // Copied before the text is moved into the label below, and kept even when the page has no
    // label or panel.
    lastToast = text;
    if (auto* t = toastTxt.Get()) t->SetText(std::move(text));
    auto* panel = toast.Get();
    if (!panel) return;
    panel->SetActive(true);
    // The panel may be destroyed before the delay ends, so the callback checks a Ref instead of
    // holding the raw pointer.
    engine::Ref<engine::GameObject> handle(panel);
    engine::Tweens::DelayedCall(kToastSeconds, [handle] {
        if (auto* p = handle.Get()) p->SetActive(false);
    }, false).SetTarget(panel);
}

// Rewrites the countdown label in half-second steps instead of every frame. updateTime serves the
// label alone: the day and the tab states come from task and do not change until SetUpData runs
// again.
void ZyNewcomerWelfareTaskView::Update() {
    if (!ZyNewcomerWelfareModel::Instance().isStar) return;
    if (time < 0.5f) {
        time += engine::Time::deltaTime();
        return;
    }
    time = 0;
    updateTime -= 0.5f;
    if (auto* text = timeTxt.Get())
        text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTimeLabelKey) + DailyCountdown::FormatSpan(updateTime));
}
