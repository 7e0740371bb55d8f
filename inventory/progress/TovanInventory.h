#pragma once
// The game's inventory: the store plus every item of every kind, the workshop objects they stand for, the
// selected basin, band colour and bottle (with defaults that are always owned) and the tools' analytics
// numbers.
#include <functional>
#include <string>
#include <vector>

#include "catalogue/AquariumCollection.h"
#include "catalogue/BandColorData.h"
#include "inventory/progress/Inventory.h"
#include "catalogue/InventoryItemCollection.h"
#include "catalogue/TShirtTemplate.h"
#include "catalogue/ToolCollection.h"

class PaintToolData;
struct PaintToolDataCollection;

class TovanInventory : public Inventory {
public:
    static constexpr const char* KeySelectedAquarium = "bazence";
    static constexpr const char* KeySelectedBands = "lastici";
    static constexpr const char* KeySelectedBottle = "kecap_majonez";

    // The one inventory, as the game's inventory (none when the instance is a plain store).
    static TovanInventory* TieInstance() { return dynamic_cast<TovanInventory*>(Instance()); }

    const ::TShirtCollection* TShirtCollection = nullptr;
    const PaintToolDataCollection* PaintsCollection = nullptr;
    const ::ToolCollection* ToolsCollection = nullptr;
    const ::AquariumCollection* AquariumsCollection = nullptr;
    const ::BandColorDataCollection* BandColorsCollection = nullptr;
    const OutfitInventoryItemCollection* Outfits = nullptr;
    const TieInventoryItemCollection* Ties = nullptr;
    const DyeInventoryItemCollection* Dyes = nullptr;
    const AquariumInventoryItemCollection* Aquariums = nullptr;
    const BandInventoryItemCollection* Bands = nullptr;
    const BottleInventoryItemCollection* Bottles = nullptr;
    const AquariumInventoryItem* DefaultAquarium = nullptr;
    const BandInventoryItem* DefaultBands = nullptr;
    const BottleInventoryItem* DefaultBottle = nullptr;

    void Awake() override;

    // The owned dyes' paints, most recently unlocked dye first.
    std::vector<const PaintToolData*> GetUnlockedTools() const;
    const PaintToolData* GetPaintToolDataForDyeItem(const DyeInventoryItem* dyeInventoryItem) const;
    const TShirtTemplate* GetTShirtControllerForOutfitAndTie(const OutfitInventoryItem* outfit,
                                                             const TieInventoryItem* tie) const;
    const BandColorData* GetBandColorDataForBandItem(const BandInventoryItem* bandInventoryItem) const;

    void SetSelected(const IInventoryItem* item);
    void SetSelectedAquarium(const IInventoryItem* aquarium);
    void SetSelectedBands(const IInventoryItem* bands);
    void SetSelectedBottle(const IInventoryItem* bottle);
    std::string GetSelectedAquariumId() const;
    std::string GetSelectedBandsId() const;
    std::string GetSelectedBottleId() const;
    const AquariumTemplate* GetSelectedAquarium() const;
    const BandColorData* GetSelectedBandColor() const;
    const ToolTemplate* GetSelectedBottle() const;

    // Hands a basin's, band's or bottle's analytics category and number to the callback; other items:
    // nothing.
    void LogToolAnalyticsEvent(
        const IInventoryItem* item,
        const std::function<void(const std::string&, int)>& categoryAndIndexAction) const;
    // The analytics order of one tool kind: default, ready-to-be-unlocked items, box rewards.
    template <class T>
    std::vector<const IInventoryItem*> GetToolsInAnalyticsOrder(const T* defaultItem) const;

    void UnlockAll();
    void CheatsUnlock(bool aquariums, bool bands, bool bottles);
    void ClearSelectedAquarium();
    void ClearSelectedBand();
    void ClearSelectedBottle();
};
