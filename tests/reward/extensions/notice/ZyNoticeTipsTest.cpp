/*
 * Checks a strip of text that slides from right to left, waits out its interval and starts again,
 * by running frames and reading the text's x position and the background's active flag. Each strip
 * is built by hand. A pass then starts either from a direct Init or from the marquee held by the
 * model, which the strip picks up when it is enabled or already up.
 */
#include "reward/extensions/notice/ZyNoticeTips.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/RewardTest.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"

namespace {

class ZyNoticeTipsTest : public rewardtest::RewardTest {
protected:
    // A strip with its background and a text of font size 20 (10 units a character).
    ZyNoticeTips* MakeStrip(bool active = true) {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Notice");
        // The root stays inactive until text and bg are set, so that the component is not enabled
        // before it has both.
        root->SetActive(false);
        engine::GameObject* bg = engine::GameObject::CreateWith<engine::RectTransform>("bg", root->transform());
        engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("text", root->transform());
        engine::Text* text = label->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        ZyNoticeTips* tips = root->AddComponent<ZyNoticeTips>();
        tips->text.Reset(text);
        tips->bg.Reset(bg);
        if (active) root->SetActive(true);
        return tips;
    }
    static float X(ZyNoticeTips* tips) { return tips->text->transform()->localPosition().x; }
    static bool StripShown(ZyNoticeTips* tips) { return tips->bg->activeSelf(); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static std::string Wide960() { return std::string(96, 'a'); }
};

TEST_F(ZyNoticeTipsTest, ATextCrossesTheStripAtAHundredUnitsASecondAndComesBackEachInterval) {
    ZyNoticeTips* tips = MakeStrip();
    Frames(1);
    EXPECT_FALSE(StripShown(tips));  // hidden once it has started
    tips->Init(Wide960(), 20);
    EXPECT_FLOAT_EQ(tips->formPos.x, 800.f);
    // Each end lies half the text's width plus 320 from the middle: 960 / 2 + 320 = 800. The way
    // is 1600 units, 16 s at 100 a second.
    EXPECT_FLOAT_EQ(tips->toPos.x, -800.f);
    auto* rect = static_cast<engine::RectTransform*>(tips->text->transform());
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 960.f);
    EXPECT_TRUE(StripShown(tips));
    EXPECT_FLOAT_EQ(X(tips), 800.f);
    Seconds(8.0);
    EXPECT_NEAR(X(tips), 0.f, 10.f);  // linear: halfway at half time
    Seconds(8.1);
    EXPECT_FLOAT_EQ(X(tips), -800.f);
    EXPECT_FALSE(StripShown(tips));
    Seconds(4.0);  // 20 s from the start of the pass: the next one
    EXPECT_TRUE(StripShown(tips));
    EXPECT_NEAR(X(tips), 800.f, 10.f);
}

TEST_F(ZyNoticeTipsTest, AnIntervalShorterThanThePassRestartsTheTextAtTheStart) {
    ZyNoticeTips* tips = MakeStrip();
    tips->Init(Wide960(), 5);
    // After 4.9 s the text should be near 800 - 490 = 310; at 5.1 s, 0.1 s into the new pass, it
    // is near 790.
    Seconds(4.9);
    EXPECT_LT(X(tips), 400.f);
    Seconds(0.2);
    EXPECT_GT(X(tips), 780.f);
    EXPECT_TRUE(StripShown(tips));
    Seconds(15.0);
    EXPECT_TRUE(StripShown(tips));  // never arrives, so never hidden
}

TEST_F(ZyNoticeTipsTest, NothingMovesWithoutATextOrWithAnIntervalOfZeroOrBelow) {
    struct Case {
        std::string content;
        std::int64_t interval;
    };
    for (const Case& c : {Case{"", 10}, Case{"hello", 0}, Case{"hello", -3}}) {
        SCOPED_TRACE(c.content + " " + std::to_string(c.interval));
        ZyNoticeTips* tips = MakeStrip();
        tips->Init(c.content, c.interval);
        Seconds(1.0);
        EXPECT_FALSE(StripShown(tips));
        // Rejected input starts no pass and is not stored, so the text keeps the x of 0 it was
        // built with.
        EXPECT_FLOAT_EQ(X(tips), 0.f);
        EXPECT_TRUE(tips->content.empty());
    }
}

TEST_F(ZyNoticeTipsTest, TheModelsMarqueeStartsTheStripWhenItIsEnabledOrAlreadyUp) {
    GameScenesMap switches;
    switches.announce = 1;
    LogIn(switches);
    ZyNoticeTipsModel::Instance().ReqCallBack(ZyAnnounceMarqueeConfig{Wide960(), 30});
    // The strip is built inactive so that the model already has its marquee when the strip is
    // first enabled.
    ZyNoticeTips* tips = MakeStrip(false);
    tips->gameObject()->SetActive(true);  // enabled with a known marquee
    EXPECT_EQ(tips->content, Wide960());
    Seconds(2.0);
    EXPECT_TRUE(StripShown(tips));  // the start of the strip does not hide a pass already running
    EXPECT_LT(X(tips), 700.f);

    // A new marquee while the strip is up replaces the pass: one loop, one text.
    ZyNoticeTipsModel::Instance().ReqCallBack(ZyAnnounceMarqueeConfig{"short", 30});
    EXPECT_EQ(tips->content, "short");
    // Five characters are 50 units wide, so the start is 25 + 320 = 345.
    EXPECT_FLOAT_EQ(tips->formPos.x, 345.f);
    Seconds(3.0);
    EXPECT_TRUE(StripShown(tips));  // 690 units take 6.9 s
    Seconds(4.1);
    EXPECT_FLOAT_EQ(X(tips), -345.f);
    EXPECT_FALSE(StripShown(tips));
}

TEST_F(ZyNoticeTipsTest, DisablingStopsTheLoopAndPausesTheTextEnablingRestartsFromTheModel) {
    GameScenesMap switches;
    switches.announce = 1;
    LogIn(switches);
    ZyNoticeTipsModel::Instance().ReqCallBack(ZyAnnounceMarqueeConfig{Wide960(), 20});
    ZyNoticeTips* tips = MakeStrip();
    Seconds(2.0);
    tips->SetEnabled(false);
    const float paused = X(tips);
    // Longer than the 20 s interval, so a loop still running would have started a new pass and
    // moved the text.
    Seconds(30.0);
    EXPECT_FLOAT_EQ(X(tips), paused);
    tips->SetEnabled(true);
    // Enabling does not resume from about 600, where the text was paused; the pass begins anew.
    EXPECT_FLOAT_EQ(X(tips), 800.f);
    Seconds(1.0);
    EXPECT_LT(X(tips), 800.f);
}

}  // namespace
