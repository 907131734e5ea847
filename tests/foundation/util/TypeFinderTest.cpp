/*
 * Checks the lookup of types by name, both registered and component types, with no value for an
 * unknown name.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "foundation/util/TypeFinder.h"

namespace {

struct Registered {};

TEST(TypeFinderTest, FindsRegisteredAndComponentTypes) {
    TypeFinder::Register<Registered>("Registered");
    EXPECT_EQ(TypeFinder::SearchType("Registered"), std::type_index(typeid(Registered)));
    EXPECT_TRUE(TypeFinder::SearchType("Image").has_value());
    EXPECT_FALSE(TypeFinder::SearchType("NoSuchType").has_value());
}

}  // namespace
