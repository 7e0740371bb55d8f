#include "scenes/level/WashSelfiePhases.h"

#include <cmath>

#include "art/sounds/GameSounds.h"
#include "scenes/parts/ScreenParts.h"
#include "art/models/WorkshopBackdrop.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "level/LevelController.h"
#include "level/SelfiePhase.h"
#include "level/SelfieTool.h"
#include "level/UnfoldPhase.h"
#include "level/WashPhase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "shirt/tools/MoveTool.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/camera/Zoomable.h"
#include "ui/DepthGauge.h"
#include "ui/ProgressBar.h"
#include "ui/ConfettiThinning.h"
#include "ui/GameplayBackground.h"
#include "ui/UiTheme.h"

using ScreenParts::Haptic;

namespace {
// One burst of paper dots in two colours from a corner of the shirt, thrown up and inwards.
void ConfettiCannon(Transform* parent, const char* name, Vec3 at, float yaw, Color a, Color b) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform()->localPosition = at;
    obj->transform()->SetLocalEulerAngles(Vec3(-62, yaw, 0));
    auto* confetti = obj->AddComponent<ParticleSystem>();
    confetti->loop = false;
    confetti->duration = 2.5f;
    confetti->rateOverTime = 0;
    confetti->bursts = {{0.0f, 55}, {0.35f, 40}};
    confetti->shape = ParticleSystem::Shape::Cone;
    confetti->coneAngle = 22;
    confetti->radius = 0.1f;
    confetti->startSpeed = ParticleRange(3.5f, 6.0f);
    confetti->startSize = ParticleRange(0.08f, 0.15f);
    confetti->startLifetime = ParticleRange(1.4f, 2.1f);
    confetti->gravityModifier = 0.55f;
    confetti->endAlphaMultiplier = 0.2f;
    confetti->startColor = ParticleColor::TwoColors(a, b);
}

GameObject* MakeConfetti(Transform* parent, Vec3 shirt) {
    GameObject* root = GameObject::Create("EndLevelConfetti", parent);
    root->transform()->localPosition = shirt;
    // From beside the shirt's shoulders and from behind its collar, thrown up and away from it, so the
    // paper frames the open shirt instead of falling over the pattern.
    ConfettiCannon(root->transform(), "Left", {-1.9f, 0.2f, 0.2f}, -55, Color::FromHex(0xFF6B8B), Color::FromHex(0xFFC93C));
    ConfettiCannon(root->transform(), "Right", {1.9f, 0.2f, 0.2f}, 55, Color::FromHex(0x2EC4B6), Color::FromHex(0x8C6CF2));
    ConfettiCannon(root->transform(), "Middle", {0.0f, 0.2f, 1.5f}, 0, Color::FromHex(0x4D9DE0), Color::White());
    root->AddComponent<ConfettiThinning>();
    root->SetActive(false);
    return root;
}

// The "Selfie!" ribbon over the scene: it pops in on the first "GameEnd" and goes on the second.
Animator* MakeBanner(Transform* canvas) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(canvas, "LevelEndBanner", {0.5f, 0.765f}, {0, 0}, {760, 190});
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    MakePanel(root->transform(), "Ribbon", Deep(Palette::Coral), 95);
    RectTransform* textRect = MakeRect(root->transform(), "Text", {0.5f, 0.5f}, {0, 4}, {700, 170});
    UiText* label = MakeLabel(textRect->transform(), "Selfie!", 96, Color::White(), TextAnchor::MiddleCenter, true);
    ScreenParts::Localized(label, "selfie");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("GameEnd");
    auto hidden = std::make_shared<AnimationClip>("Hidden", 0.05f, false);
    hidden->AddTrack("scale", {{0, 0}});
    hidden->AddTrack("alpha", {{0, 0}});
    auto in = std::make_shared<AnimationClip>("In", 0.9f, false);
    in->AddTrack("scale", {{0, 0.2f}, {0.25f, 1.18f}, {0.4f, 0.94f}, {0.55f, 1.04f}, {0.7f, 1.0f}, {0.9f, 1.0f}});
    in->AddTrack("alpha", {{0, 0}, {0.15f, 1}, {0.9f, 1}});
    in->AddTrack("tilt", {{0, -9}, {0.3f, 4}, {0.55f, -2}, {0.9f, -2}});
    auto out = std::make_shared<AnimationClip>("Out", 0.35f, false);
    out->AddTrack("scale", {{0, 1.0f}, {0.12f, 1.1f}, {0.35f, 0.3f}});
    out->AddTrack("alpha", {{0, 1}, {0.35f, 0}});
    out->AddTrack("tilt", {{0, -2}});
    controller->AddState("Hidden", hidden);
    controller->AddState("In", in);
    controller->AddState("Out", out);
    controller->AddTransition("Hidden", "In").When("GameEnd");
    controller->AddTransition("In", "Out").When("GameEnd");
    auto* animator = root->gameObject()->AddComponent<Animator>();
    animator->controller = controller;
    Transform* t = root->transform();
    animator->Bind("scale", [t](float v) { t->localScale = Vec3(v, v, 1); });
    animator->Bind("alpha", [group](float v) { group->alpha = v; });
    animator->Bind("tilt", [t](float v) { t->SetLocalEulerAngles(Vec3(0, 0, v)); });
    root->gameObject()->SetActive(false);
    return animator;
}

Camera* PictureCamera(Transform* parent, const char* name, Vec3 at, Vec3 euler, float fov) {
    auto* camera = GameObject::Create(name, parent)->AddComponent<Camera>();
    camera->transform()->localPosition = at;
    camera->transform()->SetLocalEulerAngles(euler);
    camera->fieldOfView = fov;
    camera->backgroundColor = Color::FromHex(0xffe3d3);
    // Drawn only for its pictures, never onto the screen.
    camera->SetEnabled(false);
    return camera;
}

Screenshot* Picture(GameObject* owner, Camera* camera, int width, int height, Rect rect) {
    auto* shot = owner->AddComponent<Screenshot>();
    shot->ScreenshotCamera = camera;
    shot->CaptureWidth = width;
    shot->CaptureHeight = height;
    shot->RenderRect = rect;
    return shot;
}

// The wear snapshot's backdrop: a soft studio sweep with a few pale dots.
std::shared_ptr<Sprite> StudioBackdrop() {
    const int w = 64, h = 64;
    auto t = Texture2D::Painted(w, h, TextureFormat::RGB24, true, [=](int x, int y) {
        const float v = static_cast<float>(y) / (h - 1), u = static_cast<float>(x) / (w - 1) - 0.5f;
        Color c = Color::Lerp(Color::FromHex(0xffd6e0), Color::FromHex(0xd9f1ff), v);
        c = c * (1.0f - 0.18f * u * u);
        const float dx = std::fmod(static_cast<float>(x) + (y / 12 % 2) * 6.0f, 12.0f) - 6.0f,
                    dy = std::fmod(static_cast<float>(y), 12.0f) - 6.0f;
        if (dx * dx + dy * dy < 2.5f) c = Color::Lerp(c, Color::White(), 0.45f);
        c.a = 1;
        return c;
    });
    return Sprite::Create(t);
}

// Nothing: what the backdrop shows outside the wear snapshot.
std::shared_ptr<Sprite> Clear() {
    auto t = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    t->SetPixel(0, 0, Color(1, 1, 1, 0));
    t->Apply();
    return Sprite::Create(t);
}
}  // namespace

namespace WashSelfiePhases {
WashPhase* MakeWash(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene) {
    auto* phase = phaseObject->AddComponent<WashPhase>();
    auto* tool = GameObject::Create("MoveTool", phaseObject->transform())->AddComponent<MoveTool>();
    tool->TShirtHolder = controller->TShirtHolder;
    tool->StartingTShirtPosition = [controller] { return controller->StartingTShirtPosition; };
    tool->EndY = -0.95f;
    tool->TopEndY = -0.1f;
    // A relaxed thumb stroke on a phone held in one hand takes the shirt all the way into the water.
    tool->MoveDistance = 0.17f;
    phase->MoveTool = tool;
    // The bar fills only once the shirt is in the water; until then the shirt follows the finger and
    // the gauge beside the basin shows how deep it is, down and back up.
    DepthGauge* depth = DepthGauge::Create(scene.WorkProgress->transform()->parent(), "WashDepth", {1, 0.5f},
                                           {-56, 40}, {64, 520});
    depth->Depth = [tool]() -> std::optional<float> {
        if (!tool->gameObject()->activeInHierarchy() || tool->HasReachedStartingBack()) return std::nullopt;
        return tool->CurrentPosition01;
    };
    phase->ProgressBar = scene.WorkProgress;
    phase->Tutorial = scene.Tutorial;
    // The basin stands where the shirt lies, its rim on the table top.
    phase->AquariumHolder = GameObject::Create("AquariumHolder", phaseObject->transform());
    const Vec3 shirt = controller->TShirtHolder->transform()->position();
    phase->AquariumHolder->transform()->localPosition = Vec3(shirt.x, WorkshopBackdrop::TableTop, shirt.z);
    phase->HapticPlay = Haptic(phaseObject, HapticType::MediumImpact);
    phase->SplashSound = GameSounds::MakePlayer(phaseObject->transform(), "splash");
    phase->WavesSound = GameSounds::MakePlayer(phaseObject->transform(), "waves");
    phase->DripSound = GameSounds::MakePlayer(phaseObject->transform(), "drip");
    return phase;
}

UnfoldPhase* MakeUnfold(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene,
                        const ZoomData& reveal) {
    auto* phase = phaseObject->AddComponent<UnfoldPhase>();
    auto* framing = GameObject::Create("Reveal", phaseObject->transform())->AddComponent<Zoomable>();
    framing->HasCustomZoom = true;
    framing->ZoomData = reveal;
    phase->RevealZoomable = framing;
    phase->Tutorial = scene.Tutorial;
    scene.EndLevelConfetti =
        MakeConfetti(controller->transform(), controller->TShirtHolder->transform()->position());
    phase->EndLevelConfetti = scene.EndLevelConfetti;
    phase->HapticPlay = Haptic(phaseObject, HapticType::LightImpact);
    phase->UntyingSound = GameSounds::MakePlayer(phaseObject->transform(), "untie");
    phase->UnwrapingSound = GameSounds::MakePlayer(phaseObject->transform(), "unwrap");
    phase->ConfettiSound = GameSounds::MakePlayer(phaseObject->transform(), "confetti");
    phase->ConfettiHaptic = Haptic(phaseObject, HapticType::Success);
    phase->ConfettiSecondSound = GameSounds::MakePlayer(phaseObject->transform(), "confetti_second");
    phase->ConfettiSecondHaptic = Haptic(phaseObject, HapticType::LightImpact);
    return phase;
}

SelfiePhase* MakeSelfie(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene) {
    auto* phase = phaseObject->AddComponent<SelfiePhase>();
    phase->EndLevelConfetti = scene.EndLevelConfetti;
    phase->Tutorial = scene.Tutorial;
    const Vec3 girl = controller->GirlHolder->transform()->position();
    const Vec3 booth(BoothX, girl.y, girl.z);
    GameObject* boothObject = GameObject::Create("PhotoBooth", controller->transform());
    boothObject->transform()->SetPosition(booth);
    phase->PhotoBoothGirlHolder = boothObject;
    // The camera comes in on her at the booth, as it does when she arrives at the counter.
    if (auto* framing = phaseObject->GetComponent<Zoomable>()) {
        framing->HasCustomZoom = true;
        framing->ZoomData = {booth + Vec3(0.6f, 3.3f, -6.7f), Vec3(10, -6, 0), 50};
    }

    // Her wear snapshot against the studio backdrop (shown only while it is taken), and the selfie
    // she takes of herself in the workshop, a little tilted, in two sizes. The booth's origin is at her
    // feet; her face is about 2.3 above them.
    auto* background = boothObject->AddComponent<GameplayBackground>();
    auto* sweep = GameObject::Create("WearBackdrop", boothObject->transform())->AddComponent<SpriteRenderer>();
    sweep->transform()->localPosition = Vec3(0, 1.7f, 1.1f);
    sweep->size = Vec2(6.0f, 6.0f);
    background->Renderer = sweep;
    background->WearSnapshotBackground = StudioBackdrop();
    background->CurrentBackground = Clear();
    background->HideWearSnapshotBG();
    phase->Background = background;
    Camera* wearCamera = PictureCamera(boothObject->transform(), "WearCamera", {0, 2.1f, -3.2f}, {2, 0, 0}, 48);
    phase->WearScreenshot = Picture(boothObject, wearCamera, 600, 800, Rect(0, 0, 600, 800));

    auto* tool = GameObject::Create("SelfieTool", phaseObject->transform())->AddComponent<SelfieTool>();
    tool->LevelController = controller;
    // Her selfie pose has her arm up and the phone out about half a second after it starts.
    tool->PoseSeconds = 0.5f;
    Camera* selfieCamera =
        PictureCamera(boothObject->transform(), "SelfieCamera", {-0.45f, 2.3f, -3.4f}, {5, 7, -5}, 58);
    // The large one is shown on the level-end screen at most 513 units tall: 600 rows are enough.
    tool->Screenshot = Picture(tool->gameObject(), selfieCamera, 540, 960, Rect(45, 180, 450, 600));
    tool->SmallScreenshot = Picture(tool->gameObject(), selfieCamera, 360, 640, Rect(30, 120, 300, 400));
    phase->SelfieTool = tool;

    phase->LevelEndAnimator = MakeBanner(scene.Hud.Canvas->transform());
    phase->HapticPlay = Haptic(phaseObject, HapticType::MediumImpact);
    phase->BeforeAwesomeHaptic = Haptic(phaseObject, HapticType::Success);
    phase->SoundPlay = GameSounds::MakePlayer(phaseObject->transform(), "selfie_tap");
    return phase;
}
}  // namespace WashSelfiePhases
