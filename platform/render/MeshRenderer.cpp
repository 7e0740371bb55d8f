/*
 * Draws the assigned mesh with the object's current transform; without a mesh it draws nothing,
 * bakes an empty one and reports bounds shrunk to the object's position.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Graphics.h"

void MeshRenderer::BakeMesh(Mesh& out) {
    // Assigning from another mesh bumps out's version, so caches that compare versions notice the
    // bake.
    if (mesh)
        out = *mesh;
    else
        out.Clear();
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return Bounds{transform()->position(), transform()->position()};
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Draw(const RenderView& view) {
    if (!mesh || !drawMaterial()) return;
    Graphics::DrawMesh(*mesh, transform()->localToWorldMatrix(), *drawMaterial(), view);
}

std::shared_ptr<Material> MeshRenderer::LitMaterial(const Color& color, bool flat) {
    auto m = std::make_shared<Material>(Shader::Find("lit"));
    m->Name = "Lit";
    m->SetColor("_Color", color);
    m->SetFloat("_Flat", flat ? 1.0f : 0.0f);
    return m;
}
