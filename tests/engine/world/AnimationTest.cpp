/*
 * Checks that Animation plays, loops, ends and stops clips by name, and that it raises clipEnded
 * and animationEvent on the way. Make builds an object with a short "Show" clip and a looping
 * default "Idle" clip, and its listeners fill ended and events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/world/Animation.h"

using namespace engine;

namespace {

AnimationEvent At(float time, const char* functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = functionName;
    return e;
}

class AnimationTest : public enginetest::EngineTest {
protected:
    Animation* Make(bool active) {
        GameObject* go = GameObject::Create("Bubble");
        // Kept inactive while the clips and listeners are set, since activation starts the default
        // clip.
        go->SetActive(false);
        auto* animation = go->AddComponent<Animation>();
        animation->clips = {{"Show", 0.5f, false, {}}, {"Idle", 1.f, true, {At(0.25f, "Tick")}}};
        animation->clip = "Idle";
        animation->clipEnded.Subscribe([this](const std::string& name) { ended.push_back(name); });
        animation->animationEvent.Subscribe([this](const AnimationEvent& e) { events.push_back(e.functionName); });
        go->SetActive(active);
        return animation;
    }
    std::vector<std::string> ended, events;
};

TEST_F(AnimationTest, DefaultClipStartsWhenEnabledAndLoops) {
    Animation* animation = Make(true);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    Frames(80);  // 1.33 s
    EXPECT_TRUE(animation->isPlaying());
    // 80 frames at 60 per second pass the end of the 1 s loop once, and the event at 0.25 s and
    // again at 1.25 s.
    EXPECT_EQ(ended, std::vector<std::string>{"Idle"});
    EXPECT_EQ(events.size(), 2u);
    animation->gameObject()->SetActive(false);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, AClipThatDoesNotLoopStopsAtItsEnd) {
    Animation* animation = Make(true);
    EXPECT_TRUE(animation->Play("Show"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    // 29 frames are 0.483 s, just short of the 0.5 s clip; two more make 0.517 s.
    Frames(29);
    EXPECT_TRUE(animation->IsPlaying("Show"));
    Frames(2);
    EXPECT_FALSE(animation->isPlaying());
    // "Idle" is not listed: being replaced by another clip does not count as ending.
    EXPECT_EQ(ended, std::vector<std::string>{"Show"});

    EXPECT_FALSE(animation->Play("Missing"));
    animation->Play("Idle");
    animation->Stop("Show");  // not the playing one
    EXPECT_TRUE(animation->isPlaying());
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
