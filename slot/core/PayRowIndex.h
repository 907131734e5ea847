#pragma once
// A pay table's rows grouped by the icon their first position asks for, so that a line looks for
// its win only among the rows its first symbol can match. The groups keep the table's order, which
// the choice of a line's best row depends on.
#include <cstdint>
#include <vector>

#include "slot/core/PayLine.h"

class PayRowIndex {
public:
    // Icon ids above this are not grouped: the index then offers every row.
    static constexpr int kMaxGroupedId = 4096;

    // Takes the table (which must outlive the use and stay unchanged); keeps its storage.
    void Build(const std::vector<PayLine>& rows);
    const std::vector<PayLine>* rows() const { return rows_; }
    // The indices, in table order, of every row a line whose first symbol has icon id firstId may
    // match (firstId -1: no symbol); every row when the index could not group them.
    template <class Visit>
    void ForEachCandidate(int firstId, Visit&& visit) const;

private:
    const std::vector<PayLine>* rows_ = nullptr;
    bool grouped_ = false;
    std::vector<std::uint32_t> anyFirst_;              // rows whose first position takes any icon
    std::vector<std::vector<std::uint32_t>> byFirst_;  // by the icon id of the first position
};

template <class Visit>
void PayRowIndex::ForEachCandidate(int firstId, Visit&& visit) const {
    if (!rows_) return;
    if (!grouped_) {
        for (std::uint32_t i = 0; i < rows_->size(); ++i) visit(i);
        return;
    }
    static const std::vector<std::uint32_t> kNone;
    const std::vector<std::uint32_t>& exact = firstId >= 0 && static_cast<std::size_t>(firstId) < byFirst_.size()
                                                  ? byFirst_[static_cast<std::size_t>(firstId)]
                                                  : kNone;
    // Both groups are in table order: merge them.
    std::size_t a = 0, b = 0;
    while (a < anyFirst_.size() || b < exact.size()) {
        if (b == exact.size() || (a < anyFirst_.size() && anyFirst_[a] < exact[b])) {
            visit(anyFirst_[a++]);
        } else {
            visit(exact[b++]);
        }
    }
}
