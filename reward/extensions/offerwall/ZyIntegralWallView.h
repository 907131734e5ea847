#pragma once
// The offer wall page: one row per partner game with a line per task, and the providers' tiles in
// between, in the order of the model's list. Coming back to the app reloads the wall and refreshes
// the rows in place (not while a claim's advert took the focus away). In cash mode the claimed cash
// flies into the wall's balance, withdrawn from this page.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

struct ZyIntegralWallConfig;
struct ZyOtherItem;

class ZyIntegralWallView : public ExtendsView {
    ENGINE_COMPONENT(ZyIntegralWallView, ExtendsView)
public:
    // Row names carry these markers, so an update reuses a row of the same kind.
    static constexpr std::string_view kGameRowName = "GameRow";
    static constexpr std::string_view kTileRowName = "OrviaRow";
    static constexpr std::string_view kRowChild = "Tasks";
    static constexpr std::string_view kGifChild = "Gif";
    static constexpr std::string_view kImageChild = "Image";
    static constexpr std::string_view kWithdrawLabel = "Label";
    static constexpr std::string_view kPictureFolder = "sprites/ui";
    static constexpr std::string_view kGetKey = "friend_rebate_get";
    static constexpr std::string_view kGetText = "Available";
    static constexpr std::string_view kTotalKey = "integral_wall_total";
    static constexpr std::string_view kTotalText = "Withdrawn";
    static constexpr std::string_view kLabelPrefix = ": ";
    static constexpr std::string_view kAmountSuffix = "";
    static constexpr std::string_view kTakePrefix = "+";
    static constexpr std::string_view color1 = "#FFFFFFFF";
    static constexpr std::string_view color2 = "#8C8C8CFF";
    static constexpr float kRefreshDelay = 0.15f;
    static constexpr float kSnapSeconds = 0.5f;
    static constexpr float kFlySeconds = 1.f;
    static constexpr engine::Vector3 kFlyOffset{0.f, -0.5f, 0.f};
    // The list's layout per mode: scroll top offset, row size and the row's task area.
    static constexpr engine::Vector2 kCashTop{0.f, -213.f};
    static constexpr engine::Vector2 kScoreTop{0.f, -90.f};
    static constexpr engine::Vector2 kCashRow{787.f, 485.f};
    static constexpr engine::Vector2 kScoreRow{787.f, 606.f};
    static constexpr engine::Vector2 kCashTasks{695.f, 224.f};
    static constexpr engine::Vector2 kScoreTasks{695.f, 356.f};

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> helpBtn;
    engine::Ref<engine::Button> withdrawBtn;
    engine::Ref<engine::GameObject> GameItem;
    engine::Ref<engine::RectTransform> GameItemContent;
    engine::Ref<engine::GameObject> OrviaItem;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::GameObject> WithdrawObj;
    engine::Ref<engine::Text> CanWithdrawTxt;
    engine::Ref<engine::Text> TotalWithdrawTxt;
    engine::Ref<engine::Text> takeText;
    ENGINE_FIELDS(closeBtn, helpBtn, withdrawBtn, GameItem, GameItemContent, OrviaItem, ScrollRect, WithdrawObj,
                  CanWithdrawTxt, TotalWithdrawTxt, takeText)

    engine::Vector2 normalizedPosition{0.f, 1.f};
    engine::Ref<engine::RectTransform> targetItem;
    bool isLeave = false;
    bool watchAd = false;  // a claim's rewarded advert is under way

    void UpdateGames(bool isUpdate);
    void UpdateWithdrawInfo();
    void CheckWithdrawBtn();
    void UpdateWithdrawText(double addCoin, double allCoin);
    void OnWithdraw();
    void OnHelpClick();
    void CloseView();
    void ResetUI();
    void SnapTo(engine::RectTransform* target);
    void RefreshTaskItemContent();
    // Reloads the wall and redraws the rows in place; a failed reload keeps the page.
    void Reload();

    // The wall's configuration, none before the first.
    static ZyIntegralWallConfig* Config();

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void AddTile(const ZyOtherItem& tile);
    engine::Routine RefreshLater();
    engine::Routine PlayGif(engine::Ref<engine::GameObject> gif, std::string url);
};
