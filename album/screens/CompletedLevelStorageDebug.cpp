/*
 * Builds a row for each stored level and fills its pictures as they arrive. Start writes the
 * identifiers at once, then starts one routine per picture, so a slow file does not hold up the
 * others. The rows are a snapshot: a level stored after Start gets none.
 */
#include "album/screens/CompletedLevelStorageDebug.h"

#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StoredLevel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UiTheme.h"

CompletedLevelTemplateDebug* CompletedLevelTemplateDebug::Make(Transform* parent) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(parent, "CompletedLevel", {0.5f, 1}, {0, 0}, {1000, 330});
    auto* row = root->gameObject()->AddComponent<CompletedLevelTemplateDebug>();
    // Anchor and pivot are both the top left corner, so x and -10 place the label's own corner.
    // The two labels span 20 to 500 and 510 to 990 of the row's 1000.
    auto label = [root](const char* name, float x) {
        RectTransform* r = MakeRect(root->transform(), name, {0, 1}, {x, -10}, {480, 50});
        r->pivot = {0, 1};
        return MakeLabel(r->transform(), "", 30, Palette::Ink, TextAnchor::MiddleLeft);
    };
    row->Outfit = label("Outfit", 20);
    row->Tie = label("Tie", 510);
    // Placed by the bottom left corner. The pictures reach up to 10 + 250 = 260 and the labels
    // down to 330 - 10 - 50 = 270, which leaves a gap of 10.
    auto picture = [root](const char* name, float x) {
        RectTransform* r = MakeRect(root->transform(), name, {0, 0}, {x, 10}, {300, 250});
        r->pivot = {0, 0};
        auto* image = r->gameObject()->AddComponent<UiImage>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        return image;
    };
    row->Painted = picture("Painted", 20);
    row->Thumbsnail = picture("Thumbsnail", 350);
    row->Selfie = picture("Selfie", 680);
    return row;
}

void CompletedLevelStorageDebug::Start() {
    CompletedLevelStorage* storage = CompletedLevelStorage::Instance();
    if (!storage || !ItemTemplate) return;
    for (const std::shared_ptr<StoredLevel>& level : storage->Levels) {
        CompletedLevelTemplateDebug* row = ItemTemplate(transform());
        // A template may give no row; that level is passed over and the rest go on.
        if (!row) continue;
        if (row->Outfit) row->Outfit->text = level->OutfitUID;
        if (row->Tie) row->Tie->text = level->TieUID;
        StartRoutine(ShowPicture(row->Painted, level, &level->PaintedTexture));
        StartRoutine(ShowPicture(row->Thumbsnail, level, &level->ThumbnailTexture));
        StartRoutine(ShowPicture(row->Selfie, level, &level->SelfieTexture));
    }
}

// The entry is held while its picture loads, so the picture outlives the wait.
Routine CompletedLevelStorageDebug::ShowPicture(UiImage* image, std::shared_ptr<StoredLevel> level,
                                                StoredTexture* picture) {
    if (!image) co_return;
    image->color = Color(0, 0, 1, 1);
    co_await picture->LoadAsync();
    // The blue goes after a failed load too, since LoadAsync returns either way; the sprite is
    // then null if the picture never loaded.
    image->color = Color::White();
    image->sprite = picture->Sprite;
    (void)level;
}
