#include "reward/features/turntable/ZyTurntablePointer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/world/Collider2D.h"
#include "reward/core/RewardTest.h"
#include "reward/features/turntable/TurntableModel.h"

namespace {

class ZyTurntablePointerTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Pointer");
        object->AddComponent<engine::BoxCollider2D>();
        engine::GameObject* spark = engine::GameObject::Create("Spark", object->transform());
        pointer = object->AddComponent<ZyTurntablePointer>();
        pointer->pointerParticle = engine::Ref<engine::ParticleSystem>(spark->AddComponent<engine::ParticleSystem>());
        Frames(1);
        pointer->pointerParticle->Stop();
    }
    // A collider named name arriving on the pointer.
    static engine::GameObject* Arrive(const std::string& name) {
        engine::GameObject* other = engine::GameObject::Create(name);
        other->AddComponent<engine::BoxCollider2D>();
        Frames(1);
        return other;
    }
    float Angle() const { return pointer->transform()->localEulerAngles().z; }

    ZyTurntablePointer* pointer = nullptr;
};

TEST_F(ZyTurntablePointerTest, APinSwingsThePointerOutAndBackOtherObjectsDoNot) {
    Arrive("Leaf");
    Frames(6);
    EXPECT_FLOAT_EQ(Angle(), 0.f);
    EXPECT_FALSE(pointer->pointerParticle->isPlaying());
    Arrive(std::string(ZyTurntablePointer::kPinName));
    EXPECT_TRUE(pointer->pointerParticle->isPlaying());
    Frames(12);
    EXPECT_NEAR(Angle(), 20.f, 0.01f);
    Frames(13);
    EXPECT_NEAR(Angle(), 0.f, 0.01f);
}

TEST_F(ZyTurntablePointerTest, TheWheelSceneNeverOpens) {
    TurntableModel::Instance().Show(Listener("wheel"));
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"wheel:fail:"});
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Turntable));
}

}  // namespace
