// The album: saving a finished shirt (three JPEG pictures and the index) and loading one picture back,
// at the game's sizes (a 512² painted texture, a 540x960 wear snapshot, a 256x455 selfie).
#include "album/CompletedLevelStorage.h"
#include "platform/core/Files.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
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
