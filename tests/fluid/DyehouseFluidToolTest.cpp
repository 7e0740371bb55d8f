// The dyehouse-fluid tool end to end (run from the build folder, where the test runs).
#include "platform/core/Files.h"
#include "platform/render/Image.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace {
// Takes the arguments by value, so the program's path can go in front without touching the
// caller's list. Environment entries are written NAME=value.
ChildResult RunTool(std::vector<std::string> arguments, const std::vector<std::string>& environment = {}) {
    arguments.insert(arguments.begin(), "./dyehouse-fluid");
    return RunChild(arguments, environment);
}

class DyehouseFluidTool : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once, so dir and out stay empty and the test body does not
        // run.
        if (!std::filesystem::exists("dyehouse-fluid")) GTEST_SKIP() << "dyehouse-fluid is not built here";
        dir = MakeTempDir("dyehouse-fluid");
        out = (dir / "painted.png").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string out;
};
}  // namespace

TEST_F(DyehouseFluidTool, WritesThePaintedTextureAndRejectsBadOptions) {
    // The same picture is expected with and without --no-float, so both ways of running go through
    // identical checks. The second run overwrites the first one's file.
    for (bool noFloat : {false, true}) {
        SCOPED_TRACE(noFloat);
        std::vector<std::string> args{"--size", "32",   "--frames", "3",
                                      "--dt",   "0.02", "--splat",  "0.5,0.5,0.15,2050d0,0.4",
                                      "--out",  out};
        if (noFloat) args.push_back("--no-float");
        ChildResult run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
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
        // 2050d0 is red 0x20 = 32, green 0x50 = 80 and blue 0xd0 = 208; the bounds leave room for
        // the dye blending with the white cloth.
        EXPECT_GT(centre[2], 150);
        EXPECT_LT(centre[0], 100);
    }
    // Status 2 is for requests that are refused: a splat with three fields in place of five, no
    // --out, a size too large. Status 1, further down, is for a run that fails at its work.
    EXPECT_EQ(RunTool({"--size", "32", "--splat", "0.5,0.5,blue", "--out", out}).status, 2);
    EXPECT_EQ(RunTool({"--size", "32", "--frames", "3"}).status, 2);
    // Larger than any render target the device can make.
    EXPECT_EQ(RunTool({"--size", "40000", "--frames", "1", "--out", out}).status, 2);
    // A picture that cannot be written: its folder would have to be a file's.
    Files::WriteText((dir / "file").string(), "");
    EXPECT_EQ(RunTool({"--size", "32", "--frames", "1", "--out", (dir / "file" / "x.png").string()}).status,
              1);
}

TEST_F(DyehouseFluidTool, AShaderThatDoesNotBuildFailsTheRun) {
    const std::filesystem::path shaders = dir / "assets" / "shaders";
    std::filesystem::create_directories(shaders);
    // The whole shader folder is copied first, so the one file broken below is the reason for the
    // failure. DYEHOUSE_ASSETS then points the tool at this copy and the real assets stay as they
    // are.
    for (const auto& f : std::filesystem::directory_iterator(Files::AssetPath("shaders")))
        std::filesystem::copy(f.path(), shaders / f.path().filename());
    Files::WriteText((shaders / "fluid_jacobi.glsl").string(),
                     "out vec4 fragColor;\nvoid main() { nope; }\n");
    ChildResult run = RunTool({"--size", "32", "--frames", "2", "--out", out},
                              {"DYEHOUSE_ASSETS=" + (dir / "assets").string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("fluid_jacobi"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(DyehouseFluidTool, StopsCleanlyOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Far more frames than the test waits for.
        ChildProcess tool({"./dyehouse-fluid", "--size", "32", "--frames", "1000000", "--out", out});
        // Until the tool has installed its handler, the signal's default action would kill it and
        // signalled would be true. Waiting first removes that race.
        ASSERT_TRUE(tool.WaitUntilHandling(signal));
        tool.Signal(signal);
        ChildResult run = tool.Wait(std::chrono::seconds(30));
        EXPECT_FALSE(run.timedOut);
        EXPECT_FALSE(run.signalled) << "ended by the signal instead of stopping";
        // The shell's convention for a run ended by a signal: 128 + 2 = 130 for SIGINT, 128 + 15 =
        // 143 for SIGTERM.
        EXPECT_EQ(run.status, 128 + signal) << run.err;
        EXPECT_NE(run.err.find("stopped by SIG"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
