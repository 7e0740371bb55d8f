/*
 * Checks that zooming moves the main camera to the right framing and falls back sensibly when
 * parts of it are absent. The fixture places a tagged camera at a known start, the tests ask a
 * Zoomable to zoom, step the world by the tween's length and compare position, rotation and field
 * of view. One frame has to run before the camera first moves, since that is when the starting
 * framing is cached.
 */
#include "platform/render/Camera.h"
#include "platform/core/Tween.h"
#include "shirt/camera/MainCameraZoomable.h"
#include "shirt/camera/Zoomable.h"
#include "support/TestWorld.h"

namespace {
class ZoomTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto* go = world().CreateObject("Main Camera", nullptr);
        go->tag = "MainCamera";
        go->transform()->localPosition = start.Position;
        go->transform()->SetLocalEulerAngles(start.Rotation);
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = start.FieldOfView;
        go->AddComponent<MainCameraZoomable>();
    }
    Zoomable* MakeZoomable(const char* name, bool custom) {
        auto* z = Make<Zoomable>(name);
        z->HasCustomZoom = custom;
        z->ZoomData = {{4, 5, -6}, {30, 200, 0}, 35};
        return z;
    }
    // The field of view is passed apart from the framing because a framing may hold 0 there, which
    // leaves the camera's own value in place.
    void ExpectFraming(const ZoomData& z, float fov) {
        EXPECT_NEAR(glm::length(camera->transform()->position() - z.Position), 0.0f, 1e-4f);
        Quat want = MathUtil::EulerToQuat(z.Rotation);
        // A quaternion and its negative are the same rotation, so the dot product may be near 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(camera->transform()->rotation(), want)), 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
    }
    const ZoomData start{{0, 1, -10}, {10, 0, 0}, 60};
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(ZoomTest, WithoutAFramingOfItsOwnTheCameraGoesBackToWhereItStarted) {
    auto* custom = MakeZoomable("custom", true);
    Frames(1);  // Start caches the starting framing
    Tween away = custom->Zoom(0.5f);
    EXPECT_TRUE(away.IsPlaying()) << "the sequence starts at once";
    world().StepSeconds(0.5f);
    ExpectFraming(custom->ZoomData, 35);

    // Made after the camera has moved: still the framing of the scene's start.
    auto* plain = MakeZoomable("plain", false);
    Frames(1);
    Tween back = plain->Zoom(0.5f);
    world().StepSeconds(0.25f);
    // Halfway through the 0.5 s the camera must still be on its way, which rules out a jump.
    EXPECT_GT(glm::length(camera->transform()->position() - start.Position), 0.1f);
    world().StepSeconds(0.25f);
    ExpectFraming(start, 60);
    EXPECT_FALSE(back.IsActive());

    // Zoomed to in the frame it was made, before its first frame: still the starting framing, not the origin.
    custom->Zoom(0.0f);
    world().StepSeconds(0.1f);
    auto* fresh = MakeZoomable("fresh", false);
    fresh->Zoom(0.5f);
    world().StepSeconds(0.5f);
    ExpectFraming(start, 60);
}

TEST_F(ZoomTest, AFramingWithoutFieldOfViewKeepsTheCurrentOne) {
    auto* z = MakeZoomable("z", false);
    Frames(1);
    // 45 differs from both the starting 60 and the zoomable's own 35, so the check below shows
    // which one was used.
    camera->fieldOfView = 45;
    const ZoomData noFov{{2, 2, 2}, {0, 90, 0}, 0};
    z->Zoom(noFov, 0.25f);
    world().StepSeconds(0.25f);
    ExpectFraming(noFov, 45);
    EXPECT_FALSE(Tweens::IsTweening(camera));
}
