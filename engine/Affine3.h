#pragma once
// An affine map of 3D space: a linear part (three columns) and a translation. Transforms keep
// their local-to-world and world-to-local maps in this form.
#include "engine/Math.h"

namespace engine {

struct Affine3 {
    Vector3 x{1, 0, 0};  // images of the unit axes
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 t{};  // image of the origin

    static constexpr Affine3 identity() { return {}; }

    Vector3 MultiplyPoint(Vector3 p) const {
        return {x.x * p.x + y.x * p.y + z.x * p.z + t.x, x.y * p.x + y.y * p.y + z.y * p.z + t.y,
                x.z * p.x + y.z * p.y + z.z * p.z + t.z};
    }
    Vector3 MultiplyVector(Vector3 v) const {
        return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z,
                x.z * v.x + y.z * v.y + z.z * v.z};
    }
    // a after b: (a * b)(p) = a(b(p)).
    friend Affine3 operator*(const Affine3& a, const Affine3& b) {
        return {a.MultiplyVector(b.x), a.MultiplyVector(b.y), a.MultiplyVector(b.z), a.MultiplyPoint(b.t)};
    }

    // p -> position + rotation * (scale * p), the rotation applied as the quaternion's own product.
    static Affine3 FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }
    // The inverse of FromPose; an axis of zero scale maps to zero instead of dividing by it.
    static Affine3 InverseOfPose(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Quaternion inverse = rotation.Inverse();
        const Vector3 d{scale.x != 0 ? 1.f / scale.x : 0.f, scale.y != 0 ? 1.f / scale.y : 0.f,
                        scale.z != 0 ? 1.f / scale.z : 0.f};
        Affine3 out{Vector3::Scale(d, inverse * Vector3{1, 0, 0}),
                    Vector3::Scale(d, inverse * Vector3{0, 1, 0}),
                    Vector3::Scale(d, inverse * Vector3{0, 0, 1}),
                    {}};
        out.t = -out.MultiplyVector(position);
        return out;
    }
};

}  // namespace engine
