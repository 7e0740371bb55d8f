// The authored data: strict loading, and a stored game played through a few levels (what the catalogue
// holds is CatalogueTest's).
#include <filesystem>
#include <fstream>

#include "LevelScene.h"
#include "content/ContentError.h"
#include "common/TextAsset.h"
#include "content/GameContent.h"
#include "localization/GameLocalization.h"
#include "localization/sources/CSVTranslationSource.h"
#include "support/ChildProcess.h"

namespace {
// Reads through the stream buffer, so spaces and line breaks come back unchanged. A file that
// cannot be opened gives an empty string, which the search for the text to replace then reports.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ContentTest : public LevelScene {};
}  // namespace

// For each case the shipped data folder is copied, one piece of text in one file is swapped, and
// the load must throw a ContentError that points at exactly that spot.
TEST_F(ContentTest, ABadDataFileStopsLoadingWithFilePathAndValue) {
    std::filesystem::path source = std::filesystem::path(Files::AssetPath("data"));
    // The text in from must occur word for word in the shipped file, line breaks included, so
    // reformatting the data means updating it here. path and value are looked for as parts of the
    // error message, not compared with the whole of it.
    struct Case {
        const char* file;
        std::string from, to;
        std::string path, value;
    } cases[] = {
        {"levels.json", R"("model": "shirt_tee_stripes")", R"("model": "shirt_tee_stripez")",
         "/days/2/levels/1/model", "\"shirt_tee_stripez\""},
        {"levels.json", R"("reward": "dye_pink",)", R"("reward": "dye_pinq",)", "/days/0/levels/1/reward",
         "\"dye_pinq\""},
        // A requested colour that no paint defines.
        {"levels.json", R"("paint_yellow"
          ])", R"("paint_yelow"
          ])", "/days/0/levels/1/requiredColors/1", "\"paint_yelow\""},
        {"levels.json", R"("girl": "girl_tess")", R"("girl": "girl_tesz")", "/days/1/levels/0/girl",
         "\"girl_tesz\""},
        {"workshop.json", R"("girl_noor")", R"("girl_nour")", "/customers/4", "\"girl_nour\""},
        {"economy.json", R"("stepLevelReward": 5,)", "", "", "missing field \"stepLevelReward\""},
        {"items.json", R"("tint": "#E53935")", R"("tint": "red")", "/dyes/0/tint", "\"red\""},
        {"workshop.json", R"("template": "basin_wood")", R"("template": "basin_wod")", "/basins/1/template",
         "\"basin_wod\""},
        {"initial_inventory.json", R"("defaultBands": "band_white")", R"("defaultBands": "bottle_classic")",
         "/defaultBands", "another kind"},
        {"levels.json", R"("dontShowDayUI": false,)", R"("dontShowDayUI": false,,)", "line 4 column 30",
         "near"},
        // A shirt template named with an outfit or tie it is not made for.
        {"workshop.json", R"("outfit": "outfit_tee")", R"("outfit": "outfit_tank")", "/shirts/0/outfit",
         "made for outfit_tee"},
        {"workshop.json", R"("tie": "tie_spiral")", R"("tie": "tie_crumple")", "/shirts/0/tie",
         "made for tie_spiral"},
        {"shop.json", R"("id": "shop_lamps_2")", R"("id": "dye_pink")", "/categories/1/levels/1/id", "\"dye_pink\""},
        {"shop.json", R"("cost": 100)", R"("cost": 50)", "/categories/1/levels/1/cost", "50"},
        // A huge bad value is quoted only in part.
        {"items.json", R"("tint": "#E53935")", R"("tint": ")" + std::string(100000, 'r') + "\"",
         "/dyes/0/tint", "(\"rrrr"},
        {"workshop.json", R"("basins": [)", R"("basins": )" + std::string(100000, '[') + "[", "",
         "nested deeper than 64 levels"},
        // A number no double holds.
        {"shop.json", R"("cost": 100)", R"("cost": 1e400)", "", "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.to);
        // A new folder per case keeps one broken file from spoiling the next case.
        auto dir = MakeTempDir("dyehouse-data");
        for (auto& f : std::filesystem::directory_iterator(source))
            std::filesystem::copy(f.path(), dir / f.path().filename());
        std::string text = ReadAll(dir / c.file);
        // Only the first occurrence is replaced, and the expected path depends on that: "cost":
        // 100 in shop.json has to be met first at /categories/1/levels/1. If the data no longer
        // holds the text, the assertion stops the test instead of loading an unchanged file.
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir / c.file) << text;
        try {
            GameContent::Load(TemplateRegistry::StandIns(), dir.string());
            // Reached only when Load did not throw, that is, when the bad value was accepted.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            std::string message = e.what();
            EXPECT_EQ(e.File, c.file);
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.value), std::string::npos) << message;
            // The cases with 100000 extra characters are what put this limit to the test; the
            // others quote short values.
            EXPECT_LE(e.Value.size(), 80u);
        }
        std::filesystem::remove_all(dir);
    }
}

TEST_F(ContentTest, AStoredGamePlayedThroughThreeLevelsHoldsExactlyTheDocumentedKeys) {
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    // series points into content, so content has to live as long as the levels are being played.
    series = &content->Levels;
    wireInventory = [&](TovanInventory& inv) { content->Wire(inv); };
    configure = [&] { content->Wire(*economy); };
    Build(3);
    // The last phase pays the level and unlocks its reward, as the end of a level does.
    phases[2]->OnEntered = [&](TestPhase&) {
        inventory->UpdateMoney(economy->GetLevelReward());
        // A level without a reward has a null LevelReward, and nothing is unlocked for it.
        if (controller->CurrentLevel->LevelReward)
            inventory->Unlock(std::vector<const IInventoryItem*>{controller->CurrentLevel->LevelReward});
    };
    Frames(1);
    for (int i = 0; i < 3; ++i) PlayLevel();
    // A band other than the default band_white, so the value stored under lastici can only come
    // from this call.
    inventory->SetSelectedBands(content->FindItem("band_pink"));
    // The store is closed before another process opens the same file, and opened again once the
    // dump has been compared.
    Prefs::Close();

    // typeof puts the storage type in the dump, so a number saved as text would fail, and ORDER BY
    // fixes the row order. The whole dump is compared, so an extra key fails as much as a missing
    // one. inventory holds eleven ids and viewed_inventory nine: the two left over, outfit_tank
    // and dye_pink, were unlocked during play.
    std::string dump = RunChild({"sqlite3", "-separator", " = ", (DataDir() / "settings.db").string(),
                                 "SELECT key, typeof(value), value FROM prefs ORDER BY key"})
                           .out;
    EXPECT_EQ(
        dump,
        "inicijalni_toolovi = integer = 1\n"
        R"(inventory = text = ["outfit_tank","dye_pink","bottle_classic","band_white","aquarium_tin","tie_crumple","tie_spiral","outfit_tee","dye_blue","dye_yellow","dye_red"])"
        "\n"
        "keshkolica = integer = 75\n"
        "lastici = text = band_pink\n"
        R"(viewed_inventory = text = ["dye_red","dye_yellow","dye_blue","outfit_tee","tie_spiral","tie_crumple","aquarium_tin","band_white","bottle_classic"])"
        "\n"
        "zadnjo_nivo = integer = 2\n");
    Prefs::Open((DataDir() / "settings.db").string());
}

// Every item the game can give or show is named on screen through its phrase, in every language.
TEST_F(ContentTest, EveryItemHasANameInEveryLanguage) {
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    Quillwerk::Localization::Source::TranslationTable table;
    std::vector<std::string> errors;
    auto asset = Quillwerk::Common::TextAsset::LoadAsset(Quillwerk::Localization::GameLocalization::kTranslationsFile);
    // Fatal, because the next statement reads the asset's text.
    ASSERT_TRUE(asset);
    Quillwerk::Localization::Source::CSVTranslationSource::Parse(asset->text, {";"}, table, errors);
    EXPECT_TRUE(errors.empty());
    const std::vector<const IDisplayableInventoryItem*> items = content->AllItems();
    // Ties AllItems to the six separate lists, so a kind missing from it cannot slip past the loop
    // below unnoticed.
    EXPECT_EQ(items.size(), content->Outfits.Items.size() + content->Ties.Items.size() + content->Dyes.Items.size() +
                                content->Aquariums.Items.size() + content->Bands.Items.size() +
                                content->Bottles.Items.size());
    for (const IDisplayableInventoryItem* item : items) {
        auto it = table.find(item->NamePhrase());
        // Fatal, because the iterator is dereferenced for each language next.
        ASSERT_NE(it, table.end()) << item->NamePhrase();
        // Looks only for an entry per language code; the wording itself is not compared.
        for (const std::string& code : Quillwerk::Localization::GameLocalization::EnabledLocales())
            EXPECT_TRUE(it->second.count(code)) << item->NamePhrase() << " " << code;
    }
}
