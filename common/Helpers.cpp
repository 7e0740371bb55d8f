/*
 * Judges screen size by its diagonal and draws distinct random integers by redrawing repeats.
 */
#include "common/Helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/input/Input.h"

namespace Helpers {
bool IsTablet(int widthPixels, int heightPixels, float dotsPerInch) {
    // Without a positive density no size in inches exists, so the answer is no.
    if (dotsPerInch <= 0) return false;
    float w = static_cast<float>(widthPixels) / dotsPerInch;
    float h = static_cast<float>(heightPixels) / dotsPerInch;
    return std::sqrt(w * w + h * h) >= 6.0f;
}

bool IsTablet() {
    return IsTablet(Screen::width(), Screen::height(), Screen::dpi());
}

std::vector<int> UniqueRandom(int c, int min, int max) {
    // Keeps repeats rare: for 0 to 10 the bound is 4, so at most 3 numbers can be drawn.
    if (!(c < (max - min - 1) / 2))
        throw std::invalid_argument(Text::Format("UniqueRandom inefficient for c: {0}, max: {1}", c, max));
    std::vector<int> drawn;
    // A negative c can pass the check; clamping keeps it from becoming a huge reservation.
    drawn.reserve(static_cast<size_t>(std::max(0, c)));
    while (static_cast<int>(drawn.size()) < c) {
        int n = ::Random::Range(min, max);
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    }
    return drawn;
}
}  // namespace Helpers
