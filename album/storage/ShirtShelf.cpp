/*
 * Keeps a list of finished shirts in memory in step with a JSON index on disk, and writes their
 * pictures beside it. Open sets the paths and fills Levels through ReadIndex; from then on
 * SaveEntry writes the pictures, changes Levels and has WriteIndex put the whole list out again.
 * Saving therefore needs Open to have run first. File trouble is logged and not thrown, so a shelf
 * that cannot be read or written still works from memory.
 */
#include "album/storage/ShirtShelf.h"

#include "album/storage/CompletedLevelStorage.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {
// An older index kept its picture paths relative to the folder the game was started in. Such a picture
// is read from its own folder by its file name all the same (StoredTexture), so the entry takes that full
// path, and the next save writes the index with full paths throughout.
void UseFullPath(StoredTexture& picture, const std::string& ownFolder) {
    // An empty path means that the entry has no such picture and has to stay empty. An absolute
    // path is left alone even when its file is gone, since StoredTexture looks in the picture's
    // own folder by itself.
    if (picture.Path.empty() || std::filesystem::path(picture.Path).is_absolute()) return;
    // Only the file name survives: "old/painted/a.jpg" becomes a.jpg inside ownFolder. A path that
    // names no file is kept as it was.
    if (std::string full = StoredTexture::SameNameIn(picture.Path, ownFolder); !full.empty()) picture.Path = full;
}
}  // namespace

ShirtShelf::ShirtShelf(std::string indexKey, std::string what)
    : indexKey_(std::move(indexKey)), what_(std::move(what)) {}

void ShirtShelf::Open() {
    // Full paths in the index, as the format has them, also when the data folder was given relative.
    const std::string data = Files::Absolute(Files::DataFolder());
    LevelsPath = Files::Combine(data, indexKey_);
    PaintedPath = Files::Combine(data, CompletedLevelStorage::PaintedKey);
    ThumbsnailPath = Files::Combine(data, CompletedLevelStorage::ThumbsnailKey);
    SelfiePath = Files::Combine(data, CompletedLevelStorage::SelfieKey);
    // A folder that cannot be made is only logged, so the index is still read and the entries
    // still listed.
    for (const std::string& folder : {PaintedPath, ThumbsnailPath, SelfiePath})
        if (!Files::CreateFolder(folder)) Debug::LogError("Album folder " + folder + " cannot be created");
    // Comes last because it needs LevelsPath to find the index and the three folders to complete
    // relative picture paths.
    ReadIndex();
}

std::string ShirtShelf::Named() const {
    std::string name = what_;
    // std::toupper is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char first.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void ShirtShelf::ReadIndex() {
    Levels.clear();
    // No index yet is the normal state before the first save, so the shelf starts empty without a
    // message.
    if (!Files::Exists(LevelsPath)) return;
    auto text = Files::ReadText(LevelsPath);
    std::string error = "cannot be read";
    std::optional<OrderedJson> json;
    if (text) json = JsonUtil::ParseOrdered(*text, &error);
    if (json && !json->is_array()) error = "is not a JSON array";
    if (!json || !json->is_array()) {
        // Never write over a broken index: move it aside and start an empty album.
        const std::string aside = Files::AsideName(LevelsPath);
        const bool moved = Files::Rename(LevelsPath, aside);
        // The reason is cut to 200 characters to keep a long parser message from flooding the log.
        Debug::LogError(Named() + " index " + LevelsPath + " " + error.substr(0, 200) +
                        (moved ? "; moved it aside to " + aside : "; it could not be moved aside to " + aside) +
                        " and starting an empty " + what_);
        return;
    }
    int skipped = 0;
    std::string firstProblem;
    for (size_t i = 0; i < json->size(); ++i) {
        const auto& item = (*json)[i];
        // The try block surrounds a single entry, so a broken one is left out and the rest of the
        // shelf still loads.
        try {
            if (!item.is_object()) throw std::invalid_argument("not an object");
            std::map<std::string, std::string> data;
            for (const auto& [key, value] : item.items()) {
                // Likes and the VIP flag are stored as text too, so an entry with a bare number
                // such as 12 for its likes is rejected here.
                if (!value.is_string()) throw std::invalid_argument("\"" + key + "\" is not a text");
                data[key] = value.get<std::string>();
            }
            std::shared_ptr<StoredLevel> level = StoredLevel::FromSaveData(data);
            UseFullPath(level->PaintedTexture, PaintedPath);
            UseFullPath(level->ThumbnailTexture, ThumbsnailPath);
            UseFullPath(level->SelfieTexture, SelfiePath);
            // Reached only when nothing above has thrown, so Levels never receives a half-read
            // entry. Appending keeps the file's order.
            Levels.push_back(std::move(level));
        } catch (const std::exception& e) {
            // Every broken entry is counted, but only the first one's reason is kept for the
            // single message below.
            if (skipped++ == 0) firstProblem = "entry " + std::to_string(i) + ": " + e.what();
        }
    }
    if (skipped > 0) {
        // The next save rewrites the index without these entries: keep the whole file as it was.
        const std::string aside = Files::AsideName(LevelsPath);
        // Writes the text read earlier to a second file instead of renaming the index, which stays
        // in place for the next start.
        const bool kept = Files::WriteText(aside, *text);
        Debug::LogError(Named() + " index " + LevelsPath + ": skipped " + std::to_string(skipped) + " broken " +
                        (skipped == 1 ? "entry" : "entries") + " (" + firstProblem + "); " +
                        (kept ? "the file as it was is kept in " + aside : "could not keep a copy in " + aside));
    }
}

// Builds the whole index anew from Levels. OrderedJson keeps the members in the order GetSaveData
// lists them, where a plain Json object would sort them by key.
void ShirtShelf::WriteIndex() const {
    OrderedJson array = OrderedJson::array();
    for (const auto& level : Levels) {
        OrderedJson entry = OrderedJson::object();
        for (const auto& [key, value] : level->GetSaveData()) entry[key] = value;
        array.push_back(std::move(entry));
    }
    if (!Files::WriteText(LevelsPath, JsonUtil::Compact(array)))
        Debug::LogError(Named() + " index " + LevelsPath + " cannot be written; the " + what_ +
                        " keeps the previous one");
}

void ShirtShelf::WritePicture(const Texture2D& texture, const std::string& path) const {
    auto bytes = texture.EncodeToJPG(75);
    // No bytes means that the encoding failed; nothing is written then, so a picture already at
    // that path is left as it is.
    if (bytes.empty() || !Files::WriteBytes(path, bytes))
        Debug::LogError("Album picture " + path + " cannot be written");
}

std::shared_ptr<StoredLevel> ShirtShelf::SaveNewLevel(const std::string& uid, const std::string& outfitUID,
                                                      const std::string& tieUID, const Texture2D& painted,
                                                      const Texture2D& thumbsnail, const Texture2D& selfie, int likes,
                                                      bool vip) {
    return SaveEntry(uid, outfitUID, tieUID, painted, thumbsnail, &selfie, likes, vip);
}

std::shared_ptr<StoredLevel> ShirtShelf::SaveEntry(const std::string& uid, const std::string& outfitUID,
                                                   const std::string& tieUID, const Texture2D& painted,
                                                   const Texture2D& thumbsnail, const Texture2D* selfie, int likes,
                                                   bool vip) {
    // The three pictures share one file name and differ only by folder, so saving the same uid
    // again writes over its earlier pictures.
    const std::string file = uid + ".jpg";
    auto level = std::make_shared<StoredLevel>(uid, outfitUID, tieUID, Files::Combine(PaintedPath, file),
                                               Files::Combine(ThumbsnailPath, file),
                                               selfie ? Files::Combine(SelfiePath, file) : std::string(), likes, vip);
    // The pictures go out before the index, so that the index on disk does not name pictures that
    // are still to be written. A failed picture is logged and does not stop the entry from being
    // saved.
    WritePicture(painted, level->PaintedTexture.Path);
    WritePicture(thumbsnail, level->ThumbnailTexture.Path);
    if (selfie) WritePicture(*selfie, level->SelfieTexture.Path);
    // A known uid keeps its place in the list and a new one goes to the front: with b, a on the
    // shelf, saving a leaves b, a, while saving c gives c, b, a. The replaced entry is unloaded
    // because others may still hold it and its old textures.
    auto same = std::find_if(Levels.begin(), Levels.end(), [&](const auto& l) { return l->UID == uid; });
    if (same == Levels.end()) {
        Levels.insert(Levels.begin(), level);
    } else {
        (*same)->Unload();
        *same = level;
    }
    WriteIndex();
    return level;
}

void ShirtShelf::ClearCollection() {
    // Levels is untouched, so the next save writes the index again with all the entries still in
    // memory.
    if (Files::Exists(LevelsPath)) Files::Delete(LevelsPath);
}
