#pragma once
// Draws a mesh with its object's transform. The mesh may change every frame (deformed cloth): the
// renderer always draws its current shape, and BakeMesh copies that shape for a collider.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    // A copy of the mesh in its current shape (vertices in the object's local space).
    virtual void BakeMesh(Mesh& out);

    Bounds worldBounds() const override;
    void Draw(const RenderView& view) override;

    // A lit material with the given colour (vertex colours and "_MainTex" multiply it), for procedural
    // art: shader "lit", "_Color", "_Flat" 1 for faceted shading.
    static std::shared_ptr<Material> LitMaterial(const Color& color, bool flat = true);
};
