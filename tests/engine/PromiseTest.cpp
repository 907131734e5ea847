/*
 * Exercises promises and the frame timer built on them: each test settles a promise or calls
 * Update by hand and checks the effects straight after. Watch attaches Done callbacks that copy
 * the result into a shared Outcome, so a typical test builds a chain, watches its tail, settles
 * the source and then reads the Outcome. A LogCapture is created before the settling it observes,
 * because its counts are compared with exact numbers. The lifetime tests read a shared_ptr's use
 * count to see whether captured callbacks have been destroyed.
 */
#include "engine/Promise.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// What a promise settled with, seen through Done.
template <class T>
struct Outcome {
    // Both members stay empty while the promise is pending. A resolution fills this one and a
    // rejection fills error, so a test can tell the three states apart.
    std::optional<T> value;
    std::optional<std::string> error;
};

// The callbacks capture the shared_ptr by value, so the Outcome lives as long as either the caller
// or the pending promise needs it. That lets tests pass a temporary chain and settle its source
// later.
template <class T>
std::shared_ptr<Outcome<T>> Watch(const Promise<T>& promise) {
    auto outcome = std::make_shared<Outcome<T>>();
    promise.Done([outcome](const T& v) { outcome->value = v; },
                 [outcome](const std::string& e) { outcome->error = e; });
    return outcome;
}

// A void promise has no value to copy, so true stands for resolved. Overload resolution prefers
// this plain function to the template, whose const T& parameter could not be formed for void.
std::shared_ptr<Outcome<bool>> Watch(const Promise<void>& promise) {
    auto outcome = std::make_shared<Outcome<bool>>();
    promise.Done([outcome] { outcome->value = true; }, [outcome](const std::string& e) { outcome->error = e; });
    return outcome;
}

TEST(PromiseTest, ThenRunsOnResolveOrAtOnceWhenSettled) {
    Promise<int> promise;
    std::vector<int> seen;
    promise.Then([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(promise.IsPending());
    promise.Resolve(5);
    EXPECT_EQ(seen, std::vector<int>{5});
    // On a settled promise the callback runs inside this call, adding 5 + 1 = 6. It also shows
    // that a callback may take the value by const reference.
    promise.Then([&](const int& v) { seen.push_back(v + 1); });
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
    EXPECT_TRUE(promise.IsResolved());
}

TEST(PromiseTest, CopiesShareOneState) {
    Promise<int> a;
    // A copy is a second handle to the same state: the callback added through a sees the Resolve
    // made through b. Equality compares that state, so a fresh promise differs from both.
    Promise<int> b = a;
    auto outcome = Watch(a);
    b.Resolve(3);
    EXPECT_EQ(outcome->value, 3);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Promise<int>());
}

TEST(PromiseTest, SettlesOnceAndWarnsAboutLaterAttempts) {
    LogCapture log;
    Promise<int> promise;
    auto outcome = Watch(promise);
    promise.Resolve(1);
    // The first result stays. This call and the Reject below add one warning each, and the
    // rejected text goes into the log since no callback will receive it.
    promise.Resolve(2);
    promise.Reject("late");
    EXPECT_EQ(outcome->value, 1);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("late", LogLevel::Warning));

    // The same rule for a promise that was rejected first. The capture counts from its creation,
    // so one more warning makes three.
    Promise<void> rejected;
    rejected.Reject("first");
    rejected.Resolve();
    EXPECT_TRUE(rejected.IsRejected());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST(PromiseTest, ThenChainsVoidValuesAndPromises) {
    Promise<int> source;
    Promise<std::string> inner;
    std::vector<std::string> steps;
    // The three callbacks return an int, nothing and a promise. The last is adopted, not nested,
    // which is why the chain is a Promise<std::string> and not a promise of a promise.
    Promise<std::string> chained = source.Then([](int v) { return v * 2; })
                                       .Then([&](int v) { steps.push_back("doubled " + std::to_string(v)); })
                                       .Then([&] { return inner; });
    Promise<void> tail = chained.Then([&](const std::string& s) { steps.push_back(s); });
    auto outcome = Watch(tail);

    // 4 becomes 8 and is recorded, then the third step returns inner, which is still pending, so
    // neither chained nor tail can settle yet.
    source.Resolve(4);
    EXPECT_EQ(steps, std::vector<std::string>{"doubled 8"});
    EXPECT_TRUE(chained.IsPending());  // waits for the adopted promise
    inner.Resolve("inner");
    EXPECT_EQ(steps, (std::vector<std::string>{"doubled 8", "inner"}));
    EXPECT_TRUE(outcome->value);
}

TEST(PromiseTest, ThenAdoptsARejection) {
    Promise<void> source;
    // The source itself resolves; the error comes from the already rejected promise that the
    // callback returns.
    auto outcome = Watch(source.Then([] { return Promise<int>::Rejected("no"); }));
    source.Resolve();
    EXPECT_EQ(outcome->error, "no");
}

TEST(PromiseTest, RejectionSkipsThenAndReachesCatch) {
    Promise<int> source;
    bool thenCalled = false;
    std::string caught;
    // The rejection passes through the Then promise without calling its callback, and carries the
    // same text to Catch.
    Promise<void> handled =
        source.Then([&](int) { thenCalled = true; }).Catch([&](const std::string& e) { caught = e; });
    auto outcome = Watch(handled);
    source.Reject("broken");
    EXPECT_FALSE(thenCalled);
    EXPECT_EQ(caught, "broken");
    EXPECT_TRUE(outcome->value);  // handled, so the Catch promise resolves
}

TEST(PromiseTest, ThrowInThenRejectsTheChainedPromise) {
    // The promise is already settled, so the callback throws inside the call to Then. The
    // exception must not escape from there; its what() text becomes the error of the chained
    // promise.
    auto thrown = Watch(Promise<int>::Resolved(1).Then([](int) -> int { throw std::runtime_error("bad value"); }));
    EXPECT_EQ(thrown->error, "bad value");
    // An int has no what(), so a fixed text takes its place.
    auto unknown = Watch(Promise<void>::Resolved().Then([] { throw 42; }));
    EXPECT_EQ(unknown->error, std::string(PromiseTexts::kUnknownException));
    // An exception thrown while handling an error replaces it: "x" goes in and "again" comes out.
    auto rethrow = [](const std::string&) { throw std::logic_error("again"); };
    auto fromCatch = Watch(Promise<void>::Rejected("x").Catch(rethrow));
    EXPECT_EQ(fromCatch->error, "again");
}

TEST(PromiseTest, CatchRecoversAValueAndPassesResolutionsThrough) {
    int catchCalls = 0;
    // The same callback serves the rejected and the resolved promise, so a count of 1 proves that
    // the value 3 passed through without calling it.
    auto recover = [&](const std::string&) {
        ++catchCalls;
        return 9;
    };
    EXPECT_EQ(Watch(Promise<int>::Rejected("x").Catch(recover))->value, 9);
    EXPECT_EQ(Watch(Promise<int>::Resolved(3).Catch(recover))->value, 3);
    EXPECT_EQ(catchCalls, 1);
    auto recoverLater = [](const std::string&) { return Promise<int>::Resolved(4); };
    auto viaPromise = Watch(Promise<int>::Rejected("x").Catch(recoverLater));
    EXPECT_EQ(viaPromise->value, 4);
    EXPECT_TRUE(Watch(Promise<int>::Resolved(3).Catch([](const std::string&) {}))->value);
}

TEST(PromiseTest, ThrowInDoneIsLoggedNotRaised) {
    LogCapture log;
    Promise<int> promise;
    // Done returns no chained promise that could carry the exception, so it ends up in the log.
    // The Then callback added after it must still run.
    promise.Done([](int) { throw std::runtime_error("done failed"); });
    bool later = false;
    promise.Then([&](int) { later = true; });
    EXPECT_NO_THROW(promise.Resolve(1));
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Contains("done failed", LogLevel::Error));
}

TEST(PromiseTest, ThenAddedWhileSettlingRunsAtOnce) {
    Promise<int> promise;
    std::vector<int> seen;
    promise.Then([&](int v) {
        // The promise already counts as resolved while its callbacks run, so this inner callback
        // runs at once and pushes 2 * 10 = 20 before the outer one pushes 2.
        promise.Then([&](int w) { seen.push_back(w * 10); });
        seen.push_back(v);
    });
    promise.Resolve(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 2}));
}

TEST(PromiseAllTest, ResolvesInInputOrder) {
    // Creates three promises with separate states. Filling the vector with copies of one promise
    // would give three handles to a single state.
    std::vector<Promise<int>> inputs(3);
    auto outcome = Watch(Promise<int>::All(inputs));
    // Settled in the order 30, 10, 20, so the expected order can only come from the positions in
    // the input.
    inputs[2].Resolve(30);
    inputs[0].Resolve(10);
    EXPECT_FALSE(outcome->value);
    inputs[1].Resolve(20);
    EXPECT_EQ(outcome->value, (std::vector<int>{10, 20, 30}));
}

TEST(PromiseAllTest, RejectsOnTheFirstRejectionOnly) {
    LogCapture log;
    std::vector<Promise<void>> inputs(3);
    auto outcome = Watch(Promise<void>::All(inputs));
    inputs[1].Reject("first");
    EXPECT_EQ(outcome->error, "first");
    // The combined promise is already rejected by now. The remaining inputs must be ignored
    // quietly, without trying to settle it again, which would log a warning.
    inputs[0].Reject("second");
    inputs[2].Resolve();
    EXPECT_EQ(outcome->error, "first");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(PromiseAllTest, AllOfNoneResolvesAtOnce) {
    // With no inputs nothing will ever settle later, so the result has to be there at once.
    EXPECT_EQ(Watch(Promise<int>::All({}))->value, std::vector<int>{});
    EXPECT_TRUE(Watch(Promise<void>::All({}))->value);
    auto settled = Watch(Promise<int>::All({Promise<int>::Resolved(1), Promise<int>::Resolved(2)}));
    EXPECT_EQ(settled->value, (std::vector<int>{1, 2}));
}

TEST(PromiseLifetimeTest, CallbacksAreReleasedOnceSettled) {
    auto token = std::make_shared<int>(0);
    Promise<int> promise;
    // Each lambda holds a copy of the token. Resolving must release both, including the Catch
    // callback that never ran, which leaves only the local copy.
    promise.Then([token](int) {}).Catch([token](const std::string&) {});
    EXPECT_GT(token.use_count(), 1);
    promise.Resolve(1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST(PromiseLifetimeTest, PendingForeverFreesEverythingWhenHandlesGo) {
    auto token = std::make_shared<int>(0);
    {
        Promise<int> source;
        Promise<int> inner;
        // The callback owns a handle to inner, and the chain later waits on inner. If these states
        // owned each other in a circle, the token would still be held after the scope ends.
        auto chain = source.Then([token, inner](int) { return inner; }).Then([token](int) {});
        auto all = Promise<int>::All({source, inner});
        all.Done([token](const std::vector<int>&) {});
        source.Resolve(1);  // now waiting on inner, which never settles
        EXPECT_GT(token.use_count(), 1);
    }
    EXPECT_EQ(token.use_count(), 1);
}

class PromiseTimerTest : public ::testing::Test {
protected:
    // 1/60 has no exact binary form, so sixty steps need not add up to exactly 1. The one-second
    // wait must still end on frame 60.
    static constexpr float kFrame = 1.f / 60.f;
    PromiseTimer timer;
};

TEST_F(PromiseTimerTest, WaitForResolvesOnTheFrameTheTimeIsReached) {
    auto second = Watch(timer.WaitFor(1.0));
    auto zero = Watch(timer.WaitFor(0));
    EXPECT_FALSE(zero->value);  // not before the next Update
    EXPECT_EQ(timer.Count(), 2u);
    timer.Update(kFrame);
    EXPECT_TRUE(zero->value);
    // One Update has already run, so frames 2 to 59 bring the total to 59, one short of a second.
    for (int frame = 2; frame < 60; ++frame) timer.Update(kFrame);
    EXPECT_FALSE(second->value);
    timer.Update(kFrame);  // the 60th frame
    EXPECT_TRUE(second->value);
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(PromiseTimerTest, PredicatesAreLookedAtOncePerUpdate) {
    int untilCalls = 0;
    bool ready = false, busy = true;
    // Creating the wait does not call the predicate; the first call comes with the next Update.
    auto until = Watch(timer.WaitUntil([&] {
        ++untilCalls;
        return ready;
    }));
    auto whileBusy = Watch(timer.WaitWhile([&] { return busy; }));
    EXPECT_EQ(untilCalls, 0);
    timer.Update(kFrame);
    EXPECT_EQ(untilCalls, 1);
    ready = true;
    timer.Update(kFrame);
    EXPECT_TRUE(until->value);
    EXPECT_FALSE(whileBusy->value);
    busy = false;
    timer.Update(kFrame);
    EXPECT_TRUE(whileBusy->value);
    // The third Update no longer asks the predicate of a wait that has resolved.
    EXPECT_EQ(untilCalls, 2);
}

TEST_F(PromiseTimerTest, WaitsAddedDuringUpdateStartNextUpdate) {
    std::shared_ptr<Outcome<bool>> next;
    // The new wait is added from a callback that runs inside Update. Although its time is zero, it
    // must not resolve until the following Update.
    timer.WaitFor(0).Then([&] { next = Watch(timer.WaitFor(0)); });
    timer.Update(kFrame);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->value);
    timer.Update(kFrame);
    EXPECT_TRUE(next->value);
}

TEST_F(PromiseTimerTest, CancelRejectsWithTheFixedText) {
    Promise<void> wait = timer.WaitFor(5);
    auto outcome = Watch(wait);
    EXPECT_TRUE(timer.Cancel(wait));
    EXPECT_EQ(outcome->error, std::string(PromiseTimer::kCancelled));
    // A wait that is already cancelled and a promise the timer never made both give false, and
    // neither is settled by the call.
    EXPECT_FALSE(timer.Cancel(wait));
    EXPECT_FALSE(timer.Cancel(Promise<void>()));
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(PromiseTimerTest, CancelDuringUpdateStopsAWaitDueInTheSameUpdate) {
    Promise<void> first = timer.WaitFor(0);
    Promise<void> victim = timer.WaitFor(0);
    auto victimOutcome = Watch(victim);
    // Resolving first runs this callback in the middle of Update, when victim is due as well but
    // not yet handled. This relies on waits being handled in the order they were added.
    first.Then([&] { EXPECT_TRUE(timer.Cancel(victim)); });
    timer.Update(kFrame);
    EXPECT_EQ(victimOutcome->error, std::string(PromiseTimer::kCancelled));
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(PromiseTimerTest, ThrowingPredicateRejects) {
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void. The exception becomes the rejection, and the wait is removed.
    auto outcome = Watch(timer.WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); }));
    timer.Update(kFrame);
    EXPECT_EQ(outcome->error, "predicate failed");
    EXPECT_EQ(timer.Count(), 0u);
}

}  // namespace
}  // namespace engine
