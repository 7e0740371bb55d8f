// The album's time-lapse at 60 frames a second on the dye's default texture: what a frame costs in each
// stage (the player's step, the stage's camera, the GPU finished), through the fold and the bands and
// the first second of the dye. The dye stage replays a level's twenty seconds of dyeing in under five, so
// its frames run four or five simulation steps each (dye_steps_per_frame): where that frame stays within
// the frame time the time-lapse keeps to its ten seconds; elsewhere it takes as long as the steps do.
#include "album/screens/TimelapsePlayer.h"
#include "album/screens/TimelapseSequence.h"
#include "album/storage/TimelapseStore.h"
#include "art/models/ShirtTemplates.h"
#include "bench/BenchWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <string>

namespace {
constexpr float kTimelapseFrame = 1.0f / 60.0f;

// A level's record: the fold over two seconds, four bands, then twenty seconds of dyeing at 60 steps a
// second with a pour every half second.
TimelapseRecord TimelapseLevelRecord() {
    TimelapseRecord r;
    for (int i = 0; i <= 120; ++i) r.Cloth.Fold.push_back({1 + static_cast<float>(i) * kTimelapseFrame, static_cast<float>(i) / 120});
    for (int i = 0; i < 4; ++i) r.Cloth.Bands.push_back(4 + 0.4f * static_cast<float>(i));
    r.Cloth.Tightened = 6;
    r.Cloth.Untied = 40;
    float clock = 8;
    for (int step = 0; step < 1200; ++step, clock += kTimelapseFrame) {
        const float a = static_cast<float>(step) * 0.05f;
        const Vec2 at(0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a));
        if (step % 30 == 0)
            r.Dye.Add(kTimelapseFrame, clock, {{at, 0.07f, 0.3f}}, {{at, 0.05f, Color(0.8f, 0.2f, 0.3f, 1)}});
        else
            r.Dye.Add(kTimelapseFrame, clock, {}, {});
    }
    return r;
}

void BM_TimelapseFrames(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    using Stage = TimelapseSequence::Stage;
    std::array<double, 4> worst{}, total{};
    std::array<int, 4> frames{};
    int dyeSteps = 0;
    constexpr int kDyeFrames = 60;
    for (auto _ : state) {
        World world;
        TimelapsePlayer* player = nullptr;
        {
            ConstructionScope scope(world);
            player = world.CreateObject("Timelapse", nullptr)->AddComponent<TimelapsePlayer>();
            player->ShirtTemplate = ShirtTemplates::Build;
        }
        std::string why;
        if (!player->Play(TimelapseLevelRecord(), ShirtOutfit::Tee, ShirtTie::Stripes, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        while (!player->Finished() && frames[static_cast<size_t>(Stage::Dye)] < kDyeFrames) {
            const auto before = std::chrono::steady_clock::now();
            world.Step(kTimelapseFrame);
            player->Camera()->Render();
            glFinish();
            const Stage stage = player->Sequence()->CurrentStage();  // the one this frame played into
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            const auto i = static_cast<size_t>(stage);
            if (i < worst.size()) {
                worst[i] = std::max(worst[i], ms);
                total[i] += ms;
                ++frames[i];
            }
        }
        dyeSteps = player->Sequence()->DyeStepsDone();
    }
    const char* names[] = {"fold", "bands", "dye"};
    for (size_t i = 0; i < std::size(names); ++i) {
        state.counters[std::string(names[i]) + "_ms"] = frames[i] ? total[i] / frames[i] : 0;
        state.counters[std::string(names[i]) + "_worst_ms"] = worst[i];
    }
    state.counters["dye_steps_per_frame"] = static_cast<double>(dyeSteps) / kDyeFrames;
}
BENCHMARK(BM_TimelapseFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
