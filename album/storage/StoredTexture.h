#pragma once
// One album picture: a JPEG file in the data folder, decoded into a texture only while a screen shows it.
#include "platform/core/Background.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Texture2D;
struct Sprite;

class StoredTexture {
public:
    // The largest picture file read: far above any picture the game writes, far below what hurts.
    static constexpr size_t MaxFileBytes = size_t{16} << 20;

    // What a read found: the bytes, or why there are none.
    struct Read {
        std::optional<std::vector<uint8_t>> Bytes;
        std::string Problem;
    };

    explicit StoredTexture(std::string path = {}, std::string folder = {})
        : Path(std::move(path)), Folder(std::move(folder)) {}
    StoredTexture(const StoredTexture&) = delete;
    StoredTexture& operator=(const StoredTexture&) = delete;

    std::string Path;
    // The picture's own folder in the data folder ("painted", "thumbsnail" or "selfie").
    std::string Folder;
    std::shared_ptr<Texture2D> Texture;
    std::shared_ptr<::Sprite> Sprite;
    bool Loaded = false;
    // The last load found no readable picture (a missing or broken file): screens show a placeholder.
    bool Failed = false;
    // The background read in progress, if any.
    std::shared_ptr<BackgroundTask<Read>> Loader;

    // Reads the picture stored at `path` (on any thread). Only a regular file inside the data folder is
    // read, and at most MaxFileBytes of it; a stored path that is missing, relative or leads elsewhere
    // (a data folder that moved, an index from another copy) is looked for by its file name in the
    // picture's own folder there.
    static Read ReadPicture(const std::string& path, const std::string& ownFolder,
                            const std::string& dataFolder);
    // The file of the same name as `path` in `folder` (empty when `path` names no file).
    static std::string SameNameIn(const std::string& path, const std::string& folder);

    // Reads the file on a worker thread and decodes it on the main thread; a second call while a read is
    // under way waits for that read instead of starting another.
    Routine LoadAsync();
    // Reads and decodes at once, when not loaded.
    void Load();
    // Decodes the bytes into a new texture with a sprite over all of it. False (and Failed) when the
    // bytes are no picture.
    bool Load(const std::vector<uint8_t>& bytes);
    // Drops the texture; during a read, the bytes that arrive are dropped too, unless another load asks
    // for the picture before they do.
    void Unload();

private:
    std::string OwnFolder() const;
    void Fail(const std::string& why);
    bool dropRead_ = false;
};
