#pragma once
// The seven-day sign-in calendar: past days masked and signed, today glowing until claimed, later
// days plain, and a claim button while today is unclaimed. A claim that gets no answer within
// kClaimTimeout seconds unlocks the view and says so, so the view never stays locked.
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/signin/SignInModel.h"
#include "reward/core/views/ButtonCustom.h"

struct SignItem {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> amoutText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> signedIcon;
    engine::Ref<engine::GameObject> signEffect;
};

class ZySignInView : public ZyView {
    ENGINE_COMPONENT(ZySignInView, ZyView)
public:
    static constexpr std::string_view kDayPrefix = "Days/Day";
    static constexpr std::string_view kCoinIconPath = "CoinIcon";
    static constexpr std::string_view kAmountPath = "Amount";
    static constexpr std::string_view kDayTextPath = "DayText";
    static constexpr std::string_view kMaskPath = "Mask";
    static constexpr std::string_view kSignedPath = "Signed";
    static constexpr std::string_view kEffectPath = "Effect";
    static constexpr std::string_view kHiddenPath = "Tomorrow";
    static constexpr std::string_view kDayFormatKey = "sign_in_day";
    static constexpr std::string_view kDayPlaceholder = "{0}";
    // Two optional texts of the page; the tip's placeholder takes the calendar's length.
    static constexpr std::string_view kTitlePath = "Title";
    static constexpr std::string_view kTitleKey = "sign_in_title";
    static constexpr std::string_view kTipPath = "Tip";
    static constexpr std::string_view kTipKey = "sign_in_tip";
    static constexpr std::string_view kTipFill = "7";
    static constexpr std::string_view kClaimedKey = "sign_in_claimed";
    static constexpr std::string_view kTimeoutKey = "sign_in_timeout";
    static constexpr std::string_view kTimeoutLog = "ZySignInView: the claim got no answer; unlocked";
    static constexpr float kToastSeconds = 2.f;
    static constexpr float kClaimTimeout = 15.f;  // seconds

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ButtonCustom> getBtn;
    engine::Ref<engine::GameObject> videoObj;
    ENGINE_FIELDS(closeBtn, getBtn, videoObj)

    std::array<SignItem, SignInModel::kDays> items;

    void UpdateView();
    void GetReward();
    void CloseView();

    void Awake() override;
    void Start() override;

private:
    engine::Routine ClaimTimeout(int claim);
    void EndClaim(int claim);

    int claims_ = 0;  // numbers the claims, so a late answer of an old one changes nothing
};
