/*
 * Checks how a camera converts between world, screen and viewport space, how it turns a pixel into
 * a ray, and which camera counts as the main one. The expected pixels rest on a screen of 1080 by
 * 1920 at the start of a test. Depth travels in z: a converted point carries its distance in front
 * of the camera, and the way back needs it. MakeCamera builds the cameras and ExpectNear compares
 * the vectors.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestUtil.h"
#include "engine/Screen.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public enginetest::EngineTest {
protected:
    Camera* MakeCamera(Vector3 position, bool isMain = true) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->isMain = isMain;
        return camera;
    }
};

TEST_F(CameraTest, OrthographicViewFollowsScreenAspectAndSize) {
    Camera* camera = MakeCamera({0, 0, -10});
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.f / 1920.f);
    // Half height 5 world units; half width 5 * aspect.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(camera->WorldToScreenPoint({5.f * 1080.f / 1920.f, 5, 0}), {1080, 1920, 10});
    // The bottom edge is viewport y 0, and a point at z 3 lies 13 in front of a camera at z -10.
    ExpectNear(camera->WorldToViewportPoint({0, -5, 3}), {0.5f, 0, 13});

    Screen::SetSize(2000, 1000);
    EXPECT_EQ(camera->pixelWidth(), 2000);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
    // At aspect 2 the half width is 5 * 2 = 10, so the bottom right pixel at depth 10 is world
    // (10, -5, 0).
    ExpectNear(camera->ScreenToWorldPoint({2000, 0, 10}), {10, -5, 0});
    ExpectNear(camera->ScreenToViewportPoint({500, 250, 4}), {0.25f, 0.25f, 4});
}

TEST_F(CameraTest, ConversionsRoundTripForMovedTurnedAndPerspectiveCameras) {
    Camera* camera = MakeCamera({3, -2, -10});
    camera->orthographicSize = 7;
    camera->transform()->SetEulerAngles({0, 0, 30});
    // The depths from z -10 are 10, 12 and 20, all in front of the camera; the turn about z leaves
    // them as they are.
    const Vector3 points[] = {{0, 0, 0}, {4, 5, 2}, {-3, 1, 10}};
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        for (Vector3 world : points) {
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
        }
    }
    // The camera's own axis lands in the middle of the screen at any depth.
    ExpectNear(camera->WorldToViewportPoint(camera->transform()->position() + Vector3{0, 0, 8}), {0.5f, 0.5f, 8});
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    Camera* camera = MakeCamera({0, 0, 0});
    camera->orthographic = false;
    camera->fieldOfView = 90;  // half height equals the distance
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 2}), {0, 2, 2});
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 6}), {0, 6, 6});
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlane) {
    Camera* camera = MakeCamera({1, 1, -10});
    Ray ortho = camera->ScreenPointToRay({540, 960, 0});
    // The middle pixel keeps the camera's own x and y; only z moves forward, by the near plane
    // distance.
    ExpectNear(ortho.origin, {1, 1, -10 + camera->nearClipPlane});
    ExpectNear(ortho.direction, {0, 0, 1});

    camera->orthographic = false;
    camera->fieldOfView = 90;
    Ray persp = camera->ScreenPointToRay({540, 1920, 0});  // top middle: 45 degrees up
    EXPECT_NEAR(persp.direction.y, persp.direction.z, 1e-4f);
    EXPECT_NEAR(persp.direction.Magnitude(), 1.f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstUsableFlaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({}, false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({});
    Camera* second = MakeCamera({});
    EXPECT_EQ(Camera::main(), first);
    // A disabled camera loses its place to the next flagged one, and so does one whose object is
    // inactive.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out disabled and inactive cameras but keeps those without the main flag.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{plain});
    Destroy(plain->gameObject());
    // No frame runs in between: a destroyed camera leaves the list at once.
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
