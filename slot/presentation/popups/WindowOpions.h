#pragma once
// Placement and animation settings of a popup window: where its panel is placed against the
// window's own rectangle, and how it opens and closes (fade, move or scale) with which settings.
#include <optional>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace Vantor {

enum class WinAnimType { AlphaFade = 0, Move = 1, Scale = 2 };

// Where a popup's panel is placed against the popup's own rectangle ("Out": just outside an edge,
// "In": just inside it).
enum class Position {
    LeftMiddleOut = 0,
    RightMiddleOut = 1,
    MiddleBottomOut = 2,
    MiddleTopOut = 3,
    LeftMiddleIn = 4,
    RightMiddleIn = 5,
    MiddleBottomIn = 6,
    MiddleTopIn = 7,
    CustomPosition = 8,
    AsIs = 9,
    Center = 10,
};

}  // namespace Vantor

// Where a window scales from.
enum class ScaleType { CenterXY = 0, CenterX = 1, CenterY = 2, Top = 3, Bottom = 4, Left = 5, Right = 6 };

// Move-in or move-out of a window. With CustomPosition and toMask an opening move goes to the
// window mask's position instead of customPosition. Time in seconds.
struct MoveAnim {
    Vantor::Position position = Vantor::Position::AsIs;
    float time = 0.2f;
    engine::Vector3 customPosition;
    bool toMask = false;
    ENGINE_FIELDS(position, time, customPosition, toMask)
};

// Scale-in or scale-out of a window. Time in seconds.
struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.2f;
    ENGINE_FIELDS(scaleType, time)
};

// Fade-in or fade-out of a window. Time in seconds.
struct FadeAnim {
    float time = 0.2f;
    ENGINE_FIELDS(time)
};

namespace Vantor {

// A popup's opening and closing animation and its placement. Settings a constructor does not set
// stay absent; the fader uses a default record in their place.
class WindowOpions {
public:
    WindowOpions() : inFadeAnim(FadeAnim{}), outFadeAnim(FadeAnim{}) {}
    WindowOpions(MoveAnim inMove, MoveAnim outMove)
        : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(inMove), outMoveAnim(outMove) {}
    WindowOpions(ScaleAnim inScale, ScaleAnim outScale)
        : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(inScale), outScaleAnim(outScale) {}
    WindowOpions(FadeAnim inFade, FadeAnim outFade) : inFadeAnim(inFade), outFadeAnim(outFade) {}

    WinAnimType inAnim = WinAnimType::AlphaFade;
    WinAnimType outAnim = WinAnimType::AlphaFade;
    std::optional<MoveAnim> inMoveAnim;
    std::optional<MoveAnim> outMoveAnim;
    std::optional<ScaleAnim> inScaleAnim;
    std::optional<ScaleAnim> outScaleAnim;
    std::optional<FadeAnim> inFadeAnim;
    std::optional<FadeAnim> outFadeAnim;
    Position position = Position::LeftMiddleOut;
    // Used by CustomPosition; the GUI controller overwrites it when it places a popup at a point.
    engine::Vector2 customPosition;
    EaseAnim inEase = EaseAnim::EaseLinear;
    EaseAnim outEase = EaseAnim::EaseLinear;

    ENGINE_FIELDS(inAnim, outAnim, inMoveAnim, outMoveAnim, inScaleAnim, outScaleAnim, inFadeAnim, outFadeAnim,
                  position, customPosition, inEase, outEase)
};

}  // namespace Vantor
