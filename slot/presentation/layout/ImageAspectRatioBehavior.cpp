/*
 * Keeps an object's transform, and if asked its sprite, in step with the screen's shape. Each pass
 * compares the settings and the screen size with remembered copies and raises needsUpdate_ on a
 * difference; only then are two rows chosen, blended and written out. The copies serve the
 * comparison alone and the table is read live, so an update uses every row edit made so far.
 */
#include "slot/presentation/layout/ImageAspectRatioBehavior.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(ImageAspectRatioBehavior)

void ImageAspectRatioBehavior::Refresh() {
    if (!isActiveAndEnabled()) return;
    DetectChanges();
    if (needsUpdate_) Apply();
}

void ImageAspectRatioBehavior::DetectChanges() {
    // A flip of updateSprites leaves the rows uncompared on this pass, so a row edited at the same
    // time causes a second update on the next one.
    if (updateSprites != updateSpritesOld_) {
        updateSpritesOld_ = updateSprites;
        needsUpdate_ = true;
    } else {
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            if (i >= ratiosOld_.size()) {
                ratiosOld_.push_back(ratios[i]);
                needsUpdate_ = true;
            } else if (!ratios[i].IsEqual(&ratiosOld_[i])) {
                ratiosOld_[i] = ratios[i];
                needsUpdate_ = true;
            }
        }
        // A removed row changes the table too.
        if (ratiosOld_.size() > ratios.size()) {
            ratiosOld_.resize(ratios.size());
            needsUpdate_ = true;
        }
    }
    // Checked on every pass so that a computation never uses a stale ratio.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width != screenWidth_ || height != screenHeight_) {
        screenWidth_ = width;
        screenHeight_ = height;
        currRatio = static_cast<float>(width) / static_cast<float>(height);
        needsUpdate_ = true;
    }
}

RatioToImage ImageAspectRatioBehavior::Interpolate(float a, const RatioToImage* p, const RatioToImage* q) {
    if (!p && !q) return RatioToImage(a, 1.f, {}, nullptr);
    if (!p) return *q;
    if (!q) return *p;
    // Equal ratios would divide by zero below, so p is returned whole, with its own ratio instead
    // of a.
    if (p->ratio == q->ratio) return *p;
    const RatioToImage& lo = p->ratio < q->ratio ? *p : *q;
    const RatioToImage& hi = p->ratio < q->ratio ? *q : *p;
    // Not held to 0..1: rows at 1 and 1.5 with scales 1 and 2 give t = 2 and scale 3 at a = 2. A
    // sprite cannot blend, so it switches at the midpoint.
    const float t = (a - lo.ratio) / (hi.ratio - lo.ratio);
    return RatioToImage(a, lo.lScale + (hi.lScale - lo.lScale) * t, lo.lPosition + (hi.lPosition - lo.lPosition) * t,
                        t >= 0.5f ? hi.sprite : lo.sprite);
}

void ImageAspectRatioBehavior::Apply() {
    needsUpdate_ = false;
    if (ratios.empty()) return;
    // Sorting a copy leaves the table in its edited order, which the index-by-index comparison
    // with ratiosOld_ relies on.
    std::vector<RatioToImage> rows = ratios;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RatioToImage& a, const RatioToImage& b) { return a.ratio < b.ratio; });
    const RatioToImage* p = nullptr;
    const RatioToImage* q = nullptr;
    RatioToImage result;
    if (rows.size() == 1) {
        p = &rows[0];
        result = rows[0];
    } else {
        if (currRatio <= rows.front().ratio) {
            p = &rows[0];
            q = &rows[1];
        } else if (currRatio >= rows.back().ratio) {
            p = &rows[rows.size() - 2];
            q = &rows.back();
        } else {
            for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
                // The half-open range passes over a pair with equal ratios: for 1, 1.5, 1.5, 2 at
                // 1.5 the last pair is taken, with t = 0.
                if (rows[i].ratio <= currRatio && currRatio < rows[i + 1].ratio) {
                    p = &rows[i];
                    q = &rows[i + 1];
                    break;
                }
            }
        }
        result = p && q ? Interpolate(currRatio, p, q) : RatioToImage(currRatio, 1.f, {}, nullptr);
    }
    lowRow_ = p ? std::optional<RatioToImage>(*p) : std::nullopt;
    highRow_ = q ? std::optional<RatioToImage>(*q) : std::nullopt;
    resultRow_ = result;

    if (updateSprites) {
        // The lookup happens once, at the first update with sprites on; a component added
        // afterwards is not found.
        if (!looked_) {
            looked_ = true;
            image_ = GetComponent<engine::Image>();
            spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
        }
        if (engine::Image* image = image_.Get()) {
            image->sprite = result.sprite;
            image->SetNativeSize();
            image->SetAllDirty();
        } else if (engine::SpriteRenderer* renderer = spriteRenderer_.Get()) {
            renderer->sprite = result.sprite;
        }
    }
    transform()->SetLocalPosition(result.lPosition);
    transform()->SetLocalScale({result.lScale, result.lScale, result.lScale});
}
