#pragma once
// How a finished shirt scores in the selfie: the three rating bars, the stars and the money it earns.
#include "catalogue/PaintToolData.h"
#include "platform/core/Math.h"

#include <vector>

struct SelfieScore {
    float Skills = 1;
    float Colors = 1;
    float Creativity = 1;
    int Stars = 3;
    int Money = 0;

    // Colors is the share of the requested dyes whose colour was painted on the shirt (exact colour
    // equality; 1 when none was requested); three stars only for all of them; the money is the stars'
    // share of the level reward, rounded to the nearest coin, halves to even.
    static SelfieScore Of(const std::vector<const PaintToolData*>& requested, const std::vector<Color>& usedColors,
                          int levelReward);
};
