#pragma once
// A picture cut from a texture: the texels it uses, a nine-slice border and its pixels per unit.
#include "platform/core/Rect.h"

#include <memory>
#include <string>

class Texture2D;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // texels of the texture, origin bottom-left
    Vec4 border{0.0f};          // nine-slice insets in texels: left, bottom, right, top
    float pixelsPerUnit = 100;  // texels per canvas unit at scale 1 for nine-slice borders

    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vec4 border = Vec4(0.0f),
                                          std::string name = {});
    // Texture coordinates (0..1) of a point given in texels of the sprite's rect.
    Vec2 Uv(Vec2 texel) const;
};
