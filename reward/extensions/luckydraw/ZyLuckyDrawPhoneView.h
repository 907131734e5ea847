#pragma once
// The lucky draw's page: the prize table, the key and advert spins, the two prize panels with
// their pieces, the task list, the prize tip, a first-visit guide through one spin and a ticker
// of invented winners.
//
// Answers that arrive after the page is gone (advert answers, the confirmation reply, the ticker's
// tweens and the delays) do nothing: every stored callback holds a checked handle of the page.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/luckydraw/LuckyDrawData.h"
#include "reward/extensions/luckydraw/LuckyDrawTaskItem.h"
#include "shell/panels/RotaryTablePanel.h"

class ZyLuckyDrawPhoneView : public ExtendsView {
    ENGINE_COMPONENT(ZyLuckyDrawPhoneView, ExtendsView)
public:
    static constexpr std::string_view kPlacement = "LuckyDrawPhone";
    static constexpr std::string_view kKindKey = "kind";
    // Children found by name.
    static constexpr std::string_view kKeyIconName = "KeyIcon";
    static constexpr std::string_view kAdIconName = "AdIcon";
    static constexpr std::string_view kCellIconName = "Icon";
    static constexpr std::string_view kCellTextName = "Text";
    static constexpr std::string_view kLockedName = "Locked";
    static constexpr std::string_view kGlowName = "Glow";
    // Localised texts.
    static constexpr std::string_view kDailyLimitKey = "lucky_draw_daily_limit";
    static constexpr std::string_view kEmptyPoolKey = "lucky_draw_empty_pool";
    static constexpr std::string_view kBazariTaskKey = "lucky_draw_task_bazari";
    static constexpr std::string_view kSignTaskKey = "lucky_draw_task_sign";
    static constexpr std::string_view kGuideStartKey = "lucky_draw_guide_start";
    static constexpr std::string_view kGuidePiecesKey = "lucky_draw_guide_pieces";
    static constexpr std::string_view kGuideTasksKey = "lucky_draw_guide_tasks";
    static constexpr std::string_view kWinKey = "lucky_draw_ticker_win";
    // Formatted into the first speech: the spin count of a day.
    static constexpr std::string_view kGuideStartValue = "15";
    static constexpr std::string_view kPieceSuffix = " pcs";
    static constexpr std::string_view kNoConfigLog = "ZyLuckyDrawPhoneView: opened without a configuration";
    static constexpr std::string_view kNoCellLog = "ZyLuckyDrawPhoneView: the table has no entry ";
    // The ticker's invented winners.
    static constexpr std::string_view kIdrPrefix = "08";
    static constexpr std::string_view kNgnPrefix = "+234";
    static constexpr std::string_view kThbPrefix = "0";
    static constexpr std::string_view kMask = "*";
    static constexpr std::string_view kMailSuffix = "@gmail.com";
    static constexpr std::string_view kTickerSeparator = " ";
    static constexpr std::array<std::string_view, 26> kNames{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                             "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                             "s", "t", "u", "v", "w", "x", "y", "z"};
    // Lengths of the invented winners (upper bounds exclusive) and their numbers' bound.
    static constexpr int kIdrLengthMin = 9, kIdrLengthEnd = 15;
    static constexpr int kRubLengthMin = 11, kRubLengthEnd = 20;
    static constexpr int kShownDigits = 4;
    static constexpr int kNgnMasks = 9;
    static constexpr int kThbMasks = 6;
    static constexpr int kMailNameParts = 4;
    static constexpr int kMailMasksMin = 5, kMailMasksEnd = 8;
    static constexpr int kNumberEnd = 10000;
    static constexpr float kToastSeconds = 5.f;
    static constexpr float kTickerDelay = 0.2f;
    static constexpr float kTickerSeconds = 10.f;
    static constexpr float kTickerMargin = 195.f;
    static constexpr float kTickerTail = 20.f;
    static constexpr float kGlowSeconds = 3.f;
    static constexpr float kGlowAngle = 40.f;
    static constexpr float kSpeechShift = 0.25f;
    // The guided spin always lands on the sixth entry.
    static constexpr int kGuideEntry = 5;

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> peraturanBtn;
    engine::Ref<engine::Button> phoneRedeemBtn;
    engine::Ref<engine::Button> bazariRedeemBtn;
    engine::Ref<engine::Button> drawBtn;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> tweenTxt;
    engine::Ref<engine::Text> keyTxt;
    engine::Ref<engine::Text> phoneInfoTxt;
    engine::Ref<engine::Text> phoneInfoCountTxt;
    engine::Ref<engine::Image> phonePrecent;
    engine::Ref<engine::Image> phoneIcon;
    engine::Ref<engine::Text> bazariInfoTxt;
    engine::Ref<engine::Text> bazariCountTxt;
    engine::Ref<engine::Image> bazariPrecent;
    engine::Ref<engine::Image> bazariIcon;
    engine::Ref<engine::ScrollRect> viewScrollRect;
    engine::Ref<RotaryTablePanel> tablePanel;
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastTxt;
    engine::Ref<engine::GameObject> TipsView;
    engine::Ref<engine::Image> TipsIcon;
    engine::Ref<engine::Button> TipsOk;
    std::vector<engine::Ref<LuckyDrawTaskItem>> luckyDrawTaskItems;
    engine::Ref<engine::GameObject> guidemask;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::RectTransform> TextBg;
    engine::Ref<engine::Button> guideButton;
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::Canvas> guideCanvas0;
    engine::Ref<engine::Canvas> guideCanvas1;
    engine::Ref<engine::Canvas> guideCanvas2;
    engine::Ref<engine::Canvas> guideCanvas3;
    engine::Ref<engine::Canvas> guideCanvas4;
    engine::Ref<engine::Canvas> guideCanvas5;
    engine::Ref<engine::Canvas> guideCanvas6;
    engine::Ref<engine::Canvas> guideCanvas7;
    engine::Ref<engine::Canvas> guideCanvas8;
    ENGINE_FIELDS(close, peraturanBtn, phoneRedeemBtn, bazariRedeemBtn, drawBtn, title, tweenTxt, keyTxt, phoneInfoTxt,
                  phoneInfoCountTxt, phonePrecent, phoneIcon, bazariInfoTxt, bazariCountTxt, bazariPrecent, bazariIcon,
                  viewScrollRect, tablePanel, toast, toastTxt, TipsView, TipsIcon, TipsOk, luckyDrawTaskItems,
                  guidemask, mask, TextBg, guideButton, hand, guideText, guideCanvas0, guideCanvas1, guideCanvas2,
                  guideCanvas3, guideCanvas4, guideCanvas5, guideCanvas6, guideCanvas7, guideCanvas8)

    std::vector<std::string> names{kNames.begin(), kNames.end()};
    LuckyDrawPhone luckyDrawPhone;
    BazariBean bazariBean;
    std::vector<LuckyDrawTask> luckyDrawTasks;
    bool isClickBazari = false;
    // True while the table spins.
    bool lockView = false;
    bool isGuideing = false;
    engine::Ref<engine::GameObject> guideTaget;
    int guideIndex = 0;
    int sortingOrder = 0;
    int drawIndex = -1;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    void OnDrawClick();
    void OnTaskClick(std::size_t row);
    void OnTipsOk();
    void OnClose();
    void OnRules();
    // The table's playing action.
    void SpinState(bool playing);
    void ShowToast(std::string_view text);

    // Guide.
    void StartGuide();
    void NextGuide();
    void OnNextGuide(engine::Button* button);
    void CloseGuide();
    void TalkWindowPos(int PosType);
    void RefreshLayoutRebuilder();

    // Ticker.
    void TweenInit();
    // Calls action after time seconds, on this page.
    void WaitToDo(std::function<void()> action, float time);
    // One invented winner for an account currency.
    std::string Winner(std::string currency) const;

private:
    // While the guide runs only its target acts; the target first advances the guide when advance is set.
    bool GuideAllows(engine::Button* button, bool advance);
    void Draw(bool usedKey);
    void RefreshKeys();
    void RefreshPhone();
    void RefreshBazari();
    void RefreshTasks();
    void ShowPrizeTip(const LotteryProbability& entry);
    void SwitchCanvas(int from, int to);
    void PointHand(engine::Button* target);
    void ShowSpeech(const std::string& text, int position);
    engine::Canvas* GuideCanvas(int index) const;
    engine::Routine Wait(std::function<void()> action, float time);
};
