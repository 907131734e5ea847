/*
 * Slots are probed linearly from hash & mask, while the entries live behind unique_ptr and so stay
 * put when slots move. Add grows the array if needed, takes an entry from spare_ or makes one, and
 * places it; Remove closes the gap and hands the entry to spare_. Find and Remove test used_
 * first, because with no slots the mask would wrap.
 */
#include "foundation/time/NamedSchedules.h"

#include <algorithm>

NamedSchedules::Entry* NamedSchedules::Find(std::string_view name) const {
    if (used_ == 0) return nullptr;
    const std::size_t hash = Hash(name);
    const std::size_t mask = slots_.size() - 1;
    // Never full, so a free slot ends every probe.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.entry) return nullptr;
        if (slot.hash == hash && slot.entry->name == name) return slot.entry;
    }
}

NamedSchedules::Entry& NamedSchedules::Add(std::string_view name) {
    // With 16 slots the 12th name gives 48, not above 48, and fits; the 13th gives 52 and doubles
    // the array.
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    Entry* entry = nullptr;
    if (spare_.empty()) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
    } else {
        entry = spare_.back();
        spare_.pop_back();
    }
    entry->name.assign(name);
    entry->hash = Hash(name);
    Place({entry->hash, entry});
    used_++;
    return *entry;
}

void NamedSchedules::Place(Slot slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].entry) i = (i + 1) & mask;
    slots_[i] = slot;
}

void NamedSchedules::Grow() {
    std::vector<Slot> old(std::max(kMinSlots, slots_.size() * 2));
    // From here slots_ is the larger empty array and old holds the slots to place again by their
    // stored hashes.
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.entry) Place(slot);
    }
}

void NamedSchedules::Remove(Entry& entry) {
    if (used_ == 0) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = entry.hash & mask;
    while (slots_[hole].entry != &entry) {
        if (!slots_[hole].entry) return;
        hole = (hole + 1) & mask;
    }
    // Later entries of the run move back into the hole when that keeps them reachable from their
    // home slot, so no probe ever stops early and no tombstones are needed.
    for (std::size_t j = (hole + 1) & mask; slots_[j].entry; j = (j + 1) & mask) {
        const std::size_t home = slots_[j].hash & mask;
        // Distances are taken modulo the size, so wrapped runs work: with mask 15, home 14, hole
        // 15 and j 0, 2 >= 1 moves the slot.
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = Slot{};
    used_--;
    entry.handle = {};
    spare_.push_back(&entry);
}

void NamedSchedules::Clear() {
    slots_.clear();
    entries_.clear();
    spare_.clear();
    used_ = 0;
}
