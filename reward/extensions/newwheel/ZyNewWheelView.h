#pragma once
// The new lucky wheel's page: the sectors on a turning disc, a spin paid by a rewarded advert (or
// free), the server's draw, the turn to the winning sector and the prize: coins in the reward popup,
// cash on to its withdrawal. An opening allows a limited number of spins, then the page closes.
//
// Answers that arrive after the page is gone (draw replies, advert answers, the pause after a
// turn) do nothing: every stored callback holds a checked handle of the page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animation.h"
#include "engine/world/Collider2D.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/newwheel/ZyNewWheelItem.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"
#include "reward/core/views/ButtonCustom.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyNewWheelView : public ExtendsView {
    ENGINE_COMPONENT(ZyNewWheelView, ExtendsView)
public:
    static constexpr std::string_view kPlacement = "NewLuckyWheel";
    static constexpr std::string_view kPageShowEvent = "NewWheel_page_show";
    static constexpr std::string_view kSpinClickEvent = "NewWheel_spin_click";
    static constexpr std::string_view kPageQuitEvent = "NewWheel_page_quit";
    static constexpr std::string_view kDiamondGetEvent = "NewWheel_diamond_get";
    static constexpr std::string_view kMoneyGetEvent = "NewWheel_money_get";
    static constexpr std::string_view kPlayEvent = "lucky_wheel_play";
    static constexpr std::string_view kIdKey = "id";
    static constexpr std::string_view kTypeKey = "type";
    static constexpr std::string_view kRateKey = "rate";
    static constexpr std::string_view kEnsureSound = "GameEnsure";
    static constexpr std::string_view kLightClip = "WheelLight";
    static constexpr std::string_view kTimesLabelKey = "new_wheel_times";
    static constexpr std::string_view kTimesFormat = " {0}/{1}";
    static constexpr std::string_view kCashWithdrawType = "new_lucky_wheel";
    static constexpr std::string_view kMissingSectorLog = "ZyNewWheelView: the winning sector is not on the wheel: ";
    static constexpr std::string_view kRecordGuideKey = "sdk_new_wheel_record_guide";
    static constexpr float kBackDelay = 3.f;
    static constexpr float kBackGrow = 0.5f;
    static constexpr float kTurnSeconds = 4.f;
    static constexpr float kFullTurns = -1440.f;
    static constexpr float kPauseSeconds = 1.1f;
    static constexpr int kUnlimitedRound = 999;
    // A withdrawal record entry that has been paid out.
    static constexpr int kPaidStatus = 2;

    engine::Ref<engine::Button> backBtn;
    engine::Ref<ButtonCustom> playBtn;
    engine::Ref<engine::GameObject> videoObj;
    engine::Ref<engine::GameObject> itemOri;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::Collider2D> pointer;
    engine::Ref<engine::Image> light;
    engine::Ref<engine::Animation> lightAni;
    engine::Ref<engine::Button> recordBtn;
    engine::Ref<engine::GameObject> isAdTips;
    engine::Ref<engine::Text> currentText;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand;
    ENGINE_FIELDS(backBtn, playBtn, videoObj, itemOri, itemParent, textParent, pointer, light, lightAni, recordBtn,
                  isAdTips, currentText, withdrawRecordGuideHand)

    std::vector<engine::Ref<ZyNewWheelItem>> items;
    bool isHideAds = false;
    int playTimes = 0;
    int levelMaxPerRound = -1;
    // The paid-out records fetched for the record guide, handed to the record page once.
    std::optional<ZyInvitationAdWithdrawRecord> withdrawRecord;

    void Start() override;

    void Layout();
    void UpdateBtn();
    void PlayClick();
    void GameStart();
    void Play(const ZyNewWheelReward& rewardInfo);
    void CloseView(bool isClick);
    void OnRecordClick();
    // Points at the record button when an earlier withdrawal has been paid out, until it is pressed.
    void CheckShowRecordGuide();

    // The random shift (degrees) of the resting angle inside the winning sector: uniform in
    // 2 - half .. half - 2 with half = floor(sector) / 2; 0 when the sector is too narrow for it.
    static int RandomOffset(int sectorCount);
    // The disc's resting angle for the winning sector.
    static float TargetAngle(int sectorCount, int awardIndex, int offset);

private:
    static engine::Routine GameEnd(engine::Ref<ZyNewWheelView> view, ZyNewWheelInfo info, ZyNewWheelReward reward);
    void PayPrize(const ZyNewWheelInfo& info, const ZyNewWheelReward& reward);
    void ClearItems();
    int ConfigId() const;
    void ReportWithId(std::string_view eventName) const;
};
