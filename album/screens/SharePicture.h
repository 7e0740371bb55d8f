#pragma once
// The picture a player shares of a finished shirt: the shirt laid flat (its painted texture cut to the
// outfit's outline, with the tie's pale resist marks over it) and her selfie side by side, in the
// workshop's frame, with the game's name and a caption such as "Day 3 · Mina".
#include "album/storage/StoredLevel.h"
#include "platform/render/Image.h"
#include "shirt/model/ShirtFold.h"

#include <optional>
#include <string>

class LevelSeries;

namespace SharePicture {
constexpr int Width = 1200;
constexpr int Height = 900;

struct Content {
    Image Painted;                   // the shirt's texture space, RGB or RGBA
    Image Selfie;                    // RGB or RGBA
    ShirtOutfit Outfit = ShirtOutfit::Tee;
    std::optional<ShirtTie> Tie;     // its resist marks are drawn over the dye when known
    std::string Caption;             // "Day 3 · Mina"
    std::string FileStem;            // the picture's file name without extension
};

// Width x Height, RGB, bottom row first like every Image.
Image Compose(const Content& content);

// What the picture of a stored shirt shows, read from the album's own files: nothing, with the reason in
// *error, when a picture cannot be read or the outfit is unknown. `dayLabel` turns a shown day number
// into its text ("Day {0}" in the player's language).
std::optional<Content> FromStoredLevel(const StoredLevel& level, const LevelSeries* series,
                                       const std::string& dayLabel, std::string* error);

// The same for the shirt just finished, from the pictures the level end holds (before the album keeps
// them): the painted texture, the small selfie, the outfit's and the tie's item ids and the level id.
std::optional<Content> FromPictures(const Image& painted, const Image& selfie, const std::string& outfitUID,
                                    const std::string& tieUID, const std::string& levelUID, bool vip,
                                    const LevelSeries* series, const std::string& dayLabel, std::string* error);

// The customer of a stored level by her name ("girl_mina" -> "Mina"); empty when the level is unknown.
std::string CustomerName(const std::string& levelUID, bool vip, const LevelSeries* series);
// A file name for the picture: "dyehouse-" and the level identifier, letters, digits, '-' and '_' only.
std::string FileStem(const std::string& levelUID);
}  // namespace SharePicture
