/*
 * Runs one bonus round as a chain of delayed steps. OnEnable resets the round and shuffles the
 * values, then each Pick flies the key to a card, spends one key, adds the card's value to
 * winCoins and, with no key left, shows the end popup. That popup either refills the keys for the
 * same round or leads to PayPrize, whose coinClaimed flag lets its two callers pay only once. The
 * animating flag keeps picks from overlapping, and delayed callbacks that use the panel first
 * check the life_ token.
 */
#include "shell/panels/PanelScatter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Transform.h"
#include "engine/world/Animator.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/ResUtil.h"
#include "shell/RewardVideo.h"
#include "slot/core/GameConstants.h"
#include "slot/core/SlotEvents.h"

PANEL_REGISTER_CLASS(PanelScatter)
PANEL_REGISTER_HANDLER(PanelScatter, OnInitScatterEnd)
PANEL_REGISTER_HANDLER(PanelScatter, OnEnableScatterEnd)
PANEL_REGISTER_HANDLER(PanelScatter, OnDisableScatterEnd)

void PanelScatter::OnInit() {
    PanelManager::Bind(this, kScatterEnd, {std::string(kScatterEndPath)});
    scrollView = module->Find(kScrollView);
    viewContent = module->Find(kViewContent);
    itemPref = module->Find(kItemTemplate);
    itemPref->SetActive(false);
    if (engine::Transform* content = viewContent->transform()) {
        // Counting down keeps the remaining indices valid even if a child leaves the list at once.
        for (int i = content->childCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->gameObject());
    }
    flyObj = module->Find(kFlyKey);
    // The stash keeps the key's resting transform: Pick restores it before each flight, and the
    // return flight after an advert reads its position and scale.
    AnimUtil::StashGoTrans(flyObj->gameObject.Get());
    for (int i = 0; i < MaxItemCnt; ++i) {
        UINode::Ptr card = itemPref->Clone(viewContent);
        if (engine::GameObject* go = card->gameObject.Get()) go->SetName(std::string(kCardPrefix) + std::to_string(i));
        card->OnClick(
            [life = std::weak_ptr<int>(life_), this, i] {
                if (!life.expired()) Pick(i);
            },
            true);
    }
}

UINode::Ptr PanelScatter::Card(int i) const { return viewContent->Find(std::string(kCardPrefix) + std::to_string(i)); }

void PanelScatter::ShowKeys() {
    module->Find(kKeyText)->SetText(std::to_string(curKey) + std::string(kKeySeparator) + std::to_string(MaxKey));
}

void PanelScatter::OnEnable() {
    winCoins = 0;
    coinClaimed = false;
    isFirstEnd = true;
    curKey = MaxKey;
    animating = false;
    opened_.fill(false);
    ShowKeys();
    // Each value gets a random sort key.
    std::array<std::pair<float, int>, MaxItemCnt> keyed{};
    // Sorting by random keys shuffles the table, so each entry is used exactly once: with keys
    // 0.7, 0.2 and 0.5 for the first three entries, their order becomes second, third, first.
    for (int i = 0; i < MaxItemCnt; ++i)
        keyed[static_cast<std::size_t>(i)] = {ResUtil::Random(0.f, 1.f),
                                              GameConstants::kScatterTable[static_cast<std::size_t>(i)]};
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < MaxItemCnt; ++i)
        rewardArr[static_cast<std::size_t>(i)] = keyed[static_cast<std::size_t>(i)].second;
    for (int i = 0; i < MaxItemCnt; ++i) {
        UINode::Ptr card = Card(i);
        card->CanAnim(false);
        card->CanClick(true);
    }
}

void PanelScatter::OnDisable() { PayPrize(); }

void PanelScatter::Pick(int i) {
    // opened_ is not cleared by an advert, so three more keys open three further cards, at most
    // six of the eight in a round.
    if (i < 0 || i >= MaxItemCnt || curKey < 1 || animating || opened_[static_cast<std::size_t>(i)]) return;
    animating = true;
    opened_[static_cast<std::size_t>(i)] = true;
    UINode::Ptr card = Card(i);
    card->CanClick(false);
    engine::GameObject* key = flyObj->gameObject.Get();
    AnimUtil::UnstashGoTrans(key);
    flyObj->SetActive(true);
    std::weak_ptr<int> life = life_;
    // The key is spent 0.2 seconds into the 0.6 second flight, so curKey is already down when the
    // popup check below reads it.
    GameScheduler::Schedule(kKeyUseDelay, [life, this] {
        if (life.expired()) return;
        curKey -= 1;
        ShowKeys();
    });
    engine::Transform* cardTransform = card->transform();
    const engine::Vector3 at = cardTransform ? cardTransform->position() : engine::Vector3::zero();
    AnimUtil::MoveScaleTo(key, at, std::nullopt, kKeyFlySeconds).Then([life, this, card, i] {
        if (life.expired()) return;
        GameScheduler::Schedule(kKeyHideDelay, [life, this] {
            if (life.expired()) return;
            flyObj->SetActive(false);
            AuManager::PlaySound(kKeySound);
        });
        card->Find(kCardValueText)->SetText(kCardPlaceholder);
        auto opened = [life, this, card, i] {
            if (life.expired()) return;
            // The value counts only once the card is open, and animating is released here, so the
            // next pick has to wait for the whole clip.
            winCoins += rewardArr[static_cast<std::size_t>(i)];
            card->Find(kCardValueText)->SetText(CommonExtensions::CurrencyFmt(rewardArr[static_cast<std::size_t>(i)]));
            animating = false;
            GameScheduler::Schedule(kEndPopupDelay, [life, this] {
                if (life.expired() || curKey >= 1 || !activeSelf()) return;
                PanelManager::ShowPanel(kScatterEnd);
            });
        };
        // A card without an animator opens at once: its clip would never end.
        if (card->GetComponent<engine::Animator>())
            card->PlayAnimP(kOpenClip).Then(opened);
        else
            opened();
    });
}

void PanelScatter::PayPrize() {
    // OnDisable calls this again after the end popup has paid; the flag makes that call do
    // nothing, and the zero check does the same for a close without an opened card.
    if (coinClaimed || winCoins <= 0) return;
    coinClaimed = true;
    AuManager::PlaySound(kPaySound);
    // The coins are copied so the payment after the coin effect does not depend on the panel,
    // which may be closed or gone by then.
    const std::int64_t coins = winCoins;
    const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(SlotEvents::kCoinTargetKey);
    AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime).Then([coins] {
        PlayerData& player = PlayerData::I();
        player.SetGold(player.Gold() + static_cast<double>(coins));
    });
}

void PanelScatter::OnInitScatterEnd(PanelModule& end, const PanelValue&) {
    // The popup and the panel can go separately, so the handlers watch each through its own weak
    // pointer.
    std::weak_ptr<PanelModule> endPanel = end.weak_from_this();
    std::weak_ptr<int> life = life_;
    end.Find(kCollectButton)
        ->OnClick(
            [endPanel] {
                if (auto m = endPanel.lock()) m->ClosePanel(true);
            },
            true);
    end.Find(kAdButton)->OnClick(
        [endPanel, life, this] {
            RewardVideo::ShowVideo(kAdPlacement).Then([endPanel, life, this](bool watched) {
                // An advert that was not watched leaves the popup open and the keys at zero.
                if (!watched || life.expired()) return;
                if (auto m = endPanel.lock()) m->ClosePanel(false);
                engine::GameObject* key = flyObj->gameObject.Get();
                if (key) {
                    key->SetActive(true);
                    key->transform()->SetPosition(engine::Vector3::zero());
                    key->transform()->SetLocalScale(AnimUtil::GetStashScale(key) * kKeysBackScale);
                }
                AnimUtil::MoveScaleTo(key, AnimUtil::GetStashPosition(key), engine::Vector3::one(), kKeysBackSeconds,
                                      false, 0.f, true)
                    .Then([life, this] {
                        if (life.expired()) return;
                        // The keys return only when the flight lands, so Pick stays blocked by its
                        // curKey check until then.
                        curKey = MaxKey;
                        ShowKeys();
                    });
            });
        },
        true);
}

void PanelScatter::OnEnableScatterEnd(PanelModule& end, const PanelValue&) {
    AuManager::PlaySound(kEndSound);
    end.Find(kTotalText)->SetText(CommonExtensions::CurrencyFmt(winCoins));
    // The first popup of a round offers the advert and the close button, a second one just the
    // collect button, so the extra keys can be had once.
    end.Find(kAdButton)->SetActive(isFirstEnd);
    end.Find(kCloseButton)->SetActive(isFirstEnd);
    end.Find(kCollectButton)->SetActive(!isFirstEnd);
    isFirstEnd = false;
}

void PanelScatter::OnDisableScatterEnd(PanelModule& end, const PanelValue&) {
    // Closed by the player; the close after a watched advert gives the keys back instead.
    if (!end.isCancel) return;
    PayPrize();
    GameScheduler::Schedule(kSelfCloseDelay, [life = std::weak_ptr<int>(life_), this] {
        if (!life.expired() && module) module->ClosePanel(false);
    });
}
