#include "Replay.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "shirt/dye/FluidRecording.h"
#include "shirt/dye/FluidSimulation.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kMaxFrames = 300;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "dyehouse-dye: %s\n", message.c_str());
    return status;
}

bool WritePainted(const std::string& path, FluidSimulation& fluid) {
    const std::shared_ptr<Texture2D> painted = Graphics::ReadPixels(*fluid.GetFluidTexture());
    return painted && Files::WriteBytes(path, painted->EncodeToPNG());
}
}  // namespace

int ReplayRecord(const std::string& file, const std::string& out, const std::string& framesDir) {
    if (out.empty() && framesDir.empty()) return Fail(2, "--replay needs --out PNG or --out-frames DIR");
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadRegularFile(file, size_t{64} << 20, &why);
    if (!bytes) return Fail(1, Text::Format("cannot read {0}: {1}", file, why));
    const std::optional<FluidRecording> record = FluidRecording::FromJson(std::string(bytes->begin(), bytes->end()), &why);
    if (!record) return Fail(1, Text::Format("{0} is no dyeing record: {1}", file, why));
    if (!framesDir.empty() && !Files::CreateFolder(framesDir))
        return Fail(1, Text::Format("cannot create the folder {0}", framesDir));

    Window::Options options;
    options.width = 64;
    options.height = 64;
    options.title = "dyehouse-dye";
    options.samples = 0;
    if (!Window::Open(options, &why)) return Fail(1, why);
    int status = 0;
    {
        World world;
        FluidSimulation* fluid = nullptr;
        {
            ConstructionScope building(world);
            fluid = world.CreateObject("FluidSimulation", nullptr)->AddComponent<FluidSimulation>();
            record->ApplySettings(*fluid);
        }
        if (!fluid->GetFluidTexture() || !fluid->GetFluidTexture()->IsCreated()) {
            status = Fail(2, Text::Format("cannot make {0}x{0} render textures here", record->Sim.TextureSize));
        } else {
            const int steps = record->StepCount();
            const int frames = std::min(kMaxFrames, std::max(steps, 1));
            int written = 0;
            record->Replay(*fluid, [&](int done) {
                if (framesDir.empty() || status != 0) return;
                // Frame k shows the dye after the step nearest k/frames of the way through.
                while (written < frames && done * frames >= (written + 1) * steps) {
                    char name[32];
                    std::snprintf(name, sizeof name, "frame-%04d.png", written + 1);
                    const std::string path = Files::Combine(framesDir, name);
                    if (!WritePainted(path, *fluid)) status = Fail(1, "cannot write " + path);
                    ++written;
                }
            });
            if (status == 0 && !out.empty() && !WritePainted(out, *fluid)) status = Fail(1, "cannot write " + out);
            if (status == 0)
                std::printf("dyehouse-dye: replayed %d steps (%.1f s of dyeing)%s%s\n", steps, record->SimulatedSeconds(),
                            out.empty() ? "" : (" -> " + out).c_str(),
                            framesDir.empty() ? "" : Text::Format(", {0} frames in {1}", written, framesDir).c_str());
        }
    }
    Window::Close();
    return status;
}
