/*
 * Checks labels that roll from one number to another. The first step is written during the call,
 * later ones follow every two frames, and the promise resolves one frame after the end. The last
 * value of each label is remembered under its object's instance id, which lets a later roll
 * continue from it. Starting a roll on a label stops the one in progress there, and the stopped
 * promise stays pending. Without a context the end value is written directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "foundation/AnimUtilTestUtil.h"
#include "foundation/text/CommonExtensions.h"

namespace {

using foundationtest::AnimUtilTest;

class NumberAnimTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    }
    // Texts shown, in order, from the call until the promise resolves; and the frames it took.
    template <class Start>
    std::vector<std::string> Roll(Start start, int& frames) {
        std::vector<std::string> shown;
        AnimUtil::Promise promise = start();
        // Must be read before any frame runs, because the first step is already on the label when
        // the call returns.
        shown.push_back(text->text());
        frames = 0;
        while (promise.IsPending() && frames < 200) {
            Frames(1);
            ++frames;
            if (shown.back() != text->text()) shown.push_back(text->text());
        }
        EXPECT_TRUE(promise.IsResolved());
        return shown;
    }
    engine::Text* text = nullptr;
};

struct RollCase {
    std::int64_t from;
    std::int64_t to;
    // Counts two-frame waits, not texts. From 0 to 10 there are four texts with three waits
    // between them; from 100 to 0 there are five texts and still a wait after the last, which
    // leaves the label unchanged.
    int steps;
    std::vector<std::string> shown;
};

TEST_F(NumberAnimTest, IntegerRollsStepAndEndOnTheTarget) {
    // The step is a truncated share of the change, and the end is written exactly. For 0 to 1000
    // the step is 1000 / 15 = 66, so fifteen steps reach 990 and the last text jumps to 1000.
    const std::vector<RollCase> cases = {
        {0, 10, 3, {"3", "6", "9", "10"}},  // small change
        {100, 0, 5, {"80", "60", "40", "20", "0"}},
        {0,
         1000,
         15,
         {"66", "132", "198", "264", "330", "396", "462", "528", "594", "660", "726", "792", "858", "924", "990",
          "1000"}},
        {5, 5, 0, {"5"}},  // equal: the end at once
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        int frames = 0;
        auto shown =
            Roll([&] { return AnimUtil::NumberAnim(text, c.to, c.from, CommonExtensions::kFmtPlain); }, frames);
        EXPECT_EQ(shown, c.shown);
        // Each step waits two frames; the promise resolves one frame after the end.
        EXPECT_EQ(frames, c.steps * 2 + 1);
    }
}

TEST_F(NumberAnimTest, NegativeFromStartsAtTheLastValueOfThatText) {
    int frames = 0;
    auto first =
        Roll([&] { return AnimUtil::NumberAnim(text, std::int64_t{9}, std::int64_t{-1}, CommonExtensions::kFmtPlain); },
             frames);
    EXPECT_EQ(first, (std::vector<std::string>{"3", "6", "9"}));  // no earlier roll: from 0
    // The roll continues from the stored 9: the change of 3 gives steps of 1, hence 10, 11 and 12.
    auto second = Roll(
        [&] { return AnimUtil::NumberAnim(text, std::int64_t{12}, std::int64_t{-1}, CommonExtensions::kFmtPlain); },
        frames);
    EXPECT_EQ(second, (std::vector<std::string>{"10", "11", "12"}));
}

TEST_F(NumberAnimTest, ASecondRollOnTheSameTextStopsTheFirst) {
    AnimUtil::Promise first =
        AnimUtil::NumberAnim(text, std::int64_t{1000}, std::int64_t{0}, CommonExtensions::kFmtPlain);
    // Lets the first roll get under way so that the second has something to stop. If it kept
    // running, it would overwrite the 3 checked at the end.
    Frames(4);
    AnimUtil::Promise second =
        AnimUtil::NumberAnim(text, std::int64_t{3}, std::int64_t{0}, CommonExtensions::kFmtPlain);
    Frames(60);
    EXPECT_TRUE(first.IsPending());  // stopped rolls never settle
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(text->text(), "3");
}

// The first roll has nothing to step through, so it still resolves although another starts on the
// same label in that frame.
TEST_F(NumberAnimTest, EqualValuesRolledTwiceInOneFrameBothResolve) {
    AnimUtil::Promise first = AnimUtil::NumberAnim(text, std::int64_t{5}, std::int64_t{5}, CommonExtensions::kFmtPlain);
    AnimUtil::Promise second =
        AnimUtil::NumberAnim(text, std::int64_t{7}, std::int64_t{5}, CommonExtensions::kFmtPlain);
    Frames(20);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(text->text(), "7");
}

TEST_F(NumberAnimTest, FloatRollTakesTenStepsUnlessTheValuesMatch) {
    int frames = 0;
    auto shown = Roll([&] { return AnimUtil::NumberAnim(text, 10.f, 0.f, "F1"); }, frames);
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "1.0");
    EXPECT_EQ(shown.back(), "10.0");
    // Ten steps of two frames plus the closing frame make 21.
    EXPECT_EQ(frames, 21);
    EXPECT_FLOAT_EQ(AnimUtil::LastValues().GetVar<float>(std::string(AnimUtil::kRollPrefix) +
                                                         std::to_string(text->gameObject()->GetInstanceID())),
                    10.f);

    // Floats near 10 are about 0.00000095 apart, so this literal rounds to exactly 10 and both
    // ends are equal. Only the closing frame remains.
    shown = Roll([&] { return AnimUtil::NumberAnim(text, 10.0000001f, 10.f, "F1"); }, frames);
    EXPECT_EQ(frames, 1);
}

TEST_F(NumberAnimTest, TheSwapFormatEndsOnTheFinalFormat) {
    int frames = 0;
    auto shown = Roll(
        [&] { return AnimUtil::NumberAnim(text, std::int64_t{12345}, std::int64_t{12000}, AnimUtil::kRollSwapFmt); },
        frames);
    // The last step shows the end value in the rolling format, then the same value is written once
    // more in the final format.
    EXPECT_EQ(shown[shown.size() - 2], CommonExtensions::Fmt(std::int64_t{12345}, AnimUtil::kRollSwapFmt));
    EXPECT_EQ(shown.back(), CommonExtensions::Fmt(std::int64_t{12345}, AnimUtil::kRollFinalFmt));
}

TEST_F(NumberAnimTest, WithoutATextOrContextTheRollIsSkipped) {
    engine::LogCapture log;
    EXPECT_TRUE(
        AnimUtil::NumberAnim(nullptr, std::int64_t{5}, std::int64_t{0}, CommonExtensions::kFmtPlain).IsResolved());
    // Drops the context that rolls need to run over frames. The label must still show the end
    // value, or it would keep an outdated number.
    AnimUtil::Reset();
    AnimUtil::Promise promise =
        AnimUtil::NumberAnim(text, std::int64_t{5}, std::int64_t{0}, CommonExtensions::kFmtPlain);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(text->text(), "5");
    EXPECT_TRUE(log.Contains(AnimUtil::kNoContext, engine::LogLevel::Warning));
}

}  // namespace
