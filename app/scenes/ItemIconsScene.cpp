// item-icons: every item's icon, drawn in code, on a card per kind, tinted with the item's colour.
#include "app/AppRegistry.h"
#include "content/GameContent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "ui/ItemIcons.h"
#include "ui/UiTheme.h"

namespace {
// Cards are children of one grid and take their places in the order they are created, so the
// sequence of add calls at the end decides the layout.
void BuildItemIcons(World&, const AppOptions&) {
    using namespace UiTheme;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>()->backgroundColor = Palette::Cream;
    GameObject* root = GameObject::Create("Icons");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    // Five columns need 5 * 180 + 4 * 20 = 980 units, which fits the width of 1000. Eight rows
    // need 8 * 180 + 7 * 20 = 1580 of the 1700 units of height, so more than 40 items would run
    // past the area.
    RectTransform* area = MakeRect(root->transform(), "Grid", {0.5f, 0.5f}, {0, 0}, {1000, 1700});
    auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 180};
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = TextAnchor::MiddleCenter;
    const GameContent* content = GameContent::Current();
    // Without content the scene stays an empty cream screen, as the camera and canvas already
    // exist.
    if (!content) return;
    auto add = [&](const auto& collection) {
        for (const auto* item : collection.Items) {
            RectTransform* cell = MakeRect(area->transform(), item->GetUniqueId(), {0.5f, 0.5f}, {0, 0}, {180, 180});
            MakePanel(cell->transform(), "Card", Palette::Paper, 40);
            RectTransform* iconRect = MakeRect(cell->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {130, 130});
            auto* icon = iconRect->gameObject()->AddComponent<UiImage>();
            icon->sprite = ItemIcons::Get(item->GetIcon().Sprite, 130);
            // The sum of the channels is a cheap brightness test: 0.95 in each gives 2.85 and
            // turns Muted, while full yellow gives 2.0 and keeps its tint.
            const Color tint = item->GetIcon().Tint;
            // White items show in the ink colour so they read on the white card.
            icon->color = tint.r + tint.g + tint.b > 2.7f ? Palette::Muted : tint;
        }
    };
    add(content->Outfits);
    add(content->Ties);
    add(content->Dyes);
    add(content->Aquariums);
    add(content->Bands);
    add(content->Bottles);
}
}  // namespace

static RegisterScene itemIcons("item-icons", "every item's icon, drawn in code", BuildItemIcons);
