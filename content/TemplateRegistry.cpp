#include "content/TemplateRegistry.h"

#include "content/CustomerTemplates.h"
#include "content/ShirtTemplates.h"

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    ShirtTemplates::Register(r);
    CustomerTemplates::AddAll(r);
    // Bottle tools and basins are known by id; their models come with the tools.
    for (const char* bottle :
         {"tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall", "tool_bottle_star"})
        r.AddBottle(bottle, {});
    for (const char* basin : {"basin_tin", "basin_wood", "basin_marble"}) r.AddBasin(basin, {});
    return r;
}
