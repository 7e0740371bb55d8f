/*
 * Turns the JSON data files into one GameContent whose records refer to each other by plain
 * pointers. Objects are owned by the private vectors of unique_ptr, while the public collections,
 * levels and shop categories hold raw pointers to the same objects, which stay valid as the
 * vectors grow. Load reads the files in dependency order, because an id can be resolved only
 * against what has already been read. SetCurrent then installs a finished content for the whole
 * program, and Wire hands its addresses to the inventory and the economy.
 */
#include "content/GameContent.h"

#include "art/models/CustomerTemplates.h"
#include "content/JsonCursor.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/TovanInventory.h"
#include "level/GirlController.h"
#include "platform/core/Files.h"
#include "shirt/model/TShirtController.h"
#include "shirt/tools/ToolController.h"

namespace {
// The function-local static is built on first use and returned by reference, so Current can read
// the slot and SetCurrent can replace what it holds.
std::unique_ptr<GameContent>& CurrentSlot() {
    static std::unique_ptr<GameContent> current;
    return current;
}

// One data file, read strictly.
struct DataFile {
    // The bare file name, without the folder, is what error messages show.
    std::string name;
    Json json;
    DataFile(const std::string& folder, const std::string& fileName)
        : name(fileName), json(JsonCursor::ReadFile(Files::Combine(folder, fileName), fileName)) {}
    // The cursor keeps a pointer to json, so this DataFile has to outlive the cursor and all
    // cursors derived from it.
    JsonCursor Root() const { return JsonCursor(json, name); }
};
}  // namespace

// Being nested in GameContent, it can fill the private owning vectors. It holds only references,
// so it must not outlive the content or the registry it was given.
struct GameContent::Impl {
    GameContent& c;
    const TemplateRegistry& registry;

    // Adds each item to two places: items_ owns it, the typed collection only points to it. Tint
    // and sprite are required, while the name may be an empty text.
    template <class TKind>
    void ReadItems(const JsonCursor& list, InventoryItemCollection<TKind>& collection) {
        for (const JsonCursor& e : list.Elements()) {
            std::string id = e["id"].NonEmptyString();
            // FindItem looks through the items of all kinds read so far, so an id must be unique
            // across kinds: a tie cannot reuse the id of an outfit.
            if (c.FindItem(id)) e["id"].Fail("an item with this identifier exists already");
            auto item =
                std::make_unique<TKind>(id, ItemIcon{e["sprite"].NonEmptyString(), e["tint"].HexColor()});
            item->Name = e["name"].String();
            // The raw pointer is taken before the move below, which leaves the local unique_ptr
            // empty. The other readers keep the same order.
            collection.Items.push_back(item.get());
            c.items_.push_back(std::move(item));
        }
    }

    // Resolves an id to an item of the kind asked for. The cast gives null both for an unknown id
    // and for an item of another kind, so the second lookup only picks the right message. Fail
    // does not return, hence callers always get a non-null pointer.
    template <class TKind>
    const TKind* Item(const JsonCursor& at) {
        std::string id = at.NonEmptyString();
        const auto* item = dynamic_cast<const TKind*>(c.FindItem(id));
        if (!item) at.Fail(c.FindItem(id) ? "the item is of another kind" : "no item has this identifier");
        return item;
    }

    // For lists that may mix kinds; like Item, it never returns null.
    const IDisplayableInventoryItem* AnyItem(const JsonCursor& at) {
        const IDisplayableInventoryItem* item = c.FindItem(at.NonEmptyString());
        if (!item) at.Fail("no item has this identifier");
        return item;
    }

    // Needs the items to be loaded, since paints, bands, bottle tools, basins and shirts each
    // refer to one. Template ids are looked up in the registry, which ties the data to models
    // built in code.
    void ReadWorkshop(const JsonCursor& root) {
        for (const JsonCursor& e : root["paints"].Elements()) {
            std::string id = e["id"].NonEmptyString();
            if (c.FindPaint(id)) e["id"].Fail("a paint with this identifier exists already");
            auto paint = std::make_unique<PaintToolData>();
            paint->InventoryItem = Item<DyeInventoryItem>(e["dye"]);
            paint->ColorToPaint = e["color"].HexColor();
            c.PaintsCollection.Paints.push_back(paint.get());
            // The id is stored next to the paint because FindPaint compares against this pair's
            // first half.
            c.paints_.emplace_back(id, std::move(paint));
        }
        for (const JsonCursor& e : root["bandColors"].Elements()) {
            auto band = std::make_unique<BandColorData>();
            band->InventoryItem = Item<BandInventoryItem>(e["band"]);
            band->BandColor = e["color"].HexColor();
            c.BandColorsCollection.Bands.push_back(band.get());
            c.bandColors_.push_back(std::move(band));
        }
        for (const JsonCursor& e : root["bottleTools"].Elements()) {
            auto tool = std::make_unique<ToolTemplate>();
            tool->Id = e["template"].NonEmptyString();
            const auto* build = registry.FindBottle(tool->Id);
            if (!build) e["template"].Fail("no bottle tool template has this id");
            tool->Item = Item<BottleInventoryItem>(e["bottle"]);
            // The builder and the item are captured by value, so the function depends neither on
            // the registry entry nor on this loop's variables later on. An empty builder or a null
            // instance yields null, and only a real instance is given its bottle item.
            tool->Build = [base = *build, item = tool->Item](Transform* parent) {
                ToolController* instance = base ? base(parent) : nullptr;
                if (instance) instance->BottleInventoryItem = item;
                return instance;
            };
            c.ToolsCollection.Tools.push_back(tool.get());
            c.tools_.push_back(std::move(tool));
        }
        for (const JsonCursor& e : root["basins"].Elements()) {
            auto basin = std::make_unique<AquariumTemplate>();
            basin->Id = e["template"].NonEmptyString();
            const auto* build = registry.FindBasin(basin->Id);
            if (!build) e["template"].Fail("no basin template has this id");
            basin->Build = *build;
            // The aquarium item is resolved after the template id, so an entry wrong in both is
            // reported for its template.
            basin->Item = Item<AquariumInventoryItem>(e["aquarium"]);
            c.AquariumsCollection.Aquariums.push_back(basin.get());
            c.basins_.push_back(std::move(basin));
        }
        for (const JsonCursor& e : root["shirts"].Elements()) {
            auto shirt = std::make_unique<TShirtTemplate>();
            shirt->Id = e["template"].NonEmptyString();
            const auto* build = registry.FindShirt(shirt->Id);
            if (!build) e["template"].Fail("no shirt template has this id");
            shirt->Outfit = Item<OutfitInventoryItem>(e["outfit"]);
            shirt->Tie = Item<TieInventoryItem>(e["tie"]);
            // Some templates are registered for one particular outfit and tie. For those, the ids
            // in the data must match the pair, first the outfit, second the tie; a template
            // without such a pair accepts any outfit and tie.
            if (const auto* kind = registry.FindShirtKind(shirt->Id)) {
                if (shirt->Outfit->GetUniqueId() != kind->first)
                    e["outfit"].Fail("the template " + shirt->Id + " is made for " + kind->first);
                if (shirt->Tie->GetUniqueId() != kind->second)
                    e["tie"].Fail("the template " + shirt->Id + " is made for " + kind->second);
            }
            // Each shirt built from this template gets the outfit and tie named in the data,
            // whatever the base builder had set in those two fields.
            shirt->Build = [base = *build, outfit = shirt->Outfit, tie = shirt->Tie](Transform* parent) {
                TShirtController* instance = base(parent);
                instance->OutfitInventoryItem = outfit;
                instance->TieInventoryItem = tie;
                return instance;
            };
            c.TShirtCollection.Items.push_back(shirt.get());
            c.shirts_.push_back(std::move(shirt));
        }
        // The entries here are plain texts rather than objects, so the id is read from the element
        // itself.
        for (const JsonCursor& e : root["customers"].Elements()) {
            auto girl = std::make_unique<GirlTemplate>();
            girl->Id = e.NonEmptyString();
            const auto* build = registry.FindGirl(girl->Id);
            if (!build) e.Fail("no customer template has this id");
            girl->Build = *build;
            c.girls_.push_back(std::move(girl));
        }
    }

    // The two unlock lists accept items of any kind and keep the file's order. The three defaults
    // must be of their exact kind, and a missing one stops the load, so they are non-null once it
    // succeeds.
    void ReadInitialInventory(const JsonCursor& root) {
        c.InitialInventory.InitialMoney = root["initialMoney"].Int();
        for (const JsonCursor& e : root["unlocked"].Elements())
            c.InitialInventory.InitialUnlockedInventoryItems.push_back(AnyItem(e));
        for (const JsonCursor& e : root["readyToBeUnlocked"].Elements())
            c.InitialInventory.InitialReadyToBeUnlockedInventoryItems.push_back(AnyItem(e));
        c.DefaultAquarium = Item<AquariumInventoryItem>(root["defaultAquarium"]);
        c.DefaultBands = Item<BandInventoryItem>(root["defaultBands"]);
        c.DefaultBottle = Item<BottleInventoryItem>(root["defaultBottle"]);
    }

    // Each of these fields is required: leaving one out stops the load instead of quietly keeping
    // the value EconomySettings starts with.
    void ReadEconomy(const JsonCursor& root) {
        EconomySettings& e = c.Economy;
        e.BaseLevelReward = root["baseLevelReward"].Int();
        e.StepLevelReward = root["stepLevelReward"].Int();
        e.DayEndMultiplier = root["dayEndMultiplier"].Float();
        e.BaseVipReward = root["baseVipReward"].Int();
        e.BaseStepVipReward = root["baseStepVipReward"].Int();
        e.StepVipReward = root["stepVipReward"].Int();
        for (const JsonCursor& r : root["boxRewards"].Elements()) e.BoxRewards.push_back(AnyItem(r));
    }

    // Searches the customers listed in workshop.json, not the registry: a template that is
    // registered but not listed there is refused.
    const GirlTemplate* Girl(const JsonCursor& at) {
        const GirlTemplate* girl = c.FindGirl(at.NonEmptyString());
        if (!girl) at.Fail("no customer has this id");
        return girl;
    }

    // Builds the days in file order. Shirts, customers, paints and reward items must be loaded
    // before, as each level stores pointers to them.
    void ReadLevels(const JsonCursor& root) {
        for (const JsonCursor& d : root["days"].Elements()) {
            LevelDay day;
            day.DontShowDayUI = d["dontShowDayUI"].Bool();
            for (const JsonCursor& l : d["levels"].Elements()) {
                auto level = std::make_unique<Level>();
                level->Name = l["name"].NonEmptyString();
                level->Model = c.FindShirt(l["model"].NonEmptyString());
                if (!level->Model) l["model"].Fail("no shirt template has this id");
                level->Girl = Girl(l["girl"]);
                // The key must be present even when there is no reward, because operator[] fails
                // on a missing member; "no reward" is written as null. The same holds for vipGirl
                // below.
                if (!l["reward"].Value().is_null()) level->LevelReward = AnyItem(l["reward"]);
                level->VipClientAfterLevel = l["vipClientAfterLevel"].Bool();
                if (!l["vipGirl"].Value().is_null()) level->VipGirl = Girl(l["vipGirl"]);
                // Has to come after the VIP flag and the VIP customer are both filled in, as the
                // rule links the two.
                if (!level->ValidateVipGirl(level->VipGirl))
                    l["vipGirl"].Fail("a level followed by a VIP customer needs a VIP customer");
                level->ToolBoxAfterLevel = l["toolBoxAfterLevel"].Bool();
                for (const JsonCursor& p : l["requiredColors"].Elements()) {
                    // The entries are paint ids from workshop.json, not the ids of the dye items
                    // those paints use.
                    const PaintToolData* paint = c.FindPaint(p.NonEmptyString());
                    if (!paint) p.Fail("no paint has this id");
                    level->RequiredColors.push_back(paint);
                }
                // The day only points to the level; levels_ owns it, so moving the day into the
                // series below leaves the level where it is.
                day.Levels.push_back(level.get());
                c.levels_.push_back(std::move(level));
            }
            c.Levels.Days.push_back(std::move(day));
        }
        // A single day with an empty level list gets through the loop; the test is made on the
        // series as a whole.
        if (c.Levels.GetLevels().empty()) root["days"].Fail("the catalogue needs at least one level");
    }

    // Builds each category completely before storing it, so a category is never compared with
    // itself in the duplicate check.
    void ReadShop(const JsonCursor& root) {
        for (const JsonCursor& e : root["categories"].Elements()) {
            GameContent::ShopCategoryData data;
            data.Category.Name = e["id"].NonEmptyString();
            for (const auto& other : c.ShopCategories)
                if (other.Category.Name == data.Category.Name) e["id"].Fail("a category with this id exists already");
            data.AnalyticsCategory = e["analyticsCategory"].NonEmptyString();
            data.NamePhrase = e["name"].NonEmptyString();
            // Restarts for each category, so prices are compared only within one ladder. Equal
            // prices are allowed: 100, 100, 250 loads, while 100, 80 fails at the 80.
            int lastCost = 0;
            for (const JsonCursor& l : e["levels"].Elements()) {
                std::string id = l["id"].NonEmptyString();
                // Upgrades live in shopItems_, apart from the inventory items, so both are
                // searched. This keeps an id unique across all categories and all item kinds.
                if (c.FindItem(id) || c.FindShopItem(id)) l["id"].Fail("an item with this identifier exists already");
                const int cost = l["cost"].Int();
                if (cost < 0) l["cost"].Fail("a price cannot be negative");
                if (cost < lastCost) l["cost"].Fail("a level costs less than the one before it");
                lastCost = cost;
                c.shopItems_.push_back(std::make_unique<ShopItem>(id, cost));
                data.Category.Levels.push_back(c.shopItems_.back().get());
            }
            if (data.Category.Levels.empty()) e["levels"].Fail("a category needs at least one level");
            c.ShopCategories.push_back(std::move(data));
        }
    }
};

// A ContentError leaves through here and destroys the half-filled content, so the caller gets
// either everything or nothing, and the current content is untouched.
std::unique_ptr<GameContent> GameContent::Load(const TemplateRegistry& registry, const std::string& folder) {
    std::string dir = folder.empty() ? Files::AssetPath("data") : folder;
    auto content = std::make_unique<GameContent>();
    Impl impl{*content, registry};
    // A named variable, because root points into it during the six calls below.
    DataFile items(dir, "items.json");
    JsonCursor root = items.Root();
    impl.ReadItems(root["outfits"], content->Outfits);
    impl.ReadItems(root["ties"], content->Ties);
    impl.ReadItems(root["dyes"], content->Dyes);
    impl.ReadItems(root["aquariums"], content->Aquariums);
    impl.ReadItems(root["bands"], content->Bands);
    impl.ReadItems(root["bottles"], content->Bottles);
    // The temporary DataFile lives until the end of the statement, long enough for the reader,
    // which copies values and keeps no cursor. The workshop comes before the levels, which look up
    // its paints, customers and shirts.
    impl.ReadWorkshop(DataFile(dir, "workshop.json").Root());
    impl.ReadInitialInventory(DataFile(dir, "initial_inventory.json").Root());
    impl.ReadEconomy(DataFile(dir, "economy.json").Root());
    impl.ReadLevels(DataFile(dir, "levels.json").Root());
    impl.ReadShop(DataFile(dir, "shop.json").Root());
    return content;
}

// Null before the first SetCurrent and after SetCurrent is given null. The pointer does not own
// the content and becomes invalid when another content is set.
const GameContent* GameContent::Current() {
    return CurrentSlot().get();
}

// Takes ownership and destroys the previous content, so pointers into it, including those passed
// out by Wire, must no longer be used.
void GameContent::SetCurrent(std::unique_ptr<GameContent> content) {
    CurrentSlot() = std::move(content);
    // The customers' templates dress in the current content's outfits.
    const GameContent* current = CurrentSlot().get();
    // The finder captures the raw address of the new content and so has to be renewed with every
    // change; without content, an empty finder is installed.
    CustomerTemplates::UseOutfits(current ? CustomerTemplates::OutfitFinder(
                                                [current](const std::string& cut) -> const OutfitInventoryItem* {
                                                    // A cut "x" is looked up as the item "outfit_x". An
                                                    // unknown id, or one belonging to another kind,
                                                    // gives null.
                                                    return dynamic_cast<const OutfitInventoryItem*>(
                                                        current->FindItem("outfit_" + cut));
                                                })
                                          : CustomerTemplates::OutfitFinder());
}

// Linear search by exact id, null when absent. While loading, it sees only the items read so far,
// which the duplicate checks rely on.
const IDisplayableInventoryItem* GameContent::FindItem(const std::string& id) const {
    for (const auto& item : items_)
        if (item->GetUniqueId() == id) return item.get();
    return nullptr;
}

std::vector<const IDisplayableInventoryItem*> GameContent::AllItems() const {
    std::vector<const IDisplayableInventoryItem*> all;
    for (const auto& item : items_) all.push_back(item.get());
    return all;
}

// Searches the workshop upgrades only; inventory items are found by FindItem.
const ShopItem* GameContent::FindShopItem(const std::string& id) const {
    for (const auto& item : shopItems_)
        if (item->UniqueId == id) return item.get();
    return nullptr;
}

const PaintToolData* GameContent::FindPaint(const std::string& id) const {
    for (const auto& [paintId, paint] : paints_)
        if (paintId == id) return paint.get();
    return nullptr;
}

// Returns the first match in file order, or null.
const GirlTemplate* GameContent::FindGirl(const std::string& id) const {
    for (const auto& girl : girls_)
        if (girl->Id == id) return girl.get();
    return nullptr;
}

const TShirtTemplate* GameContent::FindShirt(const std::string& id) const {
    for (const auto& shirt : shirts_)
        if (shirt->Id == id) return shirt.get();
    return nullptr;
}

// Stores addresses of this object's own members, so the content must stay alive and in place for
// as long as the inventory uses them. The three defaults are copied as pointers to items owned by
// items_.
void GameContent::Wire(TovanInventory& inventory) const {
    inventory.InitialInventory = &InitialInventory;
    inventory.TShirtCollection = &TShirtCollection;
    inventory.PaintsCollection = &PaintsCollection;
    inventory.ToolsCollection = &ToolsCollection;
    inventory.AquariumsCollection = &AquariumsCollection;
    inventory.BandColorsCollection = &BandColorsCollection;
    inventory.Outfits = &Outfits;
    inventory.Ties = &Ties;
    inventory.Dyes = &Dyes;
    inventory.Aquariums = &Aquariums;
    inventory.Bands = &Bands;
    inventory.Bottles = &Bottles;
    inventory.DefaultAquarium = DefaultAquarium;
    inventory.DefaultBands = DefaultBands;
    inventory.DefaultBottle = DefaultBottle;
}

// The parameter type needs the leading :: because inside this class Economy names the settings
// member, whose address is stored here.
void GameContent::Wire(::Economy& economy) const {
    economy.Settings = &Economy;
    economy.LevelSeries = &Levels;
}
