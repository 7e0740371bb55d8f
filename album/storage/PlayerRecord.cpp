/*
 * Works out the player's totals from the stored shirts and ranks the dyes used on them. Compute
 * sums the likes and gathers the identifiers of both shelves, then Favourites fetches each shirt's
 * record, has CountSplats tally it and adds up the tallies. Every tally is in the order of `dyes`,
 * so one index means the same dye throughout.
 */
#include "album/storage/PlayerRecord.h"

#include "album/storage/StoredLevel.h"
#include "platform/core/Json.h"

#include <algorithm>
#include <numeric>

namespace {
// A splat keeps its dye's colour as written in the record: the nearest dye within this distance (in
// squared RGB) is the one that poured it.
constexpr float kSameColour = 1e-4f;

// Gives the index of the closest dye, or -1 when none is within kSameColour. The distance is
// squared: a red that is off by 0.005 gives 0.000025 and matches, one off by 0.02 gives 0.0004 and
// does not.
int NearestDye(float r, float g, float b, const std::vector<RecordDye>& dyes) {
    int best = -1;
    float bestDistance = kSameColour;
    for (size_t i = 0; i < dyes.size(); ++i) {
        const Color& c = dyes[i].Paint;
        const float d = (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b);
        // bestDistance starts at the limit and only shrinks, so this one test is both cut-off and
        // minimum; of two dyes equally near, the later one wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}
}  // namespace

std::optional<std::vector<int64_t>> PlayerRecord::CountSplats(const std::string& json,
                                                              const std::vector<RecordDye>& dyes) {
    const std::optional<Json> record = JsonUtil::Parse(json);
    if (!record || !record->is_object() || !record->contains("steps") || !(*record)["steps"].is_array())
        return std::nullopt;
    std::vector<int64_t> counts(dyes.size(), 0);
    for (const Json& step : (*record)["steps"]) {
        if (!step.is_object() || !step.contains("splats") || !step["splats"].is_array()) continue;
        for (const Json& splat : step["splats"]) {
            // [x, y, radius, r, g, b, a]
            if (!splat.is_array() || splat.size() < 6 || !splat[3].is_number() || !splat[4].is_number() ||
                !splat[5].is_number())
                continue;
            const int dye = NearestDye(splat[3].get<float>(), splat[4].get<float>(), splat[5].get<float>(), dyes);
            if (dye >= 0) ++counts[static_cast<size_t>(dye)];
        }
    }
    return counts;
}

std::vector<PlayerRecord::Favourite> PlayerRecord::Favourites(
    const std::vector<std::string>& shirts, const std::vector<RecordDye>& dyes,
    const std::function<std::optional<std::string>(const std::string& shirt)>& timelapse) {
    std::vector<int64_t> splats(dyes.size(), 0);
    for (const std::string& shirt : shirts) {
        const std::optional<std::string> json = timelapse ? timelapse(shirt) : std::nullopt;
        if (!json) continue;
        // A text that is no record adds nothing; otherwise the counts have one element per dye,
        // just as `splats` does.
        if (const auto counts = CountSplats(*json, dyes))
            for (size_t i = 0; i < splats.size(); ++i) splats[i] += (*counts)[i];
    }
    std::vector<size_t> order(dyes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indices, not the dyes themselves, so that `splats` can still be looked up by them.
    // Sums of 5, 0, 9, 5 give the order 2, 0, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return splats[a] > splats[b]; });
    std::vector<Favourite> favourites;
    for (size_t i : order) {
        // The sums fall along `order`, so after the first zero only unused dyes follow.
        if (splats[i] == 0 || favourites.size() == FavouriteCount) break;
        favourites.push_back({dyes[i], splats[i]});
    }
    return favourites;
}

PlayerRecord PlayerRecord::Compute(const std::vector<std::shared_ptr<StoredLevel>>& album,
                                   const std::vector<std::shared_ptr<StoredLevel>>& studio, int daysPlayed,
                                   const std::vector<RecordDye>& dyes,
                                   const std::function<std::optional<std::string>(const std::string& uid)>& timelapse) {
    PlayerRecord record;
    record.DaysPlayed = std::max(0, daysPlayed);
    record.ShirtsDyed = static_cast<int>(album.size() + studio.size());
    std::vector<std::string> uids;
    for (const auto* shelf : {&album, &studio})
        for (const auto& level : *shelf) {
            if (!level) continue;
            record.TotalLikes += level->Likes;
            uids.push_back(level->UID);
        }
    if (timelapse) record.FavouriteDyes = Favourites(uids, dyes, timelapse);
    return record;
}
