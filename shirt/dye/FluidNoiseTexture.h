#pragma once
// The noise the fluid's drops and impulses are shaped with, generated rather than authored: a tiling
// RGBA texture of periodic gradient noise. Channels: r large soft blobs, g fine cloth grain, b the weave
// (streaks along both axes), a a second, independent set of blobs. Each channel spans 0..1.
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <cstdint>
#include <memory>

class FluidNoiseTexture {
public:
    static constexpr int DefaultSize = 256;
    static constexpr uint32_t DefaultSeed = 0x5eed1e;

    // The pixels (4 channels, tiling across its edges); needs no GL context. `size` is a multiple of 64.
    static Image Generate(int size = DefaultSize, uint32_t seed = DefaultSeed);
    // A repeating, bilinear texture of Generate().
    static std::shared_ptr<Texture2D> Create(int size = DefaultSize, uint32_t seed = DefaultSeed);
    // One texture of the default size and seed, made on first use.
    static std::shared_ptr<Texture2D> Shared();
};
