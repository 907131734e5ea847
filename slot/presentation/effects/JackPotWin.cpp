/*
 * Runs the win show over a set of parts and undoes it on destruction. Start finds the jackpot
 * above it and hands its parts to Celebrate, which keeps them in parts_ for the coin routine and
 * for OnDestroy. celebrating_ guards both ends: Start leaves a show already begun alone, and
 * OnDestroy resets nothing when none was started.
 */
#include "slot/presentation/effects/JackPotWin.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "slot/core/JackPot.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/effects/LampsController.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(JackPotWin)

JackPotWin::Parts JackPotWin::PartsOf(const JackPot* jackPot) {
    Parts parts;
    if (!jackPot) return parts;
    parts.lamps = jackPot->Lamps();
    parts.coinsFountains = jackPot->CoinsFoutains();
    parts.winRenderers = jackPot->WinRenderers();
    // Missing texts are dropped here, so the flasher gets no null pointers.
    for (engine::TextMesh* mesh : {jackPot->titleTextMesh.Get(), jackPot->amountTextMesh.Get()}) {
        if (mesh) parts.textMeshes.push_back(mesh);
    }
    for (engine::Text* text : {jackPot->titleText.Get(), jackPot->amountText.Get()}) {
        if (text) parts.texts.push_back(text);
    }
    return parts;
}

void JackPotWin::Start() {
    jackPot_ = GetComponentInParent<JackPot>();
    if (!jackPot_ || celebrating_) return;
    Celebrate(PartsOf(jackPot_.Get()));
}

void JackPotWin::Celebrate(Parts parts) {
    parts_ = std::move(parts);
    celebrating_ = true;
    for (const auto& ref : parts_.winRenderers) {
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetEnabled(true);
    }
    for (const auto& ref : parts_.lamps) {
        if (LampsController* lamps = ref.Get()) lamps->lampFlash = LampsFlash::Sequence;
    }
    if (!parts_.coinsFountains.empty()) StartCoroutine(CoinsRoutine());
    flasher_.emplace(gameObject(), parts_.textMeshes, parts_.texts, std::vector<engine::SpriteRenderer*>{},
                     std::vector<engine::Image*>{}, kTextPulsePeriod);
    flasher_->FlashingAlpha();
}

engine::Routine JackPotWin::CoinsRoutine() {
    while (true) {
        // Three fountains jump at 0, 0.5 and 1 s, and the next round begins at 3.5 s. parts_ must
        // not change while this loop is suspended, since it iterates over the vector itself.
        for (const auto& ref : parts_.coinsFountains) {
            // A destroyed fountain still takes its turn, with the sound and the wait.
            if (CoinProcAnim* fountain = ref.Get()) fountain->Jump();
            if (coinsClip) {
                if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayClip(kCoinSoundDelay, coinsClip);
            }
            co_await engine::WaitForSeconds(kJumpInterval);
        }
        co_await engine::WaitForSeconds(kRoundRest);
    }
}

void JackPotWin::OnDestroy() {
    if (!celebrating_) return;
    celebrating_ = false;
    // The coin routine has no end of its own.
    StopAllCoroutines();
    for (const auto& ref : parts_.winRenderers) {
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetEnabled(false);
    }
    for (const auto& ref : parts_.lamps) {
        if (LampsController* lamps = ref.Get()) lamps->lampFlash = LampsFlash::NoneDisabled;
    }
    if (flasher_) flasher_->Cancel();
}
