// dyehouse-fluid: runs the dye simulation headless and writes the painted texture as PNG.
//
//   dyehouse-fluid --size N --frames F --dt S [--splat X,Y,RADIUS,RRGGBB[,STRENGTH]]... --out PATH
//                  [--no-float] [--component-defaults]
//
// Each splat (texture coordinates X, Y and RADIUS, colour RRGGBB) is queued with its impulse (radius
// 1.4 x RADIUS, STRENGTH or the paint tool's default strength) before the first frame. --no-float runs
// the path of devices without float render targets. The simulation runs with the settings the game's
// scene gives it; --component-defaults runs the component's own defaults instead.
//
// Exit status: 0 when the picture was written; 1 when a shader did not build or the picture could not be
// written; 2 for a bad command line or render textures the device cannot make; 130/143 when stopped by
// SIGINT/SIGTERM (nothing is written then).
#include "platform/core/Files.h"
#include "platform/core/Scene.h"
#include "platform/core/StopSignal.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {
const char* kUsage =
    "usage: dyehouse-fluid --size N --frames F --dt S [--splat X,Y,RADIUS,RRGGBB[,STRENGTH]]... --out PATH "
    "[--no-float] [--component-defaults]\n";

// One --splat of the command line: the colour and the push that goes with it, kept until the
// simulation exists.
struct Drop {
    ColorSplat Splat;
    VelocityImpulse Impulse;
};

// Accepts the text only if strtof consumes all of it and the value is finite, so 0.5x, inf and an
// empty string fail. The number is stored in out even then, so callers must test the result.
bool ParseFloat(const std::string& text, float* out) {
    char* end = nullptr;
    *out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(*out);
}

// Takes whole numbers from 1 to 1048576 and leaves out untouched on failure. Text too big for a
// long is clamped by strtol to its limit, which the range check then rejects.
bool ParseInt(const std::string& text, int* out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || v < 1 || v > 1 << 20) return false;
    *out = static_cast<int>(v);
    return true;
}

bool ParseDrop(const std::string& text, Drop* drop, std::string* error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // strength starts at the tool's default, which stays when the fifth field is absent; x, y and
    // radius hold nothing until their fields have parsed.
    float x, y, radius, strength = ToolIntensityData{}.ImpulseStrength;
    // The count of fields is tested first because the later tests index into parts. X and Y may be
    // any finite number, while RADIUS must be above zero.
    const bool ok = (parts.size() == 4 || parts.size() == 5) && ParseFloat(parts[0], &x) &&
                    ParseFloat(parts[1], &y) && ParseFloat(parts[2], &radius) && radius > 0 &&
                    parts[3].size() == 6 &&
                    parts[3].find_first_not_of("0123456789abcdefABCDEF") == std::string::npos &&
                    (parts.size() == 4 || ParseFloat(parts[4], &strength));
    if (!ok) {
        *error = "--splat needs X,Y,RADIUS,RRGGBB[,STRENGTH], not '" + text + "'";
        return false;
    }
    // The digits were checked above, so the conversion cannot fail, and six of them stay within
    // 0xffffff.
    const auto rgb = static_cast<unsigned>(std::strtoul(parts[3].c_str(), nullptr, 16));
    // For example 0.5,0.5,0.1,ff0000 gives a red splat of radius 0.1 and an impulse of radius 0.14
    // at the same point, with the default strength.
    drop->Splat = {{x, y}, radius, Color::FromHex(rgb)};
    drop->Impulse = {{x, y}, radius * 1.4f, strength};
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    StopSignal::Install();
    int size = 512, frames = 60;
    float dt = 1.0f / 60.0f;
    bool noFloat = false, componentDefaults = false;
    std::string out;
    std::vector<Drop> drops;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the option's value, so the loop does not read that value as an option of
        // its own. Returns false, with i unchanged, when the option is the last argument.
        auto value = [&](std::string* v) {
            if (i + 1 >= argc) return false;
            *v = argv[++i];
            return true;
        };
        std::string v, error;
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--size") {
            ok = value(&v) && ParseInt(v, &size);
        } else if (arg == "--frames") {
            ok = value(&v) && ParseInt(v, &frames);
        } else if (arg == "--dt") {
            ok = value(&v) && ParseFloat(v, &dt) && dt >= 0;
        } else if (arg == "--splat") {
            Drop drop;
            if (!value(&v) || !ParseDrop(v, &drop, &error)) {
                // error is still empty when the value itself was missing, since ParseDrop did not
                // run.
                std::fprintf(stderr, "dyehouse-fluid: %s\n%s",
                             error.empty() ? "--splat needs a value" : error.c_str(), kUsage);
                return 2;
            }
            drops.push_back(drop);
        } else if (arg == "--out") {
            // An empty value passes here and is refused by the check after the loop.
            ok = value(&out);
        } else if (arg == "--no-float") {
            noFloat = true;
        } else if (arg == "--component-defaults") {
            componentDefaults = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "dyehouse-fluid: bad or incomplete option '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "dyehouse-fluid: --out PATH is required\n%s", kUsage);
        return 2;
    }

    std::string error;
    Window::Options options;
    options.width = 64;
    options.height = 64;
    options.title = "dyehouse-fluid";
    options.samples = 0;  // it draws into textures only; the window is there for the GL context
    if (!Window::Open(options, &error)) {
        std::fprintf(stderr, "dyehouse-fluid: %s\n", error.c_str());
        return 1;
    }
    // The overrides come before the simulation is created, so that they are in force when it sets
    // itself up.
    if (noFloat) {
        RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA16F, false);
        RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA32F, false);
    }
    int status = 0;
    {
        World world;
        world.SetFixedStep(dt);
        FluidSimulation* fluid = nullptr;
        FluidPaintTool* tool = nullptr;
        {
            ConstructionScope building(world);
            GameObject* object = world.CreateObject("FluidSimulation", nullptr);
            fluid = object->AddComponent<FluidSimulation>();
            fluid->TextureSize = size;
            if (!componentDefaults) fluid->UseClothSettings();
            tool = world.CreateObject("FluidPaintTool", nullptr)->AddComponent<FluidPaintTool>();
            tool->FluidSimulation = fluid;
            // The tool is here only to read the painted texture back; the drops go straight to the
            // simulation.
            tool->SetEnabled(false);
        }
        // Looked at after the construction scope has closed, with size and settings in place. One
        // null or uncreated texture is enough to clear the flag.
        bool created = true;
        for (const auto& texture : fluid->Textures) created = created && texture && texture->IsCreated();
        std::string broken;
        // The missing shaders are all gathered before reporting, so one run names the whole list,
        // separated by commas.
        for (const auto& [shader, name] : {std::pair{fluid->AdvectShader, FluidSimulation::AdvectShaderName},
                                           {fluid->DivergenceShader, FluidSimulation::DivergenceShaderName},
                                           {fluid->JacobiShader, FluidSimulation::JacobiShaderName},
                                           {fluid->GradientShader, FluidSimulation::GradientShaderName},
                                           {fluid->AddSplatShader, FluidSimulation::AddSplatShaderName},
                                           {fluid->AddVelocityShader, FluidSimulation::AddVelocityShaderName},
                                           {fluid->ClearShader, FluidSimulation::ClearShaderName}})
            if (!shader) broken += std::string(broken.empty() ? "" : ", ") + name;
        // Tested before the textures, so a run that fails on both exits with 1, not 2.
        if (!broken.empty()) {
            // The simulation would run without these passes and paint a wrong picture.
            std::fprintf(stderr, "dyehouse-fluid: shaders that did not build: %s\n", broken.c_str());
            status = 1;
        } else if (!created) {
            std::fprintf(stderr,
                         "dyehouse-fluid: cannot make %dx%d render textures here; try a smaller --size\n",
                         size, size);
            status = 2;
        } else {
            // Drops are queued in command-line order, each one's impulse ahead of its colour.
            for (const Drop& drop : drops) {
                fluid->AddImpulse(drop.Impulse);
                fluid->AddColor(drop.Splat);
            }
            // The stop request is polled before each step, so a signal lets the current step
            // finish and skips the rest.
            for (int f = 0; f < frames && !StopSignal::Requested(); ++f) world.Step(dt);
            auto painted = StopSignal::Requested() ? nullptr : tool->GetPaintedTexture();
            // Asked again after the readback, so a stop that arrives during it also leaves the
            // file unwritten.
            if (StopSignal::Requested()) {
                std::fprintf(stderr, "dyehouse-fluid: %s; %s not written\n", StopSignal::Describe().c_str(),
                             out.c_str());
                status = StopSignal::ExitStatus();
            } else if (!painted || !Files::WriteBytes(out, painted->EncodeToPNG())) {
                // Reached both when the readback gave no picture and when the file could not be
                // written.
                std::fprintf(stderr, "dyehouse-fluid: cannot write %s\n", out.c_str());
                status = 1;
            } else {
                std::printf("dyehouse-fluid: %dx%d, %d frames of %.4f s, %zu drops, %s -> %s\n", size, size,
                            frames, dt, drops.size(), fluid->SupportsFloatTextures ? "float" : "fallback",
                            out.c_str());
            }
        }
    }
    // The world and its components are gone by now, as their block has ended.
    Window::Close();
    return status;
}
