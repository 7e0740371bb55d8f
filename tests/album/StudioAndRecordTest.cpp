#include "album/screens/PlayerRecordPanel.h"
#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/PlayerRecord.h"
#include "album/storage/StoredLevel.h"
#include "album/storage/StudioStorage.h"
#include "album/storage/TimelapseStore.h"
#include "device/Phrases.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "catalogue/LevelSeries.h"
#include "localization/LogCapture.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/render/Texture2D.h"
#include "support/GlTest.h"

#include <filesystem>
#include <chrono>
#include <map>
#include <thread>

namespace fs = std::filesystem;

namespace {
std::shared_ptr<Texture2D> StudioSolid(Color c) {
    auto t = std::make_shared<Texture2D>(6, 6, TextureFormat::RGB24);
    t->Fill(c);
    return t;
}

int CountStudioFiles(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

class StudioStorageTest : public GlTest {
protected:
    fs::path Studio() const { return DataDir() / "studio.json"; }
    fs::path Album() const { return DataDir() / "completed.json"; }
    std::shared_ptr<Texture2D> painted = StudioSolid(Color(1, 0, 0, 1)), shot = StudioSolid(Color(0, 1, 0, 1));
};
}  // namespace

// Studio shirts go to an index of their own, numbered on from the highest stored, without a selfie; the
// album's index is neither written nor read into the studio.
TEST_F(StudioStorageTest, ShirtsRoundTripInTheirOwnIndexBesideTheAlbums) {
    auto* album = Make<CompletedLevelStorage>("Album");
    album->SaveNewLevel("Level_0", "tee", "spiral", *painted, *shot, *shot, 4, false);
    const std::string albumBefore = *Files::ReadText(Album().string());
    auto* studio = Make<StudioStorage>("Studio");
    EXPECT_TRUE(studio->Levels.empty());
    EXPECT_EQ(studio->NextUid(), "Studio_1");
    studio->SaveShirt(studio->NextUid(), "tee", "spiral", *painted, *shot);
    studio->SaveShirt(studio->NextUid(), "tank", "stripes", *painted, *shot);
    ASSERT_EQ(studio->Levels.size(), 2u);
    EXPECT_EQ(studio->Levels[0]->UID, "Studio_2");
    EXPECT_EQ(studio->NextUid(), "Studio_3");
    EXPECT_TRUE(fs::exists(DataDir() / "painted" / "Studio_2.jpg"));
    EXPECT_TRUE(fs::exists(DataDir() / "thumbsnail" / "Studio_2.jpg"));
    EXPECT_FALSE(fs::exists(DataDir() / "selfie" / "Studio_2.jpg"));
    EXPECT_EQ(*Files::ReadText(Album().string()), albumBefore);

    auto index = JsonUtil::ParseOrdered(*Files::ReadText(Studio().string()));
    ASSERT_TRUE(index && index->is_array() && index->size() == 2);
    EXPECT_EQ((*index)[1]["uid"], "Studio_1");
    EXPECT_EQ((*index)[1]["selfie"], "");
    EXPECT_EQ((*index)[1]["likes"], "0");

    world().Destroy(studio->gameObject());
    world().Destroy(album->gameObject());
    Frames(1);
    auto* again = Make<StudioStorage>("Studio");
    ASSERT_EQ(again->Levels.size(), 2u);
    EXPECT_EQ(again->Levels[0]->OutfitUID, "tank");
    EXPECT_EQ(again->Levels[1]->TieUID, "spiral");
    EXPECT_EQ(Make<CompletedLevelStorage>("Album")->Levels.size(), 1u);
}

// A broken studio index is reported, moved aside whole and replaced by an empty studio; the album and
// its index are untouched, and the studio saves again.
TEST_F(StudioStorageTest, ACorruptIndexIsMovedAsideAndLosesNothingElse) {
    auto* album = Make<CompletedLevelStorage>("Album");
    album->SaveNewLevel("Level_0", "tee", "spiral", *painted, *shot, *shot, 4, false);
    const std::string albumBefore = *Files::ReadText(Album().string());
    ASSERT_TRUE(Files::WriteText(Studio().string(), "[{\"uid\":\"Studio_1\",\"outf"));
    LogCapture log;
    auto* studio = Make<StudioStorage>("Studio");
    EXPECT_TRUE(studio->Levels.empty());
    EXPECT_EQ(log.Count(LogType::Error, "Studio index"), 1);
    EXPECT_TRUE(log.Has("starting an empty studio"));
    EXPECT_FALSE(fs::exists(Studio()));
    ASSERT_EQ(CountStudioFiles(DataDir(), "studio.json.corrupt-"), 1);
    for (const auto& e : fs::directory_iterator(DataDir())) {
        if (e.path().filename().string().rfind("studio.json.corrupt-", 0) == 0) {
            EXPECT_EQ(*Files::ReadText(e.path().string()), "[{\"uid\":\"Studio_1\",\"outf");
        }
    }
    EXPECT_EQ(*Files::ReadText(Album().string()), albumBefore);
    EXPECT_EQ(album->Levels.size(), 1u);

    studio->SaveShirt(studio->NextUid(), "tee", "spiral", *painted, *shot);
    EXPECT_EQ(JsonUtil::ParseOrdered(*Files::ReadText(Studio().string()))->size(), 1u);
    EXPECT_EQ(*Files::ReadText(Album().string()), albumBefore);
}

namespace {
std::shared_ptr<StoredLevel> RecordEntry(const std::string& uid, int likes) {
    return std::make_shared<StoredLevel>(uid, "tee", "spiral", "", "", "", likes, false);
}

// A time-lapse record with one step per colour, each with `n` splats of it.
std::string RecordOfPours(const std::vector<std::pair<Color, int>>& pours) {
    Json steps = Json::array();
    for (const auto& [c, n] : pours) {
        Json splats = Json::array();
        for (int i = 0; i < n; ++i) splats.push_back({0.5, 0.5, 0.05, c.r, c.g, c.b, c.a});
        steps.push_back({{"dt", 0.0166}, {"t", 1.0}, {"n", 1}, {"splats", splats}});
    }
    return JsonUtil::Compact(Json{{"version", 1}, {"size", 64}, {"steps", steps}});
}
}  // namespace

// The record of a small album and studio: likes summed over both, every shirt counted, and the three
// dyes with most splats over every record (a tie in dye order; colours no dye pours, broken and
// missing records count nothing).
TEST(PlayerRecordTest, FiguresComeFromTheStoredShirtsAndTheirRecords) {
    const Color red(0.9f, 0.1f, 0.15f), yellow(1, 0.85f, 0.1f), blue(0.1f, 0.3f, 0.9f), green(0.2f, 0.8f, 0.3f);
    const std::vector<RecordDye> dyes{{"dye_red", "item_dye_red", red},
                                      {"dye_yellow", "item_dye_yellow", yellow},
                                      {"dye_blue", "item_dye_blue", blue},
                                      {"dye_green", "item_dye_green", green}};
    const std::map<std::string, std::string> records{
        {"Level_0", RecordOfPours({{red, 3}, {blue, 2}})},
        {"Level_1", RecordOfPours({{blue, 1}, {yellow, 3}, {Color(0.5f, 0.5f, 0.5f), 9}})},
        {"Level_1_VIP", "{\"steps\":[{\"splats\":"},  // broken
        {"Studio_1", RecordOfPours({{red, 2}, {green, 1}})},
    };
    const auto lookup = [&](const std::string& uid) -> std::optional<std::string> {
        auto it = records.find(uid);
        return it == records.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const PlayerRecord record = PlayerRecord::Compute(
        {RecordEntry("Level_0", 5), RecordEntry("Level_1", 7), RecordEntry("Level_1_VIP", 11), RecordEntry("Level_2", 0)},
        {RecordEntry("Studio_1", 0)}, 2, dyes, lookup);
    EXPECT_EQ(record.TotalLikes, 23);
    EXPECT_EQ(record.ShirtsDyed, 5);
    EXPECT_EQ(record.DaysPlayed, 2);
    ASSERT_EQ(record.FavouriteDyes.size(), 3u);
    EXPECT_EQ(record.FavouriteDyes[0].Dye.Id, "dye_red");
    EXPECT_EQ(record.FavouriteDyes[0].Splats, 5);
    EXPECT_EQ(record.FavouriteDyes[1].Dye.Id, "dye_yellow");  // 3, before blue's 3 in dye order
    EXPECT_EQ(record.FavouriteDyes[2].Dye.Id, "dye_blue");
    EXPECT_EQ(record.FavouriteDyes[2].Dye.NameKey, "item_dye_blue");

    // Nothing poured yet: no favourites rather than three empty ones.
    const PlayerRecord empty = PlayerRecord::Compute({RecordEntry("Level_2", 3)}, {}, 1, dyes, lookup);
    EXPECT_EQ(empty.TotalLikes, 3);
    EXPECT_TRUE(empty.FavouriteDyes.empty());
}

// Days played are the displayed day of the last completed level: none before the first, a day without
// its screens not counted, and a stored index past the catalogue's end is the last day.
TEST(PlayerRecordTest, DaysPlayedFollowTheDisplayedDay) {
    Level levels[5];
    LevelSeries series;
    series.Days = {{true, {&levels[0]}}, {false, {&levels[1], &levels[2]}}, {false, {&levels[3], &levels[4]}}};
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {40, 2}};
    for (const auto& [last, days] : cases) EXPECT_EQ(PlayerRecordPanel::DaysPlayed(&series, last), days) << last;
    EXPECT_EQ(PlayerRecordPanel::DaysPlayed(nullptr, 3), 0);
}

// On the album screen: the figures at once, the favourites once the worker has read the stored
// time-lapses (the album's and the studio's), with the dye's colour and translated name.
TEST_F(StudioStorageTest, ThePanelShowsTheFiguresAndThenTheFavourites) {
    const Color red(0.9f, 0.1f, 0.15f), blue(0.1f, 0.3f, 0.9f);
    auto* album = Make<CompletedLevelStorage>("Album");
    auto* studio = Make<StudioStorage>("Studio");
    album->SaveNewLevel("Level_0", "tee", "spiral", *painted, *shot, *shot, 9, false);
    studio->SaveShirt("Studio_1", "tee", "spiral", *painted, *shot);
    ASSERT_TRUE(TimelapseStore::Save("Level_0", RecordOfPours({{red, 2}, {blue, 1}})));
    ASSERT_TRUE(TimelapseStore::Save("Studio_1", RecordOfPours({{blue, 4}})));
    Phrases::SetTranslator([](const std::string& key) { return "<" + key + ">"; });
    auto* panel = Make<PlayerRecordPanel>("Record");
    panel->Dyes = {{"dye_red", "item_dye_red", red}, {"dye_blue", "item_dye_blue", blue}};
    panel->LikesText = Make<UiText>("Likes");
    panel->ShirtsText = Make<UiText>("Shirts");
    for (int i = 0; i < 3; ++i) {
        PlayerRecordPanel::Swatch swatch;
        swatch.Spot = Make<UiImage>("Spot");
        swatch.Holder = swatch.Spot->gameObject();
        swatch.Name = Make<UiText>("Name");
        panel->Swatches.push_back(swatch);
    }
    panel->Refresh();
    EXPECT_EQ(panel->LikesText->text, "9");
    EXPECT_EQ(panel->ShirtsText->text, "2");
    for (int i = 0; i < 5000 && panel->Counting(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Phrases::SetTranslator({});
    ASSERT_FALSE(panel->Counting());
    EXPECT_EQ(panel->Swatches[0].Name->text, "<item_dye_blue>");
    EXPECT_EQ(panel->Swatches[0].Spot->color, blue);
    EXPECT_EQ(panel->Swatches[1].Name->text, "<item_dye_red>");
    EXPECT_FALSE(panel->Swatches[2].Holder->activeSelf());
}
