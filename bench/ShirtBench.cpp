// The shirt on the table: bending the tee's cloth for one frame (each tie, half and fully folded), baking
// the collider the dye lands on (and the first ray after it, which builds the collider's tree), and one
// drop of dye on the fully folded tee, through every layer under the pour point.
#include "bench/BenchWindow.h"
#include "art/models/ShirtTemplates.h"
#include "platform/core/Scene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Window.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/Fold.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
// The pointers are to objects created in this world, so they are good only while the Table lives.
struct Table {
    World world;
    TShirtController* shirt = nullptr;
    ShirtClothRenderer* cloth = nullptr;
    FluidSimulation* fluid = nullptr;
    FluidPaintTool* tool = nullptr;

    // The fold is a fraction, not a percentage: the callers here pass 0.5 for half folded and 1
    // for fully folded.
    Table(ShirtTie tie, float fold) {
        {
            ConstructionScope scope(world);
            shirt = world.Instantiate(ShirtTemplates::Build(ShirtOutfit::Tee, tie), nullptr);
            fluid = world.CreateObject("Fluid", nullptr)->AddComponent<FluidSimulation>();
            fluid->TextureSize = 64;
            // The component is switched off, so what a drop queues is left for
            // BM_DropOnFoldedShirt to count and empty by hand.
            fluid->SetEnabled(false);
            tool = world.CreateObject("Tool", nullptr)->AddComponent<FluidPaintTool>();
            tool->FluidSimulation = fluid;
            tool->PaintLayer = Physics::LayerMaskOf({ShirtLayers::Cloth});
            tool->SetEnabled(false);
        }
        cloth = dynamic_cast<ShirtClothRenderer*>(shirt->TShirtRenderer.Get());
        // The order matters: the fold is set, two frames run with it, and only then is the
        // collider baked, so that rays meet the folded shirt and not the flat one.
        shirt->Fold->SetFold(fold);
        world.StepFrames(2);
        shirt->Fold->SetMeshCollider();
    }
};

void BM_ShirtFoldStep(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    const auto tie = static_cast<ShirtTie>(state.range(0));
    // The second argument is a percentage, as benchmark arguments are whole numbers: 50 becomes a
    // fold of 0.5.
    Table table(tie, static_cast<float>(state.range(1)) / 100.0f);
    // Driven by hand, a hair's width apart each frame, so every frame bends the cloth afresh.
    table.cloth->Animator = nullptr;
    const float fold = table.cloth->Pose.Fold;
    int frame = 0;
    for (auto _ : state) {
        // The offset alternates between 0.0001 and 0: from a fold of 1 the frames get 0.9999, 1,
        // 0.9999 and so on. Subtracting keeps the pose from going above the fold it started at.
        table.cloth->Pose.Fold = fold - 1e-4f * static_cast<float>(++frame % 2);
        table.cloth->Deform();
    }
    state.SetLabel(std::string(ShirtKinds::Id(tie)) + ", " + std::to_string(table.cloth->mesh->vertexCount()) +
                   " vertices");
}
BENCHMARK(BM_ShirtFoldStep)
    ->ArgsProduct({{0, 1, 2, 3}, {50, 100}})
    ->Unit(benchmark::kMicrosecond);

void BM_ShirtColliderBake(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    Table table(ShirtTie::Stripes, 1.0f);
    const bool withFirstRay = state.range(0) != 0;
    RaycastHit hit;
    for (auto _ : state) {
        // Baking again in each iteration gives the ray below a fresh collider, so the tree is
        // built every time and not just once.
        table.shirt->Fold->SetMeshCollider();
        if (withFirstRay)
            benchmark::DoNotOptimize(table.shirt->Fold->MeshCollider->Raycast(Ray(Vec3(0, 5, 0), Vec3(0, -1, 0)),
                                                                               Physics::Infinity, hit));
    }
    state.SetLabel(withFirstRay ? "bake and first ray (builds the tree)" : "bake");
}
// The time for argument 1 less that for argument 0 is the cost of the first ray.
BENCHMARK(BM_ShirtColliderBake)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DropOnFoldedShirt(benchmark::State& state) {
    if (!BenchWindow(state)) return;
    const auto tie = static_cast<ShirtTie>(state.range(0));
    Table table(tie, 1.0f);
    const Bounds box = table.shirt->Fold->MeshCollider->worldBounds();
    RaycastHit hit;
    Physics::Raycast(Ray(Vec3(box.center().x, 5, box.center().z), Vec3(0, -1, 0)), hit, Physics::Infinity,
                     table.tool->PaintLayer);
    // The pour's hit is found once, outside the timed loop, so finding it is not part of a drop's
    // time.
    const PourHit first{hit.point, hit.textureCoord, hit.collider != nullptr};
    size_t layers = 0;
    for (auto _ : state) {
        // Put back before each drop, so that no iteration starts from the position the last one
        // left.
        table.tool->LastHitPosition = Vec3(0.0f);
        table.tool->Drop(first, Vec3(0, -1, 0));
        state.PauseTiming();
        // Read before the queues are emptied. Without the emptying, splats would pile up over the
        // iterations and the label would give their sum, not one drop's layers.
        layers = table.fluid->Splats.size();
        while (!table.fluid->Splats.empty()) table.fluid->Splats.pop();
        while (!table.fluid->Impulses.empty()) table.fluid->Impulses.pop();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(ShirtKinds::Id(tie)) + ", " + std::to_string(layers) + " layers");
}
BENCHMARK(BM_DropOnFoldedShirt)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
}  // namespace
