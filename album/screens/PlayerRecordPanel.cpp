#include "album/screens/PlayerRecordPanel.h"

#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "album/storage/TimelapseStore.h"
#include "catalogue/LevelSeries.h"
#include "device/Phrases.h"
#include "inventory/progress/Inventory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

int PlayerRecordPanel::DaysPlayed(const ::LevelSeries* series, int lastCompletedLevelIndex) {
    if (!series || lastCompletedLevelIndex < 0 || series->Days.empty()) return 0;
    const int levels = static_cast<int>(series->GetLevels().size());
    if (levels == 0) return 0;
    return series->GetDisplayableDay(series->GetDayIndex(std::min(lastCompletedLevelIndex, levels - 1)));
}

void PlayerRecordPanel::Refresh() {
    static const std::vector<std::shared_ptr<StoredLevel>> none;
    const CompletedLevelStorage* album = CompletedLevelStorage::Instance();
    const StudioStorage* studio = StudioStorage::Instance();
    Record = PlayerRecord::Compute(album ? album->Levels : none, studio ? studio->Levels : none,
                                   DaysPlayed(LevelSeries, Inventory::ReadLastCompletedLevelLevelIndex()), Dyes,
                                   [](const std::string& uid) { return TimelapseStore::Load(uid); });
    if (LikesText) LikesText->text = std::to_string(Record.TotalLikes);
    if (ShirtsText) ShirtsText->text = std::to_string(Record.ShirtsDyed);
    if (DaysText) DaysText->text = std::to_string(Record.DaysPlayed);
    for (size_t i = 0; i < Swatches.size(); ++i) {
        const Swatch& swatch = Swatches[i];
        const bool shown = i < Record.FavouriteDyes.size();
        if (swatch.Holder) swatch.Holder->SetActive(shown);
        if (!shown) continue;
        const RecordDye& dye = Record.FavouriteDyes[i].Dye;
        if (swatch.Spot) swatch.Spot->color = dye.Paint;
        if (swatch.Name) swatch.Name->text = Phrases::Get(dye.NameKey);
    }
    if (NoFavourites) NoFavourites->SetActive(Record.FavouriteDyes.empty());
}
