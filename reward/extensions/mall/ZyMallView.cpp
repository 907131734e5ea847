/*
 * Runs a mall's screen: a grid of items under three tabs, a panel with the chosen item's
 * conditions, and the way from convert to a booked payment. LoadPage sorts page positions into one
 * list per tab, InitPointsMallContent turns a list into cells, and a cell's click fills the panel
 * through TaskItemInit and RefreshTaskInfo. The choice lives in infoIndex (place in the tab's
 * list), _showIndex (place in the grid) and isShowInfo, which have to change together. Subclasses
 * supply the page, checks, booking and events.
 */
#include "reward/extensions/mall/ZyMallView.h"

#include <cmath>

#include "engine/Instantiate.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/mall/ZyCreditCardEntrance.h"
#include "reward/extensions/mall/ZyMallPages.h"
#include "reward/extensions/mall/ZyMallRecordModels.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyMallView)

namespace {

// A GameObject is switched itself, while a component stands for the object it sits on. An empty
// reference is passed over, so a template may lack parts.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (auto* target = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->SetActive(shown);
        } else {
            target->gameObject()->SetActive(shown);
        }
    }
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (auto* b = button.Get()) b->interactable = on;
}

std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }

engine::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

}  // namespace

// Without a model page the callers get the view's own emptyPage and need no null test. A write
// made then, such as the sign flag in OnSign, lands in emptyPage and not in the model.
ZyWithdrawPage& ZyMallView::Page() {
    ZyWithdrawPage* page = ModelPage();
    return page ? *page : emptyPage;
}

const std::vector<int>& ZyMallView::TabList(PointsMallEnum tab) const {
    static const std::vector<int> none;
    switch (tab) {
        case PointsMallEnum::Money: return moneyDatas;
        case PointsMallEnum::GiftCard: return cardDatas;
        case PointsMallEnum::Goods: return goodsDatas;
        default: return none;
    }
}

// k counts within the tab's list, and the list holds positions in the page: with money positions
// {0, 2, 5}, k = 1 gives page item 2. The second range test covers a page that has become shorter
// since LoadPage. The pointer leads into the page's vector, so don't keep it across a change of
// the page.
WithdrawItems* ZyMallView::TabItem(PointsMallEnum tab, int k) {
    const std::vector<int>& list = TabList(tab);
    if (k < 0 || k >= static_cast<int>(list.size())) return nullptr;
    auto& items = Page().withdrawItems;
    const int at = list[static_cast<std::size_t>(k)];
    return at >= 0 && at < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(at)] : nullptr;
}

ZyMallView::TaskKind ZyMallView::KindOf(const Tasks& task) const {
    if (task.gameCode == MallTaskCodes::kClockIn) return TaskKind::ClockIn;
    if (task.gameCode == MallTaskCodes::kInvite) return TaskKind::Invite;
    if (task.gameCode == MallTaskCodes::kGameLevel) return TaskKind::GameLevel;
    // Where CountsAdverts() is false an advert task is treated as Other: its line reports the
    // other event and OnAdTaskShown is not called for it.
    if (task.gameCode == MallTaskCodes::kAdNum && CountsAdverts()) return TaskKind::AdNum;
    return TaskKind::Other;
}

// The order matters: Bind hides the gift and goods tabs by the lists that LoadPage fills, and
// looks up the marks that TapsBtnClick switches. TapsBtnClick returns at once for the tab already
// set, so _pointsMallEnum has to begin as something other than Money, or the first grid would not
// be built.
void ZyMallView::Start() {
    OnCreateFirst();
    LoadPage();
    Bind();
    ShowCreditCard();
    RefreshHead();
    TapsBtnClick(PointsMallEnum::Money);
    OnCreated();
}

void ZyMallView::LoadPage() {
    // Read once per load, so the task tests on this screen use this value and not the store's
    // current one.
    GameLevel = UserScoreStore::GameLevel();
    moneyDatas.clear();
    cardDatas.clear();
    goodsDatas.clear();
    const auto& items = Page().withdrawItems;
    // Positions are kept instead of copies, so counts and levels written to the page later are
    // seen through TabItem. An item with none of the three types appears in no tab. Used-up items
    // stay listed and are left out when the grid is built.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int type = items[i].type;
        if (type == kGoodsType) goodsDatas.push_back(static_cast<int>(i));
        else if (type == kCardType) cardDatas.push_back(static_cast<int>(i));
        else if (type == kMoneyType) moneyDatas.push_back(static_cast<int>(i));
    }
}

void ZyMallView::Bind() {
    engine::Ref<ZyMallView> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, auto f) {
        if (auto* b = button.Get())
            b->onClick.AddListener([self, f] {
                // The view is fetched at the tap; a listener that outlives it does nothing.
                if (ZyMallView* view = self.Get()) f(*view);
            });
    };
    bind(close, [](ZyMallView& v) { v.CloseView(); });
    bind(recordBtn, [](ZyMallView& v) {
        if (!v.isLockView) v.OnRecordClick();
    });
    bind(convertBtn, [](ZyMallView& v) {
        if (!v.isLockView) v.ConvertBtnClick();
    });
    bind(question, [](ZyMallView& v) {
        if (v.isLockView) return;
        SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_rule_click, std::nullopt);
        ZyPointsMallRuleViewModel::Instance().Show(nullptr);
    });
    bind(creditCardBtn, [](ZyMallView& v) {
        if (!v.isLockView) v.OnCreditCardClick();
    });
    bind(sendEmailBtn, [](ZyMallView& v) {
        if (!v.isLockView) ZyQuestionViewModel::Instance().Show(nullptr);
    });
    struct Tab {
        const engine::Ref<engine::Button>& button;
        // A reference to the view's own member, so the assignment in the loop fills MoneyBtnSelect
        // and its siblings, which TapsBtnClick switches later.
        engine::Ref<engine::GameObject>& mark;
        PointsMallEnum tab;
        std::string_view event;
    };
    for (Tab tab : {Tab{MoneyBtn, MoneyBtnSelect, PointsMallEnum::Money, SDKExtendsReportEvent::Points_Mall_money_click},
                    Tab{GiftBtn, GiftBtnSelect, PointsMallEnum::GiftCard, SDKExtendsReportEvent::Points_Mall_giftcard_click},
                    Tab{GoodsBtn, GoodsBtnSelect, PointsMallEnum::Goods, SDKExtendsReportEvent::Points_Mall_goods_click}}) {
        engine::Button* button = tab.button.Get();
        if (!button) continue;
        if (engine::Transform* mark = button->transform()->Find(kSelectName)) tab.mark = engine::Ref<engine::GameObject>(mark->gameObject());
        const PointsMallEnum which = tab.tab;
        const std::string_view event = tab.event;
        button->onClick.AddListener([self, which, event] {
            ZyMallView* view = self.Get();
            if (!view || view->isLockView) return;
            SDKExtendsReport::Report(event, std::nullopt);
            view->TapsBtnClick(which);
        });
    }
    // A prize tab without items loses its button; the money button stays, as that tab is the one
    // opened first.
    SetShown(GiftBtn, !cardDatas.empty());
    SetShown(GoodsBtn, !goodsDatas.empty());
}

void ZyMallView::TapsBtnClick(PointsMallEnum tab) {
    if (tab == _pointsMallEnum) return;
    // Without this reset, place 0 of the old tab would equal place 0 of the new one, and the click
    // on the first cell below would close the panel instead of opening it.
    infoIndex = -1;
    isShowInfo = false;
    SetShown(MoneyBtnSelect, tab == PointsMallEnum::Money);
    SetShown(GiftBtnSelect, tab == PointsMallEnum::GiftCard);
    SetShown(GoodsBtnSelect, tab == PointsMallEnum::Goods);
    _pointsMallEnum = tab;
    InitPointsMallContent(tab);
    BaseMallTaskGroupItem* first = nullptr;
    for (const auto& cell : GroupItemList) {
        BaseMallTaskGroupItem* item = cell.Get();
        if (item && item->gameObject()->activeSelf()) {
            first = item;
            break;
        }
    }
    if (!first) {
        SetShown(taskInfo, false);
    } else if (first->clickAction) {
        // Called through a copy, so the running function stays alive even if the cell is given
        // another action meanwhile.
        auto action = first->clickAction;
        action();
    }
    if (auto* scroll = body.Get()) scroll->SetVerticalNormalizedPosition(1);
    ShowCreditCard();
}

// Rows are copied from the tab's template on demand and kept for reuse. A copy is appended, so
// rows have to be asked for in ascending order without gaps, as InitPointsMallContent does. Null
// comes back when the template, Content or a kept row is gone.
engine::GameObject* ZyMallView::RowFor(PointsMallEnum tab, int row) {
    std::vector<engine::Ref<engine::GameObject>>* rows = &moneyGroupList;
    engine::GameObject* original = moneyGroup.Get();
    if (tab == PointsMallEnum::GiftCard) {
        rows = &cardGroupList;
        original = cardGroup.Get();
    } else if (tab == PointsMallEnum::Goods) {
        rows = &goodsGroupList;
        original = goodsGroup.Get();
    }
    if (row < static_cast<int>(rows->size())) return (*rows)[static_cast<std::size_t>(row)].Get();
    engine::Transform* parent = Content.Get();
    if (!original || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, parent);
    rows->push_back(engine::Ref<engine::GameObject>(copy));
    return copy;
}

void ZyMallView::InitPointsMallContent(PointsMallEnum tab) {
    // The rows of the three tabs share Content, so the other tabs' rows have to be hidden as well
    // before this tab's are switched on.
    for (auto* rows : {&moneyGroupList, &cardGroupList, &goodsGroupList})
        for (const auto& row : *rows) SetShown(row, false);
    GroupItemList.clear();
    const std::vector<int>& list = TabList(tab);
    int shown = 0;
    engine::Ref<ZyMallView> self(this);
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        const WithdrawItems* item = TabItem(tab, k);
        if (!item || item->withdrawTimes >= item->maxWithdrawTimes) continue;
        // n numbers the shown cells and k the tab's list, and they part once an item is used up:
        // with item 0 at its limit, item 1 gets n = 0 and k = 1. The click needs both.
        const int n = shown++;
        // Another row is fetched when the cells gathered so far run out: with three cells to a
        // row, n = 3 asks for row 1 and adds cells 3 to 5. They are added hidden, so places behind
        // the last item stay blank.
        if (n >= static_cast<int>(GroupItemList.size())) {
            const int rowNumber = n / 3;
            engine::GameObject* row = RowFor(tab, rowNumber);
            if (!row) break;
            row->SetActive(true);
            for (int c = 0; c < 3 && c < row->transform()->childCount(); ++c) {
                engine::GameObject* cellObject = row->transform()->GetChild(c)->gameObject();
                cellObject->SetActive(false);
                GroupItemList.push_back(engine::Ref<BaseMallTaskGroupItem>(cellObject->GetComponent<BaseMallTaskGroupItem>()));
            }
            row->transform()->SetSiblingIndex(rowNumber);
        }
        if (n >= static_cast<int>(GroupItemList.size())) break;
        BaseMallTaskGroupItem* cell = GroupItemList[static_cast<std::size_t>(n)].Get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        cell->data = *item;
        cell->itemIndex = k;
        cell->Init([self, n, k] {
            ZyMallView* view = self.Get();
            if (!view || view->isLockView) return;
            // Set before TaskItemInit, which puts it back to -1 when this click closes the panel;
            // set afterwards it would name a closed cell.
            view->_showIndex = n;
            view->TaskItemInit(n, k);
            view->RefreshTaskInfo(n);
            view->RefreshTaskBtnState(n);
        });
        cell->ButtonState(false);
    }
}

// Replays the cell's own click, so the lock still counts, and a call for the cell already open
// closes the panel.
void ZyMallView::ClickCell(int n) {
    if (n < 0 || n >= static_cast<int>(GroupItemList.size())) return;
    BaseMallTaskGroupItem* cell = GroupItemList[static_cast<std::size_t>(n)].Get();
    if (!cell || !cell->clickAction) return;
    auto action = cell->clickAction;
    action();
}

void ZyMallView::TaskItemInit(int n, int k) {
    if (n < 0 || n >= static_cast<int>(GroupItemList.size())) return;
    BaseMallTaskGroupItem* cell = GroupItemList[static_cast<std::size_t>(n)].Get();
    // A second click on the open item closes it. infoIndex keeps its value, but the convert button
    // is switched off, and the next click on the same item opens it again because isShowInfo is
    // now false.
    if (k == infoIndex && isShowInfo) {
        isShowInfo = false;
        _showIndex = -1;
        SetInteractable(convertBtn, false);
        SetShown(taskInfo, false);
        if (cell) cell->ButtonState(false);
        return;
    }
    isShowInfo = true;
    SetInteractable(convertBtn, true);
    if (cell) cell->ButtonState(true);
    infoIndex = k;
    SetShown(taskInfo, true);
    // The remainder is the column: cell 4 lights the second arrow.
    for (std::size_t i = 0; i < arrows.size(); ++i) SetShown(arrows[i], static_cast<std::size_t>(n % 3) == i);
    // Puts the panel right below the clicked cell's row, which relies on rows sitting at the
    // sibling index of their row number: cells 0 to 2 give 1, cells 3 to 5 give 2.
    if (engine::GameObject* panel = taskInfo.Get()) panel->transform()->SetSiblingIndex((n + 1 + 2) / 3);
}

void ZyMallView::RefreshTaskInfo(int /*n*/) {
    for (const auto& line : taskInfoItemList) SetShown(line, false);
    WithdrawItems* item = TabItem(_pointsMallEnum, infoIndex);
    if (!item || item->tasks.empty()) {
        SetShown(taskInfo, false);
        return;
    }
    ZyWithdrawPage& page = Page();
    // When the page's money does not cover the item, the loop stops after the first line.
    // Otherwise it stops at the first unmet task: with 3 of 3, then 2 of 5, then a third task, two
    // lines appear and the third waits until the second is met.
    const bool short_ = item->unCheck != 1 && page.amount < item->amount;
    engine::Ref<ZyMallView> self(this);
    for (std::size_t i = 0; i < item->tasks.size(); ++i) {
        if (i >= taskInfoItemList.size()) {
            engine::GameObject* original = taskInfoItem.Get();
            engine::Transform* parent = taskGroupContent.Get();
            if (!original || !parent) break;
            engine::GameObject* copy = engine::Instantiate(original, parent);
            taskInfoItemList.push_back(engine::Ref<PointsMallTaskInfoItem>(copy->GetComponent<PointsMallTaskInfoItem>()));
        }
        PointsMallTaskInfoItem* line = taskInfoItemList[i].Get();
        if (!line) continue;
        line->gameObject()->SetActive(true);
        Tasks& task = item->tasks[i];
        const TaskKind kind = KindOf(task);
        // Written before Init and before the test at the loop's end, so both work with the view's
        // level and not with the one the page brought.
        if (kind == TaskKind::GameLevel) task.currentLevel = GameLevel;
        if (kind == TaskKind::AdNum) OnAdTaskShown(task);
        line->Init(task, page.sign, [self, kind] {
            ZyMallView* view = self.Get();
            if (!view || view->isLockView) return;
            if (kind == TaskKind::ClockIn) view->SignClick();
            else view->ConditionAction(kind);
        });
        if (short_ || task.currentLevel < task.levels) break;
    }
    // Stops a layout run that is still waiting, so that an older run does not go on resizing the
    // panel after the new one has begun.
    if (layoutRoutine) StopCoroutine(layoutRoutine);
    layoutRoutine = StartCoroutine(LayoutTaskInfo());
}

engine::Routine ZyMallView::LayoutTaskInfo() {
    const bool frames = WaitsFrames();
    if (frames) co_await engine::NextFrame{};
    else co_await engine::WaitForSeconds{0.1f};
    // Read after the wait, because the objects may have gone in the meantime.
    engine::GameObject* panel = taskInfo.Get();
    engine::RectTransform* lines = taskGroupContent.Get() ? Rect(taskGroupContent.Get()) : nullptr;
    if (!panel || !lines) co_return;
    engine::RectTransform* holder = Rect(lines->parent());
    engine::RectTransform* panelRect = Rect(panel->transform());
    // No wait lies between scale 0 and scale 1, so stopping the routine cannot leave the panel
    // shrunk to nothing.
    panel->transform()->SetLocalScale({0, 0, 0});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(lines);
    // The lines set the height, which holder and panel then take over. The rebuilds below run from
    // the inside out, since Content's layout depends on the size of the panel within it.
    const float height = lines->rect().height;
    for (engine::RectTransform* rect : {holder, panelRect}) {
        if (!rect) continue;
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
        rect->SetLocalPosition({0, 0, 0});
    }
    panel->transform()->SetLocalScale({1, 1, 1});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(lines);
    if (holder) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
    if (engine::RectTransform* content = Content.Get() ? Rect(Content.Get()) : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (auto* layout = taskGroupContentVL.Get()) layout->SetEnabled(false);
    if (frames) co_await engine::NextFrame{};
    else co_await engine::WaitForSeconds{0.1f};
    if (auto* layout = taskGroupContentVL.Get()) layout->SetEnabled(true);
}

void ZyMallView::RefreshTaskBtnState(int n) {
    for (std::size_t i = 0; i < GroupItemList.size(); ++i)
        if (static_cast<int>(i) != n)
            if (auto* cell = GroupItemList[i].Get()) cell->ButtonState(false);
}

// Clock-in lines do not come here, as RefreshTaskInfo sends them to SignClick. Level and advert
// tasks open no page: after the report the mall just closes.
void ZyMallView::ConditionAction(TaskKind kind) {
    const Events& events = MallEvents();
    switch (kind) {
        case TaskKind::Invite:
            SDKExtendsReport::Report(events.invite, std::nullopt);
            CloseView();
            OnInvite();
            return;
        case TaskKind::GameLevel:
        case TaskKind::AdNum:
            SDKExtendsReport::Report(events.go, std::nullopt);
            break;
        default:
            SDKExtendsReport::Report(events.other, std::nullopt);
            break;
    }
    CloseView();
}

void ZyMallView::OnInvite() {
    ZyFriendRebateModel::Instance().Show(nullptr);
    ZyOldInvitedModel::Instance().Show(nullptr);
}

void ZyMallView::SignClick() {
    SDKExtendsReport::Report(MallEvents().clockIn, std::nullopt);
    engine::Ref<ZyMallView> self(this);
    // Locked before the advert starts, so taps on tabs, cells and convert are ignored meanwhile.
    // Both callbacks lift the lock, so the screen can be used again whichever of them answers.
    isLockView = true;
    auto unlock = [self] {
        if (ZyMallView* view = self.Get()) view->isLockView = false;
    };
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart,
                  AdModel::WatchedCallbacks(unlock, [self, unlock, sign = SignRequest()](bool watched) {
                      unlock();
                      // The request goes out only after a watched advert and while the view
                      // exists; an answer that comes after the view has gone is dropped.
                      if (!watched || !self.Get()) return;
                      sign([self](int day, bool signResult) {
                          if (ZyMallView* view = self.Get()) view->OnSign(day, signResult);
                      });
                  }));
}

// The day is written to the clock-in tasks of the whole page, as several items may carry one, and
// also when the result is false. The sign flag and the redraw need a true result.
void ZyMallView::OnSign(int day, bool signResult) {
    for (WithdrawItems& item : Page().withdrawItems)
        for (Tasks& task : item.tasks)
            if (KindOf(task) == TaskKind::ClockIn) task.currentLevel = day;
    if (!signResult) return;
    // Cleared so that TaskItemInit opens the panel again and does not take this call for a closing
    // click.
    isShowInfo = false;
    Page().sign = true;
    TaskItemInit(_showIndex, infoIndex);
    RefreshTaskInfo(_showIndex);
}

void ZyMallView::ShowToast(std::string text) {
    if (auto* label = toastText.Get()) label->SetText(std::move(text));
    SetShown(toast, true);
    // Otherwise the timer of an earlier toast would hide the new text before its own kToastSeconds
    // are over.
    if (toastRoutine) StopCoroutine(toastRoutine);
    toastRoutine = StartCoroutine(HideToast());
}

engine::Routine ZyMallView::HideToast() {
    co_await engine::WaitForSeconds{kToastSeconds};
    SetShown(toast, false);
}

void ZyMallView::ConvertBtnClick() {
    // Reported before the checks, so the event also covers taps that are then refused.
    SDKExtendsReport::Report(MallEvents().claimClick, std::nullopt);
    WithdrawItems* item = TabItem(_pointsMallEnum, infoIndex);
    if (!item) return;
    // Stays -1 unless Checks sets it; StartCashOut carries it on to AfterSuccess.
    int adTask = -1;
    if (!Checks(*item, adTask)) return;
    // A rate or exchange of zero or below prices nothing: no cash-out starts.
    if (!CanCashOut(*item)) {
        ShowToast(Text(kNothingToCashOutKey));
        return;
    }
    // TabItem found an item for infoIndex, so the list can be indexed here. The page position is
    // handed on, which keeps the booking right even if the tab changes during the payment.
    StartCashOut(TabList(_pointsMallEnum)[static_cast<std::size_t>(infoIndex)], adTask);
}

bool ZyMallView::MoneyChecked(const WithdrawItems& item) {
    // An unCheck of 1 skips the balance test. An equal amount passes: 5 is enough for an item of
    // 5.
    if (item.unCheck != 1 && item.amount > Page().amount) {
        ShowToast(Text(kNotEnoughKey));
        return false;
    }
    return true;
}

bool ZyMallView::LimitChecked(const WithdrawItems& item) {
    if (item.withdrawTimes >= item.maxWithdrawTimes) {
        ShowToast(Text(kLimitKey));
        return false;
    }
    return true;
}

bool ZyMallView::TaskMet(const Tasks& task) const {
    // The level comes from the view because RefreshTaskInfo writes it into a task only when it
    // draws that task's line.
    return (KindOf(task) == TaskKind::GameLevel ? GameLevel : task.currentLevel) >= task.levels;
}

void ZyMallView::StartCashOut(int pageIndex, int adTask) {
    const WithdrawItems& item = Page().withdrawItems[static_cast<std::size_t>(pageIndex)];
    ZyWithdrawInfo info;
    info.amount = item.amount;
    info.type = WithdrawKind();
    info.id = item.id;
    info.withdrawType = Page().withdrawType;
    info.payIcon = Page().withdrawTypeIcon;
    engine::Ref<ZyMallView> self(this);
    const Booking book = BookingOf();
    const std::string_view successEvent = MallEvents().claimSuccess;
    auto success = [self, book, pageIndex, adTask, successEvent] {
        // Comes before the view test, because a payment has to be booked even when the screen was
        // closed meanwhile; the report and the redraw need the view. A failed booking ends here
        // without a success report.
        if (!book(pageIndex)) return;
        ZyMallView* view = self.Get();
        if (!view) return;
        // Looked up again by position: a reference taken when the cash-out started could be stale
        // by now.
        WithdrawItems& paid = view->Page().withdrawItems[static_cast<std::size_t>(pageIndex)];
        SDKExtendsReport::Report(successEvent, SDKExtendsReport::Values{
                                                   {std::string(kTypeValue), std::to_string(paid.type)},
                                                   {std::string(kAmountValue), DoubleExtensions::ToCurrencyString(paid.amount, false)},
                                                   {std::string(kIdValue), std::to_string(paid.id)},
                                                   {std::string(kChannelValue), view->Page().withdrawType}});
        view->isShowInfo = true;
        view->AfterSuccess(paid, adTask);
        view->RefreshConvert(pageIndex);
    };
    // Money goes straight to the withdraw view, while prizes first pass through ConfirmPrize; both
    // get the same success step.
    if (_pointsMallEnum == PointsMallEnum::Money) {
        ZyWithdrawView::ShowView(info, success);
    } else {
        SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_information_click, std::nullopt);
        ConfirmPrize(_pointsMallEnum, info, success);
    }
}

void ZyMallView::RefreshConvert(int pageIndex) {
    isShowInfo = false;
    InitPointsMallContent(_pointsMallEnum);
    const auto& items = Page().withdrawItems;
    const WithdrawItems& item = items[static_cast<std::size_t>(pageIndex)];
    // Below its limit the item keeps its cell, so both indexes stay right. At the limit it drops
    // out of the rebuilt grid, and the choice moves to the first item with cash-outs left, found
    // in the list by k and then among the cells by id. With none left both stay at -1,
    // TaskItemInit returns early and RefreshTaskInfo hides the panel.
    if (item.withdrawTimes >= item.maxWithdrawTimes) {
        infoIndex = -1;
        _showIndex = -1;
        const std::vector<int>& list = TabList(_pointsMallEnum);
        for (int k = 0; k < static_cast<int>(list.size()); ++k) {
            const WithdrawItems* next = TabItem(_pointsMallEnum, k);
            if (next && next->withdrawTimes < next->maxWithdrawTimes) {
                infoIndex = k;
                break;
            }
        }
        if (const WithdrawItems* next = TabItem(_pointsMallEnum, infoIndex)) {
            for (std::size_t n = 0; n < GroupItemList.size(); ++n) {
                BaseMallTaskGroupItem* cell = GroupItemList[n].Get();
                if (cell && cell->gameObject()->activeSelf() && cell->data.id == next->id) {
                    _showIndex = static_cast<int>(n);
                    break;
                }
            }
        }
    }
    TaskItemInit(_showIndex, infoIndex);
    RefreshTaskInfo(_showIndex);
    RefreshTaskBtnState(_showIndex);
    RefreshHead();
}

void ZyMallView::RefreshHead() {
    const auto& login = FrameConst::loginInfo();
    // Without a login the amount is shown with no currency symbol.
    const std::string symbol = login ? login->accountDto.symbol : std::string();
    if (auto* text = money.Get())
        text->SetText(std::string(kMoneyPrefix) + DoubleExtensions::ToCurrencyString(HeaderCoins(), true));
    if (auto* text = cash.Get()) text->SetText(symbol + DoubleExtensions::ToCurrencyString(Page().amount, true));
}

void ZyMallView::ShowCreditCard() {
    // The two buttons take turns, and the choice depends on the tab, so TapsBtnClick calls this
    // again after a change.
    const bool card = ZyCreditCardEntrance::AccountUsesCard() && _pointsMallEnum == PointsMallEnum::Money;
    SetShown(creditCardBtn, card);
    SetShown(recordBtn, !card);
}

void ZyMallView::OnCreditCardClick() { ZyCreditCardView::ShowView(); }
