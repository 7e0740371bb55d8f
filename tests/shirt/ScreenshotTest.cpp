#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "shirt/camera/Screenshot.h"
#include "art/models/SetTextureOnAwake.h"
#include "support/GlTest.h"

namespace {
class ScreenshotTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        camera = Make<Camera>("camera");
        camera->transform()->localPosition = Vec3(0, 0, -5);
        camera->backgroundColor = Color(0, 0, 1, 1);
        // A red quad on the right half of the view.
        auto* quad = Make<MeshRenderer>("quad");
        quad->mesh = Mesh::Quad(4, 8);
        // Four units wide and centred at x = 2, the quad spans x from 0 to 4, so its left edge
        // lies on the camera's axis.
        quad->transform()->localPosition = Vec3(2, 0, 0);
        quad->SetSharedMaterial(MeshRenderer::LitMaterial(Color(1, 0, 0, 1)));
    }
    Screenshot* Shot(Rect rect) {
        auto* s = Make<Screenshot>("shot");
        s->ScreenshotCamera = camera;
        s->CaptureWidth = 32;
        s->CaptureHeight = 48;
        s->RenderRect = rect;
        return s;
    }
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(ScreenshotTest, TwoCapturesInOneFrameEachGetTheirPartOfTheRender) {
    Screenshot* right = Shot(Rect(20, 10, 8, 20));
    // Of the 32 columns, this rectangle stays below column 16 and the other starts at 20, so one
    // sees only background and the other only the quad.
    Screenshot* left = Shot(Rect(2.7f, 4, 6.9f, 5));
    auto* runner = Make<Camera>("runner");  // any component can own the routines
    auto a = runner->StartRoutine(right->CaptureScreenshot());
    auto b = runner->StartRoutine(left->CaptureScreenshot());
    EXPECT_TRUE(a.IsRunning());
    Frames(1);  // captured at the end of this frame
    EXPECT_FALSE(right->Capture);
    EXPECT_TRUE(a.IsRunning());  // ends in the frame after the capture
    Frames(1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());

    ASSERT_TRUE(right->ScreenshotTexture && left->ScreenshotTexture);
    EXPECT_EQ(right->ScreenshotTexture->Width(), 8);
    EXPECT_EQ(right->ScreenshotTexture->Height(), 20);
    EXPECT_EQ(left->ScreenshotTexture->Width(), 6);  // truncated
    EXPECT_EQ(left->ScreenshotTexture->Height(), 5);
    EXPECT_EQ(right->ScreenshotTexture->Format(), TextureFormat::RGB24);
    ASSERT_TRUE(right->ScreenshotSprite);
    EXPECT_EQ(right->ScreenshotSprite->texture, right->ScreenshotTexture);
    // Both samples lie near the middle of their textures, away from the quad's edge.
    const Color r = right->ScreenshotTexture->GetPixel(4, 10), l = left->ScreenshotTexture->GetPixel(3, 2);
    // The quad is lit, so its red is only bounded; the background is unshaded and can be compared
    // exactly.
    EXPECT_GT(r.r, 0.5f);
    EXPECT_LT(r.b, 0.2f);
    EXPECT_EQ(l, Color(0, 0, 1, 1));
    EXPECT_EQ(camera->targetTexture, nullptr);  // the camera draws to the screen again

    // The same texture is overwritten by the next capture.
    auto* texture = right->ScreenshotTexture.get();
    auto c = runner->StartRoutine(right->CaptureScreenshot());
    Frames(2);
    EXPECT_EQ(right->ScreenshotTexture.get(), texture);
}

TEST(ScreenshotReadRect, MirroredOnlyWhereTheRenderIsStoredTopFirst) {
    const Rect rect(10, 20, 30, 40);
    const Rect same = Screenshot::ReadRect(rect, 100, GraphicsDeviceType::OpenGLES3);
    EXPECT_EQ(same.y, 20.0f);
    for (auto device : {GraphicsDeviceType::Vulkan, GraphicsDeviceType::Direct3D11, GraphicsDeviceType::Direct3D12}) {
        const Rect r = Screenshot::ReadRect(rect, 100, device);
        // Mirrored from the other edge: 100 - 20 - 40 = 40. Only y changes.
        EXPECT_EQ(r.y, 40.0f);
        EXPECT_EQ(r.x, 10.0f);
        EXPECT_EQ(r.height, 40.0f);
    }
}

// A textured prop takes its picture on its own material when it is created, built inside a construction
// scope (wired before its creation hook) or outside one (after it), and never on the shared material.
TEST_F(ScreenshotTest, SetTextureOnAwakeGivesTheRendererItsOwnTexturedMaterial) {
    auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24);
    for (bool scoped : {true, false}) {
        auto shared = MeshRenderer::LitMaterial(Color::White());
        MeshRenderer* prop = nullptr;
        auto build = [&] {
            prop = Make<MeshRenderer>("prop");
            prop->mesh = Mesh::Quad(1, 1);
            prop->SetSharedMaterial(shared);
            SetTextureOnAwake::Add(prop->gameObject(), texture);
        };
        if (scoped) {
            ConstructionScope scope(world());
            build();
        } else {
            build();
        }
        ASSERT_TRUE(prop->hasInstance()) << scoped;
        EXPECT_EQ(prop->material()->GetTexture("_MainTex"), texture) << scoped;
        EXPECT_EQ(prop->material()->GetTexture("_Diffuse"), texture) << scoped;
        EXPECT_NE(shared->GetTexture("_MainTex"), texture) << scoped;
    }
}
