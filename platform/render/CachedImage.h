#pragma once
// Pictures the game paints in code, kept in the content cache (platform/core/ContentCache.h) so that a
// later start reads them back instead of painting them again. `name` names the picture and every
// parameter it depends on ("fluid-noise-512-7"); the painting code itself is covered by the cache's key.
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

// The image `make` paints, or the one cached under `name`.
Image CachedImage(const std::string& name, const std::function<Image()>& make);
// A width x height texture painted by `paint` (on a fresh texture), or with the cached pixels; either
// way applied.
std::shared_ptr<Texture2D> CachedTexture(const std::string& name, int width, int height, TextureFormat format,
                                         bool mipChain, const std::function<void(Texture2D&)>& paint);
