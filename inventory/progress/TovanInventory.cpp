/*
 * Adds the workshop's tools to the inventory: the default aquarium, bands and bottle, the player's
 * selected one of each, and lookups from an owned item to the data that presents it. Selections
 * are stored as item identifiers and turned back into templates by searching the collections on
 * each call. Ownership itself stays in the base class, whose stored lists have to be loaded before
 * anything is unlocked here. It also numbers tools for analytics by the order in which they can be
 * earned.
 */
#include "inventory/progress/TovanInventory.h"

#include <algorithm>

#include "inventory/progress/Economy.h"
#include "platform/core/Prefs.h"
#include "catalogue/PaintToolData.h"

namespace {
std::string IdOf(const IInventoryItem* item) {
    return item ? item->GetUniqueId() : std::string();
}

// Skips null entries before calling the predicate, so predicates may dereference their argument.
// The first match in list order is returned, or null when there is none.
template <class TList, class TPred>
auto FirstWhere(const TList& list, TPred pred) -> std::remove_reference_t<decltype(list.front())> {
    for (auto* entry : list)
        if (entry && pred(entry)) return entry;
    return nullptr;
}
}  // namespace

// The base call comes first because it loads the saved lists: Unlock() writes the whole list back,
// so unlocking before loading would overwrite the player's saved items with just the defaults. On
// later starts the defaults are already present and keep their places, but their events are raised
// again. A default left null is skipped.
void TovanInventory::Awake() {
    Inventory::Awake();
    Unlock(std::vector<const IInventoryItem*>{DefaultAquarium});
    MarkViewed(std::vector<const IInventoryItem*>{DefaultAquarium});
    Unlock(std::vector<const IInventoryItem*>{DefaultBands});
    MarkViewed(std::vector<const IInventoryItem*>{DefaultBands});
    Unlock(std::vector<const IInventoryItem*>{DefaultBottle});
    MarkViewed(std::vector<const IInventoryItem*>{DefaultBottle});
}

std::vector<const PaintToolData*> TovanInventory::GetUnlockedTools() const {
    std::vector<const PaintToolData*> tools;
    if (!Dyes || !PaintsCollection) return tools;
    // The outer loop sets the order, so paints follow their dyes from the most recently unlocked
    // to the oldest. A dye shared by several paints gives them all, in collection order, and a dye
    // without a paint gives none.
    for (const DyeInventoryItem* dye : FilterUnlocked(Dyes->Items, true))
        for (const PaintToolData* paint : PaintsCollection->Paints)
            if (paint && paint->InventoryItem == dye) tools.push_back(paint);
    return tools;
}

const PaintToolData* TovanInventory::GetPaintToolDataForDyeItem(const DyeInventoryItem* dye) const {
    if (!PaintsCollection) return nullptr;
    return FirstWhere(PaintsCollection->Paints,
                      [&](const PaintToolData* p) { return p->InventoryItem == dye; });
}

// Outfit and tie are compared by pointer and both have to match; a null tie finds a template that
// has no tie.
const TShirtTemplate* TovanInventory::GetTShirtControllerForOutfitAndTie(const OutfitInventoryItem* outfit,
                                                                         const TieInventoryItem* tie) const {
    if (!TShirtCollection) return nullptr;
    return FirstWhere(TShirtCollection->Items,
                      [&](const TShirtTemplate* t) { return t->Outfit == outfit && t->Tie == tie; });
}

const BandColorData* TovanInventory::GetBandColorDataForBandItem(const BandInventoryItem* band) const {
    if (!BandColorsCollection) return nullptr;
    return FirstWhere(BandColorsCollection->Bands,
                      [&](const BandColorData* b) { return b->InventoryItem == band; });
}

// Sorts the item by its kind into one of three separate stored choices, so selecting a band leaves
// the aquarium and bottle as they were. An item of another kind stores nothing.
void TovanInventory::SetSelected(const IInventoryItem* item) {
    if (IsKind<AquariumInventoryItem>(item))
        SetSelectedAquarium(item);
    else if (IsKind<BandInventoryItem>(item))
        SetSelectedBands(item);
    else if (IsKind<BottleInventoryItem>(item))
        SetSelectedBottle(item);
}

// Selecting nothing keeps the stored choice: an empty identifier would leave the workshop without the tool.
void TovanInventory::SetSelectedAquarium(const IInventoryItem* aquarium) {
    if (aquarium) Prefs::SetString(KeySelectedAquarium, aquarium->GetUniqueId());
}
void TovanInventory::SetSelectedBands(const IInventoryItem* bands) {
    if (bands) Prefs::SetString(KeySelectedBands, bands->GetUniqueId());
}
void TovanInventory::SetSelectedBottle(const IInventoryItem* bottle) {
    if (bottle) Prefs::SetString(KeySelectedBottle, bottle->GetUniqueId());
}

// The default's identifier is only a fallback for reading and is not written, so a player who has
// never chosen follows whichever default is configured.
std::string TovanInventory::GetSelectedAquariumId() const {
    return Prefs::GetString(KeySelectedAquarium, IdOf(DefaultAquarium));
}
std::string TovanInventory::GetSelectedBandsId() const {
    return Prefs::GetString(KeySelectedBands, IdOf(DefaultBands));
}
std::string TovanInventory::GetSelectedBottleId() const {
    return Prefs::GetString(KeySelectedBottle, IdOf(DefaultBottle));
}

// Matches by identifier because the settings hold text, not pointers. The result is null when no
// template in the collection carries the selected identifier, so callers have to check it.
const AquariumTemplate* TovanInventory::GetSelectedAquarium() const {
    if (!AquariumsCollection) return nullptr;
    std::string id = GetSelectedAquariumId();
    return FirstWhere(AquariumsCollection->Aquariums,
                      [&](const AquariumTemplate* a) { return a->Item && a->Item->GetUniqueId() == id; });
}

const BandColorData* TovanInventory::GetSelectedBandColor() const {
    if (!BandColorsCollection) return nullptr;
    std::string id = GetSelectedBandsId();
    return FirstWhere(BandColorsCollection->Bands, [&](const BandColorData* b) {
        return b->InventoryItem && b->InventoryItem->GetUniqueId() == id;
    });
}

const ToolTemplate* TovanInventory::GetSelectedBottle() const {
    if (!ToolsCollection) return nullptr;
    std::string id = GetSelectedBottleId();
    return FirstWhere(ToolsCollection->Tools,
                      [&](const ToolTemplate* t) { return t->Item && t->Item->GetUniqueId() == id; });
}

// Builds the list from the back: box rewards first, then the items ready from the start placed
// before them, then the default at the very front. With rewards [C], ready items [A, B] and
// default D the result is [D, A, B, C]. Positions feed the analytics numbers, so changing this
// order renumbers the tools.
template <class T>
std::vector<const IInventoryItem*> TovanInventory::GetToolsInAnalyticsOrder(const T* defaultItem) const {
    std::vector<const IInventoryItem*> list;
    if (Economy* economy = Economy::Instance(); economy && economy->Settings && economy->LevelSeries)
        for (const auto& [reward, levelIndex] : economy->GetUnlockablesInOrderUnlocked<T>())
            list.push_back(reward);
    auto contains = [&](const IInventoryItem* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    if (InitialInventory) {
        const auto& ready = InitialInventory->InitialReadyToBeUnlockedInventoryItems;
        // Walking backwards while inserting at the front keeps the configured order: B goes in
        // first, then A before it. An item already among the rewards keeps its later place.
        for (auto it = ready.rbegin(); it != ready.rend(); ++it)
            if (IsKind<T>(*it) && !contains(*it)) list.insert(list.begin(), *it);
    }
    if (defaultItem && !contains(defaultItem)) list.insert(list.begin(), defaultItem);
    return list;
}

// The template's body is in this file, so other files rely on these instantiations to link; a
// further tool kind needs its own.
template std::vector<const IInventoryItem*> TovanInventory::GetToolsInAnalyticsOrder(
    const AquariumInventoryItem*) const;
template std::vector<const IInventoryItem*> TovanInventory::GetToolsInAnalyticsOrder(
    const BandInventoryItem*) const;
template std::vector<const IInventoryItem*> TovanInventory::GetToolsInAnalyticsOrder(
    const BottleInventoryItem*) const;

// Reports the tool as its category and a number, the category's base plus its place in the earning
// order: the first aquarium is 200, the third 202. An item of a known kind that is not in the list
// has position -1 and is reported as one below the base, 199 for an aquarium. For other kinds the
// action is not called.
void TovanInventory::LogToolAnalyticsEvent(
    const IInventoryItem* item,
    const std::function<void(const std::string&, int)>& categoryAndIndexAction) const {
    std::vector<const IInventoryItem*> list;
    std::string category;
    int base = 0;
    if (IsKind<AquariumInventoryItem>(item)) {
        category = "aquarium", base = 200, list = GetToolsInAnalyticsOrder(DefaultAquarium);
    } else if (IsKind<BandInventoryItem>(item)) {
        category = "band", base = 300, list = GetToolsInAnalyticsOrder(DefaultBands);
    } else if (IsKind<BottleInventoryItem>(item)) {
        category = "bottle", base = 100, list = GetToolsInAnalyticsOrder(DefaultBottle);
    } else {
        return;
    }
    auto it = std::find(list.begin(), list.end(), item);
    int position = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    categoryAndIndexAction(category, base + position);
}

void TovanInventory::UnlockAll() {
    CheatsUnlock(true, true, true);
}

// Unlocks one item at a time, so the list is saved after each and newly unlocked items end up with
// the collection's last one as the newest. Items are not marked as viewed, and the selections stay
// as they are.
void TovanInventory::CheatsUnlock(bool aquariums, bool bands, bool bottles) {
    auto unlockEach = [this](const auto* collection) {
        if (!collection) return;
        for (const auto* item : collection->Items) Unlock(std::vector<const IInventoryItem*>{item});
    };
    if (aquariums) unlockEach(Aquariums);
    if (bands) unlockEach(Bands);
    if (bottles) unlockEach(Bottles);
}

// With the key gone, the getter answers the default aquarium again; ownership is not touched. The
// two methods below do the same for bands and bottle.
void TovanInventory::ClearSelectedAquarium() {
    Prefs::DeleteKey(KeySelectedAquarium);
}
void TovanInventory::ClearSelectedBand() {
    Prefs::DeleteKey(KeySelectedBands);
}
void TovanInventory::ClearSelectedBottle() {
    Prefs::DeleteKey(KeySelectedBottle);
}
