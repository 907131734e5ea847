/*
 * Checks a list behind a handle that may be null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/util/ListBag.h"

namespace {

TEST(ListBagTest, AddToAbsentMakesABagRemovingKeepsAbsent) {
    ListBag<int>::Handle bag;
    bag = bag - 1;
    EXPECT_EQ(bag, nullptr);
    bag = bag + 1;
    bag = bag + 2;
    bag = bag + 1;
    ASSERT_NE(bag, nullptr);
    // Removes only the first 1 of 1, 2, 1; the absent 9 changes nothing.
    bag = bag - 1;
    bag = bag - 9;
    EXPECT_EQ(bag->List(), (std::vector<int>{2, 1}));
    EXPECT_EQ(ListBag<int>::Of(5)->List(), (std::vector<int>{5}));
}

}  // namespace
