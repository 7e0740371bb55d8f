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
    explicit StoredTexture(std::string path = {}) : Path(std::move(path)) {}
    StoredTexture(const StoredTexture&) = delete;
    StoredTexture& operator=(const StoredTexture&) = delete;

    std::string Path;
    std::shared_ptr<Texture2D> Texture;
    std::shared_ptr<::Sprite> Sprite;
    bool Loaded = false;
    // The last load found no readable picture (a missing or broken file): screens show a placeholder.
    bool Failed = false;
    // The background read in progress, if any.
    std::shared_ptr<BackgroundTask<std::optional<std::vector<uint8_t>>>> Loader;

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
    void Fail(const std::string& why);
    bool dropRead_ = false;
};
