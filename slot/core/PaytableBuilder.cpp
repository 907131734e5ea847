/*
 * Rebuilds the rows of the pay-table window from the controller's pay lines and icons. All inputs
 * are checked first, so a missing one ends the run with an error log before an old row is touched.
 * After that the old rows are removed, and for each sprite that is set the icon id is looked up,
 * FindRow searches the table once per count, and PaytableSymb::Create turns the three texts into a
 * new row.
 */
#include "slot/core/PaytableBuilder.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/DebugDump.h"
#include "foundation/util/GameLog.h"
#include "slot/core/PayLine.h"
#include "slot/core/PaytableSymb.h"
#include "slot/core/SlotController.h"

ENGINE_REGISTER_COMPONENT(PaytableBuilder)

namespace {

constexpr int kRowLength = PayLine::kLineLength;
constexpr int kCounts[3] = {5, 4, 3};
constexpr char kDumpSeparator = ' ';

// The first row of exactly kRowLength entries whose first k entries are id and the rest are not.
const PayLine* FindRow(const std::vector<PayLine>& payTable, int id, int k) {
    for (const PayLine& row : payTable) {
        if (static_cast<int>(row.line.size()) != kRowLength) continue;
        // The whole row takes part in the match, not just its start: for id 7 and k 3, a row 7 7 7
        // 2 2 fits, while 7 7 7 2 7 fails in none_of.
        const auto split = row.line.begin() + k;
        if (std::all_of(row.line.begin(), split, [id](int s) { return s == id; }) &&
            std::none_of(split, row.line.end(), [id](int s) { return s == id; }))
            return &row;
    }
    return nullptr;
}

}  // namespace

void PaytableBuilder::Create() {
    GameLog::Log(kStartLog, gameObject()->name());
    if (sprites.empty()) {
        engine::Log::Error(kNoSpritesLog);
        return;
    }
    PaytableSymb* tmpl = rowTemplate.Get();
    if (!tmpl) {
        engine::Log::Error(kNoTemplateLog);
        return;
    }
    engine::RectTransform* target = parent.Get();
    if (!target) {
        engine::Log::Error(kNoParentLog);
        return;
    }
    SlotController* slot = slotController.Get();
    if (!slot) {
        engine::Log::Error(kNoControllerLog);
        // The controller found here serves this run only; the slotController field stays unset.
        slot = engine::GameObject::FindObjectOfType<SlotController>(true);
        if (!slot) {
            engine::Log::Error(kNoControllerInSceneLog);
            return;
        }
    }
    const std::vector<PayLine>& payTable = slot->payTable;
    const std::vector<SlotIcon>& icons = slot->slotIcons;
    GameLog::Log(kPayLinesLog, static_cast<int>(payTable.size()));

    // Old rows leave the parent at once (the engine frees them at the end of the frame), so a
    // second run in the same frame leaves one set.
    for (PaytableSymb* old : target->gameObject()->GetComponentsInChildren<PaytableSymb>(true)) {
        // The template may itself lie under the parent. It has to survive, since each new row is
        // copied from it.
        if (old == tmpl) continue;
        old->transform()->SetParent(nullptr);
        engine::Destroy(old->gameObject());
    }

    for (const std::shared_ptr<engine::Sprite>& sprite : sprites) {
        if (!sprite) continue;
        if (icons.empty()) engine::Log::Error(kNoIconsLog);
        // A sprite that belongs to no icon keeps this value, so FindRow then looks for rows that
        // open with kAnySymbol instead of the sprite being left out.
        int id = PayLine::kAnySymbol;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (icons[i].iconSprite == sprite) {
                id = static_cast<int>(i);
                break;
            }
        }
        std::string pays[3];
        for (int c = 0; c < 3; ++c) {
            const PayLine* row = FindRow(payTable, id, kCounts[c]);
            if (row) {
                DebugDump::BufTostring(std::span<const int>(row->line), kRowLength, 1, kRowLogPrefix, kDumpSeparator);
                pays[c] = std::to_string(row->pay);
            } else {
                pays[c] = std::string(kNoPay);
            }
        }
        // Each pass overwrites the same template, so the copy has to be made before the next
        // sprite is handled. After the run the template still shows the last one.
        tmpl->Create(target, pays[0], pays[1], pays[2], kPayPrefix, sprite, setNativeSize);
    }
}
