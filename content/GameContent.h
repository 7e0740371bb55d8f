#pragma once
// Everything authored in assets/data, loaded once and read-only afterwards: the items of the six kinds,
// the dye, band colour, bottle, basin and shirt collections, the customers, the initial inventory, the
// economy tuning and the level catalogue. Loading is strict: the first bad file, field or id throws a
// ContentError naming the file, the JSON path and the value.
#include <memory>
#include <string>
#include <vector>

#include "art/models/TemplateRegistry.h"
#include "catalogue/AquariumCollection.h"
#include "catalogue/BandColorData.h"
#include "inventory/progress/EconomySettings.h"
#include "catalogue/InitialInventory.h"
#include "catalogue/InventoryItemCollection.h"
#include "catalogue/TShirtTemplate.h"
#include "catalogue/ToolCollection.h"
#include "catalogue/LevelSeries.h"
#include "catalogue/PaintToolData.h"
#include "catalogue/ShopCategory.h"

class TovanInventory;
class Economy;

class GameContent {
public:
    // Loads every data file from the folder (default: the assets' data folder).
    static std::unique_ptr<GameContent> Load(const TemplateRegistry& registry,
                                             const std::string& folder = "");
    // The content loaded at start-up, or none.
    static const GameContent* Current();
    static void SetCurrent(std::unique_ptr<GameContent> content);

    OutfitInventoryItemCollection Outfits;
    TieInventoryItemCollection Ties;
    DyeInventoryItemCollection Dyes;
    AquariumInventoryItemCollection Aquariums;
    BandInventoryItemCollection Bands;
    BottleInventoryItemCollection Bottles;

    ::PaintToolDataCollection PaintsCollection;
    ::BandColorDataCollection BandColorsCollection;
    ::ToolCollection ToolsCollection;
    ::AquariumCollection AquariumsCollection;
    ::TShirtCollection TShirtCollection;

    ::InitialInventory InitialInventory;
    const AquariumInventoryItem* DefaultAquarium = nullptr;
    const BandInventoryItem* DefaultBands = nullptr;
    const BottleInventoryItem* DefaultBottle = nullptr;
    EconomySettings Economy;
    LevelSeries Levels;
    // The workshop upgrades: a ladder per category, prices rising.
    struct ShopCategoryData {
        ShopCategory Category;
        std::string AnalyticsCategory;
        std::string NamePhrase;  // phrase key of the category's title
    };
    std::vector<ShopCategoryData> ShopCategories;

    const IDisplayableInventoryItem* FindItem(const std::string& id) const;
    // Every item of every kind, in the order they were read.
    std::vector<const IDisplayableInventoryItem*> AllItems() const;
    const ShopItem* FindShopItem(const std::string& id) const;
    const PaintToolData* FindPaint(const std::string& id) const;
    const GirlTemplate* FindGirl(const std::string& id) const;
    const TShirtTemplate* FindShirt(const std::string& id) const;

    // Fills the game inventory's and the economy's references with this content.
    void Wire(TovanInventory& inventory) const;
    void Wire(::Economy& economy) const;

private:
    struct Impl;
    std::vector<std::unique_ptr<InventoryItem>> items_;
    std::vector<std::pair<std::string, std::unique_ptr<PaintToolData>>> paints_;
    std::vector<std::unique_ptr<BandColorData>> bandColors_;
    std::vector<std::unique_ptr<ToolTemplate>> tools_;
    std::vector<std::unique_ptr<AquariumTemplate>> basins_;
    std::vector<std::unique_ptr<TShirtTemplate>> shirts_;
    std::vector<std::unique_ptr<GirlTemplate>> girls_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::vector<std::unique_ptr<ShopItem>> shopItems_;
};
