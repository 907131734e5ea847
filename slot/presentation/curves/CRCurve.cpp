/*
 * Keeps a padded copy of the handles and their running straight-line distances, and answers
 * positions from those two lists. Edits go through the base class first and then Rebuild, because
 * the lists do not follow the handles by themselves.
 */
#include "slot/presentation/curves/CRCurve.h"

#include <cmath>

#include "slot/presentation/curves/CatmullRommCurve.h"

CRCurve::CRCurve(std::vector<engine::Vector3>* handlesPositions) : MCurve(handlesPositions) { Rebuild(); }

void CRCurve::Rebuild() {
    controlPositions.clear();
    distances.clear();
    if (HandlesCount() == 0) return;
    const auto& handles = *handlesPositions_;
    controlPositions.push_back(handles.front());
    controlPositions.insert(controlPositions.end(), handles.begin(), handles.end());
    controlPositions.push_back(handles.back());
    // The doubled ends add zero-length spans: handles at x 0, 3 and 7 give control positions 0, 0,
    // 3, 7, 7 and distances 0, 0, 3, 7, 7.
    distances.resize(controlPositions.size());
    distances[0] = 0.f;
    for (std::size_t i = 1; i < controlPositions.size(); ++i) {
        distances[i] = distances[i - 1] + engine::Vector3::Distance(controlPositions[i], controlPositions[i - 1]);
    }
}

void CRCurve::AddPoint(int selectedIndex) {
    MCurve::AddPoint(selectedIndex);
    Rebuild();
}

void CRCurve::AddPoint(engine::Vector3 position) {
    MCurve::AddPoint(position);
    Rebuild();
}

void CRCurve::ChangePoint(int selectedIndex, engine::Vector3 position) {
    MCurve::ChangePoint(selectedIndex, position);
    Rebuild();
}

void CRCurve::RemovePoint(int selectedIndex) {
    if (HandlesCount() < 4) return;
    MCurve::RemovePoint(selectedIndex);
    Rebuild();
}

void CRCurve::Display(const engine::Transform* /*transform*/) {}

engine::Vector3 CRCurve::GetPosition(float dist) {
    const int n = static_cast<int>(controlPositions.size());
    if (n == 0) return {};
    const float length = Length();
    float d = 0.f;
    // With length 10, 12 wraps to 2 and -3 to 7. The exact length is exempt, since wrapping would
    // turn it into 0 and return the start.
    if (length > 0.f) d = dist == length ? length : dist - std::floor(dist / length) * length;
    // When no distance exceeds d, the last span is used. Its length is zero, so t stays 0 and the
    // result is the last handle; the index past the end that at() wraps then has no weight.
    int i = n - 1;
    for (int k = 0; k <= n - 2; ++k) {
        if (distances[k] > d) {
            i = k;
            break;
        }
    }
    // distances[0] is 0 and d is not below it, so i is at least 1.
    float t = 0.f;
    const float span = distances[i] - distances[i - 1];
    if (span != 0.f) t = engine::math::Clamp01((d - distances[i - 1]) / span);
    auto at = [&](int index) { return controlPositions[static_cast<std::size_t>(((index % n) + n) % n)]; };
    return CatmullRommCurve::CatmullRomPoint(at(i - 2), at(i - 1), at(i), at(i + 1), t);
}

std::vector<engine::Vector3> CRCurve::GetPositions(int count) {
    std::vector<engine::Vector3> positions;
    const float length = Length();
    if (count <= 1) {
        positions.push_back(GetPosition(length));
        return positions;
    }
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count - 1; ++i) positions.push_back(GetPosition(length / static_cast<float>(count - 1) * i));
    // Asked for at exactly Length, because a step rounded slightly above it would wrap to the
    // start.
    positions.push_back(GetPosition(length));
    return positions;
}
