#pragma once
// A view into the world. Orthographic by default (the game is 2D): orthographicSize is half the
// view height in world units (default 5). Perspective uses fieldOfView (vertical, degrees, default
// 60). The view looks along the transform's forward (+z), y up; position and rotation come from
// the transform (scale is ignored). The viewport is the whole screen: aspect and pixel size follow
// engine::Screen.
//
// Screen points are pixels from the bottom left, viewport points run 0..1; in both, z is the
// distance in world units in front of the camera.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/world/Ray.h"

namespace engine {

class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera, Behaviour)
public:
    Camera();
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.f;  // world units, half the view height
    float fieldOfView = 60.f;      // degrees, vertical; perspective only
    float nearClipPlane = 0.3f;    // world units in front of the camera
    float farClipPlane = 1000.f;
    // Camera::main() picks the first enabled camera on an active object that has this set.
    bool isMain = false;

    ENGINE_FIELDS(orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, isMain)

    // The first enabled main camera on an active object, in creation order; null when none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through the point, going away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    // Half the view's height and width at distance z in front of the camera.
    float HalfHeightAt(float z) const;
};

}  // namespace engine
