/*
 * Collects the world's interface into one mesh and hands it to the overlay batch when the render
 * pipeline calls Draw. BuildMesh settles the layouts, then walks canvases and their items in
 * order, so later graphics land on top. A graphic with an enabled Shadow goes through a scratch
 * mesh first, because its geometry is needed more than once.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/render/Graphics.h"
#include "platform/render/RenderPipeline.h"
#include "platform/core/Scene.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

void UiRenderer::Attach(World& world) {
    // The overlay keeps a pointer to this renderer, so the renderer must outlive the overlay's
    // calls.
    world_ = &world;
    world.System<RenderPipeline>().AddOverlay(kOverlayOrder, [this] { Draw(); });
}

namespace {
// A negative scale mirrors what the graphic drew (a flipped arrow, a right-to-left bar) around the
// centre of its rectangle.
void Mirror(const Graphic& g, UiMesh& mesh, size_t first) {
    Vec2 scale = g.rectTransform()->ScreenScale();
    if (scale.x >= 0 && scale.y >= 0) return;
    Vec2 c = g.rectTransform()->ScreenRect().center();
    // Starts at `first` to leave earlier graphics alone. Around a centre of x = 100, a vertex at
    // 130 moves to 70.
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
        Vec2& p = mesh.vertices[i].position;
        if (scale.x < 0) p.x = 2 * c.x - p.x;
        if (scale.y < 0) p.y = 2 * c.y - p.y;
    }
}
}  // namespace

void UiRenderer::BuildMesh(World& world, UiMesh& mesh) {
    mesh.Clear();
    UiMesh scratch;
    // Must come before the walk, since Populate reads the rectangles that layout sets.
    LayoutRebuilder::RebuildAll(world);
    for (Canvas* canvas : Canvas::SortedCanvases(world)) {
        for (const CanvasItem& item : canvas->ItemsInOrder()) {
            Graphic* g = item.graphic;
            if (!g->isActiveAndEnabled() || item.alpha <= 0.0f) continue;
            Shadow* shadow = g->GetComponent<Shadow>();
            UiMesh& target = (shadow && shadow->enabled()) ? scratch : mesh;
            if (&target == &scratch) scratch.Clear();
            target.SetColorMultiplier(Color(1, 1, 1, item.alpha));
            target.SetClip(item.clip);
            target.SetGrey(item.grey);
            size_t first = target.vertices.size();
            g->Populate(target);
            Mirror(*g, target, first);
            if (&target != &scratch) continue;
            // The distance follows the canvas scale but not its sign, so a flipped graphic keeps
            // its shadow on the same side.
            Vec2 d = shadow->effectDistance * glm::abs(g->rectTransform()->ScreenScale());
            if (shadow->outline) {
                // Four diagonal copies form the outline.
                for (Vec2 o : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)})
                    mesh.Append(scratch, o, shadow->effectColor);
            } else {
                mesh.Append(scratch, d, shadow->effectColor);
            }
            // Appended last so that the graphic covers its own shadow.
            mesh.Append(scratch);
        }
    }
}

void UiRenderer::Draw() {
    if (!world_) return;
    BuildMesh(*world_, mesh_);
    // The mesh is built before this check, so LastMesh is current even without a context.
    if (!Graphics::HasContext() || mesh_.indices.empty()) return;
    auto shader = Shader::Find("ui_default");
    if (!shader || !shader->IsValid()) return;

    batch_.Draw(*shader, mesh_.vertices, mesh_.indices, mesh_.commands);
}
