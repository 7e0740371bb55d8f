/*
 * Sends a small gradient through PNG and JPEG bytes and back into a texture. PNG has to return the
 * same bytes and pixel format, whereas JPEG only has to stay close to the original. Input that
 * cannot be decoded must be refused with a message, without changing the texture it was meant for.
 */
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {
// A gradient with a distinct bottom-left corner, so flips and channel swaps show.
std::unique_ptr<Texture2D> Picture(TextureFormat format) {
    auto t = std::make_unique<Texture2D>(16, 8, format);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            t->SetPixel(x, y, Color(x / 15.0f, y / 7.0f, 0.5f, format == TextureFormat::RGBA32 ? 0.25f : 1));
    return t;
}

// Largest difference of a single channel byte. The loop runs over a's bytes only, so b must have
// at least as many.
int MaxDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) worst = std::max(worst, std::abs(a.Pixels[i] - b.Pixels[i]));
    return worst;
}
}  // namespace

TEST(ImageTest, PngRoundTripIsExactAndKeepsAlpha) {
    for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
        auto original = Picture(format);
        std::vector<uint8_t> png = original->EncodeToPNG();
        ASSERT_FALSE(png.empty());
        // Starts at 1 x 1 so that size and format can only come from the decoded bytes.
        Texture2D decoded(1, 1);
        ASSERT_TRUE(decoded.LoadImage(png));
        EXPECT_EQ(decoded.Width(), 16);
        EXPECT_EQ(decoded.Height(), 8);
        EXPECT_EQ(decoded.Format(), format);
        EXPECT_EQ(decoded.Pixels().Pixels, original->Pixels().Pixels);
    }
}

TEST(ImageTest, JpegRoundTripKeepsSizeAndContentWithinLoss) {
    auto original = Picture(TextureFormat::RGB24);
    std::vector<uint8_t> high = original->EncodeToJPG(95), low = original->EncodeToJPG(10);
    ASSERT_FALSE(high.empty());
    EXPECT_LT(low.size(), high.size());
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(high));
    EXPECT_EQ(decoded.Width(), 16);
    EXPECT_EQ(decoded.Height(), 8);
    EXPECT_EQ(decoded.Format(), TextureFormat::RGB24);
    EXPECT_LE(MaxDifference(decoded.Pixels(), original->Pixels()), 12);
    // Upright: the bottom-left stays dark red-free, the top-right bright.
    EXPECT_LT(decoded.GetPixel(0, 0).r, 0.1f);
    EXPECT_GT(decoded.GetPixel(15, 7).g, 0.9f);
}

TEST(ImageTest, BrokenBytesAreRejectedAndLeaveTheTextureAlone) {
    Texture2D t(2, 2, TextureFormat::RGBA32);
    std::string error;
    // Begins like a PNG file and then breaks off, so a look at the first bytes is not enough to
    // reject it.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t.LoadImage(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(t.LoadImage({}, &error));
    EXPECT_EQ(t.Width(), 2);
    EXPECT_FALSE(Texture2D::Load("/nonexistent/picture.png", false, &error));
    EXPECT_NE(error.find("picture.png"), std::string::npos) << error;
}
