/*
 * Keeps a prize and its text label in step, and spawns short-lived effects when told of a hit.
 * Setting the coins rewrites the label at once, even before Start, because the label is looked up
 * on demand.
 */
#include "slot/presentation/wheel/Sector.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/world/TextMesh.h"
#include "foundation/text/CommonExtensions.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(Sector)

void Sector::Start() {
    text_ = GetComponent<engine::TextMesh>();
    textLooked_ = true;
    RefreshText();
}

engine::TextMesh* Sector::Text() {
    // A win mark or the wheel's maker may ask before the sector's first frame.
    if (!textLooked_) {
        // Looked up once; a missing label is remembered too, so later calls do not search again.
        text_ = GetComponent<engine::TextMesh>();
        textLooked_ = true;
    }
    return text_.Get();
}

void Sector::SetCoins(int value) {
    coins = std::max(0, value);
    RefreshText();
}

void Sector::RefreshText() {
    engine::TextMesh* label = Text();
    if (!label) return;
    const float amount = CommonExtensions::Currency(coins);
    // The converted amount decides, not the coins: 999.5 takes the fixed format, while 1234.56 is
    // cut to 1234 for the short one.
    label->text = amount >= kShortFormFrom ? CommonExtensions::UUFmt(static_cast<std::int64_t>(amount))
                                           : CommonExtensions::Fmt(amount, kTextFormat);
}

void Sector::PlayHit(engine::Vector3 position) {
    for (const engine::Ref<engine::GameObject>& ref : hitTemplates) {
        engine::GameObject* original = ref.Get();
        if (!original) continue;
        engine::GameObject* effect = engine::Instantiate(original, nullptr);
        if (!effect) continue;
        effect->transform()->SetPosition(position);
        effect->SetActive(true);  // templates are kept inactive
        engine::Destroy(effect, hitEffectLife);
    }
    hitEvent.Invoke();
}

}  // namespace VantorFW
