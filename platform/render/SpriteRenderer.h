#pragma once
// Draws a sprite as a quad in its object's xy plane (facing a camera that looks along +z), tinted by
// `color`. Sprites draw in the transparent queue, ordered by sortingOrder and then back to front.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    // Point of the sprite at the object's position, 0..1 over its rect.
    Vec2 pivot{0.5f, 0.5f};
    // World size; zero means the sprite's rect divided by its pixels per unit.
    Vec2 size{0.0f};

    void Awake() override;
    Vec2 worldSize() const;
    Bounds worldBounds() const override;
    void Draw(const RenderView& view) override;

private:
    void Rebuild();
    Mesh quad_;
    // What the quad was built from.
    const Sprite* builtSprite_ = nullptr;
    Rect builtRect_;
    Color builtColor_;
    bool builtFlipX_ = false, builtFlipY_ = false;
    Vec2 builtPivot_{-1.0f}, builtSize_{-1.0f};
};
