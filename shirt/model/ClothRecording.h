#pragma once
// What the player did to the cloth around the dye, kept for the shirt's time-lapse: the fold's progress
// each time it changed, each band as it was tied, the moment the bands pulled tight and the moment they
// came off, all on the game clock that the dye's record keeps too (so the two line up), and the outfit,
// tie and band colour it was done with. The level's phases write it on the shirt they work on.
//
// Stored as JSON: {"outfit":"tee","tie":"spiral","bandColor":[r,g,b],"fold":[[t,progress],...],
//   "bands":[t,...],"tight":t,"untie":t}; each member only when it is known.
#include "platform/core/JsonFwd.h"
#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

struct ClothRecording {
    // Past this many fold steps (minutes of dragging) the last one is moved on instead of a new one
    // added, so the fold still ends where it ended.
    static constexpr size_t MaxFoldSteps = 20000;
    static constexpr size_t MaxBands = 32;

    struct FoldStep {
        float Clock = 0;
        float Progress = 0;
    };

    std::string Outfit, Tie;  // the shirt's kind ("tee", "spiral"); empty when unknown
    std::optional<Color> BandColor;
    std::vector<FoldStep> Fold;
    std::vector<float> Bands;  // when each band was tied, in the order they were
    std::optional<float> Tightened, Untied;

    // A step only when the progress differs from the last one kept: a progress holds until the next
    // step (the phase records every frame).
    void RecordFold(float clock, float progress);
    void RecordBand(float clock);
    // The recorded fold at a clock: the last step's at or before it; before the first step its progress,
    // 0 with none.
    float FoldAt(float clock) const;

    Json ToJson() const;
    // Throws JsonChecked::Bad (or a Json::exception) naming the bad value.
    static ClothRecording FromJson(const Json& j);
};
