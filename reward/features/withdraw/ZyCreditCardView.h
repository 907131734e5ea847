#pragma once
// The virtual credit-card page: the card the server issued (balance, number, expiry, CVV, shown
// as received) and the bills, the player's withdrawals paid to the card. Without a bill the page
// guides the player to tap the card, which cashes the new-user envelope out into it. A copied
// card number is cleared from the clipboard a minute later.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyScrollGridVertical.h"
#include "reward/core/views/ZyView.h"
#include "reward/extensions/mall/ZyNewUserAmount.h"
#include "reward/features/withdraw/ZyCreditCardInfo.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyCreditCardView : public ZyCommonView {
    ENGINE_COMPONENT(ZyCreditCardView, ZyCommonView)
public:
    using CardAction = std::function<void(const std::optional<ZyCreditCardInfo>&)>;
    using FailCallBack = std::function<void(bool isGuide, const std::optional<ZyNewUserAmount>& amount)>;

    static constexpr std::string_view kCardPath = "card";
    static constexpr std::string_view kEntranceGuideKey = "zy_credit_card_entrance_guide";
    static constexpr std::string_view kCvvPrefix = "CVV ";
    static constexpr std::string_view kCopiedText = "Card number copied";
    static constexpr float kToastSeconds = 2.f;
    // How long a copied card number stays on the clipboard, in seconds of real time.
    static constexpr double kClipboardSeconds = 60;
    static constexpr std::string_view kTimeChild = "Time";
    static constexpr std::string_view kAmountChild = "Amount";
    static constexpr std::string_view kStateChild = "State";
    static constexpr std::string_view kAmountPrefix = "+";
    static constexpr std::string_view kAmountSeparator = " ";
    static constexpr std::string_view kNoviceAdPlacement = "NoviceTask";
    static constexpr int kNotCashReward = 2;
    static constexpr std::string_view kCardLog = "ZyCreditCardView.GetCreditCardInfo: ";
    static constexpr std::string_view kBadExpiryLog = "ZyCreditCardView: expiry date unreadable; not shown";
    static constexpr std::string_view kBadCellLog = "ZyCreditCardView: bill row outside the list: ";

    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_card_number;
    engine::Ref<engine::Button> btn_kf;
    engine::Ref<engine::Text> labBalance;
    engine::Ref<engine::Text> labCardNumber;
    engine::Ref<engine::Text> labDeadLine;
    engine::Ref<engine::Text> labCVV;
    std::shared_ptr<engine::Sprite> success;
    std::shared_ptr<engine::Sprite> fail;
    std::shared_ptr<engine::Sprite> underReview;
    engine::Ref<engine::GameObject> BillItem;
    engine::Ref<engine::GameObject> BillItemContent;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::GameObject> cardObj;
    engine::Ref<engine::Canvas> guideCanvas;
    engine::Ref<engine::Canvas> handCanvas;
    ENGINE_FIELDS(btn_close, btn_card_number, btn_kf, labBalance, labCardNumber, labDeadLine, labCVV, success, fail,
                  underReview, BillItem, BillItemContent, mask, guideView, cardObj, guideCanvas, handCanvas)

    std::vector<ZyInvitationAdWithdrawRecord_beanList> billList;
    std::string symbol;
    std::string currency;

    // The last card received; none when the server has none for the player.
    static inline std::optional<ZyCreditCardInfo> creditCardInfo;
    static int CreditCardEntranceGuide();
    static void SetCreditCardEntranceGuide(int value);

    static void ShowView();
    static void ShowView(FailCallBack failCallBack);
    // finish hears the card, or none when the server refused; a failed request calls nothing.
    static void GetCreditCardInfo(CardAction finish);
    // The expiry as shown ("MM/YY"); empty, with a warning, when it does not read as a date.
    static std::string ExpiryText(std::string_view expiry);
    // The withdrawal types whose bills the page shows.
    static const std::vector<ZyWithdrawType>& BillTypes();
    // The rewarded advert after a new-user cash-out; its answers change nothing.
    static void PlayNoviceAdvert();

    void UpdateView();
    void OnCellUpdate(ZyScrollGridCell& cell);
    void OnCardNumberClick();
    void OnSendEmail();
    void ShowGuideView();
    void HideGuideView();
    void GetNewUserEnvelope();
    void Withdraw(const ZyNewUserAmount& envelope);
    void CloseView();
    void FetchBills();

    void Start() override;

private:
    static void OpenPage();
    static engine::Routine ClearClipboardLater(std::uint64_t copy);

    ZyScrollGridVertical* grid_ = nullptr;
    bool envelopePending_ = false;
    static inline std::uint64_t copies_ = 0;
};
