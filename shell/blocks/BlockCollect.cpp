/*
 * Counts win shows and, after a random number of them, draws a collectible, shows it in a panel
 * and flies it to the game panel's album button. The block asks the static album for an id, opens
 * the panel, then adds the id; the album updates its counts and the stored text, and that text's
 * change event redraws the total. Collecting stays true from the draw until the flight ends, or is
 * cleared at once when the panel does not show. The album has to be initialised before the first
 * draw.
 */
#include "shell/blocks/BlockCollect.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"
#include "shell/panels/PanelGame.h"
#include "shell/sdk/SDKAdapter.h"
#include "slot/core/GameConstants.h"

PANEL_REGISTER_HANDLER(BlockCollect, OnInitCollItem)
PANEL_REGISTER_HANDLER(BlockCollect, OnEnableCollItem)

namespace {
constexpr std::string_view kNoAlbumButton = "BlockCollect: no album button; the item flies to the origin";
constexpr std::string_view kNotShown = "BlockCollect: item panel not shown; collected without it";

// Piece ids start at 101, so id 102 reads entry 1. The id must be a piece: for a card id the
// subtraction goes negative and the cast turns it into a huge index.
int PieceTarget(int id) {
    return GameConstants::kCollectionBoxThresholds[static_cast<std::size_t>(id - CollectionAlbum::kFirstPiece)];
}
}  // namespace

// ---- Album

void CollectionAlbum::Reset() {
    inited_ = false;
    cards_.clear();
    pieces_.clear();
    total_ = 0;
}

void CollectionAlbum::Init() {
    // The static registers the hook once however often Init runs. An engine reset then empties the
    // album, and the next Init reads the store again.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { CollectionAlbum::Reset(); });
        return true;
    }();
    (void)resetHook;
    if (inited_) return;
    inited_ = true;
    const std::string& stored = PlayerData::I().Collections();
    std::string_view rest = stored;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        // For ",7,101" the first piece is empty and passed over, then 7 and 101 are counted, total
        // 2. The leading comma comes from Add, which writes the separator in front of the id.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (piece.empty()) continue;
        int id = 0;
        // Damaged pieces and ids of no item are skipped: the rest of the album still reads.
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (error != std::errc{} || end != piece.data() + piece.size() || !IsItem(id)) {
            GameLog::LogWarning(kBadStoredId, piece);
            continue;
        }
        Count(id);
    }
}

bool CollectionAlbum::IsItem(int id) {
    return (id >= 1 && id <= kCardCount) || (id >= kFirstPiece && id < kFirstPiece + kPieceCount);
}

void CollectionAlbum::Count(int id) {
    if (id < kFirstPiece)
        ++cards_[id];
    else
        ++pieces_[id];
    ++total_;
}

void CollectionAlbum::Add(int id) {
    // Counted before the text is stored: the store's change event leads to ShowTotal, which must
    // already find the new total.
    Count(id);
    PlayerData& player = PlayerData::I();
    player.SetCollections(player.Collections() + std::string(kSeparator) + std::to_string(id));
}

int CollectionAlbum::CardCount(int id) {
    auto found = cards_.find(id);
    return found == cards_.end() ? 0 : found->second;
}

int CollectionAlbum::PieceCount(int id) {
    auto found = pieces_.find(id);
    return found == pieces_.end() ? 0 : found->second;
}

int CollectionAlbum::GetNextItemIdx() {
    const int k = ResUtil::Random(1, kDrawRange);
    // Draws above 24 stand for pieces: 25 + 76 = 101, up to 27 + 76 = 103.
    if (k > kCardCount) {
        if (SDKAdapter::AuditMode()) return -1;
        const int id = k + kPieceIdOffset;
        // With a target of 10 a piece is still given at 7 owned and refused from 8 on.
        if (PieceCount(id) < PieceTarget(id) - kPieceTargetMargin) return id;
        GameLog::LogWarning(kPieceFull, id);
        return -1;
    }
    // With 22 different cards owned, a draw of an owned card still gives a duplicate, while a new
    // one ends in -1. The draw is not repeated.
    if (DifferentCards() < kMaxDifferentCards || CardCount(k) > 0) return k;
    GameLog::LogWarning(kCardsFull);
    return -1;
}

// ---- Block

BlockCollect::~BlockCollect() {
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowBegin, this, &BlockCollect::OnWinShowBegin);
}

void BlockCollect::OnInit() {
    // The counts have to be loaded before ShowTotal reads them below.
    CollectionAlbum::Init();
    rollIdx = 0;
    nextRollIdx = ResUtil::Random(kMinRolls, kMaxRolls);
    PanelManager::Bind(this, kCollItem, {std::string(kCollItemPath)});
    collectionsChanged_ =
        PlayerData::I().OnCollectionsChange.SubscribeScoped([this](const std::string&) { ShowTotal(); });
    ShowTotal();
    // OnInit can run again on the same block; dropping the earlier registration keeps one win show
    // from counting twice.
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowBegin, this, &BlockCollect::OnWinShowBegin);
    EventCenter::Register(GameEvents::kWinShowBegin, this, &BlockCollect::OnWinShowBegin);
    registered_ = true;
}

void BlockCollect::ShowTotal() { module->Find(kCountText)->SetText(CollectionAlbum::Total()); }

void BlockCollect::OnWinShowBegin() {
    ++rollIdx;
    if (rollIdx < nextRollIdx) return;
    // The count restarts before the draw, so a draw that gives nothing also costs a full new wait.
    rollIdx = 0;
    nextRollIdx = ResUtil::Random(kMinRolls, kMaxRolls);
    const int id = CollectionAlbum::GetNextItemIdx();
    if (id < 1) return;
    Collecting = true;
    AuManager::PlaySound(kCollectSound);
    const PanelModule::Ptr shown = PanelManager::ShowPanel(kCollItem, id);
    // Added while the item is being shown, not when it lands, so the player keeps it even if the
    // flight never finishes.
    CollectionAlbum::Add(id);
    if (!shown || shown->IsEmpty() || !shown->activeSelf()) {
        // Nothing would end the collection: the machine would wait for good.
        GameLog::LogWarning(kNotShown, id);
        Collecting = false;
    }
}

void BlockCollect::OnInitCollItem(PanelModule& module, const PanelValue&) {
    // Keeps the resting transforms before a flight changes them; OnEnableCollItem puts them back
    // at each show.
    AnimUtil::StashGoTrans(module.Find(kItemRoot)->gameObject.Get());
    AnimUtil::StashGoTrans(module.Find(kItemImage)->gameObject.Get());
}

void BlockCollect::OnEnableCollItem(PanelModule& module, const PanelValue& param) {
    const int id = param.As<int>();
    // Id 7 gives coll_7, id 102 gives coll_piece_2.
    const std::string sprite = id < CollectionAlbum::kFirstPiece
                                   ? std::string(kCardSpritePrefix) + std::to_string(id)
                                   : std::string(kCardSpritePrefix) + std::string(kPieceSpriteMiddle) +
                                         std::to_string(id - (CollectionAlbum::kFirstPiece - 1));
    GameLog::Log(kItemLog, id, sprite);
    engine::GameObject* item = module.Find(kItemRoot)->gameObject.Get();
    engine::GameObject* image = module.Find(kItemImage)->gameObject.Get();
    AnimUtil::UnstashGoTrans(item);
    module.Find(kItemImage)->SetSprite(std::string_view(sprite));
    AnimUtil::UnstashGoTrans(image);
    const engine::Vector3 imageScale = AnimUtil::GetStashScale(image);
    engine::Vector3 target = engine::Vector3::zero();
    PanelGame* game = PanelGame::Instance();
    engine::Transform* album = game && game->module ? game->module->Find(PanelGame::kAlbumButton)->transform() : nullptr;
    if (album)
        target = album->position();
    else
        GameLog::LogWarning(kNoAlbumButton);
    engine::Ref<engine::GameObject> itemRef = item;
    engine::Ref<engine::GameObject> imageRef = image;
    std::weak_ptr<PanelModule> panel = module.weak_from_this();
    // The item rests for 1.5 s, then the image shrinks and the item moves together for another 1.5
    // s, so Collecting lasts about 3 s. The life token guards the use of this; the panel is closed
    // through its own weak pointer even when the block is gone.
    GameScheduler::Schedule(
        kPopSeconds, [life = std::weak_ptr<int>(life_), this, itemRef, imageRef, panel, target, imageScale] {
            AnimUtil::MoveScaleTo(imageRef.Get(), std::nullopt, imageScale * kFlyScale, kFlySeconds);
            AnimUtil::MoveScaleTo(itemRef.Get(), target, std::nullopt, kFlySeconds).Then([life, this, panel] {
                if (!life.expired()) Collecting = false;
                if (auto m = panel.lock()) m->ClosePanel(false);
            });
        });
}
