// The dyehouse-fluid tool end to end (run from the build folder, where the test runs).
#include "platform/core/Files.h"
#include "platform/render/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
int RunTool(const std::string& arguments) {
    const std::string command = "./dyehouse-fluid " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(DyehouseFluidTool, WritesThePaintedTextureAndRejectsBadOptions) {
    if (!std::filesystem::exists("dyehouse-fluid")) GTEST_SKIP() << "dyehouse-fluid is not built here";
    const auto dir = MakeTempDir("dyehouse-fluid");
    const std::string out = (dir / "painted.png").string();
    for (const char* extra : {"", " --no-float"}) {
        SCOPED_TRACE(extra);
        ASSERT_EQ(
            RunTool("--size 32 --frames 3 --dt 0.02 --splat 0.5,0.5,0.15,2050d0,0.4 --out " + out + extra),
            0);
        auto bytes = Files::ReadBytes(out);
        ASSERT_TRUE(bytes);
        auto image = Image::Decode(*bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width, 32);
        EXPECT_EQ(image->Height, 32);
        EXPECT_EQ(image->Channels, 3);
        const uint8_t* corner = image->Texel(0, 0);
        EXPECT_EQ(corner[0] + corner[1] + corner[2], 3 * 255);
        const uint8_t* centre = image->Texel(16, 16);
        EXPECT_GT(centre[2], 150);
        EXPECT_LT(centre[0], 100);
    }
    EXPECT_EQ(RunTool("--size 32 --splat 0.5,0.5,blue --out " + out), 2);
    EXPECT_EQ(RunTool("--size 32 --frames 3"), 2);
    // Larger than any render target the device can make.
    EXPECT_EQ(RunTool("--size 40000 --frames 1 --out " + out), 2);
    std::filesystem::remove_all(dir);
}
