#pragma once
// The mining line of the main screen: every winning spin lowers the line one step; after ten a
// treasure shows, and a watched rewarded advert turns it into 3 to 5 times the bet and opens the
// reward layer's wheel. Nothing is stored: the steps start from 0 at every start.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/panels/BlockBase.h"
#include "foundation/panels/UINode.h"

class BlockMiner : public BlockBase<BlockMiner> {
public:
    static constexpr float MaxDY = 700.f;
    static constexpr float ClaimDY = 100.f;
    static constexpr float MaxCnt = 10.f;
    static constexpr std::string_view kLineNode = "Line";
    static constexpr std::string_view kAmountText = "Amount";
    static constexpr std::string_view kClaimButton = "BtnClaim";
    static constexpr std::string_view kTreasureNode = "Treasure";
    static constexpr std::string_view kIdleClip = "idle";
    static constexpr std::string_view kDigClip = "dig";
    static constexpr std::string_view kDigSound = "miner_dig";
    static constexpr std::string_view kRewardSound = "reward_collect";
    static constexpr std::string_view kAdPlacement = "MinerTreasure";
    static constexpr std::string_view kAmountFormat = "int";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr std::string_view kScorePrefix = "+";
    static constexpr std::string_view kRewardLog = "BlockMiner: reward and bet";
    static constexpr float kResetSeconds = 0.6f;
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kDigDelay = 0.3f;
    static constexpr float kRestSeconds = 0.4f;
    static constexpr float kResetDelay = 0.2f;
    static constexpr float kCoinEmitTime = 0.8f;
    static constexpr float kMinBetTimes = 3.f;
    static constexpr float kMaxBetTimes = 5.f;
    static constexpr std::int64_t kRewardStep = 100;
    // The bet when no slot block is there.
    static constexpr int kDefaultBet = 1000;

    float linePosY0 = 0.f;
    int winCnt = 0;
    // Set when the tenth step is reached.
    bool animating = false;
    UINode::Ptr line;
    UINode::Ptr amount;

    ~BlockMiner() override;

    void OnInit() override;
    void Reset();
    // The treasure of a bet: a random 3 to 5 times it, in whole hundreds.
    static std::int64_t RewardOf(int betValue);

private:
    void OnWinShowEnd();
    void Dig();
    void Claim();
    void MoveLine(float y, float seconds, std::function<void()> done = {});

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool registered_ = false;
};
