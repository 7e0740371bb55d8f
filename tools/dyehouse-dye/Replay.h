#pragma once
// dyehouse-dye --replay: a finished shirt's record played again.
#include "shirt/model/ShirtFold.h"

#include <optional>
#include <string>

// Reads the record at `file` and writes, as PNG, the painted texture its dye ends in to `out` (when
// given) and, with `framesDir`, the whole time-lapse as the album plays it (the fold, the bands, the
// pours and the spread, the unfold), "frame-0001.png" on at 30 a second, `frameSize` texels a side. The
// frames need the shirt's
// outfit and tie: the record's, or `outfit` and `tie` for a record that names none. Returns the exit
// status.
int ReplayRecord(const std::string& file, const std::string& out, const std::string& framesDir,
                 std::optional<ShirtOutfit> outfit = std::nullopt, std::optional<ShirtTie> tie = std::nullopt,
                 int frameSize = 720);
