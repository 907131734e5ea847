#pragma once
// The new-user envelope's reward page: the envelope's amount, and a tap that either withdraws it
// (a cash envelope) or leads to the points mall. Its buttons do nothing while the view is locked.
#include <optional>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

class ZyNoviceTaskRewardView : public ExtendsView {
    ENGINE_COMPONENT(ZyNoviceTaskRewardView, ExtendsView)
public:
    static constexpr std::string_view kPlacement = "NoviceTask";
    static constexpr int kCashReward = 1;
    static constexpr int kWithVideo = 1;
    static constexpr float kLightTurnDegrees = 180.f;
    static constexpr float kLightTurnSeconds = 2.f;

    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::Button> noThanksBtn;
    engine::Ref<engine::Button> withdrawBtn;
    engine::Ref<engine::Button> closeBtn;
    ENGINE_FIELDS(amountText, light, noThanksBtn, withdrawBtn, closeBtn)

    // The envelope the page shows; the novice model's envelope replaces it when the page is made.
    static std::optional<ZyNewUserAmount> withdrawAmount;

    static void Show(const ZyNewUserAmount& amount);
    // The amount shown for an envelope: cash envelopes are priced in points, so they show in money
    // at the points' rate (as they are when that rate is unknown); other envelopes as they are.
    static double ShownAmount(const ZyNewUserAmount& amount);

    void OnWithdrawClick() { Withdraw(); }
    void OnNoThanksBtnClick();
    void CloseView();
    void Withdraw();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void OnWithdrawSuccess(ZyNoviceTaskRewardView* view);
    static void PlayVideo();
};
