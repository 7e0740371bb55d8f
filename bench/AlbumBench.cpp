// The album: saving a finished shirt (three JPEG pictures and the index) and loading one picture back,
// at the game's sizes (a 512² painted texture, a 540x960 wear snapshot, a 256x455 selfie); reading the
// index of a long album at start; the album screen over a long album, opened and scrolled to its end; and
// the player's record worked out of a hundred shirts' time-lapse records.
#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/PlayerRecord.h"
#include "album/storage/StoredLevel.h"
#include "album/screens/LevelsItemCollectionPanel.h"
#include "album/screens/LevelsItemElement.h"
#include "bench/BenchWindow.h"
#include "scenes/screens/AlbumScreen.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
std::shared_ptr<Texture2D> Picture(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color(x / float(w), y / float(h), 0.5f + 0.5f * ((x ^ y) & 1), 1));
    return t;
}

struct AlbumFixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("dyehouse-bench-album-" + std::to_string(getpid()));
    World world;
    CompletedLevelStorage* storage = nullptr;
    std::shared_ptr<Texture2D> painted = Picture(512, 512), wear = Picture(540, 960), selfie = Picture(256, 455);
    AlbumFixture() {
        std::filesystem::remove_all(dir);
        Files::SetDataFolder(dir.string());
        storage = world.CreateObject("Album", nullptr)->AddComponent<CompletedLevelStorage>();
        for (int i = 0; i < 30; ++i)  // an album a few days into the game
            storage->SaveNewLevel("Level_" + std::to_string(i), "tee", "spiral", *painted, *wear, *selfie, i, false);
    }
    ~AlbumFixture() { std::filesystem::remove_all(dir); }
};
}  // namespace

static void BM_AlbumSaveLevel(benchmark::State& state) {
    AlbumFixture f;
    for (auto _ : state)
        f.storage->SaveNewLevel("Level_5", "tee", "spiral", *f.painted, *f.wear, *f.selfie, 3, false);
}
BENCHMARK(BM_AlbumSaveLevel)->Unit(benchmark::kMillisecond);

static void BM_AlbumLoadWearPicture(benchmark::State& state) {
    AlbumFixture f;
    StoredTexture& picture = f.storage->Levels[0]->ThumbnailTexture;
    for (auto _ : state) {
        picture.Load();
        picture.Unload();
    }
}
BENCHMARK(BM_AlbumLoadWearPicture)->Unit(benchmark::kMillisecond);

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A soft picture (gradients and stripes), so that a thousand of them stay small on disk yet decode like
// a real snapshot of the same size.
std::shared_ptr<Texture2D> SoftPicture(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color(x / float(w), y / float(h), 0.5f + 0.4f * std::sin((x + y) * 0.05f), 1));
    return t;
}

// An album of `count` entries in a data folder of its own, as the game leaves it: the index
// "completed.json" (newest first) and three JPEG files per entry. The pictures are encoded once and
// copied, which is much faster than saving every entry through the storage.
class LongAlbum {
public:
    static const LongAlbum& Of(int count) {
        static std::map<int, std::unique_ptr<LongAlbum>> albums;
        auto& album = albums[count];
        if (!album) album.reset(new LongAlbum(count));
        return *album;
    }
    ~LongAlbum() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;

private:
    explicit LongAlbum(int count)
        : dir(std::filesystem::temp_directory_path() /
              ("dyehouse-bench-album" + std::to_string(count) + "-" + std::to_string(getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(dir);
        const struct {
            const char* folder;
            std::shared_ptr<Texture2D> picture;
        } kinds[] = {{CompletedLevelStorage::PaintedKey, SoftPicture(512, 512)},
                     {CompletedLevelStorage::ThumbsnailKey, SoftPicture(540, 960)},
                     {CompletedLevelStorage::SelfieKey, SoftPicture(256, 455)}};
        for (const auto& kind : kinds) {
            fs::create_directories(dir / kind.folder);
            Files::WriteBytes((dir / kind.folder / "source.jpg").string(), kind.picture->EncodeToJPG(75));
        }
        OrderedJson index = OrderedJson::array();
        for (int i = count - 1; i >= 0; --i) {
            const std::string file = "Level_" + std::to_string(i) + ".jpg";
            for (const auto& kind : kinds) fs::copy_file(dir / kind.folder / "source.jpg", dir / kind.folder / file);
            StoredLevel level("Level_" + std::to_string(i), "tee", "spiral", (dir / "painted" / file).string(),
                              (dir / "thumbsnail" / file).string(), (dir / "selfie" / file).string(), i % 50,
                              i % 7 == 0);
            OrderedJson entry = OrderedJson::object();
            for (const auto& [key, value] : level.GetSaveData()) entry[key] = value;
            index.push_back(std::move(entry));
        }
        Files::WriteText((dir / CompletedLevelStorage::LevelsKey).string(), JsonUtil::Compact(index));
    }
};

constexpr double kIndexLoadTargetMs = 50;
}  // namespace

// The storage reading the index of 1,000 entries as the game does at start (the component waking up:
// folders checked, index read and parsed into entries). Target: under 50 ms.
static void BM_AlbumLoadIndexOf1000(benchmark::State& state) {
    const LongAlbum& album = LongAlbum::Of(1000);
    Files::SetDataFolder(album.dir.string());
    size_t entries = 0;
    double worst = 0;
    for (auto _ : state) {
        World world;
        GameObject* holder = world.CreateObject("Album", nullptr);
        const auto start = Clock::now();
        auto* storage = holder->AddComponent<CompletedLevelStorage>();
        const double ms = Milliseconds(Clock::now() - start);
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        entries = storage->Levels.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["worst_ms"] = worst;
    state.counters["target_ms"] = kIndexLoadTargetMs;
    state.counters["within_target"] = worst < kIndexLoadTargetMs ? 1 : 0;
}
BENCHMARK(BM_AlbumLoadIndexOf1000)->Unit(benchmark::kMillisecond)->UseManualTime();

// The album screen as the album scene builds it, over an album of N entries: opened, then scrolled to
// the end with the mouse wheel (three notches a frame, a brisk fling) one fixed-step frame at a time.
// The card objects are counted in the scene every frame against the cards that fit in the viewport plus
// the rows kept outside it; the frame times (update, layout, pictures arriving and drawing) show whether
// a frame's work grows with the album, and the pictures decoded in a frame whether it stutters.
static void BM_AlbumScreenScrollToEnd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (!BenchWindow(state, 540, 960)) return;
    Files::SetDataFolder(LongAlbum::Of(count).dir.string());
    auto& figures = state.counters;
    for (auto _ : state) {
        World world;
        world.System<RenderPipeline>();
        Input::Reset();
        Input::Attach(world);
        AlbumScreen* screen = nullptr;
        CompletedLevelStorage* storage = nullptr;
        {
            ConstructionScope building(world);
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            GameObject* camera = GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            camera->AddComponent<Camera>();
            storage = GameObject::Create("Album")->AddComponent<CompletedLevelStorage>();
            screen = AlbumScreen::Create();
        }
        world.Step();
        LevelsItemCollectionPanel* panel = screen->Collection;
        auto cards = [&] { return static_cast<double>(world.FindObjectsOfType<LevelsItemElement>(true).size()); };
        // Pictures that reached a card since the last look: decoding them is the main thread's share.
        std::map<const LevelsItemElement*, const Sprite*> faces;
        auto arrived = [&] {
            int n = 0;
            for (const LevelsItemElement* card : panel->Cells) {
                const Sprite* face = card->ItemImage->sprite.get();
                n += face && face != faces[card];
                faces[card] = face;
            }
            return n;
        };
        // One frame, timed to the GPU's end; the most pictures that arrived in one frame go to `most`.
        auto frame = [&](double& most) {
            const auto start = Clock::now();
            world.Step();
            glFinish();
            most = std::max(most, static_cast<double>(arrived()));
            return Milliseconds(Clock::now() - start);
        };

        const auto start = Clock::now();
        screen->Show();
        world.Step();
        glFinish();
        figures["open_ms"] = Milliseconds(Clock::now() - start);
        const float viewHeight = panel->ScrollRect->ViewBounds().height;
        figures["cards_fit_plus_margin"] = panel->RowItemCount * (std::ceil(viewHeight / panel->TotalItemHeight) +
                                                                  2 * panel->RowsOutsideDrawArea);
        const double cardsOpen = cards();
        figures["cards_open"] = cardsOpen;

        // The cards on screen get their pictures before the scrolling starts.
        auto waiting = [&] {
            return std::any_of(panel->Cells.begin(), panel->Cells.end(),
                               [](LevelsItemElement* c) { return c->CurrentLevel && !c->ItemImage->sprite; });
        };
        double openFrameMax = 0, openPictures = 0;
        int openFrames = 0;
        for (arrived(); waiting() && openFrames < 600; ++openFrames) {
            openFrameMax = std::max(openFrameMax, frame(openPictures));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the reads run meanwhile
        }
        figures["open_picture_frames"] = openFrames;
        figures["open_frame_ms_max"] = openFrameMax;
        figures["open_pictures_per_frame_max"] = openPictures;

        const float end = panel->Content->sizeDelta.y - viewHeight;
        Input::ScriptPointerMove(Vec2(Screen::width() / 2.0f, Screen::height() / 2.0f));
        std::vector<double> times;
        double cardsMin = cardsOpen, cardsMax = cardsOpen, pictures = 0;
        while (panel->Content->anchoredPosition.y < end - 0.5f && times.size() < 100000) {
            Input::ScriptScroll(Vec2(0, -3));
            times.push_back(frame(pictures));
            cardsMin = std::min(cardsMin, cards());
            cardsMax = std::max(cardsMax, cards());
        }
        world.StepFrames(30);  // the last pictures arrive
        figures["cards_max_scrolling"] = cardsMax;
        figures["cards_constant"] = cardsMin == cardsOpen && cardsMax == cardsOpen;
        figures["reached_end"] = std::any_of(panel->Cells.begin(), panel->Cells.end(),
                                             [&](LevelsItemElement* c) { return c->CurrentLevel == storage->Levels.back(); });
        figures["pictures_loaded_at_end"] = static_cast<double>(std::count_if(
            storage->Levels.begin(), storage->Levels.end(), [](const auto& l) { return l->ThumbnailTexture.Loaded; }));
        figures["pictures_per_frame_max"] = pictures;
        figures["frames"] = static_cast<double>(times.size());
        if (times.empty()) continue;
        // Early and late frames alike: the work of a frame does not depend on how far down the album is.
        const auto tenth = static_cast<std::ptrdiff_t>(std::max<size_t>(1, times.size() / 10));
        auto mean = [](auto from, auto to) { return std::accumulate(from, to, 0.0) / static_cast<double>(to - from); };
        figures["frame_ms_mean"] = mean(times.begin(), times.end());
        figures["frame_ms_first_tenth"] = mean(times.begin(), times.begin() + tenth);
        figures["frame_ms_last_tenth"] = mean(times.end() - tenth, times.end());
        figures["frame_ms_max"] = *std::max_element(times.begin(), times.end());
    }
    figures["entries"] = count;
}
BENCHMARK(BM_AlbumScreenScrollToEnd)
    ->ArgName("entries")
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The record over a hundred shirts, each with a time-lapse of a level's size (about 90 kB: 120 steps
// with pours of six splats, runs of idle steps between them), parsed from text as the album's opening
// reads them; the files' reading is not counted.
static void BM_PlayerRecordOf100Shirts(benchmark::State& state) {
    const std::vector<RecordDye> dyes{{"dye_red", "item_dye_red", Color(0.9f, 0.1f, 0.15f)},
                                      {"dye_yellow", "item_dye_yellow", Color(1, 0.85f, 0.1f)},
                                      {"dye_blue", "item_dye_blue", Color(0.1f, 0.3f, 0.9f)}};
    Json steps = Json::array();
    for (int i = 0; i < 120; ++i) {
        Json splats = Json::array();
        const Color& c = dyes[static_cast<size_t>(i) % dyes.size()].Paint;
        for (int k = 0; k < 6; ++k) splats.push_back({0.31 + 0.001 * k, 0.52, 0.05, c.r, c.g, c.b, c.a});
        steps.push_back({{"dt", 0.0166}, {"t", 10.0 + i * 0.0166}, {"n", 1},
                         {"impulses", Json::array({{0.31, 0.52, 0.05, 1.2}})}, {"splats", splats}});
        steps.push_back({{"dt", 0.0166}, {"t", 10.0 + i * 0.0166}, {"n", 40}});
    }
    const std::string record = JsonUtil::Compact(Json{{"version", 1}, {"size", 512}, {"steps", steps}});
    std::vector<std::shared_ptr<StoredLevel>> album;
    for (int i = 0; i < 100; ++i)
        album.push_back(std::make_shared<StoredLevel>("Level_" + std::to_string(i), "tee", "spiral", "", "", "", i, false));
    for (auto _ : state) {
        PlayerRecord r = PlayerRecord::Compute(album, {}, 7, dyes, [&](const std::string&) { return record; });
        benchmark::DoNotOptimize(r.TotalLikes);
    }
    state.counters["record_kB"] = static_cast<double>(record.size()) / 1024.0;
}
BENCHMARK(BM_PlayerRecordOf100Shirts)->Unit(benchmark::kMillisecond);
