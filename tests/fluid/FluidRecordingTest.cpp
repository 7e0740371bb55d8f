// The dyeing's record: what the simulation took in, step by step, stored and simulated again.
#include "fluid/FluidTestSupport.h"
#include "shirt/dye/FluidRecording.h"

#include <cstring>

// A session with pours between idle steps, a wipe in the middle, and the dye left to creep: replayed on a
// new simulation from its stored form, it gives the same colour field to the bit.
TEST_F(FluidTest, ARecordedDyeingReplaysToTheSameColours) {
    FluidSimulation* fluid = MakeFluid(32, [](FluidSimulation& f) { f.UseClothSettings(); });
    for (int i = 0; i < 5; ++i) fluid->Step(kDt);  // nothing poured yet: nothing kept
    EXPECT_TRUE(fluid->Recording->Empty());
    fluid->AddColor({{0.2f, 0.2f}, 0.1f, Color(0.9f, 0.1f, 0.1f)});
    fluid->Step(kDt);
    fluid->ResetTextures();  // the wipe: the record starts again with the next drop
    EXPECT_TRUE(fluid->Recording->Empty());
    for (int pour = 0; pour < 3; ++pour) {
        fluid->AddImpulse({{0.3f + 0.15f * pour, 0.5f}, 0.12f, 0.8f});
        fluid->AddColor({{0.3f + 0.15f * pour, 0.5f}, 0.1f, pour == 1 ? Color(0.1f, 0.3f, 0.9f) : Color(0.95f, 0.8f, 0.1f)});
        world().time += 0.37f;  // a later drop is shaped by a different clock
        fluid->Step(kDt);
        for (int i = 0; i < 7; ++i) fluid->Step(kDt);
    }
    for (int i = 0; i < 20; ++i) fluid->Step(kDt);
    const Field original = Read(*fluid, COLOR);
    EXPECT_EQ(fluid->Recording->StepCount(), 3 * 8 + 20);
    EXPECT_LE(fluid->Recording->Steps.size(), 6u) << "idle steps are kept as runs";

    std::string error;
    const std::optional<FluidRecording> stored = FluidRecording::FromJson(fluid->Recording->ToJson(), &error);
    ASSERT_TRUE(stored) << error;
    FluidSimulation* again = MakeFluid(stored->Sim.TextureSize, [&](FluidSimulation& f) { stored->ApplySettings(f); });
    int steps = 0;
    stored->Replay(*again, [&](int done) { steps = done; });
    EXPECT_EQ(steps, 44);
    EXPECT_TRUE(SameBits(Read(*again, COLOR), original));
    EXPECT_TRUE(again->Recording->Empty()) << "a replay is not recorded again";
}

TEST(FluidRecordingTest, BadRecordsAreRefusedWithTheReason) {
    FluidRecording r;
    r.Add(kDt, 1, {{{0.5f, 0.5f}, 0.1f, 1}}, {{{0.5f, 0.5f}, 0.1f, Color(1, 0, 0)}});
    const std::string good = r.ToJson();
    ASSERT_TRUE(FluidRecording::FromJson(good, nullptr));
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {replaced("\"version\":1", "\"version\":2"), "version 2"},
        {replaced("\"size\":512", "\"size\":100000"), "size"},
        {replaced("\"n\":1", "\"n\":-3"), "n -3"},
        {replaced("\"dt\":", "\"dt\":\"x\",\"was\":"), "dt is not a number"},
        {replaced("\"splats\":[[", "\"splats\":[[9,"), "a splat"},
        {replaced("\"steps\":", "\"stepz\":"), "\"steps\" is missing"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FluidRecording::FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}
