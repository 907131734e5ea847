#pragma once
// Draws a pay line as one textured strip per segment plus a round sprite at every point. Unless
// supplied, both textures are built from the colour gradient: the strip texture (4096 x 16, the
// gradient across the strip's thickness) once for every gradient renderer of the program, the dot
// texture (32 x 32, the gradient from the centre out) per renderer. Burns and flashing work as the
// solid line's.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/world/Gradient.h"
#include "slot/core/LineRendererBase.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

class GradientLineRenderer : public LineRendererBase {
    ENGINE_COMPONENT(GradientLineRenderer, LineRendererBase)
public:
    // A texture built at run time: its pixels, rows from the bottom, row-major. (Textures are
    // sprite assets in the engine; this one also carries its pixels.)
    class Texture : public engine::Sprite {
    public:
        Texture(int w, int h);
        engine::Color GetPixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
        void SetPixel(int x, int y, engine::Color c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
        std::vector<engine::Color> pixels;
    };

    static constexpr int kLineTextureWidth = 4096;
    static constexpr int kLineTextureHeight = 16;
    static constexpr int kDotTextureSize = 32;
    static constexpr float kPixelsPerUnit = 100.f;
    static constexpr int kBurnSteps = 15;
    static constexpr float kBurnStepTime = 0.07f;  // seconds
    static constexpr std::string_view kLineTextureName = "GradientLine";
    static constexpr std::string_view kDotTextureName = "GradientDot";
    static constexpr std::string_view kBuildStartLog = "GradientLineRenderer: building the line texture";
    static constexpr std::string_view kBuildEndLog = "GradientLineRenderer: line texture built";

    engine::Gradient gradient;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Sprite> lineTexture;
    std::shared_ptr<engine::Sprite> dotTexture;
    int sortingOrder = 0;  // strips; dots one more
    ENGINE_FIELDS(gradient, material, lineTexture, dotTexture, sortingOrder)

    static std::shared_ptr<Texture> CreateLineTexture(const engine::Gradient& gradient);
    static std::shared_ptr<Texture> CreateDotTexture(const engine::Gradient& gradient);
    // The strip texture built for all gradient renderers, or null before the first is built.
    static const std::shared_ptr<Texture>& SharedLineTexture() { return sharedLineTexture_; }

    void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void Create(LinesController* linesController, LineBehavior* lineBehavior) override;
    void ShowLine(bool show) override;
    void SetFlashing(bool flashing) override;

    const std::vector<engine::Ref<engine::SpriteRenderer>>& strips() const { return strips_; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& dots() const { return dots_; }

private:
    engine::Routine LineBurnC(float burnDelay, std::function<void()> completeCallBack);
    void ApplyAlpha(float factor);

    static inline std::shared_ptr<Texture> sharedLineTexture_;
    int sortingLayerID_ = 0;
    bool hide_ = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> elements_;  // dots, then strips
    std::vector<engine::Ref<engine::SpriteRenderer>> strips_;
    std::vector<engine::Ref<engine::SpriteRenderer>> dots_;
    std::shared_ptr<engine::Sprite> dotSprite_;
    std::vector<std::shared_ptr<engine::Sprite>> stripSprites_;
    std::vector<engine::Color> savedColors_;
};
