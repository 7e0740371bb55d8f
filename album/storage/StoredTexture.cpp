#include "album/storage/StoredTexture.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {
// Decoding a snapshot takes a good part of a frame on a phone, so the pictures that arrive together (a
// row scrolling in, a whole screen opening) are decoded one per frame: the cards fill in one after another
// instead of the view freezing. Claimed by the load that decodes next.
bool ClaimDecodeTurn() {
    static unsigned long long lastFrame = ~0ull;
    const unsigned long long frame = Time::frameCount();
    if (frame == lastFrame) return false;
    lastFrame = frame;
    return true;
}
}  // namespace

Routine StoredTexture::LoadAsync() {
    dropRead_ = false;
    if (Loaded) co_return;
    // The waits are named locals: GCC 12 destroys a temporary awaitable with captures twice.
    if (Loader) {
        // The load under way lets go of Loader once it has decoded (or given up on) the picture.
        WaitUntil loadDone([this, pending = Loader] { return Loader != pending; });
        co_await loadDone;
        co_return;
    }
    auto task = Background::Run([path = Path] { return Files::ReadBytes(path); });
    Loader = task;
    // A load stopped half-way (its card went away) must not leave the next one waiting for it.
    struct LetGo {
        StoredTexture* picture;
        std::shared_ptr<BackgroundTask<std::optional<std::vector<uint8_t>>>> task;
        ~LetGo() {
            if (picture->Loader == task) picture->Loader.reset();
        }
    } letGo{this, task};
    WaitUntil readDone([this, task] { return task->IsDone() && (dropRead_ || ClaimDecodeTurn()); });
    co_await readDone;
    auto bytes = task->Take();
    // Unloaded while the bytes were on their way (the card scrolled away, the album closed).
    if (dropRead_) {
        dropRead_ = false;
        Loader.reset();
        co_return;
    }
    if (!bytes) Fail("cannot be read");
    else if (!Loaded) Load(*bytes);  // not read at once meanwhile
    Loader.reset();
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
    if (!Loaded) {
        if (Loader) dropRead_ = true;
        return;
    }
    Loaded = false;
    Sprite.reset();
    Texture.reset();
}

void StoredTexture::Fail(const std::string& why) {
    if (!Failed) Debug::LogError("Album picture " + Path + " " + why + "; showing a placeholder");
    Failed = true;
}
