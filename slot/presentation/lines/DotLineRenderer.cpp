/*
 * Builds a row of dot sprites along a pay line and shows, burns or flashes them. Create fills
 * dots_ and, index for index, savedColors_; until then the other methods find nothing to act on.
 * SetLineVisible hides the dots and starts a coroutine that flips their active state group by
 * group, with hide_ and the line's selection as its stop signals.
 */
#include "slot/presentation/lines/DotLineRenderer.h"

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SpriteFactory.h"
#include "slot/presentation/lines/LineDrawing.h"

ENGINE_REGISTER_COMPONENT(DotLineRenderer)

std::vector<engine::Vector3> DotLineRenderer::DotPositions(const std::vector<engine::Vector3>& points,
                                                           float dotDistance) {
    std::vector<engine::Vector3> dots;
    if (points.size() < 2) return dots;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 from = points[i];
        const engine::Vector3 to = points[i + 1];
        const float length = engine::Vector3::Distance(from, to);
        dots.push_back(from);
        if (length == 0.f) continue;
        // m counts the segment's dots with both ends: length 10 at distance 2 gives m = 6 and
        // inner dots at 2, 4, 6 and 8. Rounding adapts the spacing: length 4.4 gives m = 3 and one
        // dot at 2.2.
        const int m = length > dotDistance ? engine::math::RoundToInt(length / dotDistance + 1.f) : 2;
        for (int r = 1; r <= m - 2; ++r) {
            dots.push_back(from + (to - from) * (static_cast<float>(r) / static_cast<float>(m - 1)));
        }
    }
    // Each segment adds only its start so that shared corners are not doubled, which leaves the
    // very last point for here.
    dots.push_back(points.back());
    return dots;
}

void DotLineRenderer::Create(LinesController* linesController, LineBehavior* lineBehavior) {
    LineRendererBase::Create(linesController, lineBehavior);
    const std::shared_ptr<engine::Material> mat = LineDrawing::MaterialOf(material);
    dots_.clear();
    for (const engine::Vector3& position : DotPositions(LineDrawing::LinePoints(*this), dotDistance)) {
        engine::SpriteRenderer* dot =
            SpriteFactory::CreateSpriteRendererWithMaterial(transform(), dotSprite, mat, position, 0, sortingOrder);
        dot->gameObject()->SetActive(false);
        dots_.emplace_back(dot);
    }
    savedColors_.clear();
    for (const auto& dot : dots_) savedColors_.push_back(dot->color);
    ShowLine(false);
}

void DotLineRenderer::ShowLine(bool show) {
    for (const auto& dot : dots_) {
        if (dot) dot->gameObject()->SetActive(show);
    }
}

bool DotLineRenderer::Selected() const { return lineBehavior_ && lineBehavior_->IsSelected(); }

void DotLineRenderer::SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    // With burn false the callback passed in is dropped; a burn under way sees hide_ at its next
    // check and still calls its own at the end.
    hide_ = !burn;
    ShowLine(false);
    if (burn) StartCoroutine(LineBurnC(kGroupSize, burnDelay, std::move(completeCallBack)));
}

engine::Routine DotLineRenderer::LineBurnC(int groupSize, float burnDelay, std::function<void()> completeCallBack) {
    co_await engine::WaitForSeconds(burnDelay);
    // A line deselected during the delay skips both passes and their pauses and goes straight to
    // the callback.
    if (Selected() && !dots_.empty()) {
        int pass = 0;
        do {
            const int count = static_cast<int>(dots_.size());
            int i = 0;
            while (i < count + groupSize && !hide_ && Selected()) {
                int flipped = 0;
                for (int k = i; k < i + groupSize && k < count; ++k, ++flipped) {
                    if (engine::SpriteRenderer* dot = dots_[static_cast<std::size_t>(k)].Get()) {
                        // Flipping lets one loop serve both passes: SetLineVisible has hidden the
                        // dots, so the first shows them and the second hides them.
                        dot->gameObject()->SetActive(!dot->gameObject()->activeSelf());
                    }
                }
                // With 7 dots the third group flips one and ends the pass; with 6 it flips none. A
                // destroyed dot still counts, so a gap does not end the pass early.
                if (flipped < groupSize) break;  // the end of the list cut the group short
                co_await engine::WaitForEndOfFrame{};
                i += groupSize;
            }
            co_await engine::WaitForSeconds(kPassPause);
            ++pass;
        } while (pass < kBurnPasses && Selected() && !hide_);
    }
    if (completeCallBack) completeCallBack();
}

void DotLineRenderer::ApplyAlpha(float factor) {
    for (std::size_t i = 0; i < dots_.size() && i < savedColors_.size(); ++i) {
        if (engine::SpriteRenderer* dot = dots_[i].Get()) {
            // Starts from the saved colour, as scaling the current one would compound from call to
            // call.
            engine::Color color = savedColors_[i];
            color.a *= factor;
            dot->color = color;
        }
    }
}

void DotLineRenderer::SetFlashing(bool flashing) {
    LineDrawing::SetFlashing(*this, flashing, [this](float factor) { ApplyAlpha(factor); });
}
