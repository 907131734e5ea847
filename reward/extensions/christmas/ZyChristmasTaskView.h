#pragma once
// The trees page: three trees side by side, 750 units apart, of which one shows at a time. The
// current tree is shaken for an available shake; made shakes unlock the next tree (or an advert
// does), and the page moves on to it. Answers that arrive after the page is gone do nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyChristmasTaskView : public ExtendsView {
    ENGINE_COMPONENT(ZyChristmasTaskView, ExtendsView)
public:
    static constexpr std::string_view kPageShowEvent = "tree_icon_pageshow";
    static constexpr std::string_view kMoreRewardEvent = "tree_morereward_click";
    static constexpr std::string_view kShakeEvent = "tree_shake_click";
    static constexpr std::string_view kUnlockEvent = "tree_unlock_click";
    static constexpr std::string_view kTreeKey = "tree";
    static constexpr std::string_view kStatusKey = "status";
    static constexpr std::string_view kShakenStatus = "shaken";
    static constexpr std::string_view kNotShakenStatus = "not_shaken";
    static constexpr std::string_view kPlacement = "ChristmasTask";
    static constexpr std::string_view kShakeTimesKey = "christmas_shake_times";
    static constexpr std::string_view kUnlockTipKey = "christmas_unlock_tip";
    static constexpr std::string_view kTreeValueKey = "christmas_tree_value";
    static constexpr std::string_view kRewardFormat = "Win up to {0}{1}";
    static constexpr std::string_view kProgressFormat = "{0}/{1}";
    static constexpr std::string_view kValueFormat = "{0}{1}";
    static constexpr std::string_view kRemainFormat = "{0}";
    static constexpr std::string_view kFirstToken = "{0}";
    static constexpr std::string_view kSecondToken = "{1}";
    static constexpr std::string_view kShakeChild = "Shake";
    static constexpr std::string_view kBaseChild = "Base";
    static constexpr std::string_view kValueChild = "Value";
    static constexpr std::string_view kLockChild = "Lock";
    static constexpr float kTreeSpacing = 750.f;
    static constexpr float kStripY = -74.2f;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kShakeAngle = 15.f;
    static constexpr int kTreeCount = 3;
    static constexpr float kUnmeasured = -100000.f;
    static constexpr float kRise = 30.f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kToastSeconds = 2.f;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> lastBtn;
    engine::Ref<engine::Button> shakeBtn;
    engine::Ref<engine::Button> videoBtn;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Text> shakeText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::RectTransform> treeContent;
    std::vector<engine::Ref<engine::GameObject>> TreesObj;
    engine::Ref<engine::Transform> toast;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ENGINE_FIELDS(closeBtn, nextBtn, lastBtn, shakeBtn, videoBtn, tipsText, shakeText, rewardText, treeContent, TreesObj,
                  toast, contentText, canvasGroup)

    int currentIndex = 0;
    int unlockIndex = 0;
    std::array<int, 3> _amounts{20, 50, 100};
    float yPos = kUnmeasured;
    bool running = false;

    // The format with each literal {0} and {1} replaced in one pass; other braces stay.
    static std::string Fill(std::string_view format, std::string_view first, std::string_view second = {});
    // The display values of the three trees for an account currency (any case).
    static std::array<int, 3> AmountsOf(std::string_view currency);

    void Start() override;

    void FlushUI();
    void NextClick();
    void LastClick();
    void ShakeClick();
    void VideoClick();
    void CloseClick();
    void PopUp(const std::string& text, bool flip, float duration);

private:
    void UpdateButtons();
    void MoveTo(int from);
    void ShowOnly(int index, int alsoIndex);
    static engine::Routine Relayout(engine::Ref<ZyChristmasTaskView> view);
    static engine::Routine ToastOut(engine::Ref<ZyChristmasTaskView> view, float duration);
};
