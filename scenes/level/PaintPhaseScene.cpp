/*
 * Puts together the objects of the paint phase and works out where the bottle must hang for its
 * dye to land under the finger. Build creates the simulation, the tool, its marker and the colour
 * strip in turn, then adds the phase that is handed the tool and the strip. The tool reads the
 * shirt and the selected bottle through callbacks, so both are looked up when asked for, not fixed
 * at build time. PourUnderFinger gives the tool a horizontal offset from the camera's framing, and
 * PaintPointerMarker later projects the marker's world position back onto its canvas.
 */
#include "scenes/level/PaintPhaseScene.h"

#include <cmath>

#include "art/models/BottleTemplates.h"
#include "art/sounds/GameSounds.h"
#include "art/sprites/HudSprites.h"
#include "art/models/WorkshopBackdrop.h"
#include "device/HapticManager.h"
#include "device/SoundPlay.h"
#include "inventory/screens/SelectorStrip.h"
#include "inventory/screens/ToolSelector.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "level/PaintPhase.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/TShirtController.h"
#include "shirt/tools/ToolController.h"
#include "ui/CanvasScaleController.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

void PaintPointerMarker::LateUpdate() {
    Camera* camera = Camera::main();
    RectTransform* parent = Picture ? Picture->ParentRectTransform() : nullptr;
    if (!camera || !parent) return;
    Vec3 point = transform()->position();
    RaycastHit hit;
    // The ray goes straight down, so x and z stay the tool's own and the height alone changes.
    // With no layers set no ray is cast, and the point drops to GroundY.
    if (GroundLayers && Physics::Raycast(Ray(point, Vec3(0, -1, 0)), hit, Physics::Infinity, GroundLayers))
        point = hit.point;
    else
        point.y = GroundY;
    const Vec3 p = camera->WorldToScreenPoint(point);
    // A point level with or behind the camera has no usable screen position, so the picture stays
    // where it last was.
    if (p.z <= 0) return;
    const Rect area = parent->ScreenRect();
    const Vec2 scale = parent->ScreenScale();
    // The picture is anchored at its parent's centre, so the pixel distance from that centre is
    // divided by the canvas scale: 300 pixels to the right at a scale of 1.5 becomes an x of 200.
    Picture->anchoredPosition = {(p.x - area.center().x) / scale.x, (p.y - area.center().y) / scale.y};
}

namespace {
using UiTheme::MakeRect;

// A squash and stretch of the bottle's pivot on a colour change (the trigger "Wobble").
std::shared_ptr<AnimatorController> WobbleController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Wobble");
    c->AddState("Still");
    auto wobble = std::make_shared<AnimationClip>("Wobble", 0.4f);
    // The curve starts and ends at 0, which is the unscaled bottle, so going back to Still, which
    // has no clip, causes no jump.
    wobble->AddTrack("stretch", {{0, 0}, {0.08f, 0.16f}, {0.18f, -0.1f}, {0.28f, 0.05f}, {0.4f, 0}});
    c->AddState("Wobble", wobble);
    // Leaving from any state, itself included, lets a second colour change restart a wobble that
    // is still playing.
    c->AddTransition(AnimatorController::AnyState, "Wobble").When("Wobble").canTransitionToSelf = true;
    c->AddTransition("Wobble", "Still").AfterExitTime(1.0f);
    return c;
}

// The marker: a ring with a fill that runs round while the pour waits to start, and a dot at its centre.
Canvas* BuildMarker(FluidPaintTool* tool) {
    GameObject* root = GameObject::Create("PaintPointer");
    Canvas* canvas = OwnCanvas::Add(root, CanvasOrder::PaintMarker);
    auto* group = root->AddComponent<CanvasGroup>();
    // The marker is drawn where the player is touching, so it must not catch touches meant for
    // what lies under it.
    group->blocksRaycasts = false;
    group->interactable = false;
    group->alpha = 0;
    RectTransform* picture = MakeRect(root->transform(), "Marker", {0.5f, 0.5f}, {0, 0}, {132, 132});
    auto* shade = MakeRect(picture->transform(), "Shade", {0.5f, 0.5f}, {0, 0}, {132, 132})
                      ->gameObject()->AddComponent<UiImage>();
    shade->sprite = UiSprites::Circle(128);
    shade->color = Color(1, 1, 1, 0.25f);
    auto* fill = MakeRect(picture->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {132, 132})
                     ->gameObject()->AddComponent<UiImage>();
    fill->sprite = UiSprites::Circle(128);
    fill->color = Color(1, 1, 1, 0.75f);
    fill->type = UiImage::Type::Filled;
    fill->fillMethod = UiImage::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillAmount = 0;
    auto* ring = MakeRect(picture->transform(), "Ring", {0.5f, 0.5f}, {0, 0}, {132, 132})
                     ->gameObject()->AddComponent<UiImage>();
    ring->sprite = HudSprites::Ring(128, 0.16f);
    ring->color = UiTheme::Palette::Ink;
    auto* dot = MakeRect(picture->transform(), "Dot", {0.5f, 0.5f}, {0, 0}, {22, 22})
                    ->gameObject()->AddComponent<UiImage>();
    dot->sprite = UiSprites::Circle(32);
    dot->color = UiTheme::Palette::Ink;
    auto* marker = root->AddComponent<PaintPointerMarker>();
    marker->Picture = picture;
    marker->GroundLayers = 1 << ShirtLayers::Cloth;
    marker->GroundY = WorkshopBackdrop::MatTop;
    // The canvas starts disabled and its group fully transparent; the tool gets both, and the
    // fill, to show the marker and the wait before a pour.
    canvas->SetEnabled(false);
    tool->PaintPointerCanvas = canvas;
    tool->PaintPointerCanvasGroup = group;
    tool->PaintPointerFill = fill;
    return canvas;
}
}  // namespace

namespace PaintPhaseScene {
Vec3 PourUnderFinger(const ZoomData& framing, Vec3 shirt, float planeY, Vec2 fingerOffset, Vec2 screen) {
    const Quat turn = MathUtil::EulerToQuat(framing.Rotation);
    const Vec3 forward = turn * Vec3(0, 0, 1), up = turn * Vec3(0, 1, 0), right = turn * Vec3(1, 0, 0);
    // The ray through the finger's point on the shirt, turned by the finger offset's share of the
    // picture, meets the movement plane where the bottle hangs.
    const Vec3 toShirt = glm::normalize(shirt - framing.Position);
    // Dividing the ray by its depth makes it one unit deep along the view, the same depth at which
    // halfHeight and halfWidth are measured, so the finger's shift can simply be added. A shirt
    // beside or behind the camera, or a screen without height, gives no offset.
    const float depth = glm::dot(toShirt, forward);
    if (depth <= 1e-3f || screen.y <= 0) return Vec3(0.0f);
    const float halfHeight = std::tan(glm::radians(framing.FieldOfView) * 0.5f);
    const float halfWidth = halfHeight * screen.x / screen.y;
    // The offset is a fraction of the whole screen, hence twice the half size: with a 90 degree
    // field of view halfHeight is 1, and a fingerOffset.y of 0.1 moves the ray up by 0.2.
    const Vec3 ray = toShirt / depth + up * (2 * fingerOffset.y * halfHeight) + right * (2 * fingerOffset.x * halfWidth);
    // A ray almost level with the movement plane would meet it absurdly far away or not at all.
    if (std::abs(ray.y) < 1e-6f) return Vec3(0.0f);
    // From a camera at height 5 to a plane at height 1, a ray with y of -0.8 is stretched (1 - 5)
    // / -0.8 = 5 times.
    const Vec3 hanging = framing.Position + ray * ((planeY - framing.Position.y) / ray.y);
    return {shirt.x - hanging.x, 0, shirt.z - hanging.z};
}

Parts Build(GameObject* phaseObject, LevelController* controller, LevelControls* controls,
            const ZoomData& framing, Vec3 shirt, Transform* hudCanvas, float heightAboveTable) {
    Parts parts;
    parts.Simulation = GameObject::Create("FluidSimulation")->AddComponent<FluidSimulation>();
    parts.Simulation->UseClothSettings();
    // Off until the phase turns it on: its fields are made then, not at the start of the game.
    parts.Simulation->SetEnabled(false);

    // The tool starts inactive: the phase turns it on and off.
    GameObject* toolObject = GameObject::Create("FluidPaintTool", phaseObject->transform());
    toolObject->SetActive(false);
    auto* tool = toolObject->AddComponent<FluidPaintTool>();
    parts.Tool = tool;
    // Turned so that the bottle's tip (about the tool's x axis) leans it sideways as the camera sees it.
    toolObject->transform()->SetLocalEulerAngles({0, -90, 0});
    tool->FluidSimulation = parts.Simulation;
    tool->CurrentShirt = [controller]() -> IPaintableShirt* { return controller->TShirtController.Get(); };
    // An empty template stands for no inventory, no selected bottle or a bottle without a builder.
    // Otherwise the builder is copied into the returned function, which then no longer depends on
    // the inventory's pointer.
    tool->SelectedBottle = []() -> Template<Behaviour> {
        TovanInventory* inventory = TovanInventory::TieInstance();
        const ToolTemplate* bottle = inventory ? inventory->GetSelectedBottle() : nullptr;
        if (!bottle || !bottle->Build) return {};
        return [build = bottle->Build](Transform* parent) -> Behaviour* { return build(parent); };
    };
    tool->PaintLayer = 1 << ShirtLayers::Cloth;
    // The plane the bottle moves in: its height over the table, along the view of the phase's framing.
    const Vec3 forward = MathUtil::EulerToQuat(framing.Rotation) * Vec3(0, 0, 1);
    const float planeY = WorkshopBackdrop::MatTop + heightAboveTable;
    // Distance along the view to the plane: 3 above it and looking down 30 degrees, 3 / 0.5 = 6. A
    // view that is nearly level, or looks up, would give a huge or negative distance, so it gets
    // 8.
    tool->DistanceFromCamera = -forward.y > 0.05f ? (framing.Position.y - planeY) / -forward.y : 8.0f;
    // The screen size is read once, here, so the offset fits the screen's shape at build time.
    // StreamLanding is a flat pair whose y is taken off the world z.
    tool->PaintPointerOffset = PourUnderFinger(framing, shirt, planeY, BottleTemplates::FingerOffset,
                                               {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}) -
                               Vec3(BottleTemplates::StreamLanding.x, 0, BottleTemplates::StreamLanding.y);
    tool->UseShirtTuning();
    tool->PaintStartSound = GameSounds::MakePlayer(toolObject->transform(), "paint_start");
    tool->PaintContinuousSound = GameSounds::MakePlayer(toolObject->transform(), "paint_loop");
    tool->PaintStopSound = GameSounds::MakePlayer(toolObject->transform(), "paint_stop");
    tool->Haptics = phaseObject->world().FindObjectOfType<HapticManager>();
    // The wobble scales this child and not the tool's own transform, which carries the turn set
    // above.
    tool->ModelRotationPivot = GameObject::Create("ModelRotationPivot", toolObject->transform());
    auto* wobble = toolObject->AddComponent<Animator>();
    wobble->controller = WobbleController();
    Transform* pivot = tool->ModelRotationPivot->transform();
    // Width shrinks by half of what the height gains, which roughly keeps the volume: a stretch of
    // 0.16 gives 0.92 wide and 1.16 tall, and -0.1 gives 1.05 and 0.9.
    wobble->Bind("stretch", [pivot](float s) { pivot->localScale = {1 - s * 0.5f, 1 + s, 1 - s * 0.5f}; });
    tool->Animator = wobble;
    parts.Marker = BuildMarker(tool);
    controller->FluidPaintTool = tool;

    // The colour strip, along the bottom edge under the level's controls.
    SelectorStrip::Parts strip = SelectorStrip::Build(hudCanvas, "ToolSelector", 180, 28);
    auto* selector = strip.Strip->gameObject()->AddComponent<ToolSelector>();
    selector->PaintTool = tool;
    selector->ToolsHolder = strip.Holder;
    selector->ScrollRect = strip.ScrollView;
    selector->Controls = controls;
    // In the free studio no colour is asked for: the strip is the owned dyes alone.
    selector->CurrentLevel = [controller] { return controller->InStudio ? nullptr : controller->CurrentLevel; };
    parts.Selector = selector;

    // The phase sits on the parent object, not on the tool's, so switching the tool off does not
    // switch off the phase.
    auto* phase = phaseObject->AddComponent<PaintPhase>();
    phase->PaintTool = tool;
    phase->ToolSelector = selector;
    parts.Phase = phase;
    return parts;
}
}  // namespace PaintPhaseScene
