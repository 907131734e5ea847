/*
 * Checks equality by value: small vector differences are ignored, and two null pointers are not
 * equal.
 */
#include <gtest/gtest.h>

#include "foundation/util/VectorPair.h"

namespace {

TEST(VectorPairTest, ValueEquality) {
    VectorPair a;
    VectorPair b;
    EXPECT_EQ(a.scalar, 1.f);
    EXPECT_TRUE(a == b);
    b.vector = {0, 0, 1e-6f};
    EXPECT_TRUE(a == b);
    b.scalar = 2;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(VectorPair::Equal(nullptr, nullptr));
    EXPECT_TRUE(VectorPair::Equal(&a, &a));
}

}  // namespace
