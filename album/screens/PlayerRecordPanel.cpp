/*
 * Works out the player's figures in two steps. Refresh shows the totals at once and leaves the
 * slow count of favourite dyes to a background task; Update polls that task and, when it is done,
 * stores the result in Record and fills the swatches. The two share counting_, which is set while
 * a count is awaited. A new Refresh replaces it, so the result of an earlier unfinished count is
 * not shown.
 */
#include "album/screens/PlayerRecordPanel.h"

#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "album/storage/TimelapseStore.h"
#include "catalogue/LevelSeries.h"
#include "device/Phrases.h"
#include "inventory/progress/Inventory.h"
#include "platform/core/Files.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

int PlayerRecordPanel::DaysPlayed(const ::LevelSeries* series, int lastCompletedLevelIndex) {
    // A negative index means that no level has been completed, which counts as no days.
    if (!series || lastCompletedLevelIndex < 0 || series->Days.empty()) return 0;
    const int levels = static_cast<int>(series->GetLevels().size());
    // Without this check the clamp below would give index -1. With 20 levels, a stored index of 25
    // is treated as 19, the last level.
    if (levels == 0) return 0;
    return series->GetDisplayableDay(series->GetDayIndex(std::min(lastCompletedLevelIndex, levels - 1)));
}

void PlayerRecordPanel::Refresh() {
    // Stands in for a storage that does not exist, so its shirts count as none. It is static
    // because the references below may refer to it.
    static const std::vector<std::shared_ptr<StoredLevel>> none;
    const CompletedLevelStorage* album = CompletedLevelStorage::Instance();
    const StudioStorage* studio = StudioStorage::Instance();
    const auto& albumLevels = album ? album->Levels : none;
    const auto& studioLevels = studio ? studio->Levels : none;
    Record = PlayerRecord::Compute(albumLevels, studioLevels,
                                   DaysPlayed(LevelSeries, Inventory::ReadLastCompletedLevelLevelIndex()), Dyes, {});
    if (LikesText) LikesText->text = std::to_string(Record.TotalLikes);
    if (ShirtsText) ShirtsText->text = std::to_string(Record.ShirtsDyed);
    if (DaysText) DaysText->text = std::to_string(Record.DaysPlayed);
    // The worker owns what it reads: each shirt's record path (found here, where the data folder is
    // known) and the dyes, copied.
    std::vector<std::string> paths;
    for (const auto* shelf : {&albumLevels, &studioLevels})
        for (const auto& level : *shelf)
            if (level) paths.push_back(TimelapseStore::PathFor(level->UID));
    counting_ = std::make_shared<BackgroundTask<std::vector<PlayerRecord::Favourite>>>(
        [paths = std::move(paths), dyes = Dyes] {
            return PlayerRecord::Favourites(paths, dyes, [](const std::string& path) -> std::optional<std::string> {
                const auto bytes = Files::ReadRegularFile(path, TimelapseStore::MaxFileBytes, nullptr);
                // A record that cannot be read is passed on as no value, which keeps it distinct
                // from an empty one.
                if (!bytes) return std::nullopt;
                return std::string(bytes->begin(), bytes->end());
            });
        });
    // Swatches from an earlier count are hidden until the new one is in. The notice below is
    // hidden too, as a count still running does not yet mean there are no favourites.
    for (const Swatch& swatch : Swatches)
        if (swatch.Holder) swatch.Holder->SetActive(false);
    if (NoFavourites) NoFavourites->SetActive(false);
}

void PlayerRecordPanel::Update() {
    if (!counting_ || !counting_->IsDone()) return;
    // The result is taken once and the task dropped, so later calls return at the first check.
    Record.FavouriteDyes = counting_->Take();
    counting_.reset();
    ShowFavourites();
}

void PlayerRecordPanel::ShowFavourites() {
    for (size_t i = 0; i < Swatches.size(); ++i) {
        const Swatch& swatch = Swatches[i];
        // With 3 swatches and 2 favourites, the third holder is switched off and the list is not
        // read past its end. Favourites beyond the last swatch are not shown.
        const bool shown = i < Record.FavouriteDyes.size();
        if (swatch.Holder) swatch.Holder->SetActive(shown);
        if (!shown) continue;
        const RecordDye& dye = Record.FavouriteDyes[i].Dye;
        if (swatch.Spot) swatch.Spot->color = dye.Paint;
        if (swatch.Name) swatch.Name->text = Phrases::Get(dye.NameKey);
    }
    if (NoFavourites) NoFavourites->SetActive(Record.FavouriteDyes.empty());
}
