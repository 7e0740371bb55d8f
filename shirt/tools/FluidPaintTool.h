#pragma once
// The dye paint tool: turns a drag over the shirt into dye. The bottle model follows the finger in a
// horizontal plane in front of the camera; a ray cast straight down from its pour point finds the shirt,
// and while dye flows every drop queues one colour splat and one velocity impulse in the fluid
// simulation for each shirt layer under the pour point (front, back and the folds in between).
//
// Stream states: idle (not dragging) -> waiting on the shirt for InteractionStartDelay (the marker's fill
// shows it running down) -> flowing (IsInteracting) -> stopping (off the shirt, FirstStopTime set) ->
// idle after InteractionStopDelay, or flowing again if the ray comes back first. Releasing the finger
// ends everything at once.
#include "device/IContinuousHaptics.h"
#include "device/ISoundPlay.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/tools/IPaintBottle.h"
#include "shirt/model/IPaintableShirt.h"
#include "shirt/tools/ToolIntensityData.h"

#include <functional>
#include <memory>
#include <optional>

class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class UiImage;

// Where a pour ray met the shirt.
struct PourHit {
    Vec3 Point{0.0f};
    Vec2 TextureCoord{0.0f};
    // False for a hit that has no mesh collider behind it (it drops nothing).
    bool HasCollider = true;
};

class FluidPaintTool : public Behaviour {
public:
    // Configuration.
    Ref<::FluidSimulation> FluidSimulation;
    // The shirt currently on the table (the level controller's), or none.
    std::function<IPaintableShirt*()> CurrentShirt;
    // The selected bottle's template (the game inventory's selection).
    std::function<Template<Behaviour>()> SelectedBottle;
    // The tool's animator, with the trigger "Wobble" (fired on a colour change).
    ::Animator* Animator = nullptr;
    GameObject* ModelRotationPivot = nullptr;
    Canvas* PaintPointerCanvas = nullptr;
    CanvasGroup* PaintPointerCanvasGroup = nullptr;
    UiImage* PaintPointerFill = nullptr;
    int PaintLayer = ~0;
    float PaintRaycastRadius = 0.05f;
    ::ToolIntensityData ToolIntensityData;
    float MinInteractionDistance = 0.05f;
    float DropInterval = 0.1f;
    float InteractionStopDelay = 0.2f;
    float InteractionStartDelay = 0.15f;
    float DistanceFromCamera = 4.0f;
    Vec3 PaintOffset{0.0f};
    Vec3 PaintPointerOffset{0.0f};
    float PaintPointerTransitionDuration = 0.1f;
    float MovementSmoothTime = 0.05f;
    float RotationSmoothTime = 0.1f;
    bool PaintEverywhere = false;
    float PaintDripDelay = 0.15f;
    VoidEvent OnPaint;
    ISoundPlay* PaintStartSound = nullptr;
    ISoundPlay* PaintContinuousSound = nullptr;
    ISoundPlay* PaintStopSound = nullptr;
    IContinuousHaptics* Haptics = nullptr;
    bool AlwaysShowTarget = false;

    // Physics queries against a layer mask along a ray of unlimited length; unset, the physics world's.
    std::function<std::optional<PourHit>(const Ray& ray, int layerMask)> Raycast;
    std::function<std::optional<PourHit>(const Ray& ray, float radius, int layerMask)> SphereCast;
    // Pointer input: a press that began this frame inside the safe area (and, with notOverUI, not over
    // the interface), a release this frame, and the pointer in pixels from the bottom-left corner. Unset,
    // the scene's SafeAreaInput (or, without one, the platform pointer).
    std::function<bool(bool notOverUI)> MouseDown;
    std::function<bool(bool notOverUI)> MouseUp;
    std::function<Vec3()> MousePosition;

    // Run-time state.
    Color PaintColor = Color::White();
    ::Camera* Camera = nullptr;
    Vec3 LastHitPosition{0.0f};
    float LastDrop = 0;
    bool IsInteracting = false;
    float FirstInteractionTime = 0;
    float FirstStopTime = 0;
    Vec3 ToolTargetPosition{0.0f}, ToolMovementSpeed{0.0f};
    Vec3 PointerTargetPosition{0.0f}, PointerMovementSpeed{0.0f};
    Quat ModelTargetRotation{1, 0, 0, 0}, ModelRotationSpeed{0, 0, 0, 0};
    bool IsDragging = false;
    bool OnTarget = false;
    float OffTargetTime = 0;
    IPaintBottle* ToolController = nullptr;
    GameObject* Model = nullptr;

    // The stream's timing, spacing and strength the game pours with (the paint phase and the fluid
    // sandbox): it waits an eighth of a second on the cloth before it flows and a fifth after leaving it,
    // drops every 0.08 s or 0.05 units of travel, each splat a twentieth of the dye texture across.
    void UseShirtTuning();
    void SetupModel(const Template<Behaviour>& bottleTemplate);
    void SetColor(const Color& color);
    // Clears the painting: the simulation's fields and the shirt's used colours.
    void Clear();
    void SetPaintEverywhere(bool value) { PaintEverywhere = value; }
    std::shared_ptr<RenderTexture> GetFluidTexture() const;
    // The dye texture read back into a new RGB24 texture (the caller owns it).
    std::shared_ptr<Texture2D> GetPaintedTexture() const;
    // One drop at a hit on the shirt, through every layer below it along the direction (the spacing of
    // MinInteractionDistance and DropInterval applies).
    void Drop(const PourHit& first, const Vec3& direction);
    // Writes GetPaintedTexture() as "Painting.png" in the working directory (a development aid).
    bool SavePainting() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Critically damped smoothing towards a target; `velocity` is kept by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    static Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                           float dt);
    static Quat SmoothDamp(const Quat& rot, const Quat& target, Quat& deriv, float time, float dt);

private:
    void Move();
    // A thin ray (radius 0) or a sphere cast down against PaintLayer.
    std::optional<PourHit> CastDown(const Ray& ray, float radius) const;
    std::optional<Vec3> OnMovementPlane(const Vec3& screenPoint) const;
    void SetMarkerEnabled(bool enabled);
    void SetMarkerOpacity(float alpha);
    void FadeMarkerOpacity(float alpha);
    void SetMarkerFill(float fill);
    void StartHaptics();
    void StopHaptics();
    bool PressBegan();
    bool Released();
    Vec3 Pointer() const;
};
