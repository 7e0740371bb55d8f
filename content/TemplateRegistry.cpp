#include "content/TemplateRegistry.h"

#include "content/ShirtTemplates.h"
#include "level/GirlController.h"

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
    ShirtTemplates::Register(r);
    for (const char* girl :
         {"girl_mina", "girl_rosa", "girl_tess", "girl_lena", "girl_noor", "vip_celeste", "vip_margot"})
        r.AddGirl(girl, PlainObject<GirlController>(girl));
    // Bottle tools and basins are known by id; their models come with the tools.
    for (const char* bottle :
         {"tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall", "tool_bottle_star"})
        r.AddBottle(bottle, {});
    for (const char* basin : {"basin_tin", "basin_wood", "basin_marble"}) r.AddBasin(basin, {});
    return r;
}
