#include "platform/render/Camera.h"

#include <stdexcept>

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace {
int g_screenW = 1080, g_screenH = 1920;

// Every camera that exists, in the order they were made (the order a search of the scene meets them
// in): the scene's interface asks for the main camera often, and its thousands of other components
// need not be searched for the few cameras. Never freed, so that a camera outliving the program's
// statics still finds it.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// The cameras of `world` a search of its scene finds (active objects, not being destroyed).
std::vector<Camera*> CamerasOf(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (&c->gameObject()->world() == &world && !c->IsDestroyRequested() && c->gameObject()->activeInHierarchy())
            out.push_back(c);
    return out;
}
}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->Width() : g_screenW;
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->Height() : g_screenH;
}

// A positive override wins over the pixel size. 1080 by 1920 gives 0.5625, and a height of zero
// gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    const int w = pixelWidth(), h = pixelHeight();
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Camera* c : CamerasOf(*w))
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Camera* c : CamerasOf(*w))
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Mat4 Camera::worldToCameraMatrix() const {
    // Rigid transform of the camera (scale ignored), then z mirrored into GL's camera space (looking
    // down -z).
    const Transform* t = transform();
    const Mat4 world = glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The mirror is applied after the inverse, so it acts in camera space: a point with local z of
    // 5 ends up at -5.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the visible height: 5 with an aspect of 0.5625 shows an area 10
        // high and 5.625 wide.
        const float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * MathUtil::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

RenderView Camera::view() const {
    RenderView v;
    v.view = worldToCameraMatrix();
    v.projection = projectionMatrix();
    v.position = transform()->position();
    v.right = transform()->right();
    v.up = transform()->up();
    v.forward = transform()->forward();
    return v;
}

Ray Camera::ViewportPointToRay(const Vec3& p) const {
    const Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Viewport 0..1 becomes -1..1, so (0.5, 0.5) maps to the middle (0, 0). The z of p is not
    // used.
    const Vec2 ndc(p.x * 2 - 1, p.y * 2 - 1);
    Vec4 nearP = inv * Vec4(ndc, -1, 1), farP = inv * Vec4(ndc, 1, 1);
    // Dividing by w undoes the perspective; without it the two points would not lie on the pixel's
    // line of sight.
    const Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
    // From the near plane, like a ray from the lens through the pixel.
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vec3& s) const {
    // At least one pixel is assumed, so an empty target does not divide by zero.
    const float w = static_cast<float>(std::max(pixelWidth(), 1)),
                h = static_cast<float>(std::max(pixelHeight(), 1));
    return ViewportPointToRay(Vec3(s.x / w, s.y / h, s.z));
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = projectionMatrix() * worldToCameraMatrix() * Vec4(world, 1);
    // The returned z is the distance along the camera's forward axis, not a depth-buffer value,
    // and is negative behind the camera. ScreenToWorldPoint expects the same measure.
    const float distance = glm::dot(world - transform()->position(), transform()->forward());
    // With w near zero the point has no projection, so the viewport's middle is returned.
    if (std::abs(clip.w) < 1e-12f) return Vec3(0.5f, 0.5f, distance);
    return Vec3((clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, distance);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * pixelWidth(), v.y * pixelHeight(), v.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    const Ray r = ScreenPointToRay(s);
    const Vec3 fwd = transform()->forward();
    const float along = glm::dot(r.direction, fwd);
    // s.z counts from the camera but the ray starts on the near plane, so that part is taken off.
    // With near 0.3 and s.z = 10, 9.7 remain; a ray whose direction goes 0.97 forward per unit
    // needs 9.7 / 0.97 = 10.
    const float planeDistance = s.z - glm::dot(r.origin - transform()->position(), fwd);
    return r.GetPoint(along > 1e-6f ? planeDistance / along : 0.0f);
}

void Camera::Render() {
    RenderWith(nullptr);
}

void Camera::RenderPart(RenderTexture& target, int fullWidth, int fullHeight, int x, int y) {
    RenderTexture* previousTarget = targetTexture;
    const float previousAspect = aspectOverride;
    targetTexture = &target;
    if (aspectOverride <= 0 && fullHeight > 0)
        aspectOverride = static_cast<float>(fullWidth) / static_cast<float>(fullHeight);
    const int viewport[4] = {-x, -y, fullWidth, fullHeight};
    RenderWith(viewport);
    targetTexture = previousTarget;
    aspectOverride = previousAspect;
}

void Camera::RenderWith(const int* viewport) {
    if (!Graphics::HasContext()) return;
    RenderTexture* previous = Graphics::ActiveRenderTarget();
    if (targetTexture) targetTexture->EnsureDepthBuffer();
    Graphics::SetRenderTarget(targetTexture);
    // A target without storage would leave the window active: draw nothing rather than over the screen.
    if (Graphics::ActiveRenderTarget() != targetTexture) {
        Graphics::SetRenderTarget(previous);
        return;
    }
    if (clearColor)
        Graphics::Clear(backgroundColor, true);
    else
        Graphics::ClearDepth();
    if (viewport) Graphics::SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    Renderer::DrawScene(*this);
    Graphics::SetRenderTarget(previous);
}

void Camera::Awake() {}

void Camera::SetScreenSize(int width, int height) {
    g_screenW = width;
    g_screenH = height;
}
int Camera::ScreenWidth() {
    return g_screenW;
}
int Camera::ScreenHeight() {
    return g_screenH;
}

Tween DOFieldOfView(Camera* camera, float to, float duration) {
    // Rejects null here, because the two lambdas below dereference the pointer later, when the
    // tween runs.
    if (!camera) throw std::invalid_argument("tween of a missing camera");
    return Tweens::To([camera] { return camera->fieldOfView; },
                      [camera](float v) { camera->fieldOfView = v; }, to, duration)
        .BindTo(camera);
}
