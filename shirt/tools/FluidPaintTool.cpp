/*
 * Runs the pouring of dye as a per-frame state machine. Update first sets resting targets for the
 * bottle, then handles release, press and idling; during a drag it projects the pointer onto a
 * plane, casts down for the shirt and advances the start and stop timers. Move then eases the
 * bottle, marker and rotation towards those targets, and Drop sends splats to the simulation. The
 * states live in public fields where a zero time or a zero position means "not set", so these must
 * be cleared together when a stream ends.
 */
#include "shirt/tools/FluidPaintTool.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/core/Files.h"
#include "platform/render/Graphics.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "ui/SafeAreaInput.h"

#include <algorithm>

namespace {
constexpr float kContinuousHapticDelay = 200.0f;
// Each further layer is searched for from just below the previous hit, so that the ray does not
// find the same surface again.
constexpr float kLayerStep = 0.00001f;
const Vec3 kDown{0, -1, 0};

// A zero vector stands for "no position yet". The test uses the squared length, so anything
// shorter than 0.00001 units counts as unset.
bool IsSet(const Vec3& v) {
    return glm::dot(v, v) >= 1e-10f;
}
}  // namespace

// --- smoothing -------------------------------------------------------------------------------------------

namespace {
// One critically damped step of any value type: the new value before the overshoot test, and the
// velocity it leaves.
template <class T>
T DampStep(const T& current, const T& target, T& velocity, float smoothTime, float dt) {
    // The floor on smoothTime avoids a division by zero.
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = current - target;
    const T temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * k;
    return target + (change + temp) * k;
}
}  // namespace

float FluidPaintTool::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float result = DampStep(current, target, velocity, smoothTime, dt);
    // A step that passes the target is cut off there and the velocity dropped, otherwise the value
    // would swing back and forth around it.
    if ((target > current && result > target) || (target < current && result < target)) {
        velocity = 0;
        return target;
    }
    return result;
}

Vec3 FluidPaintTool::SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                                float dt) {
    const Vec3 result = DampStep(current, target, velocity, smoothTime, dt);
    // The vector form of the overshoot test: a positive dot product means the result lies beyond
    // the target, seen from the current position.
    if (glm::dot(target - current, result - target) > 0) {
        velocity = Vec3(0.0f);
        return target;
    }
    return result;
}

Quat FluidPaintTool::SmoothDamp(const Quat& rot, const Quat& target, Quat& deriv, float time, float dt) {
    // Without time passing the rotation stays and the derivative is kept (it would divide by zero).
    if (dt <= 0) return rot;
    const Vec4 r(rot.x, rot.y, rot.z, rot.w);
    Vec4 goal(target.x, target.y, target.z, target.w);
    // A quaternion and its negative are the same rotation, so the goal is flipped to the side
    // nearer the current one; without this the bottle could turn the long way round.
    goal *= glm::dot(r, goal) > 0 ? 1.0f : -1.0f;
    Vec4 d(deriv.x, deriv.y, deriv.z, deriv.w);
    Vec4 smoothed;
    for (int i = 0; i < 4; ++i) smoothed[i] = SmoothDamp(r[i], goal[i], d[i], time, dt);
    // Smoothing the four components separately leaves the unit sphere, so the result is
    // normalised. The zero length case falls back to the goal.
    const float length = glm::length(smoothed);
    const Vec4 n = length > 0 ? smoothed / length : goal;
    // The derivative is taken from the normalised step rather than from d, so that the next frame
    // continues from the rotation actually returned.
    const Vec4 newDeriv = (n - r) / dt;
    deriv = Quat(newDeriv.w, newDeriv.x, newDeriv.y, newDeriv.z);
    return Quat(n.w, n.x, n.y, n.z);
}

// --- interface -------------------------------------------------------------------------------------------

std::optional<PourHit> FluidPaintTool::CastDown(const Ray& ray, float radius) const {
    // Each callback replaces only its own kind of query; if the matching one is unset, the physics
    // world answers.
    if (radius <= 0 && Raycast) return Raycast(ray, PaintLayer);
    if (radius > 0 && SphereCast) return SphereCast(ray, radius, PaintLayer);
    RaycastHit hit;
    const bool found = radius > 0 ? Physics::SphereCast(ray, radius, hit, Physics::Infinity, PaintLayer)
                                  : Physics::Raycast(ray, hit, Physics::Infinity, PaintLayer);
    if (!found) return std::nullopt;
    return PourHit{hit.point, hit.textureCoord, hit.collider != nullptr};
}

void FluidPaintTool::UseShirtTuning() {
    InteractionStartDelay = 0.12f;
    InteractionStopDelay = 0.2f;
    DropInterval = 0.08f;
    MinInteractionDistance = 0.05f;
    PaintRaycastRadius = 0.04f;
    PaintDripDelay = 0.15f;
    ToolIntensityData = {0.05f, 0.3f, 0.07f};
}

void FluidPaintTool::Awake() {
    Input::Attach(gameObject()->world());
}

void FluidPaintTool::OnEnable() {
    // Forgetting the last drop lets the first hit after enabling drop at once, without the spacing
    // test.
    LastHitPosition = Vec3(0.0f);
    LastDrop = 0;
    if (SelectedBottle) SetupModel(SelectedBottle());
}

void FluidPaintTool::Start() {
    // This replaces a camera assigned earlier. While Camera is null, OnMovementPlane gives no
    // point.
    Camera = ::Camera::main();
}

void FluidPaintTool::SetupModel(const Template<Behaviour>& bottleTemplate) {
    if (!ModelRotationPivot) return;
    Transform* pivot = ModelRotationPivot->transform();
    // The loop runs over a copy of the child list, so it does not depend on that list staying
    // unchanged while children are destroyed.
    for (Transform* child : std::vector<Transform*>(pivot->children())) Destroy(child->gameObject());
    // Both pointers are cleared before the early returns, so neither is left pointing at the
    // destroyed bottle when no new one is made.
    ToolController = nullptr;
    Model = nullptr;
    if (!bottleTemplate) return;
    Behaviour* root = gameObject()->world().Instantiate(bottleTemplate, nullptr);
    if (!root) return;
    Model = root->gameObject();
    // A root that is not an IPaintBottle is still shown, but ToolController stays null and Update
    // uses zero offsets and rotations.
    ToolController = dynamic_cast<IPaintBottle*>(root);
    Model->transform()->SetParent(pivot, false);
    if (ToolController) ToolController->SetColor(PaintColor);
}

void FluidPaintTool::SetColor(const Color& color) {
    // The colour is kept even without a bottle, because SetupModel hands it to the next one and
    // Drop paints with it.
    PaintColor = color;
    if (ToolController) ToolController->SetColor(color);
    if (Animator && Animator->isActiveAndEnabled()) Animator->SetTrigger("Wobble");
}

void FluidPaintTool::Clear() {
    if (FluidSimulation) {
        FluidSimulation->ResetTextures();
        FluidSimulation->SetMaterialProperties();
    }
    // The wash drip takes its tint from this list, so colours from a cleared painting must not
    // remain in it.
    if (IPaintableShirt* shirt = CurrentShirt ? CurrentShirt() : nullptr) shirt->GetUsedColors().clear();
}

std::shared_ptr<RenderTexture> FluidPaintTool::GetFluidTexture() const {
    return FluidSimulation ? FluidSimulation->GetFluidTexture() : nullptr;
}

std::shared_ptr<Texture2D> FluidPaintTool::GetPaintedTexture() const {
    std::shared_ptr<RenderTexture> source = GetFluidTexture();
    if (!source) return nullptr;
    auto painted =
        std::make_shared<Texture2D>(source->Width(), source->Height(), TextureFormat::RGB24, false);
    // ReadPixels reads the current render target, so the dye texture is bound first and unbound
    // once the copy is done.
    Graphics::SetRenderTarget(source.get());
    painted->ReadPixels({0, 0, source->Width(), source->Height()}, 0, 0);
    painted->Apply();
    Graphics::SetRenderTarget(nullptr);
    return painted;
}

bool FluidPaintTool::SavePainting() const {
    auto painted = GetPaintedTexture();
    return painted && Files::WriteBytes("Painting.png", painted->EncodeToPNG());
}

// --- pointer, marker and feedback ------------------------------------------------------------------------

// The scene's safe-area input when there is one, else the platform pointer inside the screen's safe area.
bool FluidPaintTool::PressBegan() {
    if (MouseDown) return MouseDown(true);
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MouseDown(true);
    return Input::GetMouseButtonDown(0) && Screen::safeArea().Contains(Vec2(Input::mousePosition()));
}

bool FluidPaintTool::Released() {
    // Presses ask for a pointer that is not over the interface, but releases do not, so a drag
    // begun on the shirt also ends when the finger lifts over a button.
    if (MouseUp) return MouseUp(false);
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MouseUp(false);
    return Input::GetMouseButtonUp(0);
}

Vec3 FluidPaintTool::Pointer() const {
    if (MousePosition) return MousePosition();
    if (SafeAreaInput* input = SafeAreaInput::Instance()) return input->MousePosition();
    return Input::mousePosition();
}

void FluidPaintTool::SetMarkerEnabled(bool enabled) {
    if (PaintPointerCanvas) PaintPointerCanvas->SetEnabled(enabled);
}

void FluidPaintTool::SetMarkerOpacity(float alpha) {
    if (!PaintPointerCanvasGroup) return;
    // A fade still running would overwrite the value set here, so it is stopped first.
    Tweens::Kill(PaintPointerCanvasGroup);
    PaintPointerCanvasGroup->alpha = alpha;
}

void FluidPaintTool::FadeMarkerOpacity(float alpha) {
    if (!PaintPointerCanvasGroup || AlwaysShowTarget) return;
    CanvasGroup* group = PaintPointerCanvasGroup;
    Tweens::Kill(group);
    Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
               PaintPointerTransitionDuration)
        .SetTarget(group)
        .SetLink(group->gameObject());
}

void FluidPaintTool::SetMarkerFill(float fill) {
    if (PaintPointerFill) PaintPointerFill->fillAmount = fill;
}

void FluidPaintTool::StartHaptics() {
    if (Haptics) Haptics->PlayingContinuous(kContinuousHapticDelay);
}

void FluidPaintTool::StopHaptics() {
    if (Haptics) Haptics->StopContinuous();
}

// --- the frame -------------------------------------------------------------------------------------------

std::optional<Vec3> FluidPaintTool::OnMovementPlane(const Vec3& screenPoint) const {
    if (!Camera) return std::nullopt;
    const Transform* cam = Camera->transform();
    // The plane is horizontal at the height of the point DistanceFromCamera ahead of the camera.
    // With the camera at height 5 looking straight down and a distance of 4, the plane is at
    // height 1; a ray with direction.y of -0.8 meets it after (1 - 5) / -0.8 = 5 units.
    const Vec3 planePoint = cam->position() + cam->forward() * DistanceFromCamera;
    const Ray ray = Camera->ScreenPointToRay(screenPoint);
    const float facing = ray.direction.y;
    // A ray almost parallel to the plane has no usable crossing, and a distance of zero or less
    // would lie at or behind the ray's origin.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float distance = (planePoint.y - ray.origin.y) / facing;
    if (distance <= 0) return std::nullopt;
    return ray.GetPoint(distance);
}

void FluidPaintTool::Update() {
    const float now = Time::time();
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));

    if (Model && ToolController) Model->transform()->localScale = Vec3(ToolController->GetModelScale());
    // Targets are rebuilt every frame from the resting pose, so a frame without a drag sends the
    // bottle home by itself.
    ToolTargetPosition = Vec3(0.0f);
    PointerTargetPosition = Vec3(0.0f);
    ModelTargetRotation =
        MathUtil::EulerToQuat(ToolController ? ToolController->GetModelStartRotation() : Vec3(0.0f));
    if (ToolController) {
        // The resting position is a fraction of the screen: (0.5, 0.25) on 1080 by 1920 gives
        // pixel (540, 480).
        const Vec2 rest = ToolController->GetModelStartPosition() * screen;
        if (auto p = OnMovementPlane(Vec3(rest, 0.0f))) ToolTargetPosition = *p;
    }

    // Release is tested before press and returns without moving the bottle. IsInteracting and the
    // timers are left for the idle branch below, which clears them on the next frame without a
    // press.
    if (Released()) {
        StopHaptics();
        if (PaintContinuousSound) PaintContinuousSound->Stop();
        LastHitPosition = Vec3(0.0f);
        LastDrop = 0;
        IsDragging = false;
        SetMarkerEnabled(false);
        SetMarkerOpacity(0);
        return;
    }
    if (PressBegan()) {
        IsDragging = true;
        SetMarkerEnabled(true);
        SetMarkerOpacity(1);
        SetMarkerFill(0);
    }
    if (!IsDragging) {
        IsInteracting = false;
        FirstInteractionTime = 0;
        FirstStopTime = 0;
        OnTarget = false;
        Move();
        return;
    }

    const Vec2 paintOffset = ToolController ? ToolController->GetPaintOffset() : Vec2(0.0f);
    const Vec2 fingerOffset = ToolController ? ToolController->GetFingerOffset() : Vec2(0.0f);
    // The bottle's two-dimensional paint offset lies in the ground plane, so its y becomes world
    // z.
    const Vec3 v = PaintPointerOffset + Vec3(paintOffset.x, 0.0f, paintOffset.y);
    if (auto p =
            OnMovementPlane(Pointer() + Vec3(fingerOffset.x * screen.x, fingerOffset.y * screen.y, 0.0f))) {
        ToolTargetPosition = *p;
        PointerTargetPosition = *p + v;
    }
    // The ray starts from the target position, not from the smoothed bottle, so dye lands where
    // the finger points even while the model lags behind. The height of v moves only the marker.
    const Ray pour(ToolTargetPosition + Vec3(v.x, 0.0f, v.z) + PaintOffset, kDown);
    std::optional<PourHit> hit = CastDown(pour, 0);
    // The wider cast is a second chance for pours that narrowly miss an edge; the thin ray goes
    // first because it gives the exact point.
    if (!hit) hit = CastDown(pour, PaintRaycastRadius);

    const Vec3 drawRotation = ToolController ? ToolController->GetModelDrawRotation() : Vec3(0.0f);
    if (hit) {
        OnTarget = true;
        ModelTargetRotation = MathUtil::EulerToQuat(drawRotation);
        Move();
        // Coming back onto the shirt cancels a pending stop, so a short gap does not restart the
        // start delay.
        FirstStopTime = 0;
        if (!IsInteracting) {
            if (FirstInteractionTime == 0) FirstInteractionTime = now;
            // With a delay of 0.12 s and contact at 10.00 s, the marker is half full at 10.06 s
            // and dye flows on the first frame later than 10.12 s. The frame that starts the flow
            // can set a fill slightly above 1.
            if (now - FirstInteractionTime > InteractionStartDelay) {
                IsInteracting = true;
                FadeMarkerOpacity(0);
                if (PaintStartSound) PaintStartSound->Play();
            }
            SetMarkerFill(InteractionStartDelay > 0 ? (now - FirstInteractionTime) / InteractionStartDelay
                                                    : 1.0f);
        }
    } else {
        // The time is taken once, on the frame the ray leaves the shirt, so PaintDripDelay counts
        // from that moment while the bottle stays tilted.
        if (OnTarget) {
            OnTarget = false;
            OffTargetTime = now;
        }
        if (now < OffTargetTime + PaintDripDelay) ModelTargetRotation = MathUtil::EulerToQuat(drawRotation);
        Move();
        FirstInteractionTime = 0;
        if (IsInteracting) {
            if (FirstStopTime == 0) {
                FirstStopTime = now;
                if (PaintStopSound) PaintStopSound->Play();
            }
            // The stream survives a gap of up to InteractionStopDelay. With 0.2 s, leaving at
            // 10.00 s and returning at 10.15 s keeps it flowing; staying away longer ends it and
            // brings the marker back.
            if (now - FirstStopTime > InteractionStopDelay) {
                IsInteracting = false;
                LastHitPosition = Vec3(0.0f);
                SetMarkerFill(0);
                FadeMarkerOpacity(1);
            }
        } else {
            SetMarkerFill(0);
        }
    }

    if (IsInteracting) {
        StartHaptics();
        const bool startPlaying = PaintStartSound && PaintStartSound->IsPlaying();
        const bool loopPlaying = PaintContinuousSound && PaintContinuousSound->IsPlaying();
        // The loop waits until the start sound has finished, and is started only when it is not
        // already playing.
        if (!startPlaying && !loopPlaying && PaintContinuousSound) PaintContinuousSound->Play();
    } else {
        StopHaptics();
        if (PaintContinuousSound) PaintContinuousSound->Stop();
    }

    // A hit in this very frame is required, so the stop delay keeps sound and haptics going off
    // the shirt but adds no dye.
    if (IsInteracting && hit && FirstStopTime <= 0 && hit->HasCollider) Drop(*hit, pour.direction);
}

void FluidPaintTool::Drop(const PourHit& first, const Vec3& direction) {
    const float now = Time::time();
    // A drop is skipped only if it is both near the last one and soon after it. With 0.05 units
    // and 0.08 s, a still finger drops again once 0.08 s have passed, while one that has moved
    // 0.06 units drops at once.
    if (IsSet(LastHitPosition) && glm::distance(LastHitPosition, first.Point) <= MinInteractionDistance &&
        now - LastDrop <= DropInterval)
        return;
    LastHitPosition = first.Point;
    LastDrop = now;
    // The event fires once per drop, however many layers the dye goes through.
    OnPaint.Invoke();

    if (IPaintableShirt* shirt = CurrentShirt ? CurrentShirt() : nullptr) {
        std::vector<Color>& used = shirt->GetUsedColors();
        // Each colour is listed once, in order of first use; the wash drip relies on this order
        // when it takes the first two.
        if (std::find(used.begin(), used.end(), PaintColor) == used.end()) used.push_back(PaintColor);
    }

    std::optional<PourHit> hit = first;
    // Every layer has its own texture coordinate, so one drop can mark several places on the dye
    // texture. The walk ends at the first cast that finds nothing or a hit without a collider.
    while (hit && hit->HasCollider) {
        if (FluidSimulation) {
            FluidSimulation->AddColor({hit->TextureCoord, ToolIntensityData.PaintRadius, PaintColor});
            FluidSimulation->AddImpulse(
                {hit->TextureCoord, ToolIntensityData.ImpulseRadius, ToolIntensityData.ImpulseStrength});
        }
        hit = CastDown(Ray(hit->Point - Vec3(0.0f, kLayerStep, 0.0f), direction), 0);
    }
}

void FluidPaintTool::Move() {
    const float dt = Time::deltaTime();
    const float now = Time::time();
    Transform* self = transform();
    // Each smoothed value keeps its own velocity field between frames; sharing or resetting one
    // would make the motion jerk.
    self->SetPosition(
        SmoothDamp(self->position(), ToolTargetPosition, ToolMovementSpeed, MovementSmoothTime, dt));
    if (PaintPointerCanvas) {
        Transform* marker = PaintPointerCanvas->transform();
        marker->SetPosition(SmoothDamp(marker->position(), PointerTargetPosition, PointerMovementSpeed,
                                       MovementSmoothTime, dt));
    }
    if (ModelRotationPivot) {
        Transform* pivot = ModelRotationPivot->transform();
        pivot->localRotation =
            SmoothDamp(pivot->localRotation, ModelTargetRotation, ModelRotationSpeed, RotationSmoothTime, dt);
    }
    // Update calls this before it changes IsInteracting, so the bottle shows a new stream one
    // frame after it starts. Off the shirt it goes on pouring for PaintDripDelay, provided the
    // stream has not ended. PaintEverywhere needs only a drag.
    const bool flowing = (PaintEverywhere && IsDragging) ||
                         (IsInteracting && (OnTarget || now < OffTargetTime + PaintDripDelay));
    if (ToolController) ToolController->Move(OnTarget, flowing, self->position());
}
