/*
 * Tests a store that keeps values of mixed types under text keys and converts them to the type
 * asked for on reading. A missing key gives the default silently, while a value that can't be
 * converted gives the default and logs an error. Each test builds its own store, so nothing
 * carries over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "foundation/data/VarStore.h"

namespace {

TEST(VarStoreTest, AbsentKeysGiveTheDefault) {
    VarStore store;
    EXPECT_EQ(store.GetVar<int>("x"), 0);
    EXPECT_EQ(store.GetVar<bool>("x"), false);
    EXPECT_EQ(store.GetVar<std::string>("x"), "");
    EXPECT_EQ(store.GetVar<engine::Vector3>("x"), engine::Vector3::zero());
    EXPECT_EQ(store.GetVar<int*>("x"), nullptr);
    // Without a second argument the default is the type's zero value; with one, that value is
    // returned.
    EXPECT_EQ(store.GetVar<float>("x", 2.5f), 2.5f);
}

TEST(VarStoreTest, NumbersBooleansAndTextsConvert) {
    VarStore store;
    // Too large for 32 bits, so reading it back as a 64-bit integer shows that it is stored at
    // full width.
    store.SetVar("big", std::int64_t{5000000000});
    store.SetVar("half", 2.5f);
    store.SetVar("text", "12");
    store.SetVar("flag", true);
    store.SetVar("word", "True");
    EXPECT_FLOAT_EQ(store.GetVar<float>("big"), 5e9f);
    EXPECT_EQ(store.GetVar<std::int64_t>("big"), 5000000000);
    EXPECT_EQ(store.GetVar<int>("half"), 2);  // rounded to even
    EXPECT_EQ(store.GetVar<std::string>("half"), "2.5");
    EXPECT_EQ(store.GetVar<int>("text"), 12);
    EXPECT_DOUBLE_EQ(store.GetVar<double>("text"), 12.0);
    EXPECT_EQ(store.GetVar<int>("flag"), 1);
    EXPECT_TRUE(store.GetVar<bool>("word"));
    // Booleans turn into "True" with a capital, the same spelling that reads back as true above.
    EXPECT_EQ(store.GetVar<std::string>("flag"), "True");
    store.SetVar("text", "13");  // replaces
    EXPECT_EQ(store.GetVar<int>("text"), 13);
}

TEST(VarStoreTest, NullAndOtherTypes) {
    VarStore store;
    store.SetVar("object", nullptr);
    // A stored null can be read as any pointer type and gives an empty one.
    EXPECT_EQ(store.GetVar<std::shared_ptr<int>>("object"), nullptr);
    store.SetVar("pos", engine::Vector3{1, 2, 3});
    EXPECT_EQ(store.GetVar<engine::Vector3>("pos"), (engine::Vector3{1, 2, 3}));

    engine::LogCapture log;
    EXPECT_EQ(store.GetVar<int>("pos", 9), 9);  // a vector is no number
    // Vector types don't convert into each other, even though a Vector3 has the components a
    // Vector2 needs.
    EXPECT_EQ(store.GetVar<engine::Vector2>("pos"), engine::Vector2::zero());
    store.SetVar("word", "abc");
    EXPECT_EQ(store.GetVar<int>("word"), 0);
    store.SetVar("big", std::int64_t{5000000000});
    EXPECT_EQ(store.GetVar<int>("big"), 0);  // out of range
    // One error for each of the four failed reads above: two on "pos", one on "word" and one on
    // "big".
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

}  // namespace
