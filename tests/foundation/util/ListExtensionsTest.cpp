/*
 * Checks helpers for lists: splitting, joining, summing, random picks and lazy casts. Random
 * results are made repeatable by a script of draws, which the calls use up in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/util/ListExtensions.h"

namespace {

using Strings = std::vector<std::string>;

TEST(ListExtensionsTest, SplitAtAnIndex) {
    const Strings abc{"a", "b", "c"};
    struct Case {
        int index;
        Strings first, second;
    };
    // The element at the index still belongs to the first part, so 0 gives one element. An index
    // past the end puts all in the first part, a negative one all in the second.
    for (const Case& c : {Case{0, {"a"}, {"b", "c"}}, Case{2, {"a", "b", "c"}, {}}, Case{5, {"a", "b", "c"}, {}},
                          Case{-1, {}, {"a", "b", "c"}}}) {
        auto parts = ListExtensions::Split(abc, c.index);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0], c.first) << c.index;
        EXPECT_EQ(parts[1], c.second) << c.index;
    }
    EXPECT_EQ(ListExtensions::Join(Strings{"a"}, Strings{"b", "c"}), abc);
}

TEST(ListExtensionsTest, TextsSumsAndEmptiness) {
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(ListExtensions::MakeString(missing, ","), "");
    EXPECT_EQ(ListExtensions::MakeString(std::vector<int>{1, 2, 3}, ","), "1,2,3");
    EXPECT_EQ(ListExtensions::Sum(nullptr), 0);
    EXPECT_EQ(ListExtensions::Sum(std::vector<std::int32_t>{1, 2, 3}), 6);
    EXPECT_EQ(ListExtensions::Sum(std::vector<std::int32_t>{2147483647, 1}), -2147483647 - 1);  // 32-bit wrap
    const std::map<int, int>* none = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(std::map<int, int>{{1, 1}}));
}

TEST(ListExtensionsTest, RandomPicks) {
    // A draw is scaled by the size and cut down: 0.99 * 3 = 2.97 picks index 2, and 0.5 * 3 = 1.5
    // picks index 1.
    engine::Random::Script({0.0, 0.99, 0.5});
    const Strings abc{"a", "b", "c"};
    EXPECT_EQ(ListExtensions::GetRandomPos(abc), "a");
    EXPECT_EQ(ListExtensions::GetRandomPos(abc), "c");
    EXPECT_EQ(ListExtensions::GetRandomPos(abc), "b");
    engine::LogCapture log;
    // An empty list gives a default value and one warning.
    EXPECT_EQ(ListExtensions::GetRandomPos(Strings{}), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);

    engine::Random::Script({0.0, 0.0});  // k = 0 twice: [1,2,3] -> [3,2,1] -> [2,3,1]
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
}

// The virtual destructor makes the type polymorphic, which a cast checked at run time needs.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(ListExtensionsTest, ToEnumerableCastsLazily) {
    Derived d1, d2;
    Base other;
    std::vector<Base*> items{&d1, &d2, &other};
    // Making the view and stepping through it cast nothing. The third item, no Derived, throws
    // only when it is read.
    auto view = ListExtensions::ToEnumerable<Derived>(items);
    auto it = view.begin();
    EXPECT_EQ(*it, &d1);
    ++it;
    EXPECT_EQ(*it, &d2);
    ++it;
    EXPECT_THROW(*it, std::bad_cast);
}

}  // namespace
