#pragma once
// The mini slot: each spin is paid by a watched rewarded advert, the three reels stop on the same
// symbol, and the reward comes from the reward popup. An opening allows the spins its pacing
// gives this round and today.
#include <cstdint>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/slot/ScrollMachine.h"
#include "reward/core/views/ButtonCustom.h"

class ZySlotView : public ZyView {
    ENGINE_COMPONENT(ZySlotView, ZyView)
public:
    static constexpr std::string_view kPlacement = "Slot";
    static constexpr std::string_view kSpinsKey = "slot_spins";
    static constexpr std::string_view kSpinsSeparator = " ";
    static constexpr std::string_view kSpinsOf = "/";
    static constexpr std::string_view kSkippedLog = "ZySlotView: advert not watched; no spin";
    static constexpr int kNoRoundLimit = 999;
    static constexpr float kEndPause = 1.f;

    engine::Ref<engine::Button> backBtn;
    engine::Ref<ButtonCustom> playBtn;
    engine::Ref<engine::GameObject> videoObj;
    engine::Ref<engine::Text> currentText;
    engine::Ref<ScrollMachine> match1;
    engine::Ref<ScrollMachine> match2;
    engine::Ref<ScrollMachine> match3;
    ENGINE_FIELDS(backBtn, playBtn, videoObj, currentText, match1, match2, match3)

    int playTimes = 0;
    int levelMaxPerRound = -1;
    int click = 0;
    std::int64_t lastClickTime = INT64_MIN / 2;

    void Layout();
    void UpdateBtn();
    void Play();
    void GameStart() { StartScroll(); }
    void StartScroll();
    engine::Routine PlayEnd();
    void Close(bool isClick);

    void Awake() override;
};
