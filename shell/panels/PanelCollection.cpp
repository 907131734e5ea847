/*
 * Draws the card album from CollectionAlbum and PlayerData and pays out the boxes earned by
 * collecting different cards. OnInit builds one node per card and connects the buttons; Refresh
 * then finds those nodes by name and redraws them on each enable and after a reward. Claiming a
 * box runs a chain of video, coin effect, gold and Refresh, whose later steps may outlive the
 * panel, so they test a weak_ptr to life_ before using it. The two handlers at the end fill the
 * separate box and help panels.
 */
#include "shell/panels/PanelCollection.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/UINode.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/util/ResUtil.h"
#include "shell/MinerAnimUtil.h"
#include "shell/RewardVideo.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/sdk/SDKAdapter.h"
#include "slot/core/GameConstants.h"
#include "slot/core/SlotEvents.h"

PANEL_REGISTER_CLASS(PanelCollection)
PANEL_REGISTER_HANDLER(PanelCollection, OnEnableCollectionBox)
PANEL_REGISTER_HANDLER(PanelCollection, OnInitCollectionHelp)

UINode::Ptr PanelCollection::Card(int slot) const {
    // Slots count from 0 and match the names given to the clones in OnInit; the card id in the
    // album is slot + 1.
    return module->Find(kGridContent)->Find(std::string(kCardPrefix) + std::to_string(slot));
}

UINode::Ptr PanelCollection::Box(int k) const { return module->Find(std::string(kBoxPrefix) + std::to_string(k)); }

// A box with no stored value reads as 0, not opened.
bool PanelCollection::BoxOpened(int k) { return PlayerData::I().GetCollBoxList(k, 0) == 1; }

void PanelCollection::OnInit() {
    PanelManager::Bind(this, kBoxPanel, {std::string(kBoxPanelPath)});
    PanelManager::Bind(this, kHelpPanel, {std::string(kHelpPanelPath)});
    UINode::Ptr content = module->Find(kGridContent);
    if (engine::Transform* t = content->transform()) {
        // Going from the last child to the first keeps the remaining indexes valid whether or not
        // a destroyed child leaves the list at once.
        for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
    }
    UINode::Ptr cardTemplate = module->Find(kCardTemplate);
    cardTemplate->SetActive(false);
    for (int c = 0; c < CollectionAlbum::kCardCount; ++c) {
        UINode::Ptr card = cardTemplate->Clone(content);
        // Card finds the clones by this name, so the prefix and number must stay the same in both
        // places.
        if (engine::GameObject* go = card->gameObject.Get()) go->SetName(std::string(kCardPrefix) + std::to_string(c));
    }
    module->Find(kHelpButton)->OnClick([] { PanelManager::ShowPanel(kHelpPanel); }, true);
    module->Find(kPiecesButton)->OnClick([] { PanelManager::ShowPanel(kBoxPanel); }, true);
    const bool audit = SDKAdapter::AuditMode();
    module->Find(kAuditNode)->SetActive(audit);
    module->Find(kNormalNode)->SetActive(!audit);
    for (int k = 1; k <= kBoxCount; ++k) {
        // Boxes count from 1, in their node names as well as in the stored state.
        Box(k)->OnClick(
            [life = std::weak_ptr<int>(life_), this, k] {
                if (!life.expired()) ClaimBox(k);
            },
            true);
    }
    CollectionAlbum::Init();
}

void PanelCollection::OnEnable() { Refresh(); }

void PanelCollection::Refresh() {
    if (SDKAdapter::AuditMode()) module->Find(kPiecesButton)->SetActive(false);
    for (int c = 0; c < CollectionAlbum::kCardCount; ++c) {
        const int id = c + 1;
        UINode::Ptr card = Card(c);
        const int copies = CollectionAlbum::CardCount(id);
        const std::string sprite = std::string(kCardSpritePrefix) + std::to_string(id);
        card->Find(kOwnedView)->SetActive(copies > 0);
        // The two views are opposites, so exactly one of them is active for each card, and only
        // that one gets its sprite set below.
        card->Find(kMissingView)->SetActive(copies < 1);
        if (copies > 0) {
            card->Find(kOwnedView)->SetSprite(std::string_view(sprite));
            card->Find(kOwnedCount)->SetText(copies);
        } else {
            card->Find(kMissingView)->SetSprite(std::string_view(sprite + std::string(kMissingSpriteSuffix)));
        }
    }
    const int different = CollectionAlbum::DifferentCards();
    // The casts matter: integer division would give 0 until the album is complete.
    if (auto* fill = module->Find(kProgressFill)->GetComponent<engine::Image>())
        fill->fillAmount = static_cast<float>(different) / static_cast<float>(CollectionAlbum::kCardCount);
    module->Find(kProgressText)
        ->SetText(std::to_string(different) + std::string(kProgressSeparator) + std::to_string(CollectionAlbum::kCardCount));
    for (int k = 1; k <= kBoxCount; ++k) {
        const bool opened = BoxOpened(k);
        // Box k needs k times kCardsPerBox different cards, so box 3 opens for claiming at three
        // times the count of box 1. Duplicates add nothing, and an opened box cannot be claimed
        // again.
        const bool claimable = !opened && different >= kCardsPerBox * k;
        UINode::Ptr box = Box(k);
        box->CanClick(claimable);
        box->CanAnim(claimable);
        box->Find(kBoxOpenedMark)->SetActive(opened);
    }
}

void PanelCollection::ClaimBox(int k) {
    if (k < 1 || k > kBoxCount) return;
    RewardVideo::ShowVideo(kAdPlacement).Then([life = std::weak_ptr<int>(life_), this, k](bool watched) {
        // Without a fully watched video nothing is stored or paid.
        if (!watched || life.expired()) return;
        AuManager::PlaySound(kBoxSound);
        PlayerData::I().SetCollBoxList(k);
        // The reward table starts at 0 while boxes start at 1; the range check at the top keeps k
        // - 1 inside the boxes' range.
        const auto reward =
            static_cast<std::int64_t>(GameConstants::kCollectionBoxRewards[static_cast<std::size_t>(k - 1)]);
        const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(SlotEvents::kCoinTargetKey);
        AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime).Then([life, this, reward] {
            // The gold is added when the coin effect finishes, even if the panel is gone by then,
            // because PlayerData is reached through its own instance. Only the redraw needs the
            // panel.
            PlayerData& player = PlayerData::I();
            player.SetGold(player.Gold() + static_cast<double>(reward));
            if (!life.expired()) Refresh();
        });
        engine::Vector3 at = engine::Vector3::zero();
        if (engine::Transform* t = Box(k)->transform()) at = t->position();
        // Lowers the floating score text below the box; if the box has no transform, the drop is
        // taken from the origin.
        at.y -= kScoreDrop;
        MinerAnimUtil::MinerScoreAnim(at, std::string(kScorePrefix) + CommonExtensions::CurrencyFmt(reward));
    });
}

void PanelCollection::OnEnableCollectionBox(PanelModule& box, const PanelValue&) {
    UINode::Ptr group = box.Find(kPiecesGroup);
    for (int i = 0; i < CollectionAlbum::kPieceCount; ++i) {
        // Piece id, threshold and child node all follow the same index i, so the children of the
        // group must be in piece order.
        const int id = CollectionAlbum::kFirstPiece + i;
        const int target = GameConstants::kCollectionBoxThresholds[static_cast<std::size_t>(i)];
        UINode::Ptr child = group->GetChild(i);
        // A missing child node or one without text is skipped, and the other pieces are still
        // filled in.
        auto* text = child->gameObject ? child->gameObject->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (text)
            text->SetText(std::to_string(CollectionAlbum::PieceCount(id)) + std::string(kProgressSeparator) +
                          std::to_string(target));
    }
}

void PanelCollection::OnInitCollectionHelp(PanelModule& help, const PanelValue&) {
    const bool audit = SDKAdapter::AuditMode();
    // One node serves audit mode and a numbered set from 1 to kHelpNormalNodes serves normal mode;
    // they are switched in opposite directions so the two never show together.
    help.Find(kHelpAuditNode)->SetActive(audit);
    for (int i = 1; i <= kHelpNormalNodes; ++i)
        help.Find(std::string(kHelpNormalPrefix) + std::to_string(i))->SetActive(!audit);
}
