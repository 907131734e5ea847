/*
 * Converts points between world, viewport and screen space, and keeps a list of all cameras for
 * lookup. The viewport is the middle step: screen conversions only scale by the pixel size, while
 * the world conversions apply the transform and the view's half height at the point's depth. Rays
 * are built from the same conversions.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Holds plain pointers in creation order. The constructor adds and the destructor removes, so no
// entry outlives its camera.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The object is tested first because a camera is listed from its constructor on, when it may not
// be attached yet.
bool Usable(const Camera* camera) { return camera->gameObject() && camera->isActiveAndEnabled(); }

}  // namespace

ENGINE_REGISTER_COMPONENT(Camera)

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() { std::erase(Registry(), this); }

Camera* Camera::main() {
    for (Camera* camera : Registry()) {
        if (camera->isMain && Usable(camera)) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : Registry()) {
        if (Usable(camera)) out.push_back(camera);
    }
    return out;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// Converted before dividing, as whole numbers would turn 1920 / 1080 into 1.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// Orthographic views ignore z. In perspective a field of view of 60 at z 10 gives about 5.77, and
// a negative z gives a negative height.
float Camera::HalfHeightAt(float z) const {
    if (orthographic) return orthographicSize;
    return z * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoes the camera's position and then its rotation, so local.z is the distance along the
    // view direction.
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    float halfH = HalfHeightAt(local.z);
    if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, local.z};  // on the eye: no direction left
    float halfW = halfH * aspect();
    // With half height 5 and aspect 2, local (5, 2.5) becomes (0.75, 0.75). In perspective a point
    // behind the camera comes out mirrored, so check that z is positive.
    return {local.x / (2.f * halfW) + 0.5f, local.y / (2.f * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    float halfH = HalfHeightAt(viewport.z);
    float halfW = halfH * aspect();
    // Reverses the mapping above: x 0.75 with half width 10 gives 5. In perspective, z 0 puts
    // every point at the camera's position.
    Vector3 local{(viewport.x - 0.5f) * 2.f * halfW, (viewport.y - 0.5f) * 2.f * halfH, viewport.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel; only their starting points differ.
    if (orthographic) return Ray(onNear, transform()->rotation() * Vector3::forward());
    // The direction from the point one unit out, so a zero near plane still gives one.
    Vector3 direction = ViewportToWorldPoint({viewport.x, viewport.y, 1.f}) - transform()->position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
