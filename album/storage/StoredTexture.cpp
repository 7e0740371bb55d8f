#include "album/storage/StoredTexture.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <filesystem>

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
// Where a stored picture path is read from: the path itself when it names a file inside the data folder,
// else the file of the same name in the picture's own folder; empty when neither is there.
std::string Locate(const std::string& path, const std::string& ownFolder, const std::string& dataFolder) {
    if (std::filesystem::path(path).is_absolute() && Files::IsInside(path, dataFolder)) return path;
    const std::string own = StoredTexture::SameNameIn(path, ownFolder);
    return !own.empty() && Files::IsInside(own, dataFolder) ? own : std::string();
}
}  // namespace

std::string StoredTexture::SameNameIn(const std::string& path, const std::string& folder) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.empty() || name == "." || name == "..") return {};
    return Files::Combine(folder, name);
}

StoredTexture::Read StoredTexture::ReadPicture(const std::string& path, const std::string& ownFolder,
                                               const std::string& dataFolder) {
    const std::string at = Locate(path, ownFolder, dataFolder);
    if (at.empty())
        return {std::nullopt,
                "is not a file inside the data folder, nor is there one of its name in " + ownFolder};
    std::string why;
    auto bytes = Files::ReadRegularFile(at, MaxFileBytes, &why);
    return {std::move(bytes), at == path ? why : "(looked for as " + at + ") " + why};
}

std::string StoredTexture::OwnFolder() const {
    return Files::Combine(Files::DataFolder(), Folder);
}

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
    auto task = Background::Run([path = Path, own = OwnFolder(), data = Files::DataFolder()] {
        return ReadPicture(path, own, data);
    });
    Loader = task;
    // A load stopped half-way (its card went away) must not leave the next one waiting for it.
    struct LetGo {
        StoredTexture* picture;
        std::shared_ptr<BackgroundTask<Read>> task;
        ~LetGo() {
            if (picture->Loader == task) picture->Loader.reset();
        }
    } letGo{this, task};
    WaitUntil readDone([this, task] { return task->IsDone() && (dropRead_ || ClaimDecodeTurn()); });
    co_await readDone;
    Read read = task->Take();
    // Unloaded while the bytes were on their way (the card scrolled away, the album closed).
    if (dropRead_) {
        dropRead_ = false;
        Loader.reset();
        co_return;
    }
    if (!read.Bytes)
        Fail(read.Problem);
    else if (!Loaded)
        Load(*read.Bytes);  // not read at once meanwhile
    Loader.reset();
}

void StoredTexture::Load() {
    if (Loaded) return;
    Read read = ReadPicture(Path, OwnFolder(), Files::DataFolder());
    if (!read.Bytes) {
        Fail(read.Problem);
        return;
    }
    Load(*read.Bytes);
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
