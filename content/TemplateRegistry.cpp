#include "content/TemplateRegistry.h"

#include "content/CustomerTemplates.h"
#include "shirt/TShirtController.h"

namespace {
template <class T>
Template<T> PlainObject(std::string name) {
    return [name](Transform* parent) {
        GameObject* obj = GameObject::Create(name, parent);
        return obj->AddComponent<T>();
    };
}
}  // namespace

TemplateRegistry TemplateRegistry::StandIns() {
    TemplateRegistry r;
    for (const char* outfit : {"tee", "tank", "longsleeve"})
        for (const char* tie : {"spiral", "stripes", "bullseye", "crumple"}) {
            std::string id = std::string("shirt_") + outfit + "_" + tie;
            r.AddShirt(id, PlainObject<TShirtController>(id));
        }
    CustomerTemplates::AddAll(r);
    // Bottle tools and basins are known by id; their models come with the tools.
    for (const char* bottle :
         {"tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall", "tool_bottle_star"})
        r.AddBottle(bottle, {});
    for (const char* basin : {"basin_tin", "basin_wood", "basin_marble"}) r.AddBasin(basin, {});
    return r;
}
