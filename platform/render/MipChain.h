#pragma once
// A texture's mipmap levels built on the CPU from its pixels and uploaded with them. A software
// renderer makes glGenerateMipmap a chain of blits, each needing shaders of its own built at run time
// (a large part of the game's start); halving the pixels here costs a fraction of that and gives the
// same box-filtered levels on every driver.
#include "platform/render/Gl.h"
#include "platform/render/Image.h"

namespace MipChain {
// The image one level down: half the size (at least 1), each texel the mean of the 2x2 (or 2x1 at an
// odd edge) texels above it.
Image Half(const Image& image);
// Uploads `image` as level 0 of the bound GL_TEXTURE_2D and every level below it down to 1x1.
void Upload(const Image& image, GLenum internalFormat, GLenum format);
}  // namespace MipChain
