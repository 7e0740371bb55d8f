/*
 * Gathers the graphics of a world into one mesh and draws it with OpenGL. Attach hooks Draw into
 * the render pipeline; Draw calls BuildMesh, uploads the vertices and indices and issues one draw
 * call per command. BuildMesh itself uses no GL objects. The vertex array and buffers are made on
 * the first draw and again when the context they came from is gone.
 */
#include "platform/ui/UiRenderer.h"

#include <cstddef>

#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderPipeline.h"
#include "platform/core/Scene.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

UiRenderer::~UiRenderer() {
    // The names mean something only in the context that made them. Once it is gone they must not
    // be deleted, as a newer context may use the same numbers for other objects.
    if (vao_ && Gl::IsContextAlive(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

void UiRenderer::Attach(World& world) {
    world_ = &world;
    // The callback captures this, so the renderer has to live as long as the world may call it.
    world.System<RenderPipeline>().AddOverlay(kOverlayOrder, [this] { Draw(); });
}

namespace {
// A negative scale mirrors what the graphic drew (a flipped arrow, a right-to-left bar) around the
// centre of its rectangle.
void Mirror(const Graphic& g, UiMesh& mesh, size_t first) {
    Vec2 scale = g.rectTransform()->ScreenScale();
    if (scale.x >= 0 && scale.y >= 0) return;
    Vec2 c = g.rectTransform()->ScreenRect().center();
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
        Vec2& p = mesh.vertices[i].position;
        // Reflects about the centre: with a centre at 100, a vertex at 130 moves to 70. Only
        // vertices from first on are touched, because earlier ones belong to other graphics.
        if (scale.x < 0) p.x = 2 * c.x - p.x;
        if (scale.y < 0) p.y = 2 * c.y - p.y;
    }
}
}  // namespace

void UiRenderer::BuildMesh(World& world, UiMesh& mesh) {
    mesh.Clear();
    UiMesh scratch;
    // Layouts come first, since the graphics read their rectangles while they fill the mesh.
    LayoutRebuilder::RebuildAll(world);
    for (Canvas* canvas : Canvas::SortedCanvases(world)) {
        for (const CanvasItem& item : canvas->ItemsInOrder()) {
            Graphic* g = item.graphic;
            if (!g->isActiveAndEnabled() || item.alpha <= 0.0f) continue;
            Shadow* shadow = g->GetComponent<Shadow>();
            // A graphic with a shadow is drawn into scratch once and then copied: the tinted
            // copies first, so they lie beneath, and the unchanged one last.
            UiMesh& target = (shadow && shadow->enabled()) ? scratch : mesh;
            if (&target == &scratch) scratch.Clear();
            // State is set anew for each graphic, because Clear resets it in scratch and Append
            // changes it in mesh. The item's alpha ends up in the vertices, so the shadow copies
            // fade along with the graphic.
            target.SetColorMultiplier(Color(1, 1, 1, item.alpha));
            target.SetClip(item.clip);
            target.SetGrey(item.grey);
            size_t first = target.vertices.size();
            g->Populate(target);
            Mirror(*g, target, first);
            if (&target != &scratch) continue;
            // The absolute scale keeps the shadow falling to the same side when the graphic is
            // mirrored.
            Vec2 d = shadow->effectDistance * glm::abs(g->rectTransform()->ScreenScale());
            if (shadow->outline) {
                for (Vec2 o : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)})
                    mesh.Append(scratch, o, shadow->effectColor);
            } else {
                mesh.Append(scratch, d, shadow->effectColor);
            }
            mesh.Append(scratch);
        }
    }
}

void UiRenderer::Draw() {
    if (!world_) return;
    // Built before the context check, so LastMesh is up to date even when nothing can be drawn.
    BuildMesh(*world_, mesh_);
    if (!Graphics::HasContext() || mesh_.indices.empty()) return;
    auto shader = Shader::Find("ui_default");
    if (!shader || !shader->IsValid()) return;

    if (!vao_ || !Gl::IsContextAlive(generation_)) {
        generation_ = Gl::ContextGeneration();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        // The vertex array records the attribute layout together with the buffer bound at each
        // pointer call, so vbo_ must be bound first. Locations 0, 2 and 3 have to match the
        // shader's inputs.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const GLsizei stride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
    }

    Graphics::SetRenderTarget(nullptr);
    const int w = Graphics::TargetWidth(), h = Graphics::TargetHeight();
    Graphics::ApplyState(shader->State());
    glUseProgram(shader->Program());
    // Maps pixels with the origin at the bottom left to clip space, so in a target 1920 wide x =
    // 960 lands in the middle.
    Mat4 projection = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
    glUniformMatrix4fv(shader->Location("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(shader->Location("_MainTex"), 0);
    const GLint greyLocation = shader->Location("uGrey");

    // The index buffer binding belongs to the bound vertex array, so this comes before ibo_ is
    // bound.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.vertices.size() * sizeof(UiVertex)),
                 mesh_.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.indices.size() * sizeof(uint32_t)),
                 mesh_.indices.data(), GL_STREAM_DRAW);

    for (const UiDrawCommand& cmd : mesh_.commands) {
        Texture* tex = cmd.texture ? cmd.texture : &Graphics::WhiteTexture();
        // A texture that fails to bind is replaced by white, so the command does not pick up
        // whatever was bound before.
        if (!tex->Bind(0)) Graphics::WhiteTexture().Bind(0);
        glUniform1f(greyLocation, cmd.grey ? 1.0f : 0.0f);
        if (cmd.clip) {
            glEnable(GL_SCISSOR_TEST);
            // glScissor also counts from the bottom left, so the clip needs no flipping. Negative
            // sizes are a GL error; zero simply draws nothing.
            glScissor(static_cast<GLint>(cmd.clip->x), static_cast<GLint>(cmd.clip->y),
                      static_cast<GLsizei>(std::max(0.0f, cmd.clip->width)),
                      static_cast<GLsizei>(std::max(0.0f, cmd.clip->height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an index buffer bound the last argument is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
        Graphics::CountDrawCall();
    }
    // Otherwise the last clip would also cut whatever is drawn afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Gl::CheckErrors("UiRenderer::Draw");
}
