/*
 * Draws a pay line as a grid: a row for each caster position of the tallest reel and a column for
 * each caster of the line. Create works out a row's colours first, then copies the row template
 * under this object and the cell template under that row, one cell per colour. A cell takes the
 * line's colour where the line uses that reel's caster, and the background colour elsewhere.
 */
#include "slot/presentation/paytable/PayLineHelper.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotGroupBehavior.h"

ENGINE_REGISTER_COMPONENT(PayLineHelper)

namespace {
constexpr std::string_view kNoTemplateLog = "PayLineHelper: no row or cell template";

// A copy of original under parent at the given world scale.
template <class T>
T* CopyUnder(T* original, engine::Transform* parent, engine::Vector3 scale) {
    T* copy = engine::Instantiate(original);
    if (!copy) return nullptr;
    engine::Transform* t = copy->gameObject()->transform();
    // Set before parenting, because afterwards the same local value would be multiplied by the
    // parent's scale.
    t->SetLocalScale(scale);
    t->SetParent(parent, true);
    return copy;
}
}  // namespace

void PayLineHelper::Create(const LineBehavior* lb, const std::vector<engine::Ref<SlotGroupBehavior>>& sGB) {
    if (!lb || sGB.empty() || lb->rayCasters.empty()) return;
    // Reels may differ in height: with 3, 4 and 3 casters there are 4 rows, and the last is
    // background in the first and third columns.
    std::size_t rows = 0;
    for (const engine::Ref<SlotGroupBehavior>& reel : sGB) {
        if (const SlotGroupBehavior* live = reel.Get()) rows = std::max(rows, live->rayCasters.size());
    }
    if (rows < 1) return;
    engine::RectTransform* rowTemplate = Line.Get();
    engine::Image* cellTemplate = imagePanel.Get();
    if (!rowTemplate || !cellTemplate) {
        engine::Log::Warning(kNoTemplateLog);
        return;
    }

    const engine::Vector3 scale = transform()->lossyScale();
    std::vector<engine::Color> colors(lb->rayCasters.size());
    for (std::size_t k = 0; k < rows; ++k) {
        for (std::size_t l = 0; l < colors.size(); ++l) {
            // A missing caster of the line or of the reel, or a column beyond the reels, is
            // background: two missing casters are not a match.
            const RayCaster* own = lb->rayCasters[l].Get();
            const SlotGroupBehavior* reel = l < sGB.size() ? sGB[l].Get() : nullptr;
            const RayCaster* atRow = reel && k < reel->rayCasters.size() ? reel->rayCasters[k].Get() : nullptr;
            // Compares the casters themselves: a line whose first entry is caster 1 of reel 0
            // colours row 1, column 0.
            colors[l] = own && own == atRow ? lb->lineInfoColor : lb->lineInfoBGColor;
        }
        engine::RectTransform* row = CopyUnder(rowTemplate, transform(), scale);
        // A failed row copy ends the drawing, while a failed cell copy only leaves that cell out.
        if (!row) return;
        for (const engine::Color& color : colors) {
            engine::Image* cell = CopyUnder(cellTemplate, row, scale);
            if (cell) cell->color = color;
        }
    }
}
