/*
 * Checks how Animator walks a small state graph by exit times, triggers and parameters, and what
 * it raises as time passes. SetUp puts an Animator and an EventProbe on one object: animation
 * events reach the probe through OnAnimationEvent, while finished clips are collected in ended
 * through clipEnded. Tests step time with Frames, at 60 frames per second, and read the current
 * state through Info, so most expected values are frame counts divided by 60 and by the clip
 * length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Log.h"
#include "engine/world/Animator.h"

using namespace engine;

namespace {

// Hears the animation events of its object.
class EventProbe : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& e) override { calls.push_back(e.functionName); }
};

AnimationEvent At(float time, const char* functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = functionName;
    return e;
}

// Open (0.5 s) -> Idle (1 s, loops) -- trigger "close" --> Close (0.25 s, event at its end).
std::shared_ptr<RuntimeAnimatorController> MakeController() {
    // A new controller is built on each call, so a test can add transitions to its own without
    // touching the one from SetUp.
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->animationClips = {{"OpenClip", 0.5f, false, {At(0.f, "Opened")}},
                         {"IdleClip", 1.f, true, {At(0.5f, "Halfway")}},
                         {"CloseClip", 0.25f, false, {At(0.25f, "EndCallBack")}}};
    // Leaves for Idle by itself at normalized time 1, which is the end of the 0.5 s clip.
    AnimatorState open{"Open", "OpenClip", 1.f, {{"Idle", true, 1.f, {}}}};
    // Has no exit time, so the trigger alone decides: the state is left on the next frame,
    // wherever the clip stands.
    AnimatorState idle{"Idle", "IdleClip", 1.f, {{"Close", false, 1.f, {{AnimatorConditionMode::If, "close", 0}}}}};
    // Has no way out, so the animator stays here until it is told to play something else or is
    // reset.
    AnimatorState close{"Close", "CloseClip", 1.f, {}};
    c->states = {open, idle, close};
    return c;
}

class AnimatorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Box");
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = MakeController();
        probe = go->AddComponent<EventProbe>();
        animator->clipEnded.Subscribe([this](const std::string& clip) { ended.push_back(clip); });
    }
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, HashIsCrc32OfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // The standard check value of CRC-32. It does not fit a positive int, hence the cast.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    // No frame has run yet: the first state of the controller is already current when it is asked
    // for.
    EXPECT_EQ(Info().shortNameHash, Animator::StringToHash("Open"));
    EXPECT_EQ(Info().fullPathHash, Animator::StringToHash("Base Layer.Open"));
    EXPECT_TRUE(Info().IsName("Base Layer.Open"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Close")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Missing")));
}

TEST_F(AnimatorTest, StatesAdvanceAndLeaveAtTheirExitTime) {
    EXPECT_TRUE(Info().IsName("Open"));
    EXPECT_FLOAT_EQ(Info().length, 0.5f);
    Frames(15);  // 0.25 s
    // 0.25 s of a 0.5 s clip is 0.5.
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"Opened"});
    Frames(16);  // past 0.5 s whatever the float rounding of the frame steps
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_TRUE(Info().loop);
    EXPECT_EQ(ended, std::vector<std::string>{"OpenClip"});
    float entered = Info().normalizedTime;  // 0, or one frame in when the exit fell on frame 30
    Frames(125);                            // a little over two loops of Idle
    // The time of a looping state is not wrapped at 1 but counts loops, here 125 / 60 = 2.08.
    // Taking the difference removes the uncertain frame of entry.
    EXPECT_NEAR(Info().normalizedTime - entered, 125.f / 60.f, 1e-3f);
    EXPECT_EQ(ended, (std::vector<std::string>{"OpenClip", "IdleClip", "IdleClip"}));
    // The event at 0.5 s is passed in both full loops; a third would need 2.5 s.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Opened", "Halfway", "Halfway"}));
}

TEST_F(AnimatorTest, TriggerMovesOnAndTheEndEventFires) {
    animator->Play("Idle");
    Frames(10);
    animator->SetTrigger("close");
    // A trigger that is set but not yet used reads as true.
    EXPECT_TRUE(animator->GetBool("close"));
    Frames(1);
    EXPECT_TRUE(Info().IsName("Close"));
    EXPECT_FALSE(animator->GetBool("close"));  // taken by the transition
    Frames(14);
    EXPECT_TRUE(probe->calls.empty());
    Frames(1);  // 16 frames = 0.2667 s past the 0.25 s end
    EXPECT_EQ(probe->calls, std::vector<std::string>{"EndCallBack"});
    // "OpenClip" is missing because Play left Open before its clip had run out.
    EXPECT_EQ(ended, std::vector<std::string>{"CloseClip"});
    Frames(30);  // a clip that does not loop ends once; its time keeps counting
    EXPECT_EQ(probe->calls.size(), 1u);
    // The 30 extra frames alone are 0.5 s, two lengths of the 0.25 s clip.
    EXPECT_GT(Info().normalizedTime, 2.f);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedTo) {
    animator->Play("Idle");
    Frames(30);
    animator->Play("Idle");  // already playing: carries on
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-3f);
    // An explicit time restarts the state even though it is playing. The hash of the full path
    // finds it as well as the short name does.
    animator->Play(Animator::StringToHash("Base Layer.Idle"), -1, 0.f);
    EXPECT_EQ(Info().normalizedTime, 0.f);
    animator->Play(0, -1, 0.75f);  // hash 0: the current state
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_NEAR(Info().normalizedTime, 0.75f, 1e-5f);

    // Capturing starts here, so the count covers only the unknown state, which leaves the current
    // one playing.
    LogCapture log;
    animator->Play("Nowhere");
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AnimatorTest, SpeedEnableAndRebindControlPlayback) {
    animator->speed = 0;
    Frames(60);
    EXPECT_TRUE(Info().IsName("Open"));
    EXPECT_EQ(Info().normalizedTime, 0.f);
    animator->speed = 2;
    // 16 frames at double speed are 0.533 s of clip time, past the 0.5 s end.
    Frames(16);  // just over 0.25 s at double speed ends Open
    EXPECT_TRUE(Info().IsName("Idle"));

    animator->SetBool("flag", true);
    animator->SetEnabled(false);
    Frames(60);
    EXPECT_TRUE(Info().IsName("Idle"));
    animator->SetEnabled(true);  // starts over
    EXPECT_TRUE(Info().IsName("Open"));
    // Enabling again resets the parameters along with the state.
    EXPECT_FALSE(animator->GetBool("flag"));

    animator->Play("Close");
    animator->Rebind();
    // A step of zero time applies the reset without moving the clip on.
    animator->Update(0.f);
    EXPECT_TRUE(Info().IsName("Open"));
}

TEST_F(AnimatorTest, ParametersDriveConditions) {
    auto c = MakeController();
    // This transition may be taken from whichever state is current, but only while both of its
    // conditions hold.
    c->anyStateTransitions = {
        {"Close",
         false,
         1.f,
         {{AnimatorConditionMode::Greater, "power", 2.f}, {AnimatorConditionMode::IfNot, "locked", 0}}}};
    animator->runtimeAnimatorController = c;
    animator->SetFloat("power", 2.f);
    Frames(1);
    // Greater is strict: 2 is not above 2.
    EXPECT_TRUE(Info().IsName("Open"));
    animator->SetFloat("power", 2.5f);
    animator->SetBool("locked", true);
    Frames(1);
    // The power condition now holds, but "locked" still blocks the transition.
    EXPECT_TRUE(Info().IsName("Open"));
    animator->SetBool("locked", false);
    Frames(1);
    EXPECT_TRUE(Info().IsName("Close"));
    EXPECT_EQ(animator->GetFloat("power"), 2.5f);
    // A parameter that was not set reads as zero.
    EXPECT_EQ(animator->GetInteger("unset"), 0);
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsTheOldWalk) {
    probe->SetEnabled(false);
    animator->animationEvent.Subscribe([this](const AnimationEvent& e) {
        // Switches state from inside the event, while the animator is still handling the frame
        // that raised it.
        if (e.functionName == "Opened") animator->Play("Close");
    });
    Frames(1);
    EXPECT_TRUE(Info().IsName("Close"));
    // The clip of Open was left at its start, so no end may be reported for it.
    EXPECT_TRUE(ended.empty());
}

}  // namespace
