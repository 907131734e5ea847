#include "slot/core/PayRowIndex.h"

void PayRowIndex::Build(const std::vector<PayLine>& rows) {
    rows_ = &rows;
    anyFirst_.clear();
    for (auto& group : byFirst_) group.clear();
    grouped_ = true;
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const std::vector<int>& line = rows[i].line;
        // An empty row matches only a line without casters, which looks at every row anyway.
        if (line.empty()) continue;
        const int id = line[0];
        if (id < 0) {
            anyFirst_.push_back(i);
            continue;
        }
        if (id > kMaxGroupedId) {
            grouped_ = false;
            return;
        }
        if (static_cast<std::size_t>(id) >= byFirst_.size()) byFirst_.resize(static_cast<std::size_t>(id) + 1);
        byFirst_[static_cast<std::size_t>(id)].push_back(i);
    }
}
