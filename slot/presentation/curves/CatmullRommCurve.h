#pragma once
// A densely pre-sampled Catmull-Rom spline through handle points, addressed by distance along it,
// continuing in straight lines before its start and after its end. Immutable once built; the owner
// builds a new one when its handles change. Positions are in the owner's local space; the offset
// and normal operations work in the XY plane.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Transform;
}

// One sampled position: distance from the start, position, the (unnormalised) vector to the next
// sample and the spline's first derivative there (zero where not computed).
class CMPos {
public:
    CMPos(float dist, engine::Vector3 posL) : dist_(dist), posL_(posL) {}
    CMPos(float dist, engine::Vector3 posL, engine::Vector3 dirToNext)
        : dist_(dist), posL_(posL), dirToNext_(dirToNext) {}
    CMPos(float dist, engine::Vector3 posL, engine::Vector3 dir, engine::Vector3 firstDer)
        : dist_(dist), posL_(posL), dirToNext_(dir), firstDer_(firstDer) {}
    // The copy that curve copies keep: distance, position and direction, no derivative.
    static CMPos WithoutDerivative(const CMPos& other) { return CMPos(other.dist_, other.posL_, other.dirToNext_); }

    void SetDirToNextPos(engine::Vector3 nextPos) { dirToNext_ = nextPos - posL_; }

    float Dist() const { return dist_; }
    engine::Vector3 PosL() const { return posL_; }
    engine::Vector3 DirToNext() const { return dirToNext_; }
    engine::Vector3 FirstDer() const { return firstDer_; }

private:
    friend class CatmullRommCurve;
    float dist_ = 0.f;
    engine::Vector3 posL_;
    engine::Vector3 dirToNext_;
    engine::Vector3 firstDer_;
};

// Where a straight continuation of the curve starts and its (unnormalised) direction.
class EndTangente {
public:
    EndTangente(engine::Vector3 startL, engine::Vector3 dir) : startPosL_(startL), dir_(dir) {}
    engine::Vector3 StartPosL() const { return startPosL_; }
    engine::Vector3 Dir() const { return dir_; }

private:
    engine::Vector3 startPosL_;
    engine::Vector3 dir_;
};

class CatmullRommCurve {
public:
    static constexpr std::string_view kFromControlPositionsLog =
        "CatmullRommCurve: control positions need at least 4 entries, got ";

    // Uniform Catmull-Rom spline between P1 (t 0) and P2 (t 1), and its first derivative.
    static engine::Vector3 CatmullRomPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           engine::Vector3 p3, float t);
    static engine::Vector3 CatmullRomDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                engine::Vector3 p3, float t);

    // Samples floor(1 / resolution) points per handle segment (single precision: 20 for 0.05).
    // Fewer than 2 handles leave the curve empty.
    CatmullRommCurve(const std::vector<engine::Vector3>* handlesPositions, float resolution);
    // Positions already doubled at the ends, taken as the samples; fewer than 4 leave it empty.
    explicit CatmullRommCurve(const std::vector<engine::Vector3>& contrPosExt);
    // A copy of sampled positions.
    explicit CatmullRommCurve(const std::vector<CMPos>& controlPosExt);
    // A copy of curve, or with asNormal a parallel curve shifted sideways by dY along the left
    // normal in the XY plane.
    CatmullRommCurve(const CatmullRommCurve& curve, bool asNormal, float dY);

    // Distance of the last sample; 0 without samples.
    float LengthCPE() const { return controlPositionsExt.empty() ? 0.f : controlPositionsExt.back().Dist(); }
    // The point at a distance; before the start and after the end on the straight continuations.
    // rotDir receives the direction there (unnormalised). Without samples: the zero vector.
    engine::Vector3 GetPositionEL(float dist, engine::Vector3& rotDir) const;
    engine::Vector3 GetPositionEL(float dist) const;
    // count positions evenly spaced from 0 to LengthCPE.
    std::vector<engine::Vector3> GetPositionsEL(int count) const;
    // Editor drawing; the engine has no editor view, so these draw nothing.
    void DisplayCatmullRomSplineEL(const engine::Transform* t, bool showEndTangetns) const;
    void DisplayCatmullRomSplineEL(const engine::Transform* t, bool showEndTangetns, bool showLineTangents) const;
    // Not provided by the curve: always none.
    std::unique_ptr<CatmullRommCurve> OffsetCurve(float dist, const engine::Transform* tr) const;

    const std::optional<EndTangente>& StartTangent() const { return startTangent_; }
    const std::optional<EndTangente>& EndTangent() const { return endTangent_; }

    // The samples in order of distance; empty when the curve was not built.
    std::vector<CMPos> controlPositionsExt;

private:
    // The first sample takes the second's direction, the last two that of the third from the end.
    void FixEndDirections();
    void BuildTangents();

    std::optional<EndTangente> startTangent_;
    std::optional<EndTangente> endTangent_;
};
