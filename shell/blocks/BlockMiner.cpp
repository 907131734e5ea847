/*
 * Turns finished win shows into steps of a line that sinks, then into a treasure claimed by
 * watching an advert. The tenth step leads through Dig, which plays the clip, shows the treasure
 * and brings up the claim button; Claim starts the coins and schedules Reset, which begins the
 * next round. Between the tenth step and that Reset further wins change nothing. Delayed callbacks
 * check the life token before they touch the block.
 */
#include "shell/blocks/BlockMiner.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"
#include "shell/MinerAnimUtil.h"
#include "shell/RewardVideo.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/sdk/SDKAdapter.h"
#include "slot/core/SlotEvents.h"

BlockMiner::~BlockMiner() {
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowEnd, this, &BlockMiner::OnWinShowEnd);
}

void BlockMiner::OnInit() {
    line = module->Find(kLineNode);
    amount = module->Find(kAmountText);
    // MoveLine's targets are measured from this height, so it is read before Reset moves the line
    // to it.
    if (engine::Transform* t = line->transform()) linePosY0 = t->localPosition().y;
    Reset();
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowEnd, this, &BlockMiner::OnWinShowEnd);
    EventCenter::Register(GameEvents::kWinShowEnd, this, &BlockMiner::OnWinShowEnd);
    registered_ = true;
    module->Find(kClaimButton)->OnClick(
        [life = std::weak_ptr<int>(life_), this] {
            if (!life.expired()) Claim();
        },
        true);
}

void BlockMiner::MoveLine(float y, float seconds, std::function<void()> done) {
    engine::Transform* t = line ? line->transform() : nullptr;
    if (!t) {
        // Without a transform there is nothing to move, but the follow-up still runs: Dig relies
        // on it to bring up the claim button.
        if (done) done();
        return;
    }
    // A step can arrive while an earlier move is running; two tweens would both write the same
    // height.
    engine::Tweens::Kill(t);
    auto tween = engine::LocalMoveYTo(t, y, seconds).SetEase(engine::Ease::InOutCubic);
    if (done) tween.OnComplete(std::move(done));
}

void BlockMiner::Reset() {
    winCnt = 0;
    line->PlayAnim(kIdleClip);
    MoveLine(linePosY0, kResetSeconds);
    if (auto* text = amount->GetComponent<engine::Text>()) AnimUtil::NumberAnim(text, std::int64_t{0}, std::int64_t{-1}, kAmountFormat);
    module->Find(kClaimButton)->SetActive(false);
    module->Find(kTreasureNode)->SetActive(false);
}

void BlockMiner::OnWinShowEnd() {
    // Stops at ten, so the dig is scheduled once per round; Reset sets the count back to 0.
    if (winCnt > 9) return;
    ++winCnt;
    // Three wins give a share of 0.3: the line rests 210 below its start and the label goes to 30.
    const float share = static_cast<float>(winCnt) / MaxCnt;
    MoveLine(linePosY0 - share * MaxDY, kStepSeconds);
    if (auto* text = amount->GetComponent<engine::Text>())
        AnimUtil::NumberAnim(text, static_cast<std::int64_t>(std::lround(share * 100.f)), std::int64_t{-1}, kAmountFormat);
    if (winCnt < static_cast<int>(MaxCnt)) return;
    animating = true;
    // The delay equals the length of the last step, so the line is down before the dig starts.
    GameScheduler::Schedule(kDigDelay, [life = std::weak_ptr<int>(life_), this] {
        if (!life.expired()) Dig();
    });
}

void BlockMiner::Dig() {
    AuManager::PlaySound(kDigSound);
    auto dug = [life = std::weak_ptr<int>(life_), this] {
        if (life.expired()) return;
        module->Find(kTreasureNode)->SetActive(true);
        // The line comes back up from 700 to 100 below its start, and the button appears only when
        // it has arrived.
        MoveLine(linePosY0 - ClaimDY, kRestSeconds, [life, this] {
            if (life.expired()) return;
            UINode::Ptr claim = module->Find(kClaimButton);
            claim->SetActive(true);
            claim->CanClick(true);
            line->CanAnim(false);
        });
    };
    // A line without an animator digs at once: its clip would never end.
    if (line->GetComponent<engine::Animator>())
        line->PlayAnimP(kDigClip).Then(dug);
    else
        dug();
}

// A bet of 1000 and a factor of 3.456 give 3456 coins; the integer division cuts that to 3400. A
// product below 100 becomes 0.
std::int64_t BlockMiner::RewardOf(int betValue) {
    const float times = ResUtil::Random(kMinBetTimes, kMaxBetTimes);
    const auto coins = static_cast<std::int64_t>(times * static_cast<float>(betValue));
    return coins / kRewardStep * kRewardStep;
}

void BlockMiner::Claim() {
    UINode::Ptr claim = module->Find(kClaimButton);
    // Locked while the advert runs, so a second click cannot start another one. A video not
    // watched unlocks it; after a reward, the next Dig does.
    claim->CanClick(false);
    RewardVideo::ShowVideo(kAdPlacement).Then([life = std::weak_ptr<int>(life_), this, claim](bool watched) {
        if (life.expired()) return;
        if (!watched) {
            claim->CanClick(true);
            return;
        }
        BlockSlot* slot = BlockSlot::Instance();
        if (slot) slot->ValidateBetLevel(false);
        UINode::Ptr treasure = module->Find(kTreasureNode);
        engine::Vector3 from = engine::Vector3::zero();
        if (engine::Transform* t = treasure->transform()) from = t->position();
        claim->SetActive(false);
        treasure->SetActive(false);
        GameScheduler::Schedule(kResetDelay, [life, this] {
            if (!life.expired()) Reset();
        });
        AuManager::PlaySound(kRewardSound);
        // The bet is the one set when the advert ends, not the one played during the ten wins.
        const int bet = slot ? slot->BetValue : kDefaultBet;
        const std::int64_t reward = RewardOf(bet);
        GameLog::Log(kRewardLog, reward, bet);
        const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(SlotEvents::kCoinTargetKey);
        // Gold is paid when the coins land. The callback holds the amount by value and does not
        // use the block, so the reward arrives even if the block is gone.
        AnimUtil::PlayCoinEffect(from, target, kCoinType, kCoinEmitTime).Then([reward] {
            PlayerData& player = PlayerData::I();
            player.SetGold(player.Gold() + static_cast<double>(reward));
            SDKAdapter::OpenSlot();
        });
        MinerAnimUtil::MinerScoreAnim(from, std::string(kScorePrefix) + CommonExtensions::CurrencyFmt(reward));
    });
}
