/*
 * Supplies the points mall's answers to the protected hooks of ZyMallView: the page model, the
 * checks on an item, the confirmation and booking of a cash-out, and the steps after it. The
 * inline overrides are fixed answers that hold for the whole page, while the rest are declared
 * here and depend on the item or reply at hand. The scene references are listed for reflection;
 * the advert count and the fetched records are run-time state that begins as unknown.
 */
#pragma once
// The points mall's screen: the malls' grid, conditions and cash-out over the reward layer's
// points, with the new-user cash-out offer on top, the mall guides and the hands that point at the
// records once a cash-out has been paid.
#include <optional>
#include <string_view>

#include "engine/ui/ScrollRect.h"
#include "reward/extensions/mall/ZyMallView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyPointsMallView : public ZyMallView {
    ENGINE_COMPONENT(ZyPointsMallView, ZyMallView)
public:
    static constexpr std::string_view kNoviceGuideKey = "zy_points_mall_novice_guide";
    static constexpr std::string_view kRecordHandKey = "zy_points_mall_record_hand";
    static constexpr std::string_view kLockKey = "points_mall_novice_lock";
    static constexpr std::string_view kNoviceWithdrawKey = "points_mall_novice_withdraw";
    static constexpr std::string_view kNoviceReviewKey = "points_mall_novice_review";
    static constexpr std::string_view kNoviceProcessingKey = "points_mall_novice_processing";
    static constexpr std::string_view kNovicePlacement = "NoviceTask";
    static constexpr float kLockToastSeconds = 2;
    static constexpr int kAnnounceShowTime = 2;
    static constexpr engine::Vector2 kOfferButtonPosition{0, 167};
    static constexpr engine::Vector2 kRecordButtonPosition{0, 87};

    engine::Ref<engine::GameObject> noviceObj;
    engine::Ref<engine::GameObject> maskObj;
    engine::Ref<engine::GameObject> tipsObj;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> noviceWithdrawBtnText;
    engine::Ref<engine::Button> noviceWithdrawBtn;
    engine::Ref<engine::Button> tipsBtn;
    engine::Ref<engine::Button> lockBtn;
    engine::Ref<engine::ScrollRect> content;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand_creditcard;
    // Lists the scene references only. adNumDaily and _withdrawRecord stay out because they are
    // filled while the page runs, so a new scene reference has to be added here to be treated like
    // the others.
    ENGINE_FIELDS(noviceObj, maskObj, tipsObj, amountText, noviceWithdrawBtnText, noviceWithdrawBtn, tipsBtn, lockBtn,
                  content, withdrawRecordGuideHand, withdrawRecordGuideHand_creditcard)

    // The advert count of the day once known, -1 before.
    int adNumDaily = -1;
    // The records fetched for the record hands, handed to the record page.
    std::optional<ZyInvitationAdWithdrawRecord> _withdrawRecord;

    void NoviceStart();
    void OnNoviceWithdrawClick();
    void ShowNoviceObj(bool shown);
    void CheckShowRecordGuide();

protected:
    ZyWithdrawPage* ModelPage() override;
    const Events& MallEvents() const override;
    bool CountsAdverts() const override { return true; }
    bool WaitsFrames() const override { return false; }
    // adTask is a writable reference, so the check can hand a number back besides its verdict;
    // AfterSuccess takes its adTask by value.
    bool Checks(const WithdrawItems& item, int& adTask) override;
    bool CanCashOut(const WithdrawItems& item) override;
    // One kind for the whole mall, whatever the item's own type field says.
    ZyWithdrawType WithdrawKind() const override { return ZyWithdrawType::ad_rebate; }
    void ConfirmPrize(PointsMallEnum tab, const ZyWithdrawInfo& info, std::function<void()> success) override;
    Booking BookingOf() override;
    void AfterSuccess(WithdrawItems& item, int adTask) override;
    // The coin field holds points here, not money: with coin 12000 and rate 10000 the header gets
    // 12000, not 1.2.
    double HeaderCoins() override { return Page().coin; }
    std::function<void(SignAnswer)> SignRequest() override;
    void OnAdTaskShown(Tasks& task) override;
    void OnCreateFirst() override;
    void OnCreated() override;
    void OnRecordClick() override;
    void OnCreditCardClick() override;

private:
    // Kept per view object, so a newly created page starts with false again.
    bool novicePressesBound = false;
};
