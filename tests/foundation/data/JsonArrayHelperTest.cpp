/*
 * Checks that arrays are written as, and read from, an object with a single "Items" key, and that
 * other shapes give no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/data/JsonArrayHelper.h"

namespace {

struct Row {
    int id = 0;
    std::string name;
    ENGINE_FIELDS(id, name)
};

TEST(JsonArrayHelperTest, ArraysTravelInsideTheWrapper) {
    const std::string json = JsonArrayHelper::ToJson(std::vector<Row>{{1, "a"}, {2, "b"}});
    EXPECT_EQ(json, R"({"Items":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
    auto rows = JsonArrayHelper::FromJson<Row>(json);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].name, "b");
    // FixArrayJson puts a bare array into the wrapper, which FromJson requires.
    auto numbers = JsonArrayHelper::FromJson<int>(JsonArrayHelper::FixArrayJson("[3,4]"));
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
}

TEST(JsonArrayHelperTest, NoWrapperKeyGivesNoArray) {
    engine::LogCapture log;
    EXPECT_FALSE(JsonArrayHelper::FromJson<int>("[1,2]").has_value());
    // The key is matched with its case, so "items" counts as missing. The result is an empty
    // optional, distinct from an empty array.
    EXPECT_FALSE(JsonArrayHelper::FromJson<int>(R"({"items":[1]})").has_value());
    EXPECT_FALSE(JsonArrayHelper::FromJson<int>("not json").has_value());
}

}  // namespace
