/*
 * Draws a sprite as a textured quad in the object's local xy plane. worldSize gives the extent
 * used by both worldBounds and Rebuild. Draw rebuilds the quad only when a value remembered by the
 * last Rebuild differs, then lends the sprite's texture to the material for one draw call.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"

void SpriteRenderer::Awake() {
    if (!sharedMaterial()) SetSharedMaterial(Material::Default("Sprite", "sprite"));
}

// A `size` with both parts positive wins; otherwise a 200 x 50 rect at 100 pixels per unit gives 2
// x 0.5. The transform's scale comes on top.
Vec2 SpriteRenderer::worldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!sprite) return Vec2(1.0f);
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return Vec2(sprite->rect.width, sprite->rect.height) / ppu;
}

Bounds SpriteRenderer::worldBounds() const {
    const Vec2 s = worldSize();
    Bounds local{Vec3(-pivot * s, 0), Vec3((Vec2(1) - pivot) * s, 0)};
    return local.Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::Rebuild() {
    const Vec2 s = worldSize();
    Vec2 uvMin(0), uvMax(1);
    if (sprite && sprite->texture && sprite->texture->Width() > 0 && sprite->texture->Height() > 0) {
        uvMin = sprite->Uv(Vec2(0));
        uvMax = sprite->Uv(Vec2(sprite->rect.width, sprite->rect.height));
    }
    // Flipping swaps texture coordinates, not corners, so the quad keeps its place and winding.
    if (flipX) std::swap(uvMin.x, uvMax.x);
    if (flipY) std::swap(uvMin.y, uvMax.y);
    const Vec2 lo = -pivot * s, hi = (Vec2(1) - pivot) * s;
    // Corners run lower left, upper left, lower right, upper right; the texture coordinates and
    // triangles below rely on that order.
    quad_.SetVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}});
    quad_.SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
    quad_.SetUVs({{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}});
    quad_.SetColors(std::vector<Color>(4, color));
    quad_.SetTriangles({0, 1, 2, 2, 1, 3});
    builtSprite_ = sprite.get();
    builtRect_ = sprite ? sprite->rect : Rect();
    builtColor_ = color;
    builtFlipX_ = flipX;
    builtFlipY_ = flipY;
    builtPivot_ = pivot;
    builtSize_ = size;
}

void SpriteRenderer::Draw(const RenderView& view) {
    Material* m = drawMaterial();
    if (!m) return;
    if (builtSprite_ != sprite.get() || !(builtRect_ == (sprite ? sprite->rect : Rect())) ||
        builtColor_ != color || builtFlipX_ != flipX || builtFlipY_ != flipY || builtPivot_ != pivot ||
        builtSize_ != size)
        Rebuild();
    // The sprite's texture is this renderer's, whatever material it shares.
    std::shared_ptr<Texture> texture = sprite ? std::static_pointer_cast<Texture>(sprite->texture) : nullptr;
    std::shared_ptr<Texture> previous = m->GetTexture("_MainTex");
    m->SetTexture("_MainTex", texture);
    Graphics::DrawMesh(quad_, transform()->localToWorldMatrix(), *m, view);
    // Other renderers may share the material, so its own texture is put back after the draw.
    m->SetTexture("_MainTex", previous);
}
