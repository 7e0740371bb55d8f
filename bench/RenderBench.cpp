// Rendering and physics figures: one frame of the render-demo scene at 1080x1920 (simulation, drawing
// and the GPU finishing it), and one ray cast against a 10,000-triangle mesh collider.
#include "bench/BenchWindow.h"
#include "platform/render/Graphics.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/RenderDemo.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

// Argument: multisample anti-aliasing samples of the window (the game asks for 4).
void BM_RenderDemoFrame1080x1920(benchmark::State& state) {
    if (!BenchWindow(state, 1080, 1920, static_cast<int>(state.range(0)))) return;
    World world;
    world.System<RenderPipeline>();
    {
        ConstructionScope building(world);
        RenderDemo::Build(world);
    }
    world.StepFrames(10);  // warm up: shaders, uploads, particles in flight
    glFinish();
    Graphics::ResetStatistics();
    for (auto _ : state) {
        world.Step();
        glFinish();
    }
    state.counters["draws_per_frame"] = benchmark::Counter(static_cast<double>(Graphics::DrawCallCount()) /
                                                           static_cast<double>(state.iterations()));
    state.counters["pixels"] = static_cast<double>(Window::Width()) * Window::Height();
}
BENCHMARK(BM_RenderDemoFrame1080x1920)
    ->ArgName("msaa")
    ->Arg(0)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RaycastMeshCollider10kTriangles(benchmark::State& state) {
    World world;
    auto mesh = Mesh::Grid(4, 4, 100, 50);  // 10,000 triangles
    std::vector<Vec3> v = mesh->vertices();
    for (Vec3& p : v) p = Vec3(p.x, 0.2f * std::sin(p.x * 3) * std::cos(p.y * 2), p.y);  // a rumpled cloth
    mesh->SetVertices(std::move(v));
    auto* collider = world.CreateObject("cloth", nullptr)->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-2.0f, 2.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i) rays.emplace_back(Vec3(across(rng), 3, across(rng)), Vec3(0, -1, 0));
    RaycastHit hit;
    Physics::Raycast(rays[0], hit);  // builds the hierarchy once
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        hits += Physics::Raycast(rays[i++ & 1023], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["triangles"] = collider->triangleCount();
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastMeshCollider10kTriangles)->Unit(benchmark::kMicrosecond);
}  // namespace
