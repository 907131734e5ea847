#pragma once
// The reward layer's toast: one line of text that rises 30 units into its place while it fades
// in, stays until `duration` seconds after its start and rises another 30 while it fades out. The
// view is made by the first toast and reused; a toast during a running one only replaces the text.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"

class ZyToastView : public ZyView {
    ENGINE_COMPONENT(ZyToastView, ZyView)
public:
    static constexpr float kUnmeasured = -100000.f;
    static constexpr float kRise = 30.f;
    static constexpr float kFadeSeconds = 0.3f;
    // Language keys of the fixed toasts.
    static constexpr std::string_view kLimitTipsKey = "toast_limit_tips";
    static constexpr std::string_view kBindLimitKey = "toast_bind_limit";
    static constexpr std::string_view kWithdrawTotalLimitKey = "toast_withdraw_total_limit";
    static constexpr std::string_view kNetworkErrorKey = "network_error";
    static constexpr std::string_view kEmailFailKey = "toast_email_fail";
    static constexpr std::string_view kWithdrawSuccessKey = "toast_withdraw_success";
    static constexpr std::string_view kWithdrawFailedKey = "toast_withdraw_failed";
    static constexpr std::string_view kWithdrawLimitKey = "toast_withdraw_limit";

    engine::Ref<engine::Transform> toast;   // the panel that moves
    engine::Ref<engine::Text> contentText;  // its parent carries a vertical layout group
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float yPos = kUnmeasured;  // the panel's rest height
    bool running = false;
    ENGINE_FIELDS(toast, contentText, canvasGroup)

    // The live toast view, or null.
    static ZyToastView* Instance() { return instance_.Get(); }

    // Makes the toast view when there is none, then pops the text up. flip mirrors the rest height.
    static void Show(std::string_view str, bool flip, float duration);
    static void ShowLimitTips();
    static void ShowBindLimit();
    static void ShowWithdrawTotalLimit();
    static void ShowNetworkError();
    static void ShowEmailFail();
    static void ShowWithdrawSuccess();
    static void ShowWithdrawFailed();
    static void ShowWithdrawLimit();

    void PopUp(std::string_view str, bool flip, float duration);
    // Rebuilds the text's layout: its group's spacing 0, one frame later 1.
    engine::Routine FlushUI();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Measure();
    static void ShowKey(std::string_view key, float duration);

    static inline engine::Ref<ZyToastView> instance_;
};

// The common loading view over the screen while a request runs.
class ZySDKCommon {
public:
    static void ShowLoading();
    static void HideLoading();
};
