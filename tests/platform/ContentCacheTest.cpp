// The content cache: entries made once and read back, and every damaged, cut or stale file made again,
// never trusted; the cached images and the CPU mipmap levels.
#include "platform/core/ContentCache.h"
#include "platform/core/Files.h"
#include "platform/render/CachedImage.h"
#include "platform/render/MipChain.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
class ContentCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("dyehouse-cache");
        ContentCache::SetFolder((dir_ / "cache").string());
    }
    void TearDown() override {
        ContentCache::SetFolder("");
        std::filesystem::remove_all(dir_);
    }
    // The entry, counting how often it had to be made.
    std::vector<uint8_t> Get(const std::string& name) {
        return ContentCache::Get(name, [&] {
            ++made_;
            return payload_;
        });
    }
    std::vector<uint8_t> FileBytes(const std::string& name) { return *Files::ReadBytes(ContentCache::PathOf(name)); }

    std::filesystem::path dir_;
    std::vector<uint8_t> payload_ = std::vector<uint8_t>(1000, 7);
    int made_ = 0;
};

TEST_F(ContentCacheTest, MadeOnceThenReadBack) {
    ASSERT_TRUE(ContentCache::Enabled()) << "the test program has no build id";
    payload_[3] = 42;
    EXPECT_EQ(Get("sound-tap"), payload_);
    EXPECT_EQ(Get("sound-tap"), payload_);
    EXPECT_EQ(made_, 1);
    EXPECT_TRUE(Files::Exists(ContentCache::PathOf("sound-tap")));
    // Names become plain file names inside the cache folder.
    EXPECT_EQ(std::filesystem::path(ContentCache::PathOf("a/../b c")).filename(), "a_.._b_c.bin");
}

// Each way a file can be wrong: the entry is made again and its file replaced by a whole one.
TEST_F(ContentCacheTest, DamagedCutOrStaleFilesAreMadeAgain) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"empty", [](auto& f) { f.clear(); }},
        {"cut to its header", [](auto& f) { f.resize(32); }},
        {"cut in half", [](auto& f) { f.resize(f.size() / 2); }},
        {"one byte short", [](auto& f) { f.pop_back(); }},
        {"a byte more", [](auto& f) { f.push_back(0); }},
        {"a payload byte flipped", [](auto& f) { f[500] ^= 0x10; }},
        {"the last byte flipped", [](auto& f) { f.back() ^= 1; }},
        {"another magic", [](auto& f) { f[0] = 'X'; }},
        {"another key (stale)", [](auto& f) { f[8] ^= 1; }},
        {"a size that lies", [](auto& f) { f[16] ^= 4; }},
        {"not a cache file", [](auto& f) { f.assign(200, 'z'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(ContentCache::PathOf("entry"));
        made_ = 0;
        Get("entry");
        std::vector<uint8_t> file = FileBytes("entry");
        c.damage(file);
        ASSERT_TRUE(Files::WriteBytes(ContentCache::PathOf("entry"), file));
        EXPECT_EQ(Get("entry"), payload_);
        EXPECT_EQ(made_, 2);
        // Replaced: the next start reads it back.
        EXPECT_EQ(Get("entry"), payload_);
        EXPECT_EQ(made_, 2);
    }
    // A folder in the entry's place, a read-only cache: made each time, never a failure.
    std::filesystem::remove(ContentCache::PathOf("entry"));
    std::filesystem::create_directories(ContentCache::PathOf("entry"));
    made_ = 0;
    EXPECT_EQ(Get("entry"), payload_);
    EXPECT_EQ(Get("entry"), payload_);
    EXPECT_EQ(made_, 2);
}

TEST_F(ContentCacheTest, AWriteCutShortLeavesNothingOnTheNextStart) {
    Get("entry");
    const std::string left = ContentCache::PathOf("entry") + ".tmp4242-0";
    ASSERT_TRUE(Files::WriteBytes(left, payload_));
    ContentCache::SetFolder((dir_ / "cache").string());
    EXPECT_FALSE(Files::Exists(left));
    EXPECT_TRUE(Files::Exists(ContentCache::PathOf("entry")));
}

TEST_F(ContentCacheTest, OffWithoutAFolder) {
    ContentCache::SetFolder("");
    Get("entry");
    Get("entry");
    EXPECT_EQ(made_, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "cache"));
}

TEST_F(ContentCacheTest, FloatsAndImagesRoundTrip) {
    int made = 0;
    auto samples = [&] {
        ++made;
        return std::vector<float>{0.0f, -1.0f, 0.5f, 1e-7f};
    };
    EXPECT_EQ(ContentCache::GetFloats("sound-x", samples), samples());
    EXPECT_EQ(ContentCache::GetFloats("sound-x", samples), samples());
    EXPECT_EQ(made, 3);  // the two comparisons and the first start

    auto paint = [&] {
        ++made;
        Image image(5, 3, 4);
        for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = static_cast<uint8_t>(i * 7);
        return image;
    };
    made = 0;
    const Image first = CachedImage("sprite-x", paint), second = CachedImage("sprite-x", paint);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(second.Width, 5);
    EXPECT_EQ(second.Height, 3);
    EXPECT_EQ(second.Pixels, first.Pixels);
    // A whole entry that cannot be an image of the size it states is painted again.
    std::vector<uint8_t> lying(12 + 10, 0);
    lying[0] = 5;
    lying[4] = 3;
    lying[8] = 4;
    ASSERT_TRUE(ContentCache::Store("sprite-x", ContentCache::KeyOf("sprite-x"), lying));
    EXPECT_EQ(CachedImage("sprite-x", paint).Pixels, first.Pixels);
    EXPECT_EQ(made, 2);
}

TEST(MipChain, HalvesByTheMeanDownToOnePixel) {
    Image image(3, 2, 3);
    const uint8_t texels[6] = {0, 100, 255, 20, 40, 9};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) image.Pixels[static_cast<size_t>(i) * 3 + c] = texels[i];
    const Image half = MipChain::Half(image);
    ASSERT_EQ(half.Width, 1);
    ASSERT_EQ(half.Height, 1);
    EXPECT_EQ(half.Texel(0, 0)[0], (0 + 100 + 20 + 40 + 2) / 4);
    // A one-pixel-high picture halves across only.
    Image row(4, 1, 4);
    for (int x = 0; x < 4; ++x) row.Texel(x, 0)[3] = static_cast<uint8_t>(x * 80);
    const Image r = MipChain::Half(row);
    ASSERT_EQ(r.Width, 2);
    ASSERT_EQ(r.Height, 1);
    EXPECT_EQ(r.Texel(0, 0)[3], 40);
    EXPECT_EQ(r.Texel(1, 0)[3], 200);
}
}  // namespace
