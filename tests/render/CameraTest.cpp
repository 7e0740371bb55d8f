#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDemo.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "support/GlTest.h"

namespace {
class CameraTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = std::make_unique<RenderTexture>(32, 32, 0, RenderTextureFormat::RGBA8);  // depth is added
        camera = Make<Camera>("camera");
        camera->transform()->localPosition = Vec3(0, 0, -5);
        camera->targetTexture = target.get();
        camera->backgroundColor = Color(0, 0, 1, 1);
    }
    Color Pixel(int x, int y) { return Graphics::ReadColors(*target)[static_cast<size_t>(y * 32 + x)]; }

    std::unique_ptr<RenderTexture> target;
    Camera* camera = nullptr;
};

std::shared_ptr<Sprite> SolidSprite() {
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->Fill(Color::White());
    return Sprite::Create(tex);
}
}  // namespace

TEST_F(CameraTest, RendersTheSceneIntoItsTargetWithScreenRightAlongX) {
    // A red quad on the right half only: x from 0 to 4 at z = 0.
    auto* quad = Make<MeshRenderer>("quad");
    quad->mesh = Mesh::Quad(4, 4);
    quad->transform()->localPosition = Vec3(2, 0, 0);
    quad->SetSharedMaterial(MeshRenderer::LitMaterial(Color(1, 0, 0, 1)));
    camera->Render();
    const Color right = Pixel(24, 16), left = Pixel(6, 16);
    EXPECT_GT(right.r, 0.5f);
    EXPECT_LT(right.b, 0.2f);
    EXPECT_EQ(left, Color(0, 0, 1, 1));  // background

    // The same point through the math: projected to the right half, and the ray back through it hits z=0
    // there.
    const Vec3 screen = camera->WorldToScreenPoint(Vec3(2, 0, 0));
    EXPECT_GT(screen.x, 16.0f);
    EXPECT_NEAR(screen.y, 16.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 5.0f, 1e-4f);
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vec3 hit = ray.GetPoint(-ray.origin.z / ray.direction.z);
    EXPECT_NEAR(hit.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-3f);
    EXPECT_NEAR(camera->ScreenToWorldPoint(Vec3(screen.x, screen.y, 5)).x, 2.0f, 1e-3f);

    // Orthographic: rays run parallel to the view, half the height is orthographicSize.
    camera->orthographic = true;
    camera->orthographicSize = 4;
    const Ray corner = camera->ScreenPointToRay(Vec3(32, 32, 0));
    EXPECT_NEAR(corner.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.origin.x, 4.0f, 1e-3f);
    EXPECT_NEAR(corner.origin.y, 4.0f, 1e-3f);
    camera->Render();
    EXPECT_GT(Pixel(24, 16).r, 0.5f);
    EXPECT_EQ(Pixel(6, 16), Color(0, 0, 1, 1));

    // A target the device cannot make: nothing is drawn, in particular not over the window.
    RenderTexture impossible(1 << 20, 1, 0, RenderTextureFormat::RGBA8);
    camera->targetTexture = &impossible;
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(Color::Black());
    camera->Render();
    EXPECT_EQ(Window::Capture().Texel(0, 0)[2], 0) << "the background went to the window";
    camera->targetTexture = target.get();
}

TEST_F(CameraTest, ARectangleOfACameraRenderReadsBackIntoAnRgb24Picture) {
    // The picture-taking flow: a temporary target without depth, the camera rendered into it once,
    // then a rectangle of it read into an RGB24 texture. Red covers the right half of the view.
    auto* quad = Make<MeshRenderer>("quad");
    quad->mesh = Mesh::Quad(4, 4);
    quad->transform()->localPosition = Vec3(2, 0, 0);
    quad->SetSharedMaterial(MeshRenderer::LitMaterial(Color(1, 0, 0, 1)));
    auto temporary = RenderTexture::GetTemporary(32, 32);
    camera->targetTexture = temporary.get();
    camera->Render();
    Graphics::SetRenderTarget(temporary.get());

    struct Case {
        RectInt source;
        int destX;
        const char* columns;  // per picture column: 'r' red, 'b' background, '0' left untouched (black)
    };
    for (const Case& c : {Case{{16, 12, 8, 4}, 0, "rrrrrrrr"}, Case{{12, 12, 8, 4}, 0, "bbbbrrrr"},
                          Case{{-4, 12, 8, 4}, 0, "0000bbbb"}, Case{{28, 12, 8, 4}, 2, "00rrrr00"}}) {
        Texture2D picture(8, 4, TextureFormat::RGB24);
        picture.ReadPixels(c.source, c.destX, 0);
        picture.Apply();
        for (int x = 0; x < 8; ++x) {
            const Color p = picture.GetPixel(x, 2);
            const char got = p.r > 0.5f && p.b < 0.2f
                                 ? 'r'
                                 : (p.b > 0.9f && p.r < 0.1f ? 'b' : (p == Color::Black() ? '0' : '?'));
            EXPECT_EQ(got, c.columns[x]) << "column " << x << " of rect x " << c.source.X;
        }
    }
    camera->targetTexture = nullptr;
    Graphics::SetRenderTarget(nullptr);
    RenderTexture::ReleaseTemporary(temporary);
}

TEST_F(CameraTest, OpaqueSurfacesHideWhatIsBehindThemEvenInATargetMadeWithoutDepth) {
    // Drawn front to back, so only the depth test keeps the far quad from covering the near one.
    auto quad = [&](const char* name, Color c, float z) {
        auto* r = Make<MeshRenderer>(name);
        r->mesh = Mesh::Quad(6, 6);
        r->transform()->localPosition = Vec3(0, 0, z);
        r->SetSharedMaterial(MeshRenderer::LitMaterial(c));
    };
    quad("near", Color(1, 0, 0, 1), 0);
    quad("far", Color(0, 1, 0, 1), 2);
    camera->Render();
    const Color centre = Pixel(16, 16);
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.1f);
}

TEST_F(CameraTest, TransparentSpritesDrawBySortingOrderThenBackToFront) {
    auto sprite = SolidSprite();
    auto make = [&](const char* name, Color c, float z, int order) {
        auto* s = Make<SpriteRenderer>(name);
        s->sprite = sprite;
        s->size = Vec2(10, 10);
        s->color = c;
        s->sortingOrder = order;
        s->transform()->localPosition = Vec3(0, 0, z);
        return s;
    };
    // Green is nearer but has the lower order, so red (farther, higher order) covers it.
    make("green", Color(0, 1, 0, 1), 0, 0);
    auto* red = make("red", Color(1, 0, 0, 1), 2, 1);
    camera->Render();
    EXPECT_EQ(Pixel(16, 16), Color(1, 0, 0, 1));
    // Same order: back to front, so the nearer green wins.
    red->sortingOrder = 0;
    camera->Render();
    EXPECT_EQ(Pixel(16, 16), Color(0, 1, 0, 1));
}

TEST_F(CameraTest, RendererMaterialIsAnInstanceAndTheSharedOneStaysUntouched) {
    auto shared = MeshRenderer::LitMaterial(Color::White());
    auto* a = Make<MeshRenderer>("a");
    auto* b = Make<MeshRenderer>("b");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material()->SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(a->material(), a->material());  // one instance per renderer
    EXPECT_NE(a->drawMaterial(), b->drawMaterial());
    EXPECT_EQ(b->drawMaterial(), shared.get());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
}

TEST_F(CameraTest, RenderDemoDrawsTheTableTheClothAndTheDroplets) {
    camera->SetEnabled(false);
    const Vec3 light = RenderSettings::lightDirection;  // the scene sets its own
    RenderPipeline& pipeline = world().System<RenderPipeline>();
    {
        ConstructionScope building(world());
        RenderDemo::Build(world());
    }
    Frames(20);
    EXPECT_EQ(pipeline.framesRendered(), 20);
    const Image frame = Window::Capture();
    ASSERT_EQ(frame.Width, Window::Width());
    // Count pixels near the table's brown, near white (cloth) and strongly pink or blue (droplets).
    int table = 0, cloth = 0, droplets = 0;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x) {
            const uint8_t* p = frame.Texel(x, y);
            if (p[0] > 150 && p[1] > 90 && p[1] < 150 && p[2] < 110) ++table;
            if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++cloth;
            if ((p[0] > 200 && p[1] < 90) || (p[2] > 200 && p[0] < 120)) ++droplets;
        }
    EXPECT_GT(table, 100);
    EXPECT_GT(cloth, 20);
    EXPECT_GT(droplets, 3);
    RenderSettings::lightDirection = light;
}
