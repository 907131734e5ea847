#pragma once
// The object that grows over a wild reel for one spin (made from the expanding wild feature's
// template, whose root carries this and a sprite renderer). While one of the reel's symbols plays
// its win animation it shows its own celebration in place of its picture.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class SlotGroupBehavior;
class SlotSymbol;

class ExpandingWild : public engine::Behaviour {
    ENGINE_COMPONENT(ExpandingWild, engine::Behaviour)
public:
    static constexpr float kGrowTime = 0.5f;    // seconds
    static constexpr float kShrinkTime = 0.3f;  // seconds

    engine::Ref<engine::GameObject> winObjectTemplate;
    ENGINE_FIELDS(winObjectTemplate)

    engine::Ref<SlotGroupBehavior> reel;
    std::vector<engine::Ref<SlotSymbol>> reelSymbols;
    engine::Ref<engine::GameObject> winObject;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vector3 targetScale = engine::Vector3::one();

    // Shrinks the object away, then destroys it.
    void CloseAndDestroy();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnWinShow();
    void OnWinShowCancel();

    std::vector<engine::EventSubscription> symbolSubscriptions_;
};
