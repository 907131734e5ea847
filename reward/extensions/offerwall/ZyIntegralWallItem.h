#pragma once
// One partner game's row on the offer wall: its picture and a line per task, each in one state:
// claimed, install, go (play on) or claim. Install and go open the game through the host with an
// attribution link carrying the player's invite code; claim asks the server, after a rewarded
// advert when the task wants one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/offerwall/ZyIntegralWallData.h"

class ZyIntegralWallView;

class ZyIntegralWallItem : public engine::Behaviour {
    ENGINE_COMPONENT(ZyIntegralWallItem, engine::Behaviour)
public:
    enum class LineState { claimed, install, go, claim };

    static constexpr int kFixedTaskChildren = 3;
    static constexpr std::string_view kIconChild = "Icon";
    static constexpr std::string_view kAmountChild = "Amount";
    static constexpr std::string_view kTitleChild = "Title";
    static constexpr std::string_view kRewardIconChild = "RewardIcon";
    static constexpr std::string_view kProgressChild = "Progress";
    static constexpr std::string_view kButtonChild = "Button";
    static constexpr std::string_view kLabelChild = "Label";
    static constexpr std::string_view kPictureFolder = "sprites/ui";
    static constexpr std::string_view kAmountPrefix = "+";
    static constexpr std::string_view kOneValueFormat = "0/{0}";
    static constexpr std::string_view kTwoValueFormat = "{0}/{1}";
    static constexpr std::string_view kReceivedKey = "integral_wall_received";
    static constexpr std::string_view kInstallKey = "integral_wall_install";
    static constexpr std::string_view kGoKey = "integral_wall_go";
    static constexpr std::string_view kClaimKey = "integral_wall_claim";
    static constexpr std::string_view kReceivedText = "Done";
    static constexpr std::string_view kInstallText = "Install";
    static constexpr std::string_view kGoText = "Go";
    static constexpr std::string_view kClaimText = "Claim";
    // The attribution link: a link with the marker takes the invite code as one encoded value.
    static constexpr std::string_view kLinkMarker = "onelink";
    static constexpr std::string_view kLinkParam1 = "?af_sub1=";
    static constexpr std::string_view kLinkTextA = "invite_code=";
    static constexpr std::string_view kLinkTextB = "";
    static constexpr std::string_view kLinkParam2 = "&pid=";
    static constexpr std::string_view kLinkParam3 = "&af_sub2=";
    static constexpr std::string_view kLinkParam4 = "&invite_code=";
    static constexpr std::string_view kLinkParam5 = "&media_source=";
    static constexpr std::string_view kLinkParam6 = "&prdid=";
    static constexpr std::string_view kLinkLog = "ZyIntegralWallItem: opening a partner game ";
    static constexpr std::string_view kCoinTakePath = "offerwall/claim/cash";
    static constexpr std::string_view kPointTakePath = "offerwall/claim/score";
    static constexpr std::string_view kProductKey = "prdId";
    static constexpr std::string_view kClaimProductKey = "prdid";
    static constexpr std::string_view kTaskKey = "taskId";
    static constexpr std::string_view kStatusKey = "status";
    static constexpr std::string_view kEntranceKey = "entrance";
    static constexpr std::string_view kAddedKey = "addAmount";
    static constexpr std::string_view kBalanceKey = "amount";
    static constexpr std::string_view kScoreAddedKey = "addCoin";
    static constexpr std::string_view kScoreKey = "coin";
    static constexpr std::string_view kClaimFailedLog = "ZyIntegralWallItem: claim refused: ";
    static constexpr std::string_view kAdPlacement = "IntegralWall";

    engine::Ref<engine::Transform> task_content;
    engine::Ref<engine::GameObject> taskItem;
    engine::Color installColor{0.15f, 0.45f, 0.9f, 1.f};
    engine::Color claimColor{0.9f, 0.45f, 0.05f, 1.f};
    engine::Color goColor{0.1f, 0.55f, 0.2f, 1.f};
    engine::Color receivedColor{0.45f, 0.45f, 0.45f, 1.f};
    std::shared_ptr<engine::Sprite> installBg;
    std::shared_ptr<engine::Sprite> claimBg;
    std::shared_ptr<engine::Sprite> goBg;
    std::shared_ptr<engine::Sprite> receivedBg;
    std::shared_ptr<engine::Sprite> moneyIcon;
    ENGINE_FIELDS(task_content, taskItem, installColor, claimColor, goColor, receivedColor, installBg, claimBg, goBg,
                  receivedBg, moneyIcon)

    ZyIntegralItem integralItem;
    engine::Ref<ZyIntegralWallView> _wallView;
    int takedNumber = 0;
    bool isWithdraw = false;

    // The state of a task's line; none for the install task of a game installed through the wall.
    static std::optional<LineState> StateOf(const ZyIntegralItem& game, const ZyIntegralItemTask& task);
    // The attribution link of a game for the player's invite code and this app's product.
    static std::string AttributionLink(const ZyIntegralItem& game, std::string_view inviteCode, std::string_view prdid);

    void ShowContent(ZyIntegralWallView* wallView, const ZyIntegralItem& item);
    void OpenGame(const std::string& entrance, int id);
    void OnClaim(const std::string& prdid, int taskId, engine::Button* btn, engine::Text* progress, int taskCount);
    void OnCoinTake(const std::string& prdid, int taskId, std::function<void()> success, std::function<void()> fail);
    void OnPointTake(const std::string& prdid, int taskId, std::function<void()> success, std::function<void()> fail);

private:
    void ClaimPressed(const ZyIntegralItemTask& task, engine::Button* btn, engine::Text* progress);
    void SetLine(engine::Button* btn, engine::Text* progress, LineState state);
};
