#pragma once
// The scheduler's table from schedule name to routine. Open addressing with stored hashes: finding,
// adding or dropping a name costs the same at any number of names. An entry keeps its address
// while registered (its routine points at it), and a dropped entry keeps its text's storage for a
// later name, so a steady game registers names without allocating.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

class NamedSchedules {
public:
    struct Entry {
        std::string name;
        std::size_t hash = 0;
        engine::RoutineHandle handle;
    };

    Entry* Find(std::string_view name) const;
    // Registers name, which must not be registered yet.
    Entry& Add(std::string_view name);
    // Unregisters an entry of this table and drops its handle; an entry not registered is ignored.
    void Remove(Entry& entry);
    // Drops every entry (their storage too).
    void Clear();
    std::size_t Size() const { return used_; }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& slot : slots_) {
            if (slot.entry) fn(*slot.entry);
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        Entry* entry = nullptr;  // null: free
    };
    static constexpr std::size_t kMinSlots = 16;
    static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }
    void Place(Slot slot);
    void Grow();

    std::vector<Slot> slots_;                      // a power of two in size, at most three quarters used
    std::vector<std::unique_ptr<Entry>> entries_;  // every entry made
    std::vector<Entry*> spare_;                    // entries not registered, for reuse
    std::size_t used_ = 0;
};
