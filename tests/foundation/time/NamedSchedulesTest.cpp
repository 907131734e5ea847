#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/time/NamedSchedules.h"

namespace {

std::string Name(int i) { return "task" + std::to_string(i); }

// Adds and removes by a fixed pseudo-random script and checks the whole table against a plain map
// after every change: probe runs that wrap around the end, entries moved back into holes and growth
// must never lose or invent a name, and registered entries never move.
TEST(NamedSchedulesTest, AgreesWithAPlainMapThroughAddsRemovesAndGrowth) {
    NamedSchedules table;
    std::map<std::string, NamedSchedules::Entry*> model;
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int op = 0; op < 2000; ++op) {
        const std::string name = Name(static_cast<int>(next() % (op < 1000 ? 40 : 150)));
        auto it = model.find(name);
        if (it == model.end()) {
            NamedSchedules::Entry& entry = table.Add(name);
            EXPECT_EQ(entry.name, name);
            model[name] = &entry;
        } else {
            table.Remove(*it->second);
            model.erase(it);
        }
        ASSERT_EQ(table.Size(), model.size());
        for (int i = 0; i < 150; ++i) {
            const std::string probe = Name(i);
            auto m = model.find(probe);
            ASSERT_EQ(table.Find(probe), m == model.end() ? nullptr : m->second) << probe << " after op " << op;
        }
    }
    std::size_t visited = 0;
    table.ForEach([&](const NamedSchedules::Entry& entry) {
        ++visited;
        EXPECT_EQ(model.at(entry.name), &entry);
    });
    EXPECT_EQ(visited, model.size());
}

// A dropped entry serves the next name; removing it again, or after Clear, changes nothing.
TEST(NamedSchedulesTest, DroppedEntriesAreReusedAndRemovingTwiceIsHarmless) {
    NamedSchedules table;
    NamedSchedules::Entry& a = table.Add("a");
    table.Add("b");
    table.Remove(a);
    table.Remove(a);
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.Find("a"), nullptr);
    NamedSchedules::Entry& c = table.Add("c");
    EXPECT_EQ(&c, &a);
    EXPECT_EQ(table.Find("c"), &c);
    EXPECT_NE(table.Find("b"), nullptr);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find("b"), nullptr);
    EXPECT_EQ(table.Find(""), nullptr);
    table.Add("");
    EXPECT_NE(table.Find(""), nullptr);
}

}  // namespace
