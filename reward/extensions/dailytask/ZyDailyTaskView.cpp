/*
 * Draws the daily-task page from its own copy of the server data and handles claims and
 * withdrawals on it. UpdateView fills two lists by cloning templates: UpdateProgress makes a
 * LineItem for each withdrawal step, UpdateTasks a TaskItem for each task. A successful claim or
 * withdrawal changes the page's taskInfo and redraws the progress without fetching the data again,
 * so taskInfo has to be kept in step with both.
 */
#include "reward/extensions/dailytask/ZyDailyTaskView.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/invite/InviteTaskModel.h"
#include "reward/features/guides/ZyGuideViews.h"
#include "reward/features/signin/SignInModel.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(LineItem)
ENGINE_REGISTER_COMPONENT(TaskItem)
ENGINE_REGISTER_COMPONENT(ZyDailyTaskView)

namespace {
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
// Destroys every child but the first (the template's place).
void ClearAfterFirst(engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the indices still to be visited valid, whether or not a destroyed child
    // leaves the list at once.
    for (int i = parent->childCount() - 1; i >= 1; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}
}  // namespace

// Status 1 marks a step that can be withdrawn and shows the button; other values show the icon
// instead. The marker keeps its own copy of the step and the callback, so it does not depend on
// the caller's variables.
void LineItem::ShowContent(const WithdrawAmount& step, bool showLine, std::function<void(WithdrawAmount)> onClick) {
    withdrawAmount = step;
    action = std::move(onClick);
    if (auto* b = btn.Get()) b->gameObject()->SetActive(step.status == 1);
    if (auto* i = icon.Get()) i->SetActive(step.status != 1);
    if (auto* line = Line.Get()) line->SetEnabled(showLine);
    SetText(moneyText, Symbol() + DoubleExtensions::ToCurrencyString(step.amount, true));
    if (auto* b = btn.Get()) {
        // Cleared first, so that calling ShowContent again does not make one click act twice.
        b->onClick.RemoveAllListeners();
        engine::Ref<LineItem> self(this);
        b->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnBtnClick();
        });
    }
}

void LineItem::OnBtnClick() {
    if (action) action(withdrawAmount);
}

// Claimed wins over any level count. Otherwise level 3 of 5 gives Go and 5 of 5 gives Claim; a
// task with 0 levels can be claimed at once.
TaskItem::State TaskItem::StateOf(const TaskInfo& task) {
    if (task.taked == 1) return State::Claimed;
    return task.currentLevel < task.levels ? State::Go : State::Claim;
}

// Also called by a row on itself after a claim, when task refers to the row's own info. Old
// listeners are removed whatever the state, so a claimed row is left with a button that does
// nothing.
void TaskItem::ShowContent(ZyDailyTaskView* view, const TaskInfo& task) {
    taskView = view;
    info = task;
    SetText(moneyText, Symbol() + DoubleExtensions::ToCurrencyString(task.amount, true));
    auto* button = claimBtn.Get();
    if (button) button->onClick.RemoveAllListeners();
    engine::Ref<TaskItem> self(this);
    const State state = StateOf(task);
    if (auto* label = taskBtnText.Get()) label->SetActive(state != State::Go);
    SetText(taskProgress, state == State::Go ? std::string(kProgressLabel) : std::string());
    if (button && state == State::Go)
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnGoClick();
        });
    if (button && state == State::Claim)
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnClaimClick();
        });
    SetText(taskTitle, ExtendsFormat::Format(kTitleFormat, {task.title, std::to_string(task.currentLevel),
                                                            std::to_string(task.levels)}));
}

void TaskItem::OnClaimClick() {
    ZySDKExtends::ShowLoading();
    engine::Ref<TaskItem> self(this);
    const std::string body =
        nlohmann::json{{std::string(kClaimDataMember), {{std::string(kClaimCodeMember), info.gameCode}}}}.dump();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(DailyTaskModel::kClaimPath), body,
        [self](const std::string& text) {
            ZySDKExtends::HideLoading();
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) {
                engine::Log::Warning(std::string(kClaimLog) + reply.Problem());
                ZyToastView::ShowNetworkError();
                return;
            }
            auto* item = self.Get();
            // The row may be gone by the time the reply comes, and then nothing is updated here.
            if (!item) return;
            ZyToastView::Show(kClaimedToast, false, 2);
            // Set before ShowContent, which then finds the Claimed state and drops the claim
            // listener, so the row cannot send a second claim.
            item->info.taked = 1;
            auto* view = item->taskView.Get();
            item->ShowContent(view, item->info);
            if (view) {
                // The page holds its own copy of the task, so the flag has to be set there too.
                // The claimed amount is added locally: a score of 8 plus 2.5 makes 10.5, and
                // UpdateProgress then unlocks a step at 10.
                for (TaskInfo& task : view->taskInfo.tasks)
                    if (task.gameCode == item->info.gameCode) task.taked = 1;
                view->taskInfo.totalScore += item->info.amount;
                view->UpdateProgress();
            }
            SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_click_claim,
                                     SDKExtendsReport::Values{{std::string(kCodeKey), item->info.gameCode},
                                                              {std::string(kLevelsKey), std::to_string(item->info.levels)}});
        },
        [](const std::string& error) {
            engine::Log::Warning(std::string(kClaimLog) + error);
            ZyToastView::ShowNetworkError();
            ZySDKExtends::HideLoading();
        }));
}

// A code in kCloseCodes just closes the page; the sign-in and invite codes open their own page
// with a listener that brings this one back. Any other code does nothing.
void TaskItem::OnGoClick() {
    auto* view = taskView.Get();
    if (!view) return;
    for (std::string_view code : ZyDailyTaskView::kCloseCodes)
        if (info.gameCode == code) {
            view->CloseView();
            return;
        }
    // The page closes while the opened one shows and comes back when it goes.
    auto listener = std::make_shared<DailyTaskListener>(engine::Ref<engine::GameObject>(view->gameObject()));
    if (info.gameCode == ZyDailyTaskView::kSignInCode)
        SignInModel::Instance().Show(std::move(listener));
    else if (info.gameCode == ZyDailyTaskView::kInviteCode)
        InviteTaskModel::Instance().Show(std::move(listener));
}

// Gives each step an equal part of the bar, whatever its amount, and fills the part in progress by
// the score gained since the step before. With steps at 10 and 30 and a score of 15, the first
// adds 0.5 and the second (15 - 10) / 20 * 0.5 = 0.125, so the bar stands at 0.625. The loop stops
// at the first step not reached, which relies on amounts in ascending order.
float ZyDailyTaskView::ProgressFill(double totalScore, const std::vector<WithdrawAmount>& steps) {
    if (steps.empty()) return 0;
    const double share = 1.0 / static_cast<double>(steps.size());
    double fill = 0;
    double previous = 0;
    for (const WithdrawAmount& step : steps) {
        if (totalScore >= step.amount) {
            fill += share;
            previous = step.amount;
            continue;
        }
        const double span = step.amount - previous;
        if (span > 0 && totalScore > previous) fill += (totalScore - previous) / span * share;
        break;
    }
    // Adding share repeatedly can miss 1 by a rounding error, so the result is held between 0 and
    // 1.
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

void ZyDailyTaskView::Start() {
    // If commonData is empty or holds another type, taskInfo keeps its defaults and the page opens
    // without rows.
    if (const auto* data = std::any_cast<QoData_DailyTask>(&DailyTaskModel::Instance().commonData)) taskInfo = *data;
    engine::Ref<ZyDailyTaskView> self(this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->CloseView();
        });
    if (auto* b = btn_credit.Get()) b->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OnCreditClick();
        });
    UpdateView();
    SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_page_show, std::nullopt);
}

void ZyDailyTaskView::UpdateView() {
    SetText(remainDaysText, std::to_string(taskInfo.remainDays));
    UpdateProgress();
    UpdateTasks();
}

// Redraws the bar and the step markers and also updates the data: reached steps get status 1 in
// taskInfo itself, because step is a reference. Status 2, already withdrawn, is left alone. The
// status is settled before the template check, so it is right even when no marker can be made.
void ZyDailyTaskView::UpdateProgress() {
    ClearAfterFirst(lineItemContent.Get());
    if (auto* bar = progress.Get()) bar->fillAmount = ProgressFill(taskInfo.totalScore, taskInfo.withdrawAmounts);
    const std::size_t n = taskInfo.withdrawAmounts.size();
    bool anyWithdrawn = false;
    engine::Ref<ZyDailyTaskView> self(this);
    for (std::size_t k = 0; k < n; ++k) {
        WithdrawAmount& step = taskInfo.withdrawAmounts[k];
        if (taskInfo.totalScore >= step.amount && step.status != 2) step.status = 1;
        anyWithdrawn = anyWithdrawn || step.status == 2;
        LineItem* original = lineItem.Get();
        if (!original || !lineItemContent.Get()) continue;
        auto* marker = engine::Instantiate(original, lineItemContent.Get());
        marker->gameObject()->SetActive(true);
        // Spreads the markers evenly, in line with the equal parts of ProgressFill: with four
        // steps they stand at a quarter, a half, three quarters and the full kLineWidth.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(marker->transform()))
            rect->SetAnchoredPosition({kLineWidth / static_cast<float>(n) * static_cast<float>(k + 1), 0});
        marker->ShowContent(step, k + 1 < n, [self](WithdrawAmount s) {
            if (auto* view = self.Get()) view->OnWithdrawClick(s);
        });
    }
    const bool credit = anyWithdrawn && ZyWithdrawView::AccountCurrency() == ZyWithdrawView::kCreditCardCurrency;
    engine::Button* button = btn_credit.Get();
    if (!button) return;
    button->gameObject()->SetActive(credit);
    // The stored preference lets this guide come up a single time, and it is written before the
    // guide opens.
    if (credit && engine::Prefs::GetInt(kCreditGuideKey, 0) == 0) {
        engine::Prefs::SetInt(kCreditGuideKey, 1);
        ZyGuideView_ButtonClick::ShowView(button, true);
    }
}

void ZyDailyTaskView::OnCreditClick() { ZyCreditCardView::ShowView(); }

void ZyDailyTaskView::RefreshTaskItemContent() {
    if (auto* content = dynamic_cast<engine::RectTransform*>(taskItemContent.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

engine::Routine ZyDailyTaskView::RefreshTaskItemContentLater() {
    co_await engine::WaitForSeconds{kRelayoutSeconds};
    RefreshTaskItemContent();
}

void ZyDailyTaskView::UpdateTasks() {
    ClearAfterFirst(taskItemContent.Get());
    TaskItem* original = taskItem.Get();
    if (!original || !taskItemContent.Get()) return;
    for (const TaskInfo& task : taskInfo.tasks) {
        auto* row = engine::Instantiate(original, taskItemContent.Get());
        row->gameObject()->SetActive(true);
        row->ShowContent(this, task);
    }
    // The new rows get their forced layout pass after kRelayoutSeconds, not before this method
    // returns.
    StartCoroutine(RefreshTaskItemContentLater());
}

// Accepts only status 1, the same status that shows the marker's button. The step arrives as the
// marker's copy, not as the element of taskInfo.
std::optional<ZyWithdrawInfo> ZyDailyTaskView::OnWithdrawClick(const WithdrawAmount& step) {
    if (step.status != 1) {
        engine::Log::Info(std::string(kNotWithdrawableLog) + std::to_string(step.id));
        return std::nullopt;
    }
    ZyWithdrawInfo withdrawal;
    withdrawal.amount = step.amount;
    withdrawal.type = ZyWithdrawType::daily_task;
    withdrawal.id = step.id;
    withdrawal.withdrawType = taskInfo.withdrawType;
    withdrawal.payIcon = taskInfo.withdrawTypeIcon;
    SDKExtendsReport::Report(SDKExtendsReportEvent::daily_task_withdraw_click,
                             SDKExtendsReport::Values{{std::string(kAmountKey), DoubleExtensions::ToCurrencyString(step.amount, true)},
                                                      {std::string(kIdKey), std::to_string(step.id)}});
    engine::Ref<ZyDailyTaskView> self(this);
    // Captures the id instead of the step, whose reference may no longer be valid when the
    // withdrawal succeeds.
    ZyWithdrawView::ShowView(withdrawal, [self, id = step.id] {
        if (auto* view = self.Get()) view->OnWithdrawSuccess(id);
    });
    return withdrawal;
}

// Status 2 keeps UpdateProgress from unlocking the step again, since a withdrawal does not lower
// totalScore.
void ZyDailyTaskView::OnWithdrawSuccess(int stepId) {
    for (WithdrawAmount& step : taskInfo.withdrawAmounts)
        if (step.id == stepId) step.status = 2;
    UpdateProgress();
}
