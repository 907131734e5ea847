#pragma once
// The album popup: the 24 album cards with their copies, the progress towards 24, and three reward
// boxes that open at 6, 12 and 18 different cards for a watched rewarded advert. Two sub-panels
// explain the album and show the three special pieces.
#include <memory>
#include <string_view>

#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"

class PanelCollection : public PanelBase {
public:
    static constexpr std::string_view kBoxPanel = "CollectionBox";
    static constexpr std::string_view kBoxPanelPath = "ui/panels/CollectionBox";
    static constexpr std::string_view kHelpPanel = "CollectionHelp";
    static constexpr std::string_view kHelpPanelPath = "ui/panels/CollectionHelp";
    static constexpr std::string_view kGridContent = "Cards/Content";
    // Kept outside the content, which is emptied.
    static constexpr std::string_view kCardTemplate = "Cards/CardTemplate";
    static constexpr std::string_view kCardPrefix = "Card";
    static constexpr std::string_view kOwnedView = "Owned";
    static constexpr std::string_view kOwnedCount = "Owned/Count";
    static constexpr std::string_view kMissingView = "Missing";
    static constexpr std::string_view kHelpButton = "BtnHelp";
    static constexpr std::string_view kPiecesButton = "BtnPieces";
    static constexpr std::string_view kAuditNode = "Audit";
    static constexpr std::string_view kNormalNode = "Normal";
    static constexpr std::string_view kBoxPrefix = "Box";
    static constexpr std::string_view kBoxOpenedMark = "Opened";
    static constexpr std::string_view kProgressFill = "Progress/Fill";
    static constexpr std::string_view kProgressText = "Progress/Text";
    static constexpr std::string_view kProgressSeparator = "/";
    static constexpr std::string_view kCardSpritePrefix = "coll_";
    static constexpr std::string_view kMissingSpriteSuffix = "_gray";
    static constexpr std::string_view kAdPlacement = "CollectionBox";
    static constexpr std::string_view kBoxSound = "reward_collect";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr std::string_view kScorePrefix = "+";
    // The help's node shown in review mode, and the four shown otherwise.
    static constexpr std::string_view kHelpAuditNode = "Audit";
    static constexpr std::string_view kHelpNormalPrefix = "Normal";
    static constexpr int kHelpNormalNodes = 4;
    static constexpr std::string_view kPiecesGroup = "Pieces";
    static constexpr int kBoxCount = 3;
    // Different cards per box step.
    static constexpr int kCardsPerBox = 6;
    static constexpr float kCoinEmitTime = 0.8f;
    static constexpr float kScoreDrop = 1.f;  // world units below the box button

    void OnInit() override;
    void OnEnable() override;

    void Refresh();
    // Opens box k (1 to 3) for a watched advert.
    void ClaimBox(int k);
    // Whether box k has been opened.
    static bool BoxOpened(int k);

    void OnEnableCollectionBox(PanelModule& module, const PanelValue& param);
    void OnInitCollectionHelp(PanelModule& module, const PanelValue& param);

private:
    UINode::Ptr Card(int slot) const;
    UINode::Ptr Box(int k) const;

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
