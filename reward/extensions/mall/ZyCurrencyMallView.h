#pragma once
// The currency mall's screen: the malls' grid, conditions and cash-out over the game's own coins.
#include <string_view>

#include "reward/extensions/mall/ZyMallView.h"

class ZyCurrencyMallView : public ZyMallView {
    ENGINE_COMPONENT(ZyCurrencyMallView, ZyMallView)
public:
    // The child that moves below a screen's cut-out.
    static constexpr std::string_view kSafeAreaChildName = "Top";
    static constexpr engine::Vector2 kSafeAreaOffset{0, -55};
    ENGINE_FIELDS()

protected:
    ZyWithdrawPage* ModelPage() override;
    const Events& MallEvents() const override;
    bool Checks(const WithdrawItems& item, int& adTask) override;
    bool CanCashOut(const WithdrawItems& item) override;
    ZyWithdrawType WithdrawKind() const override { return ZyWithdrawType::custom_withdraw; }
    void ConfirmPrize(PointsMallEnum tab, const ZyWithdrawInfo& info, std::function<void()> success) override;
    Booking BookingOf() override;
    double HeaderCoins() override;
    std::function<void(SignAnswer)> SignRequest() override;
    void OnCreateFirst() override;
    void OnRecordClick() override;
};
