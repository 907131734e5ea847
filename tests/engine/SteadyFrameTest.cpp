#include <gtest/gtest.h>

#include <vector>

#include "AllocationCount.h"
#include "EngineTestUtil.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class SteadyFrameTest : public enginetest::EngineTest {};

#if defined(SLOT_COUNTS_ALLOCATIONS)
// Once running, a frame of routines on timed and polled waits (some due every frame), of pending
// delayed tasks and of stepping tweens asks the heap for nothing.
TEST_F(SteadyFrameTest, SteadyFrameDoesNotAllocate) {
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    int wakes = 0;
    int polls = 0;
    auto timed = [&wakes](double first, bool real) -> Routine {
        if (real) {
            co_await WaitForSecondsRealtime(first);
        } else {
            co_await WaitForSeconds(first);
        }
        for (;;) {
            ++wakes;
            co_await WaitForSeconds(0.05);
        }
    };
    auto polled = [&polls, &wakes]() -> Routine {
        for (;;) {
            co_await WaitUntil([&polls] { return ++polls % 3 == 0; });
            ++wakes;
            co_await NextFrame{};
            co_await WaitForEndOfFrame{};
        }
    };
    for (int i = 0; i < 60; ++i) host->StartCoroutine(timed(0.01 * i, i % 3 == 0));
    for (int i = 0; i < 10; ++i) host->StartCoroutine(polled());
    for (int i = 0; i < 10; ++i) RoutineScheduler::StartTask(host, false, 100.0 + i, [&wakes] { ++wakes; });
    std::vector<float> values(20);
    for (float& v : values) {
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 100.f).SetEase(Ease::InOutQuad);
    }
    // Until every timed routine has reached its period and every list its size.
    Frames(60);
    const std::size_t before = enginetest::Allocations();
    const int wakesBefore = wakes;
    Frames(120);
    EXPECT_EQ(enginetest::Allocations(), before);
    EXPECT_GT(wakes - wakesBefore, 120 * 3);
    EXPECT_GT(values[0], 0.f);
}
#endif

}  // namespace
