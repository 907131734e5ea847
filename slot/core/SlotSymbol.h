#pragma once
// One tile of a reel drum: shows the icon it carries (its blurred picture while it moves faster
// than 10 world units per second) and hosts the win animation, win frame and particles that the
// win shows put on it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/SlotIcon.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
}  // namespace engine
class IconSpriteDeformerMesh;
class SlotController;
class SlotGroupBehavior;
class WinSymbolBehavior;

class SlotSymbol : public engine::Behaviour {
    ENGINE_COMPONENT(SlotSymbol, engine::Behaviour)
public:
    // Resource path of the win frame template shared by all tiles.
    static constexpr std::string_view kWinFramePath = "slot/WinFrame";
    static constexpr std::string_view kNoSprite = "no sprite";
    // Above this speed (world units per second) a tile shows its blurred picture.
    static constexpr float kBlurSpeed = 10.f;

    engine::Ref<engine::SpriteRenderer> sR;
    engine::Ref<IconSpriteDeformerMesh> deformer;  // used when there is no sprite renderer
    int defaultSortingOrder = 10;
    int defaultSortingLayerID = 0;
    ENGINE_FIELDS(sR, deformer, defaultSortingOrder, defaultSortingLayerID)

    // Raised with the tile when a win animation starts / is cancelled.
    engine::Event<SlotSymbol*> WinShowEvent;
    engine::Event<SlotSymbol*> WinShowCancelEvent;

    float speed = 0.f;
    int IconID = 0;

    const SlotIcon* Icon() const { return icon_ ? &*icon_ : nullptr; }
    SlotGroupBehavior* Reel() const { return reel_.Get(); }
    SlotController* controller() const { return controller_.Get(); }
    WinSymbolBehavior* winBehavior() const { return winBehavior_.Get(); }
    engine::GameObject* winFrame() const { return winFrame_.Get(); }
    engine::GameObject* particles() const { return particles_.Get(); }

    void SetIcon(const SlotIcon& icon, int id);
    // The blurred picture when asked and the icon has one, else the sharp one.
    void ShowIconSprite(bool blurred);
    std::shared_ptr<engine::Sprite> GetIconSprite() const;
    // Starts the win animation of the tag (the icon's own template first, then the controller's).
    void ShowWinBehavior(std::string_view tag);
    void CancelWinShow();
    void ShowParticles(bool show, engine::GameObject* particlesTemplate);
    void HideRenderer() { SetRendererEnabled(false); }
    void ShowRenderer() { SetRendererEnabled(true); }
    int GetSortingOrder() const;
    int GetSortingLayerID() const;
    std::string ToString() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetRendererEnabled(bool enabled);

    static inline std::shared_ptr<engine::Template> winFrameTemplate_;
    std::optional<SlotIcon> icon_;
    engine::Ref<SlotGroupBehavior> reel_;
    engine::Ref<SlotController> controller_;
    engine::Ref<WinSymbolBehavior> winBehavior_;
    engine::Ref<engine::GameObject> winFrame_;
    engine::Ref<engine::GameObject> particles_;
    engine::Vector3 currentPosition_;
    engine::Vector3 lastPosition_;
};
