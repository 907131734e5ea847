/*
 * Sets up the world that shell tests run in and gives them small tools to drive it. SetUp resets
 * the static services, then builds the host, the scheduler, the panels and the SDK behaviour on
 * top of them; TearDown takes the statics down again. A test builds the nodes a block expects with
 * the child helpers, moves time with Step or Seconds and presses buttons by path. Adverts are
 * answered through the SDK behaviour, using the id that the scripted host recorded for the last
 * play.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/CountdownManager.h"
#include "foundation/time/GameScheduler.h"
#include "reward/core/JavaHost.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ScriptedHost.h"

namespace shelltest {

class Host : public engine::Behaviour {};

using rewardtest::ScriptedHost;

// A world with the shell's services: fresh player data, a scheduler and effects host, the panel
// manager with an empty table, a scripted Android host and the SDK host behaviour.
class ShellTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayerData::I().Load();
        CountdownManager::Reset();
        engine::Random::ClearScript();
        // A fixed seed keeps draws that a test does not script the same from run to run.
        engine::Random::InitState(7);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        GameScheduler::Init(host);
        AnimUtil::Init(host);
        panelRoot = engine::GameObject::Create("PanelRoot");
        staticRoot = engine::GameObject::Create("PanelRootStatic");
        PanelManager::Init(host, {}, panelRoot, staticRoot);
        javaHost = std::make_shared<ScriptedHost>();
        // Attached before the SDK behaviour is created, since that one calls the host as it
        // starts.
        JavaHost::Attach(javaHost);
        gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
        javaHost->calls.clear();  // the behaviour's own start-up call
    }
    void TearDown() override {
        CountdownManager::Reset();
        engine::Random::ClearScript();
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }

    // Frames as the shell's main loop runs them.
    static void Step(int frames, float dt = 1.f / 60.f) {
        // Only the engine is given dt; panels and countdowns follow in the same frame. A larger dt
        // covers long waits in few frames: 1790 frames of 0.1 are 179 s.
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Tick(dt);
            PanelManager::Update();
            CountdownManager::Update();
        }
    }
    // Rounds up to whole frames and adds one, so a wait ends just past its limit: 0.5 s is 30 + 1
    // = 31 frames.
    static void Seconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60.f)) + 1); }

    // The host's answer to the last advert play.
    void AnswerAd(std::string_view answer) { gaming->SDKCallBack(javaHost->LastId() + "|" + std::string(answer)); }

    static engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
        return engine::GameObject::Create(std::string(name), parent->transform());
    }
    static engine::GameObject* UiChild(engine::GameObject* parent, std::string_view name) {
        return engine::GameObject::CreateWith<engine::RectTransform>(std::string(name), parent->transform());
    }
    static engine::Text* TextChild(engine::GameObject* parent, std::string_view name) {
        return UiChild(parent, name)->AddComponent<engine::Text>();
    }
    static engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A missing path fails the test but returns from this helper alone, so the caller's next lines
    // still run. The object found must carry a Button.
    static void Press(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = Find(root, path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->Press();
    }
    static std::string TopPanel() { return PanelManager::GetTopPanelName().value_or(""); }

    Host* host = nullptr;
    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* staticRoot = nullptr;
    std::shared_ptr<ScriptedHost> javaHost;
    SDKGaming* gaming = nullptr;
};

}  // namespace shelltest
