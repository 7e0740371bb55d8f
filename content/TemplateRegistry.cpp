#include "content/TemplateRegistry.h"

#include "content/BottleTemplates.h"
#include "content/CustomerTemplates.h"
#include "content/ShirtTemplates.h"

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    ShirtTemplates::Register(r);
    CustomerTemplates::AddAll(r);
    BottleTemplates::Register(r);
    // Basins are known by id; their models come with the wash.
    for (const char* basin : {"basin_tin", "basin_wood", "basin_marble"}) r.AddBasin(basin, {});
    return r;
}
