#pragma once
// One reel strip as the stop generator sees it. The strip is the reel's own list, shared, not
// copied, so a strip changed in place is seen by the next draw. When an owner is given (the reel
// behaviour holding the list), the strip reads as empty once that owner is destroyed.
#include <cstddef>
#include <vector>

#include "engine/Object.h"

class ReelData {
public:
    ReelData() = default;
    explicit ReelData(const std::vector<int>* symbOrder, engine::Ref<engine::Object> owner = {})
        : symbOrder_(symbOrder), owner_(owner) {}

    // The strip, or null when absent (or its owner is gone).
    const std::vector<int>* symbOrder() const {
        if (owner_.IsSet() && !owner_) return nullptr;
        return symbOrder_;
    }
    int Length() const {
        const std::vector<int>* strip = symbOrder();
        return strip ? static_cast<int>(strip->size()) : 0;
    }

private:
    const std::vector<int>* symbOrder_ = nullptr;
    engine::Ref<engine::Object> owner_;
};
