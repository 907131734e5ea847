/*
 * Switches the block between three states driven by win shows: hidden and counting, offering an
 * advert under a countdown, and doubling. A click on the block opens the popup, whose advert
 * button leads to SetDoubleMode once the video was watched; the countdown's end hides an offer
 * nobody took. The countdown and the doubled steps share one fill image, so the countdown must be
 * stopped before the steps draw on it.
 */
#include "shell/blocks/BlockDouble.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/CountdownManager.h"
#include "foundation/time/GameScheduler.h"
#include "shell/RewardVideo.h"

PANEL_REGISTER_HANDLER(BlockDouble, OnInitDouble)

BlockDouble::~BlockDouble() {
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowBegin, this, &BlockDouble::OnWinShowBegin);
}

void BlockDouble::OnInit() {
    PanelManager::Bind(this, kDoublePanel, {std::string(kDoublePanelPath)});
    ShowBlock(false);
    fillImg = module->Find(kFillImage);
    auto* label = module->Find(kCountdownText)->GetComponent<engine::Text>();
    btn_cd = CountdownManager::AddOrReplace(kOfferCountdownName, kOfferSeconds, label,
                                            [life = std::weak_ptr<int>(life_), this](Countdown&) {
                                                // The offer ran out before the advert was watched.
                                                if (!life.expired()) ShowBlock(false);
                                            });
    if (btn_cd) {
        btn_cd->SetTxt(label);
        btn_cd->fillObj = fillImg->GetComponent<engine::Image>();
        btn_cd->SetShortest(true);
    }
    IsDouble = false;
    // A repeated OnInit would otherwise leave two registrations, and each win show would count
    // twice.
    if (registered_) EventCenter::Unregister(GameEvents::kWinShowBegin, this, &BlockDouble::OnWinShowBegin);
    EventCenter::Register(GameEvents::kWinShowBegin, this, &BlockDouble::OnWinShowBegin);
    registered_ = true;
    module->Find(kBlockButton)->OnClick([] { PanelManager::ShowPanel(kDoublePanel); }, true);
}

void BlockDouble::OnInitDouble(PanelModule& module, const PanelValue&) {
    std::weak_ptr<PanelModule> panel = module.weak_from_this();
    module.Find(kAdButton)->OnClick(
        [panel] {
            RewardVideo::ShowVideo(kDoublePanel).Then([panel](bool watched) {
                // An advert broken off leaves the popup open and the offer countdown untouched, so
                // the player can try again.
                if (!watched) return;
                if (auto m = panel.lock()) m->ClosePanel(false);
                // The block is looked up when the video ends, since it may be gone by then.
                if (BlockDouble* block = Instance()) block->SetDoubleMode();
            });
        },
        true);
}

void BlockDouble::ShowBlock(bool show) { module->SetActive(show); }

bool BlockDouble::BlockShown() const { return module->activeSelf(); }

void BlockDouble::SetOfferMode() {
    module->Find(kStepsGroup)->SetActive(false);
    module->Find(kCountdownText)->SetActive(true);
    module->Find(kBlockButton)->CanClick(true);
    IsDouble = false;
}

void BlockDouble::SetDoubleMode() {
    module->Find(kStepsGroup)->SetActive(true);
    module->Find(kCountdownText)->SetActive(false);
    module->Find(kBlockButton)->CanClick(false);
    // Left running, the offer countdown would hide the block in the middle of double mode when it
    // finished.
    if (btn_cd) btn_cd->Stop();
    if (auto* fill = fillImg ? fillImg->GetComponent<engine::Image>() : nullptr) fill->fillAmount = 0.f;
    doubleIdx = 0;
    // Needed even after a click on a visible block: the offer may have run out and hidden it while
    // the advert played.
    ShowBlock(true);
    IsDouble = true;
}

void BlockDouble::OnWinShowBegin() {
    if (IsDouble) {
        ++doubleIdx;
        // The bar grows by a fifth per doubled spin: 0.2 after the first, 1 after the fifth.
        if (auto* fill = fillImg ? fillImg->GetComponent<engine::Image>() : nullptr)
            fill->fillAmount = static_cast<float>(doubleIdx) / static_cast<float>(FullCnt);
        if (doubleIdx > FullCnt - 1) {
            // The flag stays on for another half second, so the fifth win show still reads it as
            // doubled.
            GameScheduler::Schedule(kEndDelay, [life = std::weak_ptr<int>(life_), this] {
                if (life.expired()) return;
                IsDouble = false;
                ShowBlock(false);
            });
        }
        return;
    }
    if (BlockShown()) return;  // spins under a running offer do not count
    ++rollCnt;
    // Offers come at counts 10, 20, 30. The count is not reset by an offer, and doubled spins
    // return above without adding to it.
    if (rollCnt % kOfferEvery != 0) return;
    SetOfferMode();
    ShowBlock(true);
    if (btn_cd) btn_cd->Restart();
}
