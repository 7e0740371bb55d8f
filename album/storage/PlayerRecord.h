#pragma once
// The player's own record, worked out from what is stored: the likes of every album shirt, how many
// shirts she has dyed (the album's and the studio's), how many days she has played, and her favourite
// colours: the dyes that went on her shirts most, counted from the shirts' time-lapse records (every
// splat of dye that landed on the cloth, matched to the dye of that colour).
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class StoredLevel;

// One dye the record can name: its item identifier, its name's phrase key and the colour it pours.
struct RecordDye {
    std::string Id;
    std::string NameKey;
    Color Paint;
};

struct PlayerRecord {
    static constexpr size_t FavouriteCount = 3;

    struct Favourite {
        RecordDye Dye;
        int64_t Splats = 0;
    };

    int64_t TotalLikes = 0;
    int ShirtsDyed = 0;
    int DaysPlayed = 0;
    // At most FavouriteCount, most used first (a tie keeps the dyes' order).
    std::vector<Favourite> FavouriteDyes;

    // How many splats of each dye a time-lapse record (FluidRecording's JSON) holds, in the order of
    // `dyes`; a colour no dye pours is not counted. Nothing for text that is no such record.
    static std::optional<std::vector<int64_t>> CountSplats(const std::string& json, const std::vector<RecordDye>& dyes);

    // The favourite dyes of these shirts; `timelapse` gives a shirt's record by the name it is given
    // (or nothing). Reads and parses every record: the album runs it on a worker, with the records' paths.
    static std::vector<Favourite> Favourites(const std::vector<std::string>& shirts, const std::vector<RecordDye>& dyes,
                                             const std::function<std::optional<std::string>(const std::string& shirt)>& timelapse);

    // The record of the album's and the studio's shirts; `timelapse` gives an entry's record by its
    // identifier (or nothing; unset, no favourites are counted), `daysPlayed` comes from the player's
    // progress.
    static PlayerRecord Compute(const std::vector<std::shared_ptr<StoredLevel>>& album,
                                const std::vector<std::shared_ptr<StoredLevel>>& studio, int daysPlayed,
                                const std::vector<RecordDye>& dyes,
                                const std::function<std::optional<std::string>(const std::string& uid)>& timelapse);
};
