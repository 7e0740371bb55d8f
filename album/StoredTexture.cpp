/*
 * Turns the file at Path into a texture and sprite, on a worker through LoadAsync or at once
 * through Load; both end in the overload that takes bytes, which sets the state. Loader marks a
 * read under way, so a second caller of LoadAsync waits for it instead of reading again.
 */
#include "album/StoredTexture.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

Routine StoredTexture::LoadAsync() {
    if (Loaded) co_return;
    // The waits are named locals: GCC 12 destroys a temporary awaitable with captures twice.
    if (Loader) {
        // The lambda holds its own pointer to the task, since the first caller resets Loader while
        // this one may still be waiting.
        WaitUntil readDone([pending = Loader] { return pending->IsDone(); });
        co_await readDone;
        co_return;
    }
    auto task = Background::Run([path = Path] { return Files::ReadBytes(path); });
    Loader = task;
    WaitUntil readDone([task] { return task->IsDone(); });
    co_await readDone;
    auto bytes = task->Take();
    Loader.reset();
    if (!bytes) {
        Fail("cannot be read");
        co_return;
    }
    Load(*bytes);
}

void StoredTexture::Load() {
    if (Loaded) return;
    auto bytes = Files::ReadBytes(Path);
    if (!bytes) {
        Fail("cannot be read");
        return;
    }
    Load(*bytes);
}

bool StoredTexture::Load(const std::vector<uint8_t>& bytes) {
    // Decoded into a local first, so bytes that are no picture leave Texture and Sprite as they
    // were.
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGB24);
    std::string error;
    if (!texture->LoadImage(bytes, &error)) {
        Fail("is no picture (" + error + ")");
        return false;
    }
    Texture = std::move(texture);
    Sprite = Sprite::Create(Texture);
    Loaded = true;
    Failed = false;
    return true;
}

void StoredTexture::Unload() {
    if (!Loaded) return;
    Loaded = false;
    Sprite.reset();
    Texture.reset();
}

void StoredTexture::Fail(const std::string& why) {
    // Failed stays set until a load succeeds, so a picture that is tried again and again is logged
    // once.
    if (!Failed) Debug::LogError("Album picture " + Path + " " + why + "; showing a placeholder");
    Failed = true;
}
