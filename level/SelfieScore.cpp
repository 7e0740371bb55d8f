/*
 * Turns the requested dyes and the painted colours into a colour share, a star count and a payout;
 * Skills and Creativity keep their defaults of 1.
 */
#include "level/SelfieScore.h"

#include <algorithm>
#include <cmath>

SelfieScore SelfieScore::Of(const std::vector<const PaintToolData*>& requested, const std::vector<Color>& usedColors,
                            int levelReward) {
    SelfieScore score;
    if (!requested.empty()) {
        const auto used = std::count_if(requested.begin(), requested.end(), [&](const PaintToolData* paint) {
            // A null entry never counts as used but still counts in the divisor, so it lowers the
            // share.
            return paint && std::find(usedColors.begin(), usedColors.end(), paint->ColorToPaint) != usedColors.end();
        });
        score.Colors = static_cast<float>(used) / static_cast<float>(requested.size());
    }
    // Two of three dyes give 0.667 and two stars, so a reward of 50 pays 33.
    score.Stars = score.Colors == 1.0f ? 3 : 2;
    // stars × reward / 3 is computed exactly in double; nearbyint rounds halves to even.
    score.Money = static_cast<int>(std::nearbyint(static_cast<double>(score.Stars) * levelReward / 3.0));
    return score;
}
