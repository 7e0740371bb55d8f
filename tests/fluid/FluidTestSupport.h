#pragma once
// Small helpers for the fluid tests: a simulation on a tiny texture, float read-back of its slots and
// an SDK stand-in that keeps breadcrumbs in memory.
#include "device/LocalAdsSdk.h"
#include "platform/render/Graphics.h"
#include "shirt/dye/FluidSimulation.h"
#include "support/GlTest.h"

#include <cstring>
#include <string>
#include <vector>

class RecordingAdsSdk : public LocalAdsSdk {
public:
    void AddBreadcrumb(const std::string& breadcrumb) override { Breadcrumbs.push_back(breadcrumb); }
    std::vector<std::string> Breadcrumbs;
};

// Texels of a slot, bottom row first.
struct Field {
    int Size = 0;
    std::vector<Color> Texels;
    const Color& At(int x, int y) const { return Texels[static_cast<size_t>(y) * Size + x]; }
    // Texel under a texture coordinate.
    const Color& AtUv(Vec2 uv) const {
        return At(std::min(Size - 1, static_cast<int>(uv.x * Size)),
                  std::min(Size - 1, static_cast<int>(uv.y * Size)));
    }
};

inline Field Read(FluidSimulation& fluid, TextureType slot) {
    return {fluid.Textures[slot]->Width(), Graphics::ReadColors(*fluid.Textures[slot])};
}

// The cells of a slot of the pressure solve's packed grid, laid out as an unpacked field of the same
// grid would hold them: the cell in red, then 0, 0, 1.
inline Field ReadCells(FluidSimulation& fluid, TextureType slot) {
    const Field packed = Read(fluid, slot);
    Field cells{fluid.TextureSize, {}};
    for (int y = 0; y < cells.Size; ++y)
        for (int x = 0; x < cells.Size; ++x) {
            const Color& block = packed.At(x / 2, y / 2);
            const float channels[] = {block.r, block.g, block.b, block.a};
            cells.Texels.push_back({channels[x % 2 + 2 * (y % 2)], 0, 0, 1});
        }
    return cells;
}

// Largest |divergence| of a velocity field by central differences (clamped at the edges), in texels
// per second.
inline float MaxDivergence(const Field& v) {
    float worst = 0;
    auto at = [&](int x, int y) { return v.At(std::clamp(x, 0, v.Size - 1), std::clamp(y, 0, v.Size - 1)); };
    for (int y = 1; y < v.Size - 1; ++y)
        for (int x = 1; x < v.Size - 1; ++x) {
            float d = 0.5f * ((at(x + 1, y).r - at(x - 1, y).r) + (at(x, y + 1).g - at(x, y - 1).g));
            worst = std::max(worst, std::abs(d));
        }
    return worst;
}

inline float MaxSpeed(const Field& v) {
    float worst = 0;
    for (const Color& c : v.Texels) worst = std::max(worst, std::hypot(c.r, c.g));
    return worst;
}

// One step of the game's fixed 60 Hz clock.
constexpr float kDt = 1.0f / 60.0f;

// Bit for bit: the pressure is signed, and a -0 where +0 belongs is a different result.
inline bool SameBits(const Field& a, const Field& b) {
    return a.Texels.size() == b.Texels.size() &&
           std::memcmp(a.Texels.data(), b.Texels.data(), a.Texels.size() * sizeof(Color)) == 0;
}

inline bool IsWhite(const Color& c, float tolerance = 1e-3f) {
    return std::abs(c.r - 1) < tolerance && std::abs(c.g - 1) < tolerance && std::abs(c.b - 1) < tolerance;
}

class FluidTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        AdsSdk::Install(&sdk_);
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA16F, std::nullopt);
        RenderTexture::OverrideFormatSupport(RenderTextureFormat::RGBA32F, std::nullopt);
        GlTest::TearDown();
    }
    // A simulation of size x size texels, configured before it wakes.
    template <class Configure>
    FluidSimulation* MakeFluid(int size, Configure configure) {
        ConstructionScope scope(world());
        auto* fluid = Make<FluidSimulation>("Fluid");
        fluid->TextureSize = size;
        configure(*fluid);
        return fluid;
    }
    FluidSimulation* MakeFluid(int size) {
        return MakeFluid(size, [](FluidSimulation&) {});
    }

    RecordingAdsSdk sdk_;
};
