#pragma once
// One reel of a machine: a drum of symbol tiles on a circle around the horizontal axis, filled from
// the reel strip (symbOrder, repeating endlessly) as tiles come around, so a drum of a few dozen
// tiles shows a strip of any length. A spin is a short wind-up, endless whole-strip turns while no
// target is known, the main turn that lands the strip on the target, and a short bounce back.
//
// Geometry: tile i sits i steps above tile 0; turning the drum by a negative angle moves the tiles
// down. After the strip has advanced k steps, the place where tile 0 stood at build (the lowest row)
// shows strip entry k mod L and each row above it the following entries.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/SlotIcon.h"
#include "slot/core/Triple.h"
#include "slot/presentation/tween/EaseAnim.h"
#include "slot/presentation/tween/TweenSequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class RayCaster;
class SlotController;
class SlotSymbol;

class SlotGroupBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(SlotGroupBehavior, engine::Behaviour)
public:
    static constexpr std::string_view kDrumNamePrefix = "Drum(";
    static constexpr std::string_view kDrumNameSuffix = ")";
    static constexpr std::string_view kTileNamePrefix = "Tile_";
    static constexpr int kTileNameDigits = 2;
    static constexpr const char* kTileNumberFormat = "%0*d";  // zero-padded to kTileNameDigits
    static constexpr std::string_view kTopTileMark = "TOP ";
    static constexpr std::string_view kStartSound = "reel_start";
    static constexpr std::string_view kStopSound = "reel_stop";
    static constexpr std::string_view kScatterStopSound = "reel_stop_scatter";
    static constexpr std::string_view kEmptyStrip = "SlotGroupBehavior: refused an empty reel strip on ";
    static constexpr std::string_view kBadStripId = "SlotGroupBehavior: refused a reel strip with icon id ";
    static constexpr std::string_view kBadStripIdOn = " outside the icons on ";
    static constexpr std::string_view kBadTileCount = "SlotGroupBehavior: refused a drum of fewer than one tile on ";
    static constexpr std::string_view kNoTileTemplate = "SlotGroupBehavior: no tile template with a SlotSymbol on ";
    static constexpr std::string_view kNotBuilt = "SlotGroupBehavior: spin of a reel without a drum, stopped at once: ";
    static constexpr std::string_view kBaseLinkWarning =
        "SlotGroupBehavior: the last ray caster lies outside the drum radius; base link ignored on ";
    static constexpr std::string_view kMainAngleLog = "SlotGroupBehavior: main angle ";
    static constexpr std::string_view kStripLog = "SlotGroupBehavior: strip ";
    static constexpr std::string_view kNoJsonStrip = "SlotGroupBehavior: no strip JSON to read on ";
    static constexpr std::string_view kEntrySeparator = ": ";
    static constexpr std::string_view kEntriesSeparator = ", ";
    static constexpr std::string_view kNoRayCasters = "no ray casters";
    static constexpr std::string_view kRayCasterOpen = " [";
    static constexpr std::string_view kRayCasterClose = "] ";
    static constexpr std::string_view kMissingMark = " missing ";
    // Largest random spread of the start delay, in per cent, and of the main turn time.
    static constexpr int kMaxStartRandomize = 20;
    static constexpr float kMaxSpread = 0.2f;
    static constexpr float kMaxPhaseTime = 1.f;
    static constexpr float kMaxPhaseAngle = 10.f;
    // Tiles are refilled this many tiles above the top row.
    static constexpr int kRefillMargin = 2;
    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr int kNoTarget = -1;

    std::vector<int> symbOrder;
    std::vector<engine::Ref<RayCaster>> rayCasters;
    float addRotateTime = 0.f;
    float spinStartDelay = 0.f;
    int spinStartRandomize = 0;
    int spinSpeedMultiplier = 1;
    bool isScatterEnd = false;
    bool randomStartPosition = false;
    float tileSizeY = 3.13f;
    float gapY = 0.35f;
    bool baseLink = false;
    bool simulate = false;
    int simPos = 0;
    engine::Ref<SlotGroupBehavior> CopyFrom;  // no operation reads it
    std::string orderJsonString;
    ENGINE_FIELDS(symbOrder, rayCasters, addRotateTime, spinStartDelay, spinStartRandomize, spinSpeedMultiplier,
                  isScatterEnd, randomStartPosition, tileSizeY, gapY, baseLink, simulate, simPos, CopyFrom,
                  orderJsonString)

    // Filled by CreateTriples.
    std::vector<Triple> triples;

    void ResetNext() { next = 0; }
    // Builds the drum of tileCount copies of tileTemplate (which carries a SlotSymbol). An empty strip,
    // an icon id outside icons, no tiles or no template is refused with an error and builds nothing.
    bool BuildReel(const std::vector<SlotIcon>& icons, int tileCount, engine::GameObject* tileTemplate);
    // Runs one spin (angles in degrees, times in seconds). target -1 turns the strip endlessly until
    // SetNextOrderPosition gives one. completion runs when the reel has stopped, not when the spin is
    // cancelled.
    void StartSpin(EaseAnim mainEase, EaseAnim inEase, EaseAnim outEase, float mainTime, float mainSpread, float inTime,
                   float outTime, float inAngle, float outAngle, int target, std::function<void()> completion);
    // Takes the target only while the reel has none.
    void SetNextOrderPosition(int position);
    // Per icon: occurrences in the strip / strip length; empty for no icons.
    std::vector<float> GetSymbolProbabilities(const std::vector<SlotIcon>& iconList) const;
    int GetRaycasterIndex(const RayCaster* rayCaster) const;
    bool HasSymbolInAnyRayCaster(int iconId, std::vector<SlotSymbol*>& symbols) const;
    const std::vector<engine::Ref<RayCaster>>& RayCasters() const { return rayCasters; }
    int NextOrderPosition() const { return nextOrderPosition_; }
    int CurrOrderPosition() const { return currOrderPosition_; }
    const std::vector<float>& SymbProbabilities() const { return symbProbabilities_; }
    void CreateTriples();
    Triple GetRandomTriple() const;
    std::string OrderToJsonString() const;
    void SetOrderFromJson();
    void OrderTostring() const;
    std::string CheckRaycasters() const;
    void SetDefaultChildRaycasters();

    // The drum and its tiles (tile index = position on the circle).
    engine::Transform* TilesGroup() const { return tilesGroup_.Get(); }
    const std::vector<engine::Ref<SlotSymbol>>& Tiles() const { return tiles_; }
    int TileCount() const { return tileCount_; }
    float TileAngle() const { return tileAngle_; }
    int TopTile() const { return topTile_; }
    SlotController* controller() const { return controller_.Get(); }

    // Non-negative remainder, for every wrap of a strip or tile position.
    static int Wrap(int value, int length) {
        if (length <= 0) return 0;
        const int r = value % length;
        return r < 0 ? r + length : r;
    }

    void Start() override;
    void OnDisable() override { CancelSpin(); }
    void OnDestroy() override { CancelSpin(); }

private:
    struct ReelSpinRun;

    int Length() const { return static_cast<int>(symbOrder.size()); }
    int NextStripIndex();
    void FillTile(SlotSymbol* tile);
    float GetAngleToPosition(int target) const;
    void FillTiles(float angle);
    // Turns the drum about its local x axis.
    void Turn(double degrees);
    void CancelSpin();
    void MarkTopTile();
    void InTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next);
    void SpinEndless(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next);
    void MainTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next);
    void OutTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next);
    static std::string TileName(int index);

    float tileAngleRad_ = 0.f;
    float tileAngle_ = 0.f;
    std::optional<TweenSequence> spinSequence_;
    engine::Ref<engine::Transform> tilesGroup_;
    engine::Quaternion drumBaseRotation_;
    double drumAngle_ = 0.0;  // degrees about the drum's local x axis, kept in (-360, 360)
    std::vector<engine::Ref<SlotSymbol>> tiles_;
    std::vector<SlotIcon> icons_;
    int lastFilledTile_ = -1;
    bool debugTiles_ = false;
    int tileCount_ = 0;
    int rayCount_ = 0;
    int topTile_ = 0;
    int filledSteps_ = 0;
    engine::Ref<SlotController> controller_;
    int nextOrderPosition_ = 0;
    int currOrderPosition_ = 0;
    std::vector<float> symbProbabilities_;
    int next = 0;
};
