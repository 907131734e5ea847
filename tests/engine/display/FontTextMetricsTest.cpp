/*
 * Checks that text is measured with the advances of the face the open display draws with, and with
 * a fixed metric when there is none. The first test closes the fixture's display to see the fixed
 * metric return; the second builds its own FontLibrary over a missing folder.
 */
#include <gtest/gtest.h>

#include "engine/display/FontLibrary.h"
#include "engine/display/DisplayTestUtil.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;

namespace {

class FontTextMetricsTest : public displaytest::DisplayTest {};

TEST_F(FontTextMetricsTest, TextsLayOutWithTheAdvancesOfTheDrawnFace) {
    // The display installed the face's metric: narrow letters are narrower than wide ones.
    const TextMetrics& metrics = TextMetrics::Current();
    EXPECT_LT(metrics.Advance(U'i', 20.f, FontStyle::Normal), metrics.Advance(U'W', 20.f, FontStyle::Normal));
    EXPECT_FLOAT_EQ(metrics.Advance(U'W', 40.f, FontStyle::Normal), 2.f * metrics.Advance(U'W', 20.f, FontStyle::Normal));
    EXPECT_GT(metrics.Advance(U'W', 20.f, FontStyle::Bold), metrics.Advance(U'W', 20.f, FontStyle::Normal));
    // A character the face lacks measures as its stand-in, never as nothing.
    EXPECT_GT(metrics.Advance(U'\U0010FFFD', 20.f, FontStyle::Normal), 0.f);

    auto* text = uitest::MakeCentered("Label", uitest::MakeCanvas()->transform(), {1000, 40})
                     ->gameObject()
                     ->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("iiii");
    const float narrow = text->preferredWidth();
    text->SetText("WWWW");
    // The preferred width is the plain sum of the four advances.
    EXPECT_NEAR(text->preferredWidth(), 4.f * metrics.Advance(U'W', 20.f, FontStyle::Normal), 1e-3f);
    EXPECT_LT(narrow, text->preferredWidth());

    // Closing the display brings back the fixed metric.
    display.reset();
    // Current() is asked again because `metrics` was bound while the display was open. The fixed
    // metric gives half the font size even for a narrow letter: 20 x 0.5 = 10.
    EXPECT_FLOAT_EQ(TextMetrics::Current().Advance(U'i', 20.f, FontStyle::Normal), 10.f);
}

TEST_F(FontTextMetricsTest, AMissingFontFolderLeavesTheFixedMetricAndDrawsNoGlyphs) {
    // Starts before the library is built, so errors logged by its constructor count too.
    LogCapture log;
    display::FontLibrary fonts("/nonexistent-font-folder");
    EXPECT_FALSE(fonts.ok());
    EXPECT_EQ(fonts.Face(FontStyle::Normal, 20), nullptr);
    EXPECT_FLOAT_EQ(fonts.AdvancePerLineHeight(U'W', FontStyle::Normal), 0.5f);
    EXPECT_GT(log.Count(LogLevel::Error), 0u);
}

}  // namespace
