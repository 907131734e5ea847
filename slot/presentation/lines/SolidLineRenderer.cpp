/*
 * Sets up one or two strips in Create, hidden, and afterwards only toggles them or changes their
 * colours. Create must come first, since the other methods work on the strip list and saved
 * colours it fills. SetLineVisible hides the line and, for a burn, starts a coroutine that shows
 * it for a while; hide_ lets a later call without burn end a coroutine still running.
 */
#include "slot/presentation/lines/SolidLineRenderer.h"

#include "engine/GameObject.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "slot/core/LineBehavior.h"
#include "slot/presentation/lines/LineDrawing.h"

ENGINE_REGISTER_COMPONENT(SolidLineRenderer)

void SolidLineRenderer::Create(LinesController* linesController, LineBehavior* lineBehavior) {
    LineRendererBase::Create(linesController, lineBehavior);
    const std::shared_ptr<engine::Material> mat = LineDrawing::MaterialOf(material);
    const std::vector<engine::Vector3> points = LineDrawing::LinePoints(*this);

    mainStrip_.Reset(GetComponent<engine::LineRenderer>());
    strips_.clear();
    if (engine::LineRenderer* strip = mainStrip_.Get()) {
        strip->SetMaterial(mat);
        strip->startWidth = strip->endWidth = width;
        if (useBehColor && lineBehavior) strip->startColor = strip->endColor = lineBehavior->lineInfoColor;
        strip->sortingOrder = sortingOrder + NextLineIndex();
        strip->sortingLayerID = sortingLayerID_;
        strip->SetPositions(points);
        strips_.emplace_back(strip);
    }
    // The second strip borrows the main strip's colour and sorting order, so the main one must be
    // set up before it; one order lower draws it beneath.
    if (engine::LineRenderer* under = addLineRenderer.Get()) {
        under->SetMaterial(mat);
        under->startWidth = under->endWidth = width + kAddWidth;
        engine::Color color = mainStrip_ ? mainStrip_->startColor : engine::Color::white();
        color.a = kAddAlpha;
        under->startColor = under->endColor = color;
        under->sortingOrder = (mainStrip_ ? mainStrip_->sortingOrder : sortingOrder) - 1;
        under->sortingLayerID = sortingLayerID_;
        under->SetPositions(points);
        strips_.emplace_back(under);
    }
    // Two entries per strip, start at 2i and end at 2i + 1, taken after kAddAlpha is set so that
    // flashing scales the second strip from 0.3.
    savedColors_.clear();
    for (const auto& strip : strips_) {
        savedColors_.push_back(strip->startColor);
        savedColors_.push_back(strip->endColor);
    }
    ShowLine(false);
}

void SolidLineRenderer::ShowLine(bool show) {
    for (const auto& strip : strips_) {
        if (strip) strip->SetEnabled(show);
    }
}

void SolidLineRenderer::SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    hide_ = !burn;
    ShowLine(false);
    // Without burn, completeCallBack is not called.
    if (burn) StartCoroutine(LineBurnC(burnDelay, std::move(completeCallBack)));
}

engine::Routine SolidLineRenderer::LineBurnC(float burnDelay, std::function<void()> completeCallBack) {
    co_await engine::WaitForSeconds(burnDelay);
    ShowLine(true);
    int counter = 0;
    // Lasts at most 15 x 0.07 = 1.05 s. If the line was hidden or deselected during the delay, the
    // loop is skipped and the strips go off again at once; the callback still runs.
    while (!hide_ && lineBehavior_ && lineBehavior_->IsSelected() && counter < kBurnSteps) {
        co_await engine::WaitForSeconds(kBurnStepTime);
        ++counter;
    }
    ShowLine(false);
    if (completeCallBack) completeCallBack();
}

void SolidLineRenderer::ApplyAlpha(float factor) {
    for (std::size_t i = 0; i < strips_.size() && 2 * i + 1 < savedColors_.size(); ++i) {
        engine::LineRenderer* strip = strips_[i].Get();
        if (!strip) continue;
        // Starting from the saved colours keeps factors from compounding: alpha 0.3 at factor 0.5
        // gives 0.15 however often it is applied.
        engine::Color start = savedColors_[2 * i];
        engine::Color end = savedColors_[2 * i + 1];
        start.a *= factor;
        end.a *= factor;
        strip->startColor = start;
        strip->endColor = end;
    }
}

void SolidLineRenderer::SetFlashing(bool flashing) {
    LineDrawing::SetFlashing(*this, flashing, [this](float factor) { ApplyAlpha(factor); });
}
