/*
 * Runs one round of the card game on the page: the player picks a card, watches an advert unless
 * the play is free, and sees the server's result revealed after a countdown. Control passes from
 * Choose to PlayRound to Reveal to PayReward. The view's lock is held all the way, blocking
 * further picks and closing, and every path that ends early must release it. Listeners and request
 * callbacks hold a Ref and test it first, since the page may be gone when they run.
 */
#include "reward/extensions/guesscolor/ZyGuessColorView.h"

#include <algorithm>

#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/AdModel.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/features/popups/ZyRewardView.h"

ENGINE_REGISTER_COMPONENT(ZyGuessColorView)

std::shared_ptr<engine::Sprite> ZyGuessColorView::CardSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                             int number) {
    // The server's card numbers are outside data: one the template has no picture for shows none.
    if (number < 1 || static_cast<std::size_t>(number) > sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(number - 1)];
}

void ZyGuessColorView::Start() {
    engine::Ref<ZyGuessColorView> self(this);
    if (backBtn)
        backBtn->onClick.AddListener([self] {
            if (self) self->CloseView();
        });
    for (std::size_t i = 0; i < chooseBtns.size(); ++i) {
        if (!chooseBtns[i]) continue;
        // The number comes from the slot, so an empty slot does not shift the others: slot 2 is
        // card 3 even when slot 1 has no button.
        const int number = static_cast<int>(i) + 1;
        chooseBtns[i]->onClick.AddListener([self, number] {
            if (self) self->Choose(number);
        });
    }
    // The history is built once, from the configuration held at this moment; without one, no rows
    // appear.
    const auto& config = ZyGuessColorModel::Instance().ItemConfig;
    if (config && historyItem && historyContent) {
        const std::size_t count = config->rewardHistory.size();
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject* entry = engine::Instantiate(historyItem.Get(), historyContent.Get());
            entry->SetActive(true);
            if (auto* picture = entry->GetComponent<engine::Image>())
                picture->sprite = CardSprite(pokersSmall, config->rewardHistory[i]);
            // The history runs oldest first, so only the newest entry keeps its marker: of 3
            // entries, the one with i = 2.
            if (engine::Transform* marker = entry->transform()->Find(kHistoryMarker))
                marker->gameObject()->SetActive(i + 1 == count);
        }
    }
    // The key is written by the first pick, so the hint returns on later visits until the player
    // has chosen a card once.
    if (!engine::Prefs::HasKey(kHintKey)) hintRoutine = StartCoroutine(Hint(self));
    if (rewardText) rewardText->SetText(std::string());
}

// Walks the hand over the first buttons in an endless circle. It needs a hand and a first button,
// whose place is the starting point; otherwise it ends at once.
engine::Routine ZyGuessColorView::Hint(engine::Ref<ZyGuessColorView> view) {
    engine::Transform* hand = view->tipsHand.Get();
    const int buttons = std::min(kHintButtons, static_cast<int>(view->chooseBtns.size()));
    if (!hand || buttons == 0 || !view->chooseBtns[0]) co_return;
    hand->SetPosition(view->chooseBtns[0]->transform()->position());
    hand->gameObject()->SetActive(true);
    int step = 0;
    for (;;) {
        co_await engine::WaitForSeconds(kHintStepSeconds);
        // The routine is the page's: it ends with the page, so view and hand are alive here.
        hand = view->tipsHand.Get();
        // Choose hides the hand, which ends this loop at its next wake-up without a separate stop.
        if (!hand || !hand->gameObject()->activeSelf()) co_return;
        step = (step + 1) % buttons;
        engine::Button* target = view->chooseBtns[static_cast<std::size_t>(step)].Get();
        // A missing button costs one silent step. The wait at the top of the loop still runs, so
        // skipping cannot spin.
        if (!target) continue;
        // With 3 buttons the steps go 1, 2, 0: the hand glides to each next card but jumps back to
        // the first.
        if (step == 0)
            hand->SetPosition(target->transform()->position());
        else
            engine::MoveTo(hand, target->transform()->position(), kHintMoveSeconds);
    }
}

// Commits the player to card n. The other cards lose their listeners and turn grey for good, while
// card n keeps its own, so it can be pressed again after an unwatched advert or a failed request.
void ZyGuessColorView::Choose(int n) {
    if (isLockView) return;
    const engine::Color grey{kGrey, kGrey, kGrey, 1.f};
    for (std::size_t i = 0; i < chooseBtns.size(); ++i) {
        if (static_cast<int>(i) + 1 == n || !chooseBtns[i]) continue;
        chooseBtns[i]->onClick.RemoveAllListeners();
        if (auto* image = chooseBtns[i]->GetComponent<engine::Image>()) image->color = grey;
    }
    if (tipsObj) tipsObj->SetActive(false);
    if (tipsHand) tipsHand->gameObject()->SetActive(false);
    engine::Prefs::SetInt(kHintKey, 1);
    // Set before the advert or request starts, so a second press in the meantime does nothing.
    isLockView = true;

    const auto& config = ZyGuessColorModel::Instance().ItemConfig;
    // With freeTimes 2, a playTimes of 1 is still free and 2 needs an advert. Without a
    // configuration no play counts as free.
    const bool free = config && config->playTimes < config->freeTimes;
    // After a failed request the retry skips the advert, as that attempt had already passed this
    // step.
    if (free || isLoadFail) {
        PlayRound(n);
        return;
    }
    engine::Ref<ZyGuessColorView> self(this);
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(
        [self] {
            if (self) self->isLockView = false;
        },
        [self, n](bool watched) {
            if (!self) return;
            if (watched)
                self->PlayRound(n);
            else
                self->isLockView = false;
        });
    AdModel::Play(kPlacement, AdType::reward2, BannerType::size_smart, std::move(callbacks));
}

// Success leaves the lock on for Reveal to release. Failure releases it here and sets isLoadFail,
// which stays set until a request succeeds.
void ZyGuessColorView::PlayRound(int n) {
    engine::Ref<ZyGuessColorView> self(this);
    ZyGuessColorModel::Instance().ReqReward(
        n,
        [self, n](const ZyGuessColorReward& reward) {
            if (!self) return;
            self->isLoadFail = false;
            // An n of 0 would wrap to a huge index and fail the size check below.
            const auto index = static_cast<std::size_t>(n - 1);
            // The last active card is switched off too, so this page allows no second round once a
            // result has arrived.
            if (index < self->chooseBtns.size() && self->chooseBtns[index])
                self->chooseBtns[index]->onClick.RemoveAllListeners();
            // Counts the play in the shared configuration, so the free-play test is right without
            // loading it again.
            if (auto& config = ZyGuessColorModel::Instance().ItemConfig) ++config->playTimes;
            self->StartCoroutine(Reveal(self, reward));
        },
        [self](const std::string&) {
            if (!self) return;
            self->isLockView = false;
            self->isLoadFail = true;
        });
}

// CardSprite counts from 1, hence the added 1: digit 0 takes the first picture and digit 3 the
// fourth. A digit without a picture shows none, but the text is still set.
void ZyGuessColorView::ShowDigit(int digit) {
    if (numImg) numImg->sprite = CardSprite(NumSprites, digit + 1);
    if (numText) numText->SetText(std::to_string(digit));
}

// Both parameters are taken by value because the routine outlives the callback that starts it; a
// reference to the reward could dangle after the first wait.
engine::Routine ZyGuessColorView::Reveal(engine::Ref<ZyGuessColorView> view, ZyGuessColorReward reward) {
    // A routine of the page: it stops when the page goes, so view is alive after each wait.
    if (view->rewardTexture) view->rewardTexture->sprite = CardSprite(view->pokersBig, reward.result);
    if (view->jokerImg) engine::FadeTo(view->jokerImg.Get(), 0.f, kJokerFadeSeconds);
    co_await engine::WaitForSeconds(kAfterJokerSeconds);

    // The first digit is set before the fade-in so no old picture shows through. The loop below
    // sets it again, so it stays for two digit periods.
    view->ShowDigit(kCountdownFrom);
    if (view->numImg) engine::FadeTo(view->numImg.Get(), 1.f, kNumFadeInSeconds);
    if (view->numText) engine::FadeTo(view->numText.Get(), 1.f, kNumFadeInSeconds);
    co_await engine::WaitForSeconds(kDigitSeconds);

    // Zero is shown as well: a start of 3 would give 3, 2, 1, 0, one wait each.
    for (int digit = kCountdownFrom; digit >= 0; --digit) {
        view->ShowDigit(digit);
        co_await engine::WaitForSeconds(kDigitSeconds);
    }

    if (view->numImg) engine::FadeTo(view->numImg.Get(), 0.f, kNumFadeOutSeconds);
    if (view->numText) engine::FadeTo(view->numText.Get(), 0.f, kNumFadeOutSeconds);
    if (view->mask) engine::AnchorPosTo(view->mask->rectTransform(), kMaskEnd, kMaskMoveSeconds);
    // Waits exactly as long as the slide takes, so the mask starts fading only once it has
    // arrived.
    co_await engine::WaitForSeconds(kMaskMoveSeconds);

    if (view->mask) engine::FadeTo(view->mask.Get(), 0.f, kMaskFadeSeconds);
    if (view->rewardText) {
        const std::string_view key = reward.rewardType == ZyGuessColorReward::kNothing ? kLoseTextKey : kWinTextKey;
        view->rewardText->SetText(SDKLanguageManager::Ins().GetTextByKey(key));
    }
    co_await engine::WaitForSeconds(kResultSeconds);

    SDKExtendsReport::Report(kRewardGetEvent,
                             SDKExtendsReport::Values{{std::string(kRewardTypeKey), std::to_string(reward.rewardType)}});
    view->PayReward(reward);
    // The lock must go before CloseView, which ignores the call while it is set. After a losing
    // round the page stays open, and the player leaves with the back button.
    view->isLockView = false;
    if (reward.rewardType != ZyGuessColorReward::kNothing) view->CloseView();
}

// Presents the reward and changes no balance: coins and cash were booked when the reply arrived,
// so adding them here would count them twice. A game-coin listener replaces the popup entirely,
// and a type without a case shows nothing.
void ZyGuessColorView::PayReward(const ZyGuessColorReward& reward) {
    switch (reward.rewardType) {
        case ZyGuessColorReward::kGameCoins:
            if (ZyGuessColorModel::customRewardListener)
                ZyGuessColorModel::customRewardListener(reward.addCoin);
            else
                ZyRewardView::ShowView(reward.addCoin, reward.addBonus, false, kPlacement);
            break;
        case ZyGuessColorReward::kWithdraw: {
            // The amount is the server's; the type, id and withdrawal type are fixed for every
            // cash prize of this game.
            ZyWithdrawInfo cash;
            cash.amount = reward.withdrawAmount;
            cash.type = ZyWithdrawType::new_lucky_wheel;
            cash.id = 1;
            cash.withdrawType = std::string(kCashWithdrawType);
            ZyRewardView::ShowView(cash, false);
            break;
        }
        case ZyGuessColorReward::kCashScore:
            ZyRewardView::ShowView(reward.addCoin, reward.addBonus, false, kPlacement);
            break;
        default:
            break;
    }
}

void ZyGuessColorView::CloseView() {
    // Keeps the page open during an advert, a request or the reveal, so the back button does
    // nothing then.
    if (isLockView) return;
    // The handle is empty when the hint was never started.
    if (hintRoutine) StopCoroutine(hintRoutine);
    Close();
}
