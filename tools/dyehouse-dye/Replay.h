#pragma once
// dyehouse-dye --replay: a finished shirt's recorded dyeing simulated again.
#include <string>

// Reads the record at `file`, runs it on a new simulation and writes the painted texture as PNG to
// `out` (when given) and, with `framesDir`, the dye as it spreads, "frame-0001.png" on, at most 300
// pictures spread evenly over the recorded steps (ten seconds at 30 a second). Returns the exit status.
int ReplayRecord(const std::string& file, const std::string& out, const std::string& framesDir);
