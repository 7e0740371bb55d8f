// Cost of the interface per frame: building the UI mesh (layouts, graphics, texts from the cache) for a
// screen of 200 widgets in a scrolling grid, and shaping and rasterising a new line of text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"

namespace {
// Argument: the texts' size scale in percent (125: the player's larger text, which fits each text to
// its box).
void BM_UiMeshOf200Widgets(benchmark::State& state) {
    TextGraphic::SizeScale = static_cast<float>(state.range(0)) / 100.0f;
    auto world = std::make_unique<World>();
    Screen::SetSizeOverride(1080, 1920);
    GameObject* root = world->CreateObject("Canvas", nullptr);
    root->AddComponent<Canvas>();
    GameObject* grid = world->CreateObject("Grid", root->transform());
    RectTransform::Of(grid)->Stretch();
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {200, 120};
    for (int i = 0; i < 200; ++i) {
        GameObject* cell = world->CreateObject("Cell", grid->transform());
        auto* img = cell->AddComponent<UiImage>();
        img->sprite = UiSprites::RoundedRect(24);
        img->type = UiImage::Type::Sliced;
        GameObject* label = world->CreateObject("Label", cell->transform());
        RectTransform::Of(label)->Stretch();
        label->AddComponent<UiText>()->text = "Item " + std::to_string(i % 20);
    }
    UiMesh mesh;
    UiRenderer::BuildMesh(*world, mesh);
    for (auto _ : state) {
        UiRenderer::BuildMesh(*world, mesh);
        benchmark::DoNotOptimize(mesh.indices.data());
    }
    state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
    TextGraphic::SizeScale = 1.0f;
}
BENCHMARK(BM_UiMeshOf200Widgets)->Arg(100)->Arg(125)->Unit(benchmark::kMicrosecond);

void BM_TextShapeAndRasterise(benchmark::State& state) {
    TextStyle style;
    style.pixelSize = 40;
    int n = 0;
    for (auto _ : state) {
        // A new text every time, so nothing comes from the cache.
        auto r = TextRasterizer::Render("مرحبا Welcome " + std::to_string(n++), style);
        benchmark::DoNotOptimize(r->image.Pixels.data());
    }
}
BENCHMARK(BM_TextShapeAndRasterise)->Unit(benchmark::kMicrosecond);

// The same with stretches from the fallback fonts (Devanagari, Thai, CJK, Hangul) in one line.
void BM_TextWithFallbackFonts(benchmark::State& state) {
    TextStyle style;
    style.pixelSize = 40;
    int n = 0;
    for (auto _ : state) {
        auto r = TextRasterizer::Render("दिन ภาษา 设定 설정 " + std::to_string(n++), style);
        benchmark::DoNotOptimize(r->image.Pixels.data());
    }
}
BENCHMARK(BM_TextWithFallbackFonts)->Unit(benchmark::kMicrosecond);
}  // namespace
