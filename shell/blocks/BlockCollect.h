#pragma once
// Every 15 to 25 spins the collect block hands the player a random collectible (an album card or a
// special piece) that pops up over the machine and flies into the game panel's album button. The
// machine waits while Collecting is true.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "foundation/panels/BlockBase.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "slot/core/MachineServices.h"

// What the player has collected, kept in PlayerData's collections text.
class CollectionAlbum {
public:
    // Each id is stored behind this separator (it holds the comma the reader splits at).
    static constexpr std::string_view kSeparator = ",";
    static constexpr int kCardCount = 24;
    static constexpr int kFirstPiece = 101;
    static constexpr int kPieceCount = 3;
    // A draw of 1..kDrawRange: cards 1..24, then the three pieces.
    static constexpr int kDrawRange = 27;
    static constexpr int kPieceIdOffset = 76;
    // No new card once this many different cards are owned.
    static constexpr int kMaxDifferentCards = 22;
    // A piece is not drawn once the player owns its target minus this.
    static constexpr int kPieceTargetMargin = 2;
    static constexpr std::string_view kCardsFull = "CollectionAlbum: enough different cards; no new card";
    static constexpr std::string_view kPieceFull = "CollectionAlbum: piece near its target; not drawn:";
    static constexpr std::string_view kBadStoredId = "CollectionAlbum: stored item id skipped:";

    // Once per run: reads the stored ids; damaged pieces and ids of no item are skipped with a
    // warning.
    static void Init();
    static void Add(int id);
    // The next item's id, or -1 when the draw gives nothing.
    static int GetNextItemIdx();

    // A card (1 to 24) or a special piece (101 to 103).
    static bool IsItem(int id);
    static int CardCount(int id);
    static int PieceCount(int id);
    static int DifferentCards() { return static_cast<int>(cards_.size()); }
    static int Total() { return total_; }
    // Tests: read the store again at the next Init.
    static void Reset();

private:
    static void Count(int id);

    static inline bool inited_ = false;
    static inline std::map<int, int> cards_;
    static inline std::map<int, int> pieces_;
    static inline int total_ = 0;
};

class BlockCollect : public BlockBase<BlockCollect>, public CollectService {
public:
    static constexpr std::string_view kCollItem = "CollItem";
    static constexpr std::string_view kCollItemPath = "ui/panels/CollItem";
    static constexpr std::string_view kItemRoot = "Item";
    static constexpr std::string_view kItemImage = "Item/Image";
    static constexpr std::string_view kCountText = "Count";
    static constexpr std::string_view kCardSpritePrefix = "coll_";
    static constexpr std::string_view kPieceSpriteMiddle = "piece_";
    static constexpr std::string_view kCollectSound = "collect";
    static constexpr std::string_view kItemLog = "BlockCollect: item";
    static constexpr int kMinRolls = 15;
    static constexpr int kMaxRolls = 25;
    static constexpr float kPopSeconds = 1.5f;
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kFlyScale = 0.3f;

    // Spins counted since the last item, and the spins the next item needs.
    int rollIdx = 0;
    int nextRollIdx = 0;
    // An item is being shown and flown to the album button.
    bool Collecting = false;
    bool IsCollecting() const override { return Collecting; }

    ~BlockCollect() override;

    void OnInit() override;

    void OnInitCollItem(PanelModule& module, const PanelValue& param);
    void OnEnableCollItem(PanelModule& module, const PanelValue& param);

private:
    void OnWinShowBegin();
    void ShowTotal();

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool registered_ = false;
    engine::EventSubscription collectionsChanged_;
};
