// What the render facility holds on the GPU and for how long: the byte counts of its objects, the
// temporary targets' pool, a part of a camera's render, and textures that keep their pixels only on
// the GPU (and give that storage back while they are not drawn).
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "support/GlTest.h"

#include <memory>

namespace {
class GpuMemoryTest : public GlTest {
protected:
    void TearDown() override {
        RenderTexture::ClearTemporaryPool();
        GlTest::TearDown();
    }
    static uint64_t Held(Gl::GpuKind kind) { return Gl::GpuBytesHeld(kind); }
};

// A picture whose texel (x, y) is (x, y, 7): every texel tells where it was.
Image Gradient(int w, int h) {
    Image img(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* t = img.Texel(x, y);
            t[0] = static_cast<uint8_t>(x);
            t[1] = static_cast<uint8_t>(y);
            t[2] = 7;
            t[3] = 255;
        }
    return img;
}

// What the texture shows on the GPU is Gradient's: texel (5, 3) reads (5, 3).
void ExpectGradient(Texture2D& texture) {
    RenderTexture target(texture.Width(), texture.Height());
    Graphics::CopyTexture(texture, target);
    const std::vector<Color> texels = Graphics::ReadColors(target);
    ASSERT_EQ(texels.size(), static_cast<size_t>(texture.Width() * texture.Height()));
    EXPECT_NEAR(texels[3 * texture.Width() + 5].r * 255, 5, 0.01);
    EXPECT_NEAR(texels[3 * texture.Width() + 5].g * 255, 3, 0.01);
}
}  // namespace

TEST_F(GpuMemoryTest, EveryKindOfObjectCountsItsStorageUntilReleased) {
    using K = Gl::GpuKind;
    const uint64_t textures = Held(K::Texture), targets = Held(K::RenderTarget),
                   depth = Held(K::Renderbuffer), buffers = Held(K::Buffer);
    {
        RenderTexture half(16, 8, 24, RenderTextureFormat::RGBA16F);
        ASSERT_TRUE(half.Create());
        const uint64_t texel = half.Format() == RenderTextureFormat::RGBA16F   ? 8
                               : half.Format() == RenderTextureFormat::RGBA32F ? 16
                                                                               : 4;
        EXPECT_EQ(Held(K::RenderTarget) - targets, 16 * 8 * texel);
        EXPECT_EQ(Held(K::Renderbuffer) - depth, 16u * 8 * 4);
        half.Release();
        EXPECT_EQ(Held(K::RenderTarget), targets);
        EXPECT_EQ(Held(K::Renderbuffer), depth);

        // RGB8 is stored in four bytes a texel; a mip chain of 8x4 adds 4x2, 2x1 and 1x1.
        Texture2D mipped(8, 4, TextureFormat::RGB24, true);
        mipped.Apply();
        EXPECT_EQ(Held(K::Texture) - textures, (32u + 8 + 2 + 1) * 4);

        Mesh quad = *Mesh::Quad(1, 1);
        ASSERT_TRUE(quad.Draw());
        EXPECT_GT(Held(K::Buffer), buffers);
    }
    EXPECT_EQ(Held(K::Texture), textures);
    EXPECT_EQ(Held(K::Buffer), buffers);
    EXPECT_EQ(Gl::GpuBytesHeld(), Held(K::Texture) + Held(K::RenderTarget) + Held(K::Renderbuffer) + Held(K::Buffer));
}

TEST_F(GpuMemoryTest, ATemporaryTargetNotAskedForAgainWithinAFewFramesIsFreed) {
    auto target = RenderTexture::GetTemporary(32, 32, 24);
    ASSERT_TRUE(target->Create());
    const uint64_t held = Gl::GpuBytesHeld();
    RenderTexture::ReleaseTemporary(target);
    // Asked for again in time: the same target, kept.
    for (uint64_t i = 0; i < RenderTexture::kTemporaryIdleFrames; ++i) RenderTexture::EndFrame();
    EXPECT_EQ(RenderTexture::TemporaryPoolSize(), 1u);
    auto again = RenderTexture::GetTemporary(32, 32, 24);
    EXPECT_EQ(again, target);
    RenderTexture::ReleaseTemporary(again);
    again.reset();
    target.reset();
    // Left alone one frame longer than that: freed, its bytes with it.
    for (uint64_t i = 0; i <= RenderTexture::kTemporaryIdleFrames; ++i) RenderTexture::EndFrame();
    EXPECT_EQ(RenderTexture::TemporaryPoolSize(), 0u);
    EXPECT_EQ(Gl::GpuBytesHeld(), held - 32 * 32 * 4 * 2);
}

TEST_F(GpuMemoryTest, APartOfACameraRenderHoldsTheSamePixelsAsThatPartOfTheWhole) {
    // A lit quad turned so that its shading and edges run across the view.
    auto* camera = Make<Camera>("camera");
    camera->transform()->localPosition = Vec3(0, 0, -6);
    camera->backgroundColor = Color(0, 0, 1, 1);
    auto* quad = Make<MeshRenderer>("quad");
    quad->mesh = Mesh::Sphere(2, 14, 10);
    quad->transform()->localPosition = Vec3(0.7f, 0.3f, 0);
    quad->SetSharedMaterial(MeshRenderer::LitMaterial(Color(1, 0.4f, 0.2f, 1)));

    RenderTexture whole(64, 48);
    camera->targetTexture = &whole;
    camera->Render();
    camera->targetTexture = nullptr;
    Graphics::SetRenderTarget(&whole);
    Texture2D expected(64, 48, TextureFormat::RGB24);
    expected.ReadPixels({0, 0, 64, 48}, 0, 0);

    RenderTexture part(24, 20);
    camera->RenderPart(part, 64, 48, 30, 14);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(camera->aspectOverride, 0.0f);
    Graphics::SetRenderTarget(&part);
    Texture2D got(24, 20, TextureFormat::RGB24);
    got.ReadPixels({0, 0, 24, 20}, 0, 0);
    Graphics::SetRenderTarget(nullptr);
    int differing = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) differing += !(got.GetPixel(x, y) == expected.GetPixel(30 + x, 14 + y));
    EXPECT_EQ(differing, 0);
    EXPECT_GT(got.GetPixel(4, 4).r, 0.5f) << "the part shows the sphere";
}

TEST_F(GpuMemoryTest, ATextureKeptOnTheGpuOnlyIsMadeAgainWhenItMustBeUploadedAnew) {
    int made = 0;
    auto texture = Texture2D::FromImage(Gradient(8, 4));
    texture->DropPixelsOnUpload([&] {
        ++made;
        return Gradient(8, 4);
    });
    EXPECT_FALSE(texture->Pixels().Empty()) << "nothing is dropped before the upload";
    ASSERT_TRUE(texture->Bind(0));
    EXPECT_TRUE(texture->Pixels().Empty());
    EXPECT_EQ(made, 0);
    // Changing a texel brings the pixels back first (made again), then they go with the next upload.
    texture->SetPixel(1, 1, Color::White());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(texture->Pixels().Texel(2, 3)[0], 2);
    texture->Apply();
    EXPECT_TRUE(texture->Pixels().Empty());

    // A texture that was never drawn never makes its pixels; its first bind does.
    int lazy = 0;
    auto painted = Texture2D::Painted(8, 4, TextureFormat::RGBA32, false, [&] {
        ++lazy;
        return Gradient(8, 4);
    });
    EXPECT_EQ(lazy, 0);
    ASSERT_TRUE(painted->Bind(0));
    EXPECT_EQ(lazy, 1);
    ExpectGradient(*painted);
}

TEST_F(GpuMemoryTest, ATextureThatPaintsItselfGivesItsStorageBackWhenNotDrawnForAWhile) {
    int made = 0;
    auto painted = Texture2D::Painted(8, 4, TextureFormat::RGBA32, false, [&] {
        ++made;
        return Gradient(8, 4);
    });
    // Changed after it was painted, and one with nothing to paint from: both keep their storage.
    auto edited = Texture2D::Painted(8, 4, TextureFormat::RGBA32, false, [] { return Gradient(8, 4); });
    edited->SetPixel(0, 0, Color::White());
    auto kept = Texture2D::FromImage(Gradient(8, 4));
    for (Texture2D* t : {painted.get(), edited.get(), kept.get()}) ASSERT_TRUE(t->Bind(0));
    const uint64_t bytes = painted->StorageBytes();
    ASSERT_GT(bytes, 0u);

    for (uint64_t i = 0; i < Texture::kIdleFrames; ++i) Texture::EndFrame();
    EXPECT_EQ(painted->StorageBytes(), bytes) << "drawn within the limit";
    ASSERT_TRUE(painted->Bind(0));
    for (uint64_t i = 0; i < Texture::kIdleFrames; ++i) Texture::EndFrame();
    EXPECT_EQ(painted->StorageBytes(), bytes) << "drawn again in time";
    const uint64_t held = Gl::GpuBytesHeld(Gl::GpuKind::Texture);
    Texture::EndFrame();
    EXPECT_EQ(painted->StorageBytes(), 0u);
    EXPECT_LE(Gl::GpuBytesHeld(Gl::GpuKind::Texture), held - bytes);
    EXPECT_GT(edited->StorageBytes(), 0u);
    EXPECT_GT(kept->StorageBytes(), 0u);

    // Drawn again, it is painted anew with the same pixels.
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(painted->Bind(0));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(painted->StorageBytes(), bytes);
    ExpectGradient(*painted);
}
