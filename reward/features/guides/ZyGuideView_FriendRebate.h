#pragma once
// The friend-rebate page's guide: three sample friends in the list, then the friend count, today's
// earnings, the countdown, and the invite button, whose press ends it. Shown until finished once.
#include <array>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/extensions/invite/FriendRebateData.h"
#include "reward/features/guides/ZyGuideBaseView.h"

class ZyFriendRebateView;

class ZyGuideView_FriendRebate : public ZyGuideBaseView {
    ENGINE_COMPONENT(ZyGuideView_FriendRebate, ZyGuideBaseView)
public:
    static constexpr std::string_view kDoneKey = "guide_friend_rebate_done";
    static constexpr std::array<std::string_view, 6> kTextKeys = {
        "guide_friend_rebate_0", "guide_friend_rebate_1", "guide_friend_rebate_2",
        "guide_friend_rebate_3", "guide_friend_rebate_4", "guide_friend_rebate_5"};
    static constexpr std::string_view kSampleIdPrefix = "80000";
    static constexpr std::array<int, 3> kSampleAdverts = {200, 100, 100};
    // Sample coins by account currency; any other currency takes kOtherSampleCoins.
    static constexpr std::array<std::string_view, 5> kSampleCurrencies = {"IDR", "BRL", "THB", "RUB", "NGN"};
    static constexpr std::array<std::array<double, 3>, 5> kSampleCoins = {
        {{300000, 150000, 150000}, {100, 50, 50}, {600, 300, 300}, {2000, 1000, 1000}, {8000, 4000, 4000}}};
    static constexpr std::array<double, 3> kOtherSampleCoins = {200, 100, 100};
    static constexpr engine::Vector2 kLowBubble{0, -230};
    static constexpr engine::Vector2 kHighBubble{0, 230};

    engine::Ref<engine::Transform> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    engine::Ref<engine::Text> guideText;
    ENGINE_FIELDS(guideHand, guideTextBg, guideText)

    engine::Ref<ZyFriendRebateView> rebateView;
    int guideIndex = 0;
    bool isBreakClick = false;
    engine::Ref<engine::GameObject> showItem;

    // Opens just above the page unless finished before or the page draws at order 0.
    static void ShowView(ZyFriendRebateView* rebateView);
    // The three sample friends for the account's currency.
    static std::vector<InvitedAdRebates> SampleFriends();

    void OnNextGuideClick() override;
    void Start() override;

private:
    void Lift(engine::GameObject* go);
    void Unlift();
    void SetGuideText(std::size_t step);
    void RefreshLayoutRebuilder();
    std::vector<engine::Ref<engine::GameObject>> samples_;
};
