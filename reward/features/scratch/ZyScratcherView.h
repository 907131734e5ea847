/*
 * Declares a view that holds two cards, their indices and the round's counters, together with the
 * keys and timings its steps use. The Ref members are listed in ENGINE_FIELDS, while the counters
 * are plain state that starts fresh with each view. Layout and its helpers refresh what is shown,
 * the Easer methods receive the mask's events, and GameEnd and SettlementComplete move the round
 * on.
 */
#pragma once
// The scratch card game: a rewarded advert unlocks the current card, the finger scratches its
// cover, and a completed card shows its three award symbols and asks the reward popup for the
// reward. An opening offers the cards its pacing allows this round and today.
#include <map>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/boxes/BoxViews.h"
#include "reward/features/scratch/ScratcherCard.h"
#include "reward/core/views/ButtonCustom.h"

class ZyScratcherView : public ZyView {
    ENGINE_COMPONENT(ZyScratcherView, ZyView)
public:
    static constexpr std::string_view kPlacement = "ScratchCard";
    static constexpr std::string_view kGuideDoneKey = "scratch_guide_done";
    static constexpr std::string_view kLimitTipKey = "scratch_limit_tip";
    static constexpr std::string_view kVideoTipKey = "scratch_video_tip";
    static constexpr std::string_view kButtonEvent = "scratch_button_click";
    static constexpr std::string_view kStartEvent = "scratch_start";
    static constexpr std::string_view kEndEvent = "scratch_end";
    static constexpr std::string_view kUnlockKey = "unlock";
    static constexpr std::string_view kUnlocked = "1";
    static constexpr std::string_view kNotUnlocked = "0";
    static constexpr std::string_view kCardKey = "card";
    static constexpr std::string_view kEntranceKey = "entrance";
    static constexpr std::string_view kReportLog = "ZyScratcherView report: ";
    // Used when the round limit is -1 or there is no configuration; a lower day allowance still
    // cuts it.
    static constexpr int kNoRoundLimit = 999;
    static constexpr float kGuideSeconds = 2.f;
    static constexpr float kAwardPause = 1.f;
    static constexpr float kSwapSeconds = 0.5f;
    // Scale of the back card; the front card is tweened to 1.
    static constexpr float kNextScale = 0.92f;

    engine::Ref<engine::Button> closeBtn;
    // SettlementComplete swaps this with nextCard, so the two name roles, not fixed objects.
    engine::Ref<ScratcherCard> currentCard;
    engine::Ref<ScratcherCard> nextCard;
    engine::Ref<engine::Text> cardsLeftText;
    engine::Ref<engine::GameObject> lockView;
    engine::Ref<ButtonCustom> videoBtn;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::GameObject> guideView;
    engine::Ref<engine::Transform> handObj;
    engine::Ref<BoxPath> path;
    ENGINE_FIELDS(closeBtn, currentCard, nextCard, cardsLeftText, lockView, videoBtn, tipsText, guideView, handObj,
                  path)

    int curCardIndex = 0;
    int nextCardIndex = 1;
    // Replaced by UpdateLeftCard as soon as Awake lays the view out; the wrap of nextCardIndex
    // uses it.
    int totalCardNum = 8;
    int playTimes = 0;
    // -1 until UpdateLeftCard works it out, then 0 or more and left alone.
    int levelMaxPerRound = -1;
    // Local position of the front slot, read in Awake, that the swap tweens move to.
    engine::Vector3 currentCardPos{};
    engine::Vector3 nextCardPos{};
    // Stays true once set, since the view keeps its card subscriptions.
    bool isCardEventBind = false;

    void Layout();
    void CardInit();
    void CurCardUpdate(int cardId, bool isLockEaser);
    void NextCardUpdate(int cardId);
    void CardEventBind();
    void UpdateLockView();
    // Does nothing unless isAdBack is true.
    void GuideCheck(bool isAdBack);
    void UpdateLeftCard();
    engine::Routine UpdateFingerGuide();
    void VedioClick();
    void EaserStart();
    void EaserEnd();
    void EaserProgressUpdate(double /*fate*/) {}
    engine::Routine GameEnd();
    void SettlementComplete();
    void CloseView(bool isClick);
    void ReportEvent_scratchButtomClick(bool isUnLock);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Report(std::string_view eventName, const std::map<std::string, std::string>& values);

    // 0 while not subscribed; OnDisable needs the value OnEnable stored.
    engine::EventToken settlementToken_ = 0;
};
