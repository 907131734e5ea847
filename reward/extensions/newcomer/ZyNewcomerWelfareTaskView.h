#pragma once
// The newcomer task page: seven day tabs (open, today, locked) with a red point where a task is
// ready to claim, the rows of the selected day, the collected cash against the target, and the
// one withdrawal of the balance.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/Reflect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/newcomer/NewcomerWelfareTaskItems.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyNewcomerWelfareTaskView : public ExtendsView {
    ENGINE_COMPONENT(ZyNewcomerWelfareTaskView, ExtendsView)
public:
    static constexpr int kTabs = 7;
    static constexpr std::string_view kMoneyFormat = "{0}{1}";
    static constexpr std::string_view kTimeLabelKey = "newcomer_time_left";
    static constexpr std::string_view kDayLockedKey = "newcomer_day_locked";
    static constexpr std::string_view kBelowTargetKey = "newcomer_below_target";
    static constexpr std::string_view kWithdrawEvent = "newcomer_withdraw_click";
    static constexpr std::string_view kDayKey = "day";
    // The claim event of a kind: its code and this suffix.
    static constexpr std::string_view kClaimEventSuffix = "_newcomer_claim";
    static constexpr float kToastSeconds = 2;
    // Tab states: an open past day, today, a day not open yet.
    static constexpr int kTabOpen = 0;
    static constexpr int kTabToday = 1;
    static constexpr int kTabLocked = 2;

    enum class RowState { Received, Go, Get };

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Text> TitileMoneyTxt;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> withDrawBtn;
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastTxt;
    engine::Ref<engine::GameObject> itemBtn;
    engine::Ref<engine::Transform> itemBtnsContent;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::Transform> itemContent;
    engine::Ref<engine::ScrollRect> itemBtnSR;
    engine::Ref<engine::ScrollRect> itemSR;
    ENGINE_FIELDS(bar, moneyTxt, TitileMoneyTxt, timeTxt, closeBtn, withDrawBtn, toast, toastTxt, itemBtn, itemBtnsContent,
                  item, itemContent, itemBtnSR, itemSR)

    static ZyNewcomerWelfareTaskView* Instance() { return instance_.Get(); }

    // The day of the window from 1 (duration minus the whole days left); 0 or below while more
    // time is left than the window's days.
    static int DayCount(const ZynewcomerTask& task);
    static int TabState(int index, int dayCount);
    // Day index + 1 has an unclaimed task whose counter reached its target, and it is open or today.
    static bool RedPoint(const ZynewcomerTask& task, int index, int dayCount);
    static RowState StateOfRow(const ZyNewcomerTaskItem& item);
    // The row's fill: counter over target; 0 for a target of 0 or below.
    static float RowFill(const ZyNewcomerTaskItem& item);
    // Collected cash over the target; 0 for a target of 0 or below.
    static float BalanceFill(const ZynewcomerTask& task);

    ZynewcomerTask task;
    std::map<int, std::vector<ZyNewcomerTaskItem>> taskList;
    int nowIndex = -1;
    int dayCount = 0;
    float updateTime = 0;
    float time = 0;
    std::vector<int> tabStates;
    std::vector<bool> redPoints;
    std::string lastToast;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void SetUpData();
    void TaskBtnClick(int index);
    // A day tab's click: locked days toast.
    void TabClick(int index);
    // The Go button of row i: the four kinds close the page (progress is made in the game); other
    // codes do nothing.
    void GoBtnClick(int row);
    // The Get button of row i of the selected day.
    void GetBtnClick(int row);
    void RefreshData(bool netRequest);
    // A reached target goes to the withdrawal view (its success runs OnWithdrawSuccess while the
    // page is open); answers that withdrawal.
    std::optional<ZyWithdrawInfo> WithdrawClick();
    void OnWithdrawSuccess();
    void ShowToast(std::string text);
    void CloseView() { Close(true); }

    // The rows of the selected day.
    std::vector<ZyNewcomerTaskItem> rows;
    // The shown tabs and rows, over pooled copies of the templates.
    std::vector<std::unique_ptr<NewcomerWelfareTaskItemBtn>> ItemBtns;
    std::vector<engine::Ref<engine::GameObject>> ItemBtnPools;
    std::vector<NewcomerWelfareTaskItem> Items;
    std::vector<engine::Ref<engine::GameObject>> ItemPools;

private:
    void Rows();
    void Tabs();
    void ShowRows();
    engine::GameObject* Pooled(std::vector<engine::Ref<engine::GameObject>>& pool, std::size_t i,
                               const engine::Ref<engine::GameObject>& original, const engine::Ref<engine::Transform>& parent);
    static inline engine::Ref<ZyNewcomerWelfareTaskView> instance_;
};
