#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "FoundationTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Promise.h"
#include "engine/Random.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/time/GameScheduler.h"

namespace foundationtest {

class EffectsHost : public engine::Behaviour {};

// A world with a host behaviour that runs the effects' routines and the scheduler, and a
// temporary asset root for effect templates.
class AnimUtilTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        assets = std::make_unique<TempAssets>();
        engine::Random::ClearScript();
        engine::Random::InitState(7);
        host = engine::GameObject::Create("Host")->AddComponent<EffectsHost>();
        GameScheduler::Init(host);
        AnimUtil::Init(host);
    }
    void TearDown() override {
        engine::Random::ClearScript();
        FoundationTest::TearDown();
        assets.reset();
    }
    // Frames until the promise settles, at most limit; returns the frames stepped.
    template <class P>
    static int FramesUntil(const P& promise, int limit) {
        int n = 0;
        while (promise.IsPending() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    std::unique_ptr<TempAssets> assets;
    EffectsHost* host = nullptr;
};

}  // namespace foundationtest
