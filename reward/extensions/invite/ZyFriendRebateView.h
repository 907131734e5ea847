#pragma once
// The friend-rebate page: the two claimable amounts with their claim buttons, the invited friends
// (ten to a page, the next page asked when a drag ends at the list's bottom), the countdown to the
// next advert-rebate period (the page reloads when it ends), the invite share, and the leaderboard,
// rules and history pages.
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyScrollGridVertical.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/invite/FriendRebateData.h"

class ZyFriendRebateView : public ExtendsView {
    ENGINE_COMPONENT(ZyFriendRebateView, ExtendsView)
public:
    static constexpr std::string_view kScorePlaceholder = "--";
    static constexpr std::size_t kNumberDigits = 2;
    static constexpr std::string_view kNoNextPageLog = "ZyFriendRebateView: no further page of friends";
    // Friends a full page holds past the last one: a page of more than this may have a successor.
    static constexpr std::size_t kFullPageAbove = 9;

    engine::Ref<engine::Text> DiamondTxt, MyIDTxt, RewardTxt, FriendCountTxt, InvitationCountTxt, Get, FriendRewardTxt,
        TodayTxt, CountDown;
    engine::Ref<engine::Button> RankBtn, RuleBtn, CloseBtn, AdBtn, FriendBtn, InvitedBtn, RecordBtn;
    engine::Ref<engine::Transform> ItemP;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<ZyScrollRectControl> ScrollRectControl;
    ENGINE_FIELDS(DiamondTxt, MyIDTxt, RewardTxt, FriendCountTxt, InvitationCountTxt, Get, FriendRewardTxt, TodayTxt,
                  CountDown, RankBtn, RuleBtn, CloseBtn, AdBtn, FriendBtn, InvitedBtn, RecordBtn, ItemP, Item,
                  ScrollRectControl)

    std::string color1;
    std::string color2;
    FriendRebate _FriendRebate;
    int _friendsPage = 2;
    bool _hasNextPage = true;
    float _oneTime = 0;
    int timeLeft = 0;
    bool isLoading = false;

    // Seconds as hours:minutes:seconds (hours wrap at 60) or, short, minutes:seconds.
    static std::string TimeText(int time, bool isShort);

    void Init();
    void RefreshFriends();
    void RefreshLeftTime();
    void SetNextPage();
    void AddFriendItem(const InvitedAdRebates& info);

    void RankBtnOnClick();
    void RuleBtnOnClick();
    void CloseBtnOnClick();
    void AdBtnOnClick();
    void FriendBtnOnClick();
    void InvitedBtnOnClick();
    void RecordBtnOnClick();
    void DiamondCurrencyUpdate(double coin, double bonus);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Reload();
    void Bind(const engine::Ref<engine::Button>& button, void (ZyFriendRebateView::*click)());
    engine::EventSubscription scoreSub_;
};

// The history page: the rebate coin changes, twenty to a page.
class ZyFriendRebateRecordView : public ExtendsView {
    ENGINE_COMPONENT(ZyFriendRebateRecordView, ExtendsView)
public:
    static constexpr std::string_view kTimeText = "Time";
    static constexpr std::string_view kAmountText = "Amount";
    static constexpr std::string_view kKindText = "Kind";
    static constexpr std::string_view kAmountPrefix = "+";
    static constexpr std::string_view kAdKind = "Friend ads";
    static constexpr std::string_view kInviteKind = "Invitation";
    static constexpr std::string_view kNoNextPageLog = "ZyFriendRebateRecordView: no further page of records";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::GameObject> RecordItem;
    engine::Ref<engine::Transform> RecordItemContent;
    engine::Ref<ZyScrollRectControl> ScrollRectControl;
    ENGINE_FIELDS(close, RecordItem, RecordItemContent, ScrollRectControl)

    FriendRebateRecords _FriendRebateRecord;
    int _friendsPage = 2;
    bool _hasNextPage = true;

    void OnClose();
    void RefreshView();
    void AddFriendItem(const FriendRebateRecord& record);
    void SetNextPage();

    void Awake() override;
};
