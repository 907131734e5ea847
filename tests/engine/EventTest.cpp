#include "engine/Event.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCount.h"

namespace engine {
namespace {

using IntEvent = Event<int>;

TEST(EventTest, RaisesInSubscriptionOrderWithArguments) {
    IntEvent event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n) { calls.push_back("a" + std::to_string(n)); });
    event.Subscribe([&](int n) { calls.push_back("b" + std::to_string(n)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, ReferenceArgumentsReachHandlers) {
    Event<int&> event;
    event.Subscribe([](int& n) { n += 1; });
    event.Subscribe([](int& n) { n *= 10; });
    int value = 1;
    event.Invoke(value);
    EXPECT_EQ(value, 20);
}

TEST(EventTest, UnsubscribeByToken) {
    IntEvent event;
    int a = 0, b = 0;
    const EventToken tokenA = event.Subscribe([&](int) { ++a; });
    event.Subscribe([&](int) { ++b; });
    EXPECT_TRUE(event.Unsubscribe(tokenA));
    EXPECT_FALSE(event.Unsubscribe(tokenA));
    EXPECT_FALSE(event.Unsubscribe(0));
    event.Invoke(0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.Count(), 1u);
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
    event.Invoke(0);
    EXPECT_EQ(b, 1);
}

TEST(EventTest, EmptyHandlerIsNotSubscribed) {
    IntEvent event;
    EXPECT_EQ(event.Subscribe(nullptr), 0u);
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_NO_THROW(event.Invoke(1));
}

TEST(EventTest, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    IntEvent event;
    std::vector<std::string> calls;
    event.Subscribe([&](int) {
        calls.push_back("a");
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(EventTest, RemovalsDuringRaise) {
    IntEvent event;
    std::vector<std::string> calls;
    EventToken self = 0, later = 0, earlier = 0;
    earlier = event.Subscribe([&](int) { calls.push_back("earlier"); });
    self = event.Subscribe([&](int) {
        calls.push_back("self");
        event.Unsubscribe(self);
        event.Unsubscribe(later);
        event.Unsubscribe(earlier);
    });
    later = event.Subscribe([&](int) { calls.push_back("later"); });
    event.Subscribe([&](int) { calls.push_back("last"); });

    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"earlier", "self", "last"}));
    EXPECT_EQ(event.Count(), 1u);
    calls.clear();
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
}

TEST(EventTest, ClearDuringRaiseStopsTheRest) {
    IntEvent event;
    int after = 0;
    event.Subscribe([&](int) { event.Clear(); });
    event.Subscribe([&](int) { ++after; });
    event.Invoke(0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, NestedRaiseSeesItsOwnSnapshot) {
    IntEvent event;
    std::vector<std::string> calls;
    EventToken second = 0;
    event.Subscribe([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            event.Subscribe([&](int d) { calls.push_back("new" + std::to_string(d)); });
            event.Invoke(1);
        }
    });
    second = event.Subscribe([&](int depth) {
        calls.push_back("b" + std::to_string(depth));
        if (depth == 1) event.Unsubscribe(second);  // removed inside the inner raise
    });
    event.Invoke(0);
    // The inner raise sees the handler added before it; the outer raise skips "b", removed meanwhile.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "new1"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, EventDestroyedByItsOwnHandler) {
    auto event = std::make_unique<IntEvent>();
    int after = 0;
    event->Subscribe([&](int) { event.reset(); });
    event->Subscribe([&](int) { ++after; });
    event->Invoke(0);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ThrowingHandlerLeavesTheEventUsable) {
    IntEvent event;
    int calls = 0;
    EventToken thrower = 0;
    thrower = event.Subscribe([&](int) {
        event.Unsubscribe(thrower);
        throw std::runtime_error("boom");
    });
    event.Subscribe([&](int) { ++calls; });
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke(0);
    EXPECT_EQ(calls, 1);
}

TEST(EventSubscriptionTest, UnsubscribesOnDestructionAndReset) {
    IntEvent event;
    int calls = 0;
    {
        EventSubscription subscription = event.SubscribeScoped([&](int) { ++calls; });
        EXPECT_NE(subscription.Token(), 0u);
        event.Invoke(0);
        EventSubscription moved = std::move(subscription);
        EXPECT_EQ(subscription.Token(), 0u);
        event.Invoke(0);
        EXPECT_EQ(event.Count(), 1u);
    }
    EXPECT_EQ(event.Count(), 0u);
    event.Invoke(0);
    EXPECT_EQ(calls, 2);

    EventSubscription subscription = event.SubscribeScoped([&](int) { ++calls; });
    subscription = event.SubscribeScoped([&](int) { calls += 10; });  // the first one goes
    event.Invoke(0);
    EXPECT_EQ(calls, 12);
    subscription.Reset();
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventSubscriptionTest, SafeWhenTheEventDiesFirst) {
    EventSubscription subscription;
    {
        IntEvent event;
        subscription = event.SubscribeScoped([](int) {});
    }
    EXPECT_NO_FATAL_FAILURE(subscription.Reset());
}

TEST(EventSubscriptionTest, HandlerMayDropItsOwnSubscription) {
    IntEvent event;
    int calls = 0;
    EventSubscription subscription;
    subscription = event.SubscribeScoped([&](int) {
        ++calls;
        subscription.Reset();
    });
    event.Invoke(0);
    event.Invoke(0);
    EXPECT_EQ(calls, 1);
}

#if defined(SLOT_COUNTS_ALLOCATIONS)
TEST(EventTest, SteadyRaiseDoesNotAllocate) {
    Event<int, const std::string&> event;
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        event.Subscribe([&sum](int n, const std::string& s) { sum += n + static_cast<int>(s.size()); });
    }
    const std::string text = "abc";
    event.Invoke(1, text);  // warm-up
    const std::size_t before = enginetest::Allocations();
    for (int i = 0; i < 100; ++i) event.Invoke(1, text);
    EXPECT_EQ(enginetest::Allocations(), before);
    EXPECT_EQ(sum, 101 * 8 * 4);
}
#endif

}  // namespace
}  // namespace engine
