#include "engine/Screen.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::Rect;
using engine::Screen;

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::Reset(); }
};

void ExpectRect(Rect got, Rect want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST_F(ScreenTest, TheSafeAreaStaysOnTheScreenAndFollowsItsSize) {
    ExpectRect(Screen::safeArea(), {0, 0, 1080, 1920});
    Screen::SetSafeArea({0, 80, 1080, 1760});  // a notch at the top, a bar at the bottom
    ExpectRect(Screen::safeArea(), {0, 80, 1080, 1760});
    Screen::SetSafeArea({-20, 100, 1200, 2000});  // reaching past the edges
    ExpectRect(Screen::safeArea(), {0, 100, 1080, 1820});
    Screen::SetSafeArea({1100, 10, -5, 10});  // off the screen, negative width
    ExpectRect(Screen::safeArea(), {1080, 10, 0, 10});
    Screen::SetSize(1920, 1080);  // a new screen: all of it is safe
    ExpectRect(Screen::safeArea(), {0, 0, 1920, 1080});
    engine::Engine::Reset();
    ExpectRect(Screen::safeArea(), {0, 0, 1080, 1920});
}

}  // namespace
