/*
 * Checks how advert events settle the promise returned by RewardVideo::ShowVideo. It becomes true
 * only when playFinish comes before close; a failed load, a failed show or a close without
 * playFinish makes it false. The tests play the host's part, sending each event by hand with
 * AnswerAd.
 */
#include "shell/RewardVideo.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "shell/ShellTestUtil.h"
#include "shell/sdk/SDKAdapter.h"

namespace {

class RewardVideoTest : public shelltest::ShellTest {
protected:
    // Then runs its callback at once on a settled promise, so the value is there on return. Use it
    // only on settled promises: the callback writes to a local that is gone afterwards.
    static std::optional<bool> Result(const engine::Promise<bool>& promise) {
        std::optional<bool> result;
        promise.Then([&](bool watched) { result = watched; });
        return result;
    }
};

TEST_F(RewardVideoTest, TrueWhenTheAdvertClosesFalseWhenItCannotLoad) {
    engine::Promise<bool> watched = RewardVideo::ShowVideo("Refill");
    ASSERT_EQ(javaHost->calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(javaHost->calls[0].args[1]), "Refill");
    EXPECT_EQ(std::get<std::string>(javaHost->calls[0].args[2]), "0");  // a rewarded advert
    AnswerAd("loadShow");
    AnswerAd("playFinish");
    // Playing to the end is not enough; the promise waits for the close.
    EXPECT_TRUE(watched.IsPending());
    AnswerAd("close");
    EXPECT_EQ(Result(watched), true);

    engine::LogCapture log;
    engine::Promise<bool> failed = RewardVideo::ShowVideo("Refill");
    AnswerAd("loadFail");
    EXPECT_EQ(Result(failed), false);
    EXPECT_TRUE(log.Contains(SDKAdapter::kNoToastHost));
    // A close after the failure changes nothing.
    AnswerAd("close");
    EXPECT_EQ(Result(failed), false);
    // The late close must not try to settle the promise again, which would show up in the log.
    EXPECT_FALSE(log.Contains(engine::PromiseTexts::kAlreadySettled));
}

TEST_F(RewardVideoTest, AnUnansweredAdvertStaysPendingAndAShowFailureOrAnEarlyCloseIsFalse) {
    engine::Promise<bool> watched = RewardVideo::ShowVideo("Refill");
    AnswerAd("loadShow");
    Seconds(2.f);
    EXPECT_TRUE(watched.IsPending());

    engine::Promise<bool> showFailed = RewardVideo::ShowVideo("Refill");
    AnswerAd("willShowFail");
    EXPECT_EQ(Result(showFailed), false);

    engine::Promise<bool> closedEarly = RewardVideo::ShowVideo("Refill");
    AnswerAd("loadShow");
    AnswerAd("close");
    EXPECT_EQ(Result(closedEarly), false);
}

}  // namespace
