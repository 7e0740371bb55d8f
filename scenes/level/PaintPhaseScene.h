#pragma once
// The paint phase as the workshop scene builds it: the dye simulation with the game's cloth settings, the
// paint tool (the selected bottle under a pivot that wobbles on a colour change, the stream's sounds
// and haptics, the pointer marker that shows where dye will land) moving in a plane above the table,
// the colour strip on the level screen's canvas, and the phase that ties them together.
#include "platform/core/Scene.h"
#include "shirt/camera/ZoomData.h"

class Canvas;
class FluidPaintTool;
class FluidSimulation;
class LevelController;
class LevelControls;
class PaintPhase;
class RectTransform;
class ToolSelector;
class UiImage;

// The marker's picture follows the world point the paint tool moves it to, dropped onto the shirt (or
// the table) straight below, so it shows where the stream lands.
class PaintPointerMarker : public Behaviour {
public:
    RectTransform* Picture = nullptr;  // anchored at the centre of the marker's canvas
    int GroundLayers = 0;              // what the marker sits on (the shirt's cloth)
    float GroundY = 0;                 // where nothing is hit
    void LateUpdate() override;
};

namespace PaintPhaseScene {
struct Parts {
    ::PaintPhase* Phase = nullptr;
    ::FluidPaintTool* Tool = nullptr;
    ::FluidSimulation* Simulation = nullptr;
    ::ToolSelector* Selector = nullptr;
    Canvas* Marker = nullptr;
};
// Builds the paint phase on `phaseObject`; the tool moves `heightAboveTable` over the table as the
// camera sees it from the phase's `framing` (the camera's place while the player pours), so that dye lands on
// the shirt under the finger at `shirt`; the strip goes on `hudCanvas`.
Parts Build(GameObject* phaseObject, LevelController* controller, LevelControls* controls,
            const ZoomData& framing, Vec3 shirt, Transform* hudCanvas, float heightAboveTable = 0.5f);

// The world offset (x, z) that takes the point in the tool's movement plane where the bottle follows
// the finger (raised by `fingerOffset`, a fraction of the screen) to the point straight above the
// shirt's point under the finger itself, for a finger over `shirt` seen from `framing` on a screen of
// `screen` pixels.
Vec3 PourUnderFinger(const ZoomData& framing, Vec3 shirt, float planeY, Vec2 fingerOffset, Vec2 screen);
}  // namespace PaintPhaseScene
