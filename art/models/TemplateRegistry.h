#pragma once
// Builders of the scene templates that data files name by id: shirts, customers, bottle tools and
// basins. The data says what a template is made of; the registry says how to build it.
#include <map>
#include <string>

#include "catalogue/AquariumCollection.h"
#include "catalogue/GirlTemplate.h"
#include "catalogue/TShirtTemplate.h"
#include "catalogue/ToolCollection.h"

class TemplateRegistry {
public:
    void AddShirt(const std::string& id, Template<TShirtController> build) { shirts_[id] = std::move(build); }
    // A shirt template made for one outfit item and one tie item: data naming it with others is refused.
    void AddShirt(const std::string& id, Template<TShirtController> build, std::string outfit, std::string tie) {
        shirts_[id] = std::move(build);
        shirtKinds_[id] = {std::move(outfit), std::move(tie)};
    }
    void AddGirl(const std::string& id, Template<GirlController> build) { girls_[id] = std::move(build); }
    void AddBottle(const std::string& id, Template<ToolController> build) { bottles_[id] = std::move(build); }
    void AddBasin(const std::string& id, Template<AquariumController> build) {
        basins_[id] = std::move(build);
    }

    // None when the id is unknown.
    const Template<TShirtController>* FindShirt(const std::string& id) const { return Find(shirts_, id); }
    // The outfit and tie item ids a shirt template is made for, when it says.
    const std::pair<std::string, std::string>* FindShirtKind(const std::string& id) const {
        return Find(shirtKinds_, id);
    }
    const Template<GirlController>* FindGirl(const std::string& id) const { return Find(girls_, id); }
    const Template<ToolController>* FindBottle(const std::string& id) const { return Find(bottles_, id); }
    const Template<AquariumController>* FindBasin(const std::string& id) const { return Find(basins_, id); }

    // The templates the game ships with, all of them modelled: the shirts, the customers, the basins and
    // the bottles (the name is older than the models; none of them is a stand-in any more).
    static TemplateRegistry StandIns();

private:
    template <class T>
    static const T* Find(const std::map<std::string, T>& map, const std::string& id) {
        auto it = map.find(id);
        return it == map.end() ? nullptr : &it->second;
    }
    std::map<std::string, Template<TShirtController>> shirts_;
    std::map<std::string, std::pair<std::string, std::string>> shirtKinds_;
    std::map<std::string, Template<GirlController>> girls_;
    std::map<std::string, Template<ToolController>> bottles_;
    std::map<std::string, Template<AquariumController>> basins_;
};
