/*
 * Turns handle points into samples that carry a running distance, then answers positions by
 * finding the samples around a distance and running the spline formula through them once more. The
 * constructors that measure samples fill distances and directions first, then call
 * FixEndDirections and BuildTangents in that order, since the tangents read the corrected
 * directions. Distances below zero or beyond the last sample are answered from the two tangents,
 * which exist only when there are at least three samples.
 */
#include "slot/presentation/curves/CatmullRommCurve.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

using engine::Vector3;

// At t 0 only a is left, which gives p1. At t 1 the shares of p0, p1 and p3 cancel and p2 remains,
// so adjoining segments meet at their common handle.
Vector3 CatmullRommCurve::CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const Vector3 a = 2.f * p1;
    const Vector3 b = p2 - p0;
    const Vector3 c = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
    const Vector3 d = -1.f * p0 + 3.f * p1 - 3.f * p2 + p3;
    return 0.5f * (a + b * t + c * (t * t) + d * (t * t * t));
}

// The slope is per unit of t, not of distance. It is half of p2 - p0 at t 0 and half of p3 - p1 at
// t 1, so two neighbouring segments have the same slope where they join.
Vector3 CatmullRommCurve::CatmullRomDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const Vector3 b = p2 - p0;
    const Vector3 c = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
    const Vector3 d = -1.f * p0 + 3.f * p1 - 3.f * p2 + p3;
    return 0.5f * (b + c * (2.f * t) + d * (3.f * t * t));
}

CatmullRommCurve::CatmullRommCurve(const std::vector<Vector3>* handlesPositions, float resolution) {
    // The negated comparison also rejects a NaN resolution, which a plain test for 0 or less would
    // let through.
    if (!handlesPositions || handlesPositions->size() < 2 || !(resolution > 0.f)) return;
    const std::vector<Vector3>& h = *handlesPositions;
    std::vector<Vector3> ext;
    ext.reserve(h.size() + 2);
    ext.push_back(h.front());
    ext.insert(ext.end(), h.begin(), h.end());
    ext.push_back(h.back());

    // Single precision on purpose: 1 / 0.05f is 20 in float, 19.999... in double.
    const float perSegment = std::floor(1.f / resolution);
    const int k = static_cast<int>(perSegment);
    const std::size_t m = h.size();
    // Two samples at the start, k for each segment and one closing sample: 3 handles at resolution
    // 0.05 need 2 + 2 * 20 + 1 = 43.
    controlPositionsExt.reserve(2 + (m - 1) * static_cast<std::size_t>(k) + 1);
    controlPositionsExt.emplace_back(0.f, ext[0]);
    // The first handle is stored twice at distance 0, so the first real span has a sample before
    // it to serve as p0.
    controlPositionsExt.emplace_back(0.f, ext[1]);
    Vector3 previous = ext[0];
    float distance = 0.f;
    for (std::size_t i = 1; i <= m - 1; ++i) {
        const Vector3 p0 = ext[i - 1], p1 = ext[i], p2 = ext[i + 1], p3 = ext[i + 2];
        for (int j = 1; j <= k; ++j) {
            const float t = static_cast<float>(j) * resolution;
            const Vector3 p = CatmullRomPoint(p0, p1, p2, p3, t);
            const Vector3 der = CatmullRomDerivative(p0, p1, p2, p3, t);
            // A sample's direction can be set only once its successor is known, so each pass
            // completes the previous sample before adding its own.
            controlPositionsExt.back().SetDirToNextPos(p);
            distance += Vector3::Distance(p, previous);
            controlPositionsExt.emplace_back(distance, p, Vector3{}, der);
            previous = p;
        }
    }
    // Shares the distance of the sample before it, as the two leading samples share distance 0.
    controlPositionsExt.emplace_back(distance, h.back());
    FixEndDirections();
    BuildTangents();
}

CatmullRommCurve::CatmullRommCurve(const std::vector<Vector3>& contrPosExt) {
    if (contrPosExt.size() < 4) {
        engine::Log::Info(std::string(kFromControlPositionsLog) + std::to_string(contrPosExt.size()));
        return;
    }
    float distance = 0.f;
    controlPositionsExt.reserve(contrPosExt.size());
    for (std::size_t i = 0; i < contrPosExt.size(); ++i) {
        if (i > 0) {
            distance += Vector3::Distance(contrPosExt[i], contrPosExt[i - 1]);
            controlPositionsExt.back().SetDirToNextPos(contrPosExt[i]);
        }
        controlPositionsExt.emplace_back(distance, contrPosExt[i]);
    }
    FixEndDirections();
    BuildTangents();
}

// Distances and directions are kept as given; just the end tangents are worked out again.
CatmullRommCurve::CatmullRommCurve(const std::vector<CMPos>& controlPosExt) : controlPositionsExt(controlPosExt) {
    BuildTangents();
}

CatmullRommCurve::CatmullRommCurve(const CatmullRommCurve& curve, bool asNormal, float dY) {
    const std::vector<CMPos>& source = curve.controlPositionsExt;
    if (!asNormal) {
        controlPositionsExt.reserve(source.size());
        for (const CMPos& pos : source) controlPositionsExt.push_back(CMPos::WithoutDerivative(pos));
        BuildTangents();
        return;
    }
    const std::size_t n = source.size();
    if (n < 3) return;
    controlPositionsExt.reserve(n);
    float distance = 0.f;
    for (std::size_t j = 0; j < n; ++j) {
        // Samples at the doubled ends may have no distinct neighbour to point at, so they borrow
        // the direction from the nearest inner sample. A zero direction would leave no normal to
        // shift along.
        Vector3 dir = source[j].DirToNext();
        if (j == 0) dir = source[1].DirToNext();
        if (j + 2 >= n) dir = source[n - 3].DirToNext();
        // A direction of (1, 0) gives the normal (0, 1), so a positive dY lifts a curve that runs
        // to the right.
        const Vector3 normal = Vector3{-dir.y, dir.x, 0.f}.Normalized();
        const Vector3 shifted = source[j].PosL() + normal * dY;
        if (j > 0) {
            // Distances are measured again on the shifted points, because a parallel curve is
            // longer or shorter than its source on bends.
            distance += Vector3::Distance(shifted, controlPositionsExt.back().PosL());
            controlPositionsExt.back().SetDirToNextPos(shifted);
        }
        controlPositionsExt.emplace_back(distance, shifted);
    }
    FixEndDirections();
    BuildTangents();
}

// The final sample has no successor, and the one before it normally coincides with it, so neither
// has a useful direction. With 5 samples, 3 and 4 take the direction of 2.
void CatmullRommCurve::FixEndDirections() {
    const std::size_t n = controlPositionsExt.size();
    if (n < 3) return;
    controlPositionsExt[0].dirToNext_ = controlPositionsExt[1].dirToNext_;
    const Vector3 lastDir = controlPositionsExt[n - 3].dirToNext_;
    controlPositionsExt[n - 2].dirToNext_ = lastDir;
    controlPositionsExt[n - 1].dirToNext_ = lastDir;
}

void CatmullRommCurve::BuildTangents() {
    const std::size_t n = controlPositionsExt.size();
    if (n < 3) return;
    // The start tangent points backwards, away from the curve, while the end tangent points
    // onwards.
    startTangent_.emplace(controlPositionsExt[0].PosL(), -1.f * controlPositionsExt[1].DirToNext());
    endTangent_.emplace(controlPositionsExt[n - 1].PosL(), controlPositionsExt[n - 3].DirToNext());
}

Vector3 CatmullRommCurve::GetPositionEL(float dist, Vector3& rotDir) const {
    rotDir = Vector3{};
    const int n = static_cast<int>(controlPositionsExt.size());
    if (n == 0) return {};
    const float length = LengthCPE();
    // For a curve heading along +x the tangent is (-1, 0), so distance -2 lands 2 units left of
    // the start. The negation turns rotDir back to the direction of travel.
    if (dist < 0.f && startTangent_) {
        const Vector3 dir = startTangent_->Dir();
        rotDir = Vector3{-dir.x, -dir.y, 0.f};
        return startTangent_->StartPosL() - dir.Normalized() * dist;
    }
    if (dist > length && endTangent_) {
        rotDir = endTangent_->Dir();
        return endTangent_->StartPosL() + endTangent_->Dir().Normalized() * (dist - length);
    }
    // Looks for the first sample beyond dist and falls back to the last. In a curve built from
    // handles, samples 0 and 1 both lie at distance 0, so the result is 2 or more and i - 2 stays
    // in range; i + 1 wraps to 0 after the last sample.
    int i = n - 1;
    for (int k = 0; k <= n - 2; ++k) {
        if (controlPositionsExt[static_cast<std::size_t>(k)].Dist() > dist) {
            i = k;
            break;
        }
    }
    auto at = [&](int index) -> const CMPos& {
        return controlPositionsExt[static_cast<std::size_t>(((index % n) + n) % n)];
    };
    // The parameter is the share of distance between the two samples: with samples at 4 and 6,
    // distance 5 gives 0.5.
    const float t = engine::math::InverseLerp(at(i - 1).Dist(), at(i).Dist(), dist);
    rotDir = at(i).DirToNext();
    return CatmullRomPoint(at(i - 2).PosL(), at(i - 1).PosL(), at(i).PosL(), at(i + 1).PosL(), t);
}

Vector3 CatmullRommCurve::GetPositionEL(float dist) const {
    Vector3 ignored;
    return GetPositionEL(dist, ignored);
}

std::vector<Vector3> CatmullRommCurve::GetPositionsEL(int count) const {
    std::vector<Vector3> positions;
    if (count <= 0) return positions;
    positions.reserve(static_cast<std::size_t>(count));
    const float length = LengthCPE();
    // Length 8 and count 5 give 0, 2, 4, 6 and then 8 from the final push. A count of 1 skips the
    // loop, so the division by count - 1 is never reached with zero.
    for (int i = 0; i <= count - 2; ++i) positions.push_back(GetPositionEL(length / static_cast<float>(count - 1) * i));
    positions.push_back(GetPositionEL(length));
    return positions;
}

void CatmullRommCurve::DisplayCatmullRomSplineEL(const engine::Transform* /*t*/, bool /*showEndTangetns*/) const {}

void CatmullRommCurve::DisplayCatmullRomSplineEL(const engine::Transform* /*t*/, bool /*showEndTangetns*/,
                                                 bool /*showLineTangents*/) const {}

std::unique_ptr<CatmullRommCurve> CatmullRommCurve::OffsetCurve(float /*dist*/, const engine::Transform* /*tr*/) const {
    return nullptr;
}
