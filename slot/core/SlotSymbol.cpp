/*
 * Draws the tile's icon through a sprite renderer or else a deformer mesh, and picks the sharp or
 * blurred picture from the distance moved since the last frame. A win show puts a fresh animation
 * object under the tile, while the win frame is created once and then switched on and off.
 * Starting a show first cancels the previous one, and disabling or destroying the tile cancels
 * too, so WinShowCancelEvent can come without a show having run. The controller's templates can be
 * found only after Start has looked up the parents.
 */
#include "slot/core/SlotSymbol.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/ResUtil.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/curves/IconSpriteDeformerMesh.h"

ENGINE_REGISTER_COMPONENT(SlotSymbol)

void SlotSymbol::Start() {
    // The template is static, so the first tile to load it does so for the others; if loading
    // gives nothing, the next tile to start tries again.
    if (!winFrameTemplate_) winFrameTemplate_ = ResUtil::LoadRes<engine::Template>(kWinFramePath);
    // Both positions start equal, so the first Update measures movement from here and not the
    // distance from the origin.
    currentPosition_ = lastPosition_ = transform()->position();
    controller_.Reset(GetComponentInParent<SlotController>());
    reel_.Reset(GetComponentInParent<SlotGroupBehavior>());
}

void SlotSymbol::Update() {
    currentPosition_ = transform()->position();
    const float dt = engine::Time::deltaTime();
    // Moving 0.5 units in a frame of 0.02 s gives 25, well above the blur limit of 10.
    if (dt > 0.f) speed = (currentPosition_ - lastPosition_).Magnitude() / dt;  // no time, no new speed
    lastPosition_ = currentPosition_;
    ShowIconSprite(speed > kBlurSpeed);
}

void SlotSymbol::SetIcon(const SlotIcon& icon, int id) {
    icon_ = icon;
    IconID = id;
    // A new icon is blurred at the slightest movement, a lower bar than in Update, which decides
    // again with kBlurSpeed.
    ShowIconSprite(speed > 0.f);
}

void SlotSymbol::ShowIconSprite(bool blurred) {
    if (!icon_) return;
    const std::shared_ptr<engine::Sprite>& picture = blurred && icon_->iconBlur ? icon_->iconBlur : icon_->iconSprite;
    if (engine::SpriteRenderer* renderer = sR.Get()) {
        if (renderer->sprite != picture) renderer->sprite = picture;
    } else if (IconSpriteDeformerMesh* mesh = deformer.Get()) {
        if (mesh->Texture() != picture) mesh->SetTexture(picture);
    }
}

std::shared_ptr<engine::Sprite> SlotSymbol::GetIconSprite() const { return icon_ ? icon_->iconSprite : nullptr; }

void SlotSymbol::ShowWinBehavior(std::string_view tag) {
    // Runs before the template lookup, so a tag without a template still ends the running show;
    // WinShowEvent is then not raised.
    CancelWinShow();
    WinSymbolBehavior* tmpl = icon_ ? icon_->GetWinTemplate(tag) : nullptr;
    if (!tmpl && controller_) tmpl = controller_->FindWinSymbolBehavior(tag);
    if (!tmpl) return;
    if (WinSymbolBehavior* behavior = engine::Instantiate(tmpl, transform())) {
        engine::Transform* t = behavior->transform();
        // The pose saved in the template is dropped, so the animation sits exactly on the tile and
        // takes its scale.
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        behavior->gameObject()->SetActive(true);  // templates are usually kept inactive
        winBehavior_.Reset(behavior);
    }
    // The first show creates the frame; later ones switch on the one that CancelWinShow left
    // inactive.
    if (!winFrame_ && winFrameTemplate_) {
        winFrame_.Reset(engine::Instantiate(winFrameTemplate_, transform()));
    } else if (winFrame_) {
        winFrame_->SetActive(true);
    }
    if (engine::GameObject* frame = winFrame_.Get()) {
        frame->transform()->SetParent(transform(), false);
        frame->transform()->SetLocalPosition(engine::Vector3::zero());
        frame->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    WinShowEvent.Invoke(this);
}

void SlotSymbol::CancelWinShow() {
    ShowRenderer();
    if (WinSymbolBehavior* behavior = winBehavior_.Get()) engine::Destroy(behavior->gameObject());
    winBehavior_.Reset();
    if (engine::GameObject* frame = winFrame_.Get()) frame->SetActive(false);
    WinShowCancelEvent.Invoke(this);
}

void SlotSymbol::ShowParticles(bool show, engine::GameObject* particlesTemplate) {
    if (!show) {
        if (engine::GameObject* instance = particles_.Get()) engine::Destroy(instance);
        particles_.Reset();
        return;
    }
    // A tile has at most one particle object: further show calls are ignored until a hide has
    // destroyed it.
    if (!particlesTemplate || particles_) return;
    // The particles become a sibling of the tile, so its pose is copied once and they do not
    // follow the tile's own movement afterwards. The shared parent is why the local scale can be
    // copied as it is.
    engine::GameObject* instance = engine::Instantiate(particlesTemplate, transform()->parent());
    if (!instance) return;
    instance->transform()->SetPosition(transform()->position());
    instance->transform()->SetRotation(transform()->rotation());
    instance->transform()->SetLocalScale(transform()->localScale());
    instance->SetActive(true);
    particles_.Reset(instance);
}

void SlotSymbol::SetRendererEnabled(bool enabled) {
    if (engine::SpriteRenderer* renderer = sR.Get()) {
        renderer->SetEnabled(enabled);
    } else if (auto* mesh = GetComponent<engine::MeshRenderer>()) {
        mesh->SetEnabled(enabled);
    }
}

int SlotSymbol::GetSortingOrder() const {
    if (const engine::SpriteRenderer* renderer = sR.Get()) return renderer->sortingOrder;
    if (const IconSpriteDeformerMesh* mesh = deformer.Get()) return mesh->SortingOrder();
    return defaultSortingOrder;
}

int SlotSymbol::GetSortingLayerID() const {
    if (const engine::SpriteRenderer* renderer = sR.Get()) return renderer->sortingLayerID;
    if (const IconSpriteDeformerMesh* mesh = deformer.Get()) return mesh->SortingLayerID();
    return defaultSortingLayerID;
}

std::string SlotSymbol::ToString() const {
    const engine::SpriteRenderer* renderer = sR.Get();
    return renderer && renderer->sprite ? renderer->sprite->name : std::string(kNoSprite);
}

void SlotSymbol::OnDisable() { CancelWinShow(); }

void SlotSymbol::OnDestroy() { CancelWinShow(); }
