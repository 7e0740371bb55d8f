#pragma once
// Every dye the game knows, as paint tool records.
#include <vector>

class PaintToolData;

struct PaintToolDataCollection {
    std::vector<const PaintToolData*> Paints;
};
