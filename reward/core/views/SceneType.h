#pragma once
// Keys of the reward screens. A SceneType value is also the scene's identity in reports, switches
// and game codes; the names are what the banner and page-time bookkeeping see.
#include <string_view>

enum class SceneType {
    None = 0,
    FloatBox = 1,
    BubbleBox = 2,
    PopupBox = 3,
    OfflineBox = 4,
    SignIn = 5,
    Slot = 6,
    Turntable = 7,
    ScratchCard = 8,
    Loading = 9,
    Toast = 10,
    Settlement = 11,
    Balance = 12,
    Log = 13,
    AdLoad = 14,
    Achievement = 15,
};

enum class SceneCommonType {
    Withdraw = 0,
    CreditCard = 1,
    GuideView = 2,
    RateView = 3,
    RewardView = 4,
    Withdraw_BRL = 5,
    GuideView_FriendRebate = 6,
    GuideView_PointsMall = 7,
    GuideView_IntegralWall = 8,
    Withdraw_THB = 9,
    Withdraw_RUB = 10,
    Withdraw_NGN = 11,
    Withdraw_IDR = 12,
    GuideView_DailyBonus = 13,
    GuideView_ButtonClick = 14,
    ZyGuideView_OldInvited = 15,
    ZyGuideView_NewWheel = 16,
    GuideView_PointsMall_NewUser = 17,
    CreditCardMask = 18,
    CreditCardGiftView = 19,
};

// Which band of sorting orders a scene view opens in.
enum class ShowType { Free = 0, Bottom = 1, Top = 2 };

// The enumerator's name; "?" for a value outside the enumeration.
std::string_view SceneTypeName(SceneType type);
std::string_view SceneCommonTypeName(SceneCommonType type);
