/*
 * Checks how long queued toasts stay, how a new one moves the older ones, and what clearing and
 * the default queue do. The tests make a queue through ToastManager, add toasts and step time by
 * hand, then read the toast objects themselves. Toasts in one queue affect each other: those
 * already shown set the display time of the next, and its height sets how far they move up.
 */
#include "shell/blocks/ToastManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "shell/ShellTestUtil.h"

namespace {

class ToastManagerTest : public shelltest::ShellTest {
protected:
    // A toast view: background image, its text, 80 units high.
    engine::GameObject* Template() {
        engine::GameObject* toast = UiChild(host->gameObject(), "Toast");
        static_cast<engine::RectTransform*>(toast->transform())->SetSizeDelta({400.f, 80.f});
        engine::GameObject* bg = UiChild(toast, "Bg");
        bg->AddComponent<engine::Image>();
        TextChild(bg, "Text");
        toast->SetActive(false);
        return toast;
    }
    ToastQueue* Queue() { return ToastManager::Init(Template(), host->transform(), "Test"); }
    // Copies the pointers out, so a test can still look at a toast after the queue has dropped it.
    static std::vector<engine::GameObject*> Shown(const ToastQueue* queue) {
        std::vector<engine::GameObject*> shown;
        for (const auto& ref : queue->Toasts()) shown.push_back(ref.Get());
        return shown;
    }
    static float Y(engine::GameObject* toast) { return toast->transform()->localPosition().y; }
};

TEST_F(ToastManagerTest, EachToastOnScreenLengthensTheNextByAThirdOfASecondUpToThree) {
    ToastQueue* queue = Queue();
    // All five are added in the same frame, so toast i finds i others on screen. Each adds 0.3 s,
    // up to three: the fourth gets 1.3 + 3 * 0.3 = 2.2 s, and so does the fifth.
    for (int i = 0; i < 5; ++i) queue->ShowToast("hello", 1.3f);
    const std::vector<engine::GameObject*> toasts = Shown(queue);
    ASSERT_EQ(toasts.size(), 5u);
    EXPECT_EQ(queue->nextSiblingIndex(), ToastQueue::kFirstSiblingIndex + 5);
    // Fading starts at the display time; the toast goes 0.4 s later.
    const float stays[] = {1.3f, 1.6f, 1.9f, 2.2f, 2.2f};
    int frames = 0;
    auto until = [&frames](float seconds) {
        // Counts frames from the start, not from the last call, so rounding does not add up: 1.25
        // s is frame 75 and 1.75 s is frame 105. Times must therefore be given in rising order.
        const int target = static_cast<int>(seconds * 60.f);
        Step(target - frames);
        frames = target;
    };
    until(1.25f);
    for (engine::GameObject* toast : toasts) {
        EXPECT_TRUE(toast->activeSelf());
        EXPECT_NEAR(toast->GetComponentInChildren<engine::Text>()->color.a, 1.f, 1e-3f);
    }
    // At each check every toast is on screen exactly until it has gone.
    for (float now : {1.65f, 1.75f, 1.95f, 2.05f, 2.25f, 2.35f, 2.55f, 2.65f}) {
        // The checks fall 0.05 s before and after each end, at 1.7, 2.0, 2.3 and 2.6 s.
        until(now);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(toasts[static_cast<std::size_t>(i)]->activeSelf(), now < stays[i] + ToastQueue::kFadeOutTime)
                << i << " at " << now;
    }
    EXPECT_TRUE(queue->Toasts().empty());
}

TEST_F(ToastManagerTest, ANewToastPushesTheShownOnesUpByTheirHeightsAndClearRemovesAllAtOnce) {
    ToastQueue* queue = Queue();
    queue->ShowToast("first", 1.3f);
    Seconds(0.3f);
    engine::GameObject* first = Shown(queue)[0];
    EXPECT_FLOAT_EQ(Y(first), ToastQueue::kEntryHeight);
    queue->ShowToast("second", 1.3f);
    engine::GameObject* second = Shown(queue)[1];
    Step(4);  // within the first 0.1 s nothing moves up
    EXPECT_FLOAT_EQ(Y(first), ToastQueue::kEntryHeight);
    // About 0.32 s after the second toast the move is over. The first has risen by 80, the height
    // set in Template, and is still within its own 1.3 s.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Y(first), ToastQueue::kEntryHeight + 80.f);
    EXPECT_FLOAT_EQ(Y(second), ToastQueue::kEntryHeight);

    ToastManager::ClearToast("Test");
    EXPECT_TRUE(queue->Toasts().empty());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // The cleared toasts' own steps never run: a new toast is not taken off the queue by them.
    queue->ShowToast("third", 5.f);
    // Longer than either cleared toast had left to run, and shorter than the 5 s of the third, so
    // only a leftover step could empty the queue.
    Seconds(2.f);
    EXPECT_EQ(queue->Toasts().size(), 1u);
}

TEST_F(ToastManagerTest, TheDefaultQueueLoadsItsShippedTemplate) {
    ToastQueue* queue = ToastManager::Init(nullptr, host->transform(), ToastManager::kDefaultName);
    EXPECT_EQ(ToastManager::DefaultQueue(), queue);
    ToastManager::ShowToast("shipped", 1.3f);
    ASSERT_EQ(queue->Toasts().size(), 1u);
    EXPECT_EQ(queue->Toasts().front()->GetComponentInChildren<engine::Text>()->text(), "shipped");
}

}  // namespace
