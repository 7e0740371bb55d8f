/*
 * Builds whole-texture sprites and turns texel positions within a sprite into texture coordinates.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vec4 border, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture)
        s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->texture = std::move(texture);
    s->border = border;
    return s;
}

Vec2 Sprite::Uv(Vec2 texel) const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return texel / glm::max(rect.size(), Vec2(1));
    // With the rect starting at x = 64 in a texture 256 wide, texel 32 gives (64 + 32) / 256 =
    // 0.375.
    return (rect.min() + texel) / Vec2(texture->Width(), texture->Height());
}
