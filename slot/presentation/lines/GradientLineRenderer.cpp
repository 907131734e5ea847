/*
 * Draws a pay line as one stretched strip per segment with a round dot on each point, both
 * described by gradient-coloured textures. Create builds textures, strips and dots, then gathers
 * the renderers in elements_ with their colours in savedColors_, and leaves the line hidden.
 * ShowLine and ApplyAlpha work on those two lists, and SetLineVisible runs a coroutine that shows
 * the line for a limited time while it stays selected.
 */
#include "slot/presentation/lines/GradientLineRenderer.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SpriteFactory.h"
#include "slot/presentation/lines/LineDrawing.h"

ENGINE_REGISTER_COMPONENT(GradientLineRenderer)

namespace {

// The rotation that turns the x axis onto direction.
engine::Quaternion AlongX(engine::Vector3 direction) {
    const engine::Vector3 x{1.f, 0.f, 0.f};
    const float length = direction.Magnitude();
    if (length == 0.f) return engine::Quaternion::identity();
    const engine::Vector3 d = direction * (1.f / length);
    // Rounding can carry the dot product just past 1 or -1, where acos returns NaN.
    const float cosAngle = engine::math::Clamp(engine::Vector3::Dot(x, d), -1.f, 1.f);
    const engine::Vector3 axis = engine::Vector3::Cross(x, d);
    // Along the x axis the cross product vanishes and gives no axis to turn about: forward needs
    // no turn, backward takes a half turn about z.
    if (axis.Magnitude() < 1e-6f) {
        return cosAngle > 0.f ? engine::Quaternion::identity()
                              : engine::Quaternion::AngleAxis(180.f, engine::Vector3{0.f, 0.f, 1.f});
    }
    // For direction (0, 1, 0) the cosine is 0 and the axis (0, 0, 1), a turn of 90 degrees.
    return engine::Quaternion::AngleAxis(std::acos(cosAngle) * engine::math::kRad2Deg, axis);
}

}  // namespace

GradientLineRenderer::Texture::Texture(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w * h), engine::Color::white());
}

std::shared_ptr<GradientLineRenderer::Texture> GradientLineRenderer::CreateLineTexture(
    const engine::Gradient& gradient) {
    auto texture = std::make_shared<Texture>(kLineTextureWidth, kLineTextureHeight);
    texture->name = std::string(kLineTextureName);
    for (int y = 0; y < kLineTextureHeight; ++y) {
        // Dividing by the height less one makes the first row the gradient's start and the last
        // row exactly its end. The colour varies across the strip's thickness, not along it.
        const engine::Color color =
            gradient.Evaluate(static_cast<float>(y) / static_cast<float>(kLineTextureHeight - 1));
        for (int x = 0; x < kLineTextureWidth; ++x) texture->SetPixel(x, y, color);
    }
    return texture;
}

std::shared_ptr<GradientLineRenderer::Texture> GradientLineRenderer::CreateDotTexture(
    const engine::Gradient& gradient) {
    auto texture = std::make_shared<Texture>(kDotTextureSize, kDotTextureSize);
    texture->name = std::string(kDotTextureName);
    const float centre = static_cast<float>(kDotTextureSize) / 2.f;
    for (int y = 0; y < kDotTextureSize; ++y) {
        for (int x = 0; x < kDotTextureSize; ++x) {
            const float dy = static_cast<float>(y) - centre;
            const float dx = static_cast<float>(x) - centre;
            const float d = std::sqrt(dy * dy + dx * dx);
            // The gradient reaches its end one pixel inside the rim: for a size of 64, centre is
            // 32 and d = 31 gives 1, while the rim itself asks for 32 / 31. Pixels farther out are
            // transparent, which makes the square texture a disc.
            texture->SetPixel(x, y,
                              d <= centre ? gradient.Evaluate(d / (centre - 1.f)) : engine::Color{1.f, 1.f, 1.f, 0.f});
        }
    }
    return texture;
}

void GradientLineRenderer::Create(LinesController* linesController, LineBehavior* lineBehavior) {
    // A static initialiser runs once, so the hook is added once however many lines are created.
    static const bool resetHooked = [] {
        engine::Engine::AddResetHook([] { sharedLineTexture_.reset(); });  // tests start without it
        return true;
    }();
    (void)resetHooked;

    LineRendererBase::Create(linesController, lineBehavior);
    const std::shared_ptr<engine::Material> mat = LineDrawing::MaterialOf(material);
    if (!lineTexture && !sharedLineTexture_) {
        engine::Log::Info(kBuildStartLog);
        sharedLineTexture_ = CreateLineTexture(gradient);
        engine::Log::Info(kBuildEndLog);
    }
    // Once a shared texture exists it also replaces a lineTexture this renderer already had, so
    // the gradient of whichever line built it counts for all. The dot texture is made per
    // renderer.
    if (sharedLineTexture_) lineTexture = sharedLineTexture_;
    if (!dotTexture) dotTexture = CreateDotTexture(gradient);

    const std::vector<engine::Vector3> points = LineDrawing::LinePoints(*this);
    const float yScale = transform()->lossyScale().y;
    strips_.clear();
    stripSprites_.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 d = points[i + 1] - points[i];
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = lineTexture->name;
        // A segment 3 units long is 3 * kPixelsPerUnit pixels wide. The length is thus in the
        // sprite already and the x scale below stays 1; a fraction of a pixel is cut off.
        sprite->width = static_cast<int>(d.Magnitude() * kPixelsPerUnit);
        sprite->height = lineTexture->height;
        sprite->pixelsPerUnit = kPixelsPerUnit;
        stripSprites_.push_back(sprite);
        // The strip runs from point i to point i + 1; sprites are drawn centred, so it sits midway.
        engine::SpriteRenderer* strip = SpriteFactory::CreateSpriteRendererWithMaterial(
            nullptr, sprite, mat, points[i] + d * 0.5f, sortingLayerID_, sortingOrder);
        engine::Transform* t = strip->transform();
        // Rotation and scale are set while the strip has no parent, with yScale bringing in the
        // line's own scale for the thickness. Attaching it first would make the scale relative to
        // the line.
        t->SetRotation(AlongX(d));
        t->SetLocalScale(engine::Vector3{1.f, yScale, 1.f});
        t->SetParent(transform(), true);
        strips_.emplace_back(strip);
    }

    dotSprite_ = std::make_shared<engine::Sprite>();
    dotSprite_->name = dotTexture->name;
    dotSprite_->width = dotTexture->width;
    dotSprite_->height = dotTexture->height;
    dotSprite_->pixelsPerUnit = kPixelsPerUnit;
    dots_.clear();
    for (const engine::Vector3& point : points) {
        // One sorting order above the strips, so that the dots cover the strip ends meeting at
        // each point.
        engine::SpriteRenderer* dot = SpriteFactory::CreateSpriteRendererWithMaterial(
            transform(), dotSprite_, mat, point, sortingLayerID_, sortingOrder + 1);
        dot->transform()->SetLocalRotation(engine::Quaternion::identity());
        dots_.emplace_back(dot);
    }

    // Both lists must keep the same order, since ApplyAlpha pairs each element with its saved
    // colour by index.
    elements_ = dots_;
    elements_.insert(elements_.end(), strips_.begin(), strips_.end());
    savedColors_.clear();
    for (const auto& element : elements_) savedColors_.push_back(element->color);
    ShowLine(false);
}

void GradientLineRenderer::ShowLine(bool show) {
    for (const auto& element : elements_) {
        if (element) element->gameObject()->SetActive(show);
    }
}

void GradientLineRenderer::SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    hide_ = !burn;
    ShowLine(false);
    if (burn) StartCoroutine(LineBurnC(burnDelay, std::move(completeCallBack)));
}

engine::Routine GradientLineRenderer::LineBurnC(float burnDelay, std::function<void()> completeCallBack) {
    co_await engine::WaitForSeconds(burnDelay);
    // A line deselected during the delay is shown and hidden again with no wait in between, so it
    // does not appear.
    ShowLine(true);
    int counter = 0;
    // Waiting in steps lets hide_ or a deselection end the burn within one kBurnStepTime;
    // otherwise the line stays for kBurnSteps of them. The callback runs in either case.
    while (!hide_ && lineBehavior_ && lineBehavior_->IsSelected() && counter < kBurnSteps) {
        co_await engine::WaitForSeconds(kBurnStepTime);
        ++counter;
    }
    ShowLine(false);
    if (completeCallBack) completeCallBack();
}

void GradientLineRenderer::ApplyAlpha(float factor) {
    for (std::size_t i = 0; i < elements_.size() && i < savedColors_.size(); ++i) {
        if (engine::SpriteRenderer* element = elements_[i].Get()) {
            // Scales the alpha saved by Create, so a factor of 1 brings back the original colour
            // exactly.
            engine::Color color = savedColors_[i];
            color.a *= factor;
            element->color = color;
        }
    }
}

void GradientLineRenderer::SetFlashing(bool flashing) {
    LineDrawing::SetFlashing(*this, flashing, [this](float factor) { ApplyAlpha(factor); });
}
