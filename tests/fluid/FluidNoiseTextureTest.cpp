#include "shirt/dye/FluidNoiseTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// The noise repeats across its edges (the splat shader samples it with wrapping): the step across the
// seam is no larger than the steps inside the texture, and every channel spans the full range.
TEST(FluidNoiseTexture, TilesAcrossItsEdgesAndSpansEveryChannel) {
    const Image noise = FluidNoiseTexture::Generate(256);
    ASSERT_EQ(noise.Width, 256);
    ASSERT_EQ(noise.Channels, 4);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        int lo = 255, hi = 0, inside = 0, seam = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int v = noise.Texel(x, y)[c];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                const int right = noise.Texel((x + 1) % 256, y)[c], up = noise.Texel(x, (y + 1) % 256)[c];
                const int step = std::max(std::abs(right - v), std::abs(up - v));
                (x == 255 || y == 255 ? seam : inside) = std::max(x == 255 || y == 255 ? seam : inside, step);
            }
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 255);
        EXPECT_LE(seam, inside);
    }
    EXPECT_EQ(FluidNoiseTexture::Generate(256).Pixels, noise.Pixels);
}
