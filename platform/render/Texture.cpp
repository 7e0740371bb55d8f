/*
 * Gives derived textures their shared life on the GPU: a GL name tied to the context that made it,
 * sampler state applied late, and release after long disuse. Binding stamps the texture with the
 * frame counter, lets the derived class prepare storage, then applies pending sampler settings.
 * Each frame's end advances that counter and walks the list of live textures for idle ones.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace {
// Never destroyed: textures held by other statics (sprite and text caches) are destroyed at exit after
// any static list here would be, and each takes itself off the list.
std::vector<Texture*>& Alive() {
    static auto* alive = new std::vector<Texture*>();
    return *alive;
}
uint64_t texturesFrame = 0;
}  // namespace

Texture::Texture(int width, int height, Gl::GpuKind kind) : width_(width), height_(height), storageBytes_(kind) {
    Alive().push_back(this);
}

Texture::~Texture() {
    DeleteName();
    std::erase(Alive(), this);
}

std::vector<Texture::Held> Texture::Inventory() {
    std::vector<Held> out;
    // An unnamed texture is listed by its size, such as "256x128".
    for (const Texture* t : Alive()) out.push_back({t->Name.empty() ? std::to_string(t->width_) + "x" + std::to_string(t->height_) : t->Name, t->StorageBytes()});
    return out;
}

void Texture::SetFilterMode(FilterMode mode) {
    if (mode != filter_) samplerDirty_ = true;
    filter_ = mode;
}

void Texture::SetWrapMode(WrapMode mode) {
    if (mode != wrap_) samplerDirty_ = true;
    wrap_ = mode;
}

void Texture::EndFrame() {
    ++texturesFrame;
    for (Texture* t : Alive())
        if (t->id_ != 0 && texturesFrame - t->lastBoundFrame_ > kIdleFrames && t->CanReleaseWhenIdle()) t->DeleteName();
}

bool Texture::Bind(int unit) {
    lastBoundFrame_ = texturesFrame;
    // The unit is chosen before Prepare, since an upload binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!Prepare() || id_ == 0) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    ApplySamplerIfNeeded();
    return true;
}

void Texture::CreateName() {
    if (id_ && Gl::IsContextAlive(generation_)) return;
    // A name from a dead context means nothing in the new one, so it is forgotten, not deleted.
    id_ = 0;
    glGenTextures(1, &id_);
    generation_ = Gl::ContextGeneration();
    samplerDirty_ = true;
}

void Texture::DeleteName() {
    if (id_ && Gl::IsContextAlive(generation_)) glDeleteTextures(1, &id_);
    id_ = 0;
    storageBytes_.Set(0);
}

void Texture::ApplySamplerIfNeeded() {
    if (!samplerDirty_ || id_ == 0) return;
    // Expects the texture bound to GL_TEXTURE_2D of the active unit.
    const bool linear = filter_ == FilterMode::Bilinear && CanFilterLinear();
    const GLint f = linear ? GL_LINEAR : GL_NEAREST;
    const GLint w = wrap_ == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(linear));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    samplerDirty_ = false;
}
