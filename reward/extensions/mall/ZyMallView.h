#pragma once
// What the two mall screens share: three tabs (cash, gift cards, goods), a grid of items three to a
// row, an information panel under the selected item's row listing its conditions, the convert
// button that checks them and starts the cash-out, the clock-in paid by a rewarded advert, and
// the records, rules, support and credit-card buttons. Each mall adds its checks, its bookkeeping
// and its reports.
//
// Callbacks that outlive a press (cash-outs, adverts, the clock-in, the mall's toast) hold a
// checked handle of the view: arriving after the view is gone they touch no view. A cash-out the
// server accepted is still booked on the mall's page, so money that left is never counted twice.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/mall/MallGroupItems.h"
#include "reward/extensions/mall/PointsMallEnum.h"
#include "reward/extensions/mall/PointsMallTaskInfoItem.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyMallView : public ExtendsView {
    ENGINE_COMPONENT(ZyMallView, ExtendsView)
public:
    static constexpr std::string_view kPlacement = "PointsMall";
    static constexpr std::string_view kSelectName = "select";
    static constexpr float kToastSeconds = 5;
    static constexpr int kMoneyType = 1;
    static constexpr int kCardType = 2;
    static constexpr int kGoodsType = 3;
    static constexpr int kNewUserReset = 3;
    // Language keys of the mall's toasts and header.
    static constexpr std::string_view kNotEnoughKey = "mall_not_enough";
    static constexpr std::string_view kLimitKey = "mall_limit";
    static constexpr std::string_view kUnmetKey = "mall_task_unmet";
    static constexpr std::string_view kAdCountKey = "mall_ad_count";
    static constexpr std::string_view kNothingToCashOutKey = "mall_nothing_to_cash_out";
    static constexpr std::string_view kMoneyPrefix = "";
    // Keys of the claim-success report's values.
    static constexpr std::string_view kTypeValue = "type";
    static constexpr std::string_view kAmountValue = "amount";
    static constexpr std::string_view kIdValue = "id";
    static constexpr std::string_view kChannelValue = "withdrawType";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> convertBtn;
    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::Button> question;
    engine::Ref<engine::Button> MoneyBtn;
    engine::Ref<engine::Button> GiftBtn;
    engine::Ref<engine::Button> GoodsBtn;
    engine::Ref<engine::Button> creditCardBtn;
    engine::Ref<engine::Button> sendEmailBtn;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    engine::Ref<engine::GameObject> taskInfo;
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastText;
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::Transform> taskGroupContent;
    engine::Ref<engine::VerticalLayoutGroup> taskGroupContentVL;
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::GameObject> moneyGroup;
    engine::Ref<engine::GameObject> cardGroup;
    engine::Ref<engine::GameObject> goodsGroup;
    engine::Ref<engine::GameObject> taskInfoItem;
    engine::Ref<engine::ScrollRect> body;
    ENGINE_FIELDS(close, convertBtn, recordBtn, question, MoneyBtn, GiftBtn, GoodsBtn, creditCardBtn, sendEmailBtn,
                  arrows, taskInfo, toast, toastText, Content, taskGroupContent, taskGroupContentVL, money, cash,
                  moneyGroup, cardGroup, goodsGroup, taskInfoItem, body)

    // The events a mall reports by its own names.
    struct Events {
        std::string_view clockIn, go, invite, other, claimClick, claimSuccess, recordClick;
    };
    // The kinds of condition the malls tell apart.
    enum class TaskKind { ClockIn, Invite, GameLevel, AdNum, Other };

    engine::Ref<engine::GameObject> MoneyBtnSelect;
    engine::Ref<engine::GameObject> GiftBtnSelect;
    engine::Ref<engine::GameObject> GoodsBtnSelect;
    std::vector<engine::Ref<engine::GameObject>> moneyGroupList;
    std::vector<engine::Ref<engine::GameObject>> cardGroupList;
    std::vector<engine::Ref<engine::GameObject>> goodsGroupList;
    // The cells of the current tab, in order.
    std::vector<engine::Ref<BaseMallTaskGroupItem>> GroupItemList;
    std::vector<engine::Ref<PointsMallTaskInfoItem>> taskInfoItemList;
    PointsMallEnum _pointsMallEnum = PointsMallEnum::None;
    int infoIndex = -1;
    int _showIndex = -1;
    bool isShowInfo = true;
    int GameLevel = 0;
    // Positions in the page's withdrawItems, by tab.
    std::vector<int> moneyDatas;
    std::vector<int> cardDatas;
    std::vector<int> goodsDatas;

    // The mall page the view works on: the model's, or an empty one while the model has none.
    ZyWithdrawPage& Page();
    // The item at index k of a tab's list; null outside it.
    WithdrawItems* TabItem(PointsMallEnum tab, int k);
    const std::vector<int>& TabList(PointsMallEnum tab) const;
    // The kind of a condition; the advert count is another condition where the mall counts none.
    TaskKind KindOf(const Tasks& task) const;

    void Start() override;
    void TapsBtnClick(PointsMallEnum tab);
    void InitPointsMallContent(PointsMallEnum tab);
    void TaskItemInit(int n, int k);
    void RefreshTaskInfo(int n);
    void RefreshTaskBtnState(int n);
    void SignClick();
    void ConvertBtnClick();
    void RefreshConvert(int pageIndex);
    void RefreshHead();
    void ShowCreditCard();
    void ShowToast(std::string text);
    void CloseView() { Close(); }
    // Selects cell n as a press does.
    void ClickCell(int n);

protected:
    // The model's page, if it holds one.
    virtual ZyWithdrawPage* ModelPage() = 0;
    virtual const Events& MallEvents() const = 0;
    virtual bool CountsAdverts() const { return false; }
    virtual bool WaitsFrames() const { return true; }
    // The checks before a cash-out; false (a toast shown) stops it. adTask: the advert-count
    // condition to book on success, or -1.
    virtual bool Checks(const WithdrawItems& item, int& adTask) = 0;
    // Whether the page can pay the item out at all (a rate or exchange above 0).
    virtual bool CanCashOut(const WithdrawItems& item) = 0;
    virtual ZyWithdrawType WithdrawKind() const = 0;
    virtual void ConfirmPrize(PointsMallEnum tab, const ZyWithdrawInfo& info, std::function<void()> success) = 0;
    // The success bookkeeping on the model's page; it runs also when the view is gone. False when
    // the page cannot book it (nothing changed then).
    using Booking = std::function<bool(int pageIndex)>;
    virtual Booking BookingOf() = 0;
    // After a booked success, while the view is up.
    virtual void AfterSuccess(WithdrawItems&, int /*adTask*/) {}
    // The header's balance line.
    virtual double HeaderCoins() = 0;
    // The mall's clock-in request.
    using SignAnswer = std::function<void(int day, bool signResult)>;
    virtual std::function<void(SignAnswer)> SignRequest() = 0;
    // An advert-count condition about to be shown.
    virtual void OnAdTaskShown(Tasks&) {}
    virtual void OnCreateFirst() {}
    virtual void OnCreated() {}
    virtual void OnRecordClick() = 0;
    virtual void OnCreditCardClick();
    virtual void OnInvite();
    // The shared checks; each failure shows its toast.
    bool MoneyChecked(const WithdrawItems& item);
    bool LimitChecked(const WithdrawItems& item);
    // A condition is met: the game level compares the mall's level, the others their progress.
    bool TaskMet(const Tasks& task) const;
    // Runs the reports and closes for a condition's button.
    void ConditionAction(TaskKind kind);
    // The cash-out of an item whose checks passed.
    void StartCashOut(int pageIndex, int adTask);
    void OnSign(int day, bool signResult);

private:
    void Bind();
    void LoadPage();
    engine::GameObject* RowFor(PointsMallEnum tab, int row);
    engine::Routine LayoutTaskInfo();
    engine::Routine HideToast();
    engine::RoutineHandle layoutRoutine;
    engine::RoutineHandle toastRoutine;
    ZyWithdrawPage emptyPage;
};
