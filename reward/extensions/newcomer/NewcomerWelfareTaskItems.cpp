/*
 * Binds the day tabs and task rows to their pooled objects: Init finds the named children, writes
 * the texts and replaces the click listeners, so one object can serve another day or row later. A
 * missing child just leaves its part out. A row takes its progress count from UserScoreStore, and
 * its state and bar fill from ZyNewcomerWelfareTaskView. After Init, a tab's look is driven by
 * SetState, ShowClick and SetRedPoint.
 */
#include "reward/extensions/newcomer/NewcomerWelfareTaskItems.h"

#include <algorithm>

#include "foundation/text/NumberFormatter.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"

namespace {
// Passes a null object through as null, so lookups can be chained without checks in between.
engine::GameObject* Child(engine::GameObject* object, std::string_view name) {
    engine::Transform* found = object ? object->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}
template <class T>
T* ChildComponent(engine::GameObject* object, std::string_view name) {
    engine::GameObject* child = Child(object, name);
    return child ? child->GetComponent<T>() : nullptr;
}
void SetLabel(engine::GameObject* object, const std::string& text) {
    if (auto* label = ChildComponent<engine::Text>(object, NewcomerWelfareTaskItemBtn::kLabelName)) label->SetText(text);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
}  // namespace

void NewcomerWelfareTaskItemBtn::Init(int dayIndex, engine::GameObject* object, std::function<void(int)> clickEvent,
                                      std::function<void()> lockedEvent) {
    index = dayIndex;
    go = object;
    lockGo = Child(object, kLockName);
    selectGo = Child(object, kSelectName);
    redPoint = Child(object, kRedPointName);
    // Days are counted from 0 in code and from 1 on screen: dayIndex 0 is labelled with 1. The
    // same label goes to the tab and to its lock and select children, as each has its own text.
    const std::string label = ExtendsFormat::Format(SDKLanguageManager::Ins().GetTextByKey(kDayFormatKey),
                                                    {std::to_string(dayIndex + 1)});
    SetLabel(lockGo.Get(), label);
    SetLabel(selectGo.Get(), label);
    SetLabel(object, label);
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        // Pooled objects keep earlier listeners; without this, one press would also run the action
        // of the day bound before.
        button->onClick.RemoveAllListeners();
        engine::Ref<engine::GameObject> tab(object);
        button->onClick.AddListener([this, tab, clickEvent, lockedEvent] {
            if (!tab.Get()) return;
            // The state is read at the press, not at binding, so SetState changes what a click
            // does without a new Init.
            if (state == ZyNewcomerWelfareTaskView::kTabLocked) {
                if (lockedEvent) lockedEvent();
                return;
            }
            if (clickEvent) clickEvent(index);
        });
    }
}

void NewcomerWelfareTaskItemBtn::SetState(int value) {
    state = value;
    // A selected tab keeps its lock object as it is. ShowClick(false) does not update it either,
    // so SetState has to be called after deselecting for lockGo to follow the state.
    if (!isClick) Show(lockGo, state < ZyNewcomerWelfareTaskView::kTabLocked);
}

void NewcomerWelfareTaskItemBtn::ShowClick(bool value) {
    isClick = value;
    Show(selectGo, value);
}

void NewcomerWelfareTaskItemBtn::SetRedPoint(bool isShow) { Show(redPoint, isShow); }

void NewcomerWelfareTaskItem::Init(int dayIndex, int rowIndex, engine::GameObject* object, const ZyNewcomerTaskItem& item,
                                   bool isUnlock, std::function<void(int)> goClick, std::function<void(int)> getClick) {
    index = dayIndex;
    _index = rowIndex;
    go = object;
    // The row keeps its own copy, so later changes to the caller's item do not reach it until the
    // next Init.
    data = item;
    unlock = isUnlock;
    // Progress is the locally stored counter, not the item's currentLevel.
    const int counter = UserScoreStore::GetNewcomerWelfareData(item.gameCode);
    if (auto* t = ChildComponent<engine::Text>(object, kTitleName)) t->SetText(item.title);
    // The shown count is capped at the target: a counter of 7 with target 5 reads 5/5, and a
    // counter of 3 reads 3/5.
    if (auto* t = ChildComponent<engine::Text>(object, kCountName))
        t->SetText(ExtendsFormat::Format(kCountStr, {std::to_string(std::min(counter, item.levels)), std::to_string(item.levels)}));
    if (auto* bar = ChildComponent<engine::Image>(object, kBarName)) bar->fillAmount = ZyNewcomerWelfareTaskView::RowFill(item);
    const auto& login = FrameConst::loginInfo();
    // Before login data exists the currency symbol is empty and the amount stands alone.
    if (auto* t = ChildComponent<engine::Text>(object, kRewardName))
        t->SetText((login ? login->accountDto.symbol : std::string()) + NumberFormatter::Format(item.amount));
    // This one state drives the received mark and both buttons, so at most one of the three is
    // visible.
    const auto state = ZyNewcomerWelfareTaskView::StateOfRow(item);
    if (auto* o = Child(object, kReceivedName)) o->SetActive(state == ZyNewcomerWelfareTaskView::RowState::Received);
    // Replaces the listener even on a hidden button, so nothing from the object's previous row
    // remains. The row index is copied into the listener, and an empty callback makes the press do
    // nothing.
    auto bind = [rowIndex](engine::GameObject* button, bool shown, std::function<void(int)> click) {
        if (!button) return;
        button->SetActive(shown);
        if (auto* b = button->GetComponent<engine::Button>()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([rowIndex, click] {
                if (click) click(rowIndex);
            });
        }
    };
    bind(Child(object, kGoName), state == ZyNewcomerWelfareTaskView::RowState::Go, std::move(goClick));
    bind(Child(object, kGetName), state == ZyNewcomerWelfareTaskView::RowState::Get, std::move(getClick));
}
