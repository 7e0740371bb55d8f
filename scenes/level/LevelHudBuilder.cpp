/*
 * Builds the level screen's interface as a tree of objects in code and returns pointers to the
 * components that drive it. Build makes the root canvas and the safe area, then calls the piece
 * builders, each of which creates its rectangles and images, adds one component and hands it the
 * objects it works on. Phase steps and level buttons are not made here: their components receive a
 * function that makes one on demand. The step holder, the hint pill and the level menu are left
 * inactive, so something must activate them before they show.
 */
#include "scenes/level/LevelHudBuilder.h"

#include "art/sprites/HudSprites.h"
#include "scenes/parts/ScreenParts.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "level/LevelHud.h"
#include "level/LevelPhaseIndicator.h"
#include "level/LevelPhaseProgress.h"
#include "level/LevelSelect.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/CanvasScaleController.h"
#include "ui/SafeAreaFitter.h"
#include "ui/SafeAreaInput.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace {
constexpr float kStep = 92;  // diameter of one step of the strip

// The icon is centred on its parent and takes no pointer hits, so a press on it reaches the button
// or panel behind it.
UiImage* Icon(Transform* parent, const char* name, std::shared_ptr<Sprite> sprite, Vec2 size, Color color) {
    RectTransform* r = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A square themed button with an icon on its face (the face sits above the lip).
Button* IconButton(Transform* parent, const char* name, Vec2 anchor, Vec2 position, Color color,
                   std::shared_ptr<Sprite> icon) {
    // The label is empty because the icon takes its place. The icon hangs from the button's target
    // graphic, not from its root, so it follows the face when that moves.
    Button* button = MakeButton(parent, name, "", color, {220, 220});
    RectTransform* r = RectTransform::Of(button->gameObject());
    r->Place(anchor, position, {220, 220});
    // Lets the button, its face and its icon be faded together through one alpha.
    button->gameObject()->AddComponent<CanvasGroup>();
    Transform* face = button->targetGraphic->transform();
    Icon(face, "Icon", std::move(icon), {132, 132}, Color::White());
    return button;
}

// One step of the strip: a ring that becomes a ticked disc, and a pulsing marker while current.
LevelPhaseIndicator* MakeStep(Transform* parent) {
    GameObject* step = GameObject::Create("Step", parent);
    RectTransform::Of(step)->sizeDelta = {kStep, kStep};
    UiImage* background = step->AddComponent<UiImage>();
    background->sprite = HudSprites::Ring(128, 0.22f);
    background->color = Palette::Leaf;
    background->raycastTarget = false;
    // The marker is 62 across (92 - 30) and swells to about 73 at scale 1.18, so it stays within
    // the 92 of its step.
    UiImage* marker =
        Icon(step->transform(), "Current", UiSprites::Circle(128), {kStep - 30, kStep - 30}, Palette::Sun);
    // Minus one loops forever, and Yoyo runs every second pass backwards, so the marker swells and
    // shrinks without a jump, 0.55 seconds each way.
    DOScale(marker->transform(), 1.18f, 0.55f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    auto* indicator = step->AddComponent<LevelPhaseIndicator>();
    indicator->IndicatorBackgroundImage = background;
    indicator->CurrentPhaseIndicatorImage = marker->gameObject();
    indicator->CompletedPhaseSprite = HudSprites::CheckDisc(128);
    return indicator;
}
}  // namespace

// Both texts start empty and are reached through the returned LevelHud, whose LevelController is
// still unset here; Build fills it in afterwards.
LevelHud* LevelHudBuilder::BuildTitle(Transform* parent) {
    RectTransform* pill = MakeRect(parent, "Title", {0.5f, 1}, {0, -56}, {600, 150});
    // With the pivot on the top edge the offset measures from the parent's top to the pill's top:
    // the pill covers 56 to 206, and the phase strip starts 30 lower, at 236.
    pill->pivot = {0.5f, 1};
    MakePanel(pill->transform(), "Panel", Palette::Paper, 75);
    RectTransform* dayRect = MakeRect(pill->transform(), "Day", {0.5f, 1}, {0, -18}, {540, 50});
    dayRect->pivot = {0.5f, 1};
    UiText* day = MakeLabel(dayRect->transform(), "", 38, Deep(Palette::Coral), TextAnchor::MiddleCenter, true);
    RectTransform* levelRect = MakeRect(pill->transform(), "Level", {0.5f, 0}, {0, 20}, {540, 72});
    levelRect->pivot = {0.5f, 0};
    UiText* level = MakeLabel(levelRect->transform(), "", 58, Palette::Ink, TextAnchor::MiddleCenter, true);
    for (UiText* t : {day, level}) {
        // Each text stays on one line and shrinks to fit its rectangle, from 38 or 58 down to 24
        // at the least.
        t->wrap = false;
        t->autoSize = true;
        t->fontSizeMin = 24;
    }
    auto* hud = pill->gameObject()->AddComponent<LevelHud>();
    hud->DayText = day;
    hud->LevelText = level;
    return hud;
}

LevelPhaseProgress* LevelHudBuilder::BuildProgress(Transform* parent) {
    RectTransform* strip = MakeRect(parent, "PhaseProgress", {0.5f, 1}, {0, -236}, {0, 0});
    // The holder is the visible strip: a translucent pill sized to its steps.
    RectTransform* holder = MakeRect(strip->transform(), "Indicators", {0.5f, 1}, {0, 0}, {200, kStep + 36});
    holder->pivot = {0.5f, 1};
    auto* pill = holder->gameObject()->AddComponent<UiImage>();
    pill->sprite = UiSprites::RoundedRect(64);
    pill->type = UiImage::Type::Sliced;
    pill->color = Color(1, 1, 1, 0.82f);
    pill->raycastTarget = false;
    HorizontalLayoutGroup* row = ScreenParts::ReadingRow(holder->gameObject(), 22);
    // The 18 above and below the 92 high steps make up the holder's height of 128, so this padding
    // and the 36 in the holder's size must change together.
    row->padding = {26, 26, 18, 18};
    auto* fitter = holder->gameObject()->AddComponent<ContentSizeFitter>();
    // Only the width is fitted: the 200 given above is a starting value that gives way to the
    // width of the steps, while the height stays fixed.
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The component sits on the strip, not on the holder, so it stays active while the holder is
    // hidden.
    auto* progress = strip->gameObject()->AddComponent<LevelPhaseProgress>();
    progress->IndicatorsHolder = holder->gameObject();
    progress->IndicatorTemplate = [](Transform* p) { return MakeStep(p); };
    holder->gameObject()->SetActive(false);
    return progress;
}

// The buttons mirror each other, 170 in from the bottom left and bottom right corners. They do
// nothing until listeners are added to their onClick.
LevelControls* LevelHudBuilder::BuildControls(Transform* parent) {
    RectTransform* area = MakeRect(parent, "LevelControls", {0.5f, 0.5f}, {0, 0}, {0, 0});
    area->Stretch();
    auto* controls = area->gameObject()->AddComponent<LevelControls>();
    controls->ResetButton =
        IconButton(area->transform(), "Reset", {0, 0}, {170, 220}, Palette::Sky, HudSprites::Restart(160));
    controls->ConfirmButton = IconButton(area->transform(), "Confirm", {1, 0}, {-170, 220}, Palette::Leaf,
                                         UiSprites::CheckMark(160));
    controls->ControlsHideDistance = 300;
    return controls;
}

LevelSelect* LevelHudBuilder::BuildLevelSelect(Transform* parent, LevelController* controller) {
    RectTransform* menu = MakeRect(parent, "DevMenu", {0.5f, 0.5f}, {0, 0}, {0, 0});
    menu->Stretch();
    // Over everything a level shows (the phase dots, the tutorial's hand, the fold bar, the customer's
    // screens), under the question popup and the toast.
    auto* menuCanvas = menu->gameObject()->AddComponent<Canvas>();
    // A nested canvas takes its order from its parent unless this is set, and the 850 below would
    // then have no effect.
    menuCanvas->overrideSorting = true;
    menuCanvas->sortingOrder = 850;
    menu->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.6f);
    RectTransform* card = MakeRect(menu->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {960, 1500});
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    RectTransform* head = MakeRect(card->transform(), "Header", {0.5f, 1}, {0, -40}, {880, 110});
    head->pivot = {0.5f, 1};
    UiImage* badge = Icon(head->transform(), "Icon", HudSprites::Grid(96), {84, 84}, Palette::Grape);
    // Moves the badge from the centre to the header's left edge and replaces its 84 size with 76.
    RectTransform::Of(badge->gameObject())->Place({0, 0.5f}, {28, 0}, {76, 76}, Vec2(0, 0.5f));
    RectTransform* titleRect = MakeRect(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    titleRect->Stretch();
    // The badge ends at 104 (28 + 76), so the title starts 20 to the right of it.
    titleRect->SetOffsetMin({124, 0});
    MakeLabel(titleRect->transform(), "Levels", 60, Palette::Ink, TextAnchor::MiddleLeft, true)->wrap = false;

    // Measured from the card's bottom, the list covers 200 to 1340. The close button ends at 174
    // below it, and the header starts at 1350 above it.
    ScrollRect* scroll = MakeScrollView(card->transform(), "Levels", {0.5f, 0}, {0, 200}, {880, 1140});
    RectTransform::Of(scroll->gameObject())->pivot = {0.5f, 0};
    RectTransform* content = scroll->content.Get();
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {268, 128};
    grid->spacing = {16, 22};
    grid->padding = {10, 10, 16, 16};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 3 * 268 + 2 * 16 + 20 = 856 of the 880 width, so a wider cell or a fourth
    // column would not fit.
    grid->constraintCount = 3;
    // The content grows with its rows, which gives the scroll view its range: ten levels make four
    // rows, 4 * 128 + 3 * 22 + 32 = 610 high.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    Button* close = MakeButton(card->transform(), "Close", "", Palette::Leaf, {420, 130});
    RectTransform::Of(close->gameObject())->Place({0.5f, 0}, {0, 44}, {420, 130}, Vec2(0.5f, 0));
    Icon(close->targetGraphic->transform(), "Icon", UiSprites::CheckMark(128), {96, 96}, Color::White());

    // The component goes on the parent because the menu itself is switched off below, and a
    // component on an inactive object gets no updates with which to open it.
    auto* select = parent->gameObject()->AddComponent<LevelSelect>();
    select->LevelController = controller;
    select->DevMenu = menu->gameObject();
    select->Holder = content->gameObject();
    select->ButtonTemplate = [](Transform* holder, const std::string& label) {
        // The length test comes first so that size() - 4 cannot wrap around on a short label.
        // "A1_VIP" matches from position 2, while a bare "_VIP" counts as an ordinary level.
        bool vip = label.size() > 4 && label.compare(label.size() - 4, 4, "_VIP") == 0;
        Button* b = MakeButton(holder, label, label, vip ? Palette::Grape : Palette::Sky, {268, 128});
        // True includes inactive children, which matters because the buttons may be made while the
        // menu is still hidden.
        UiText* text = b->GetComponentInChildren<UiText>(true);
        text->fontSize = 34;
        text->autoSize = true;
        text->fontSizeMin = 18;
        return b;
    };
    GameObject* menuObject = menu->gameObject();
    close->onClick.AddListener([menuObject] { menuObject->SetActive(false); });
    menuObject->SetActive(false);
    return select;
}

// Returns the text, not the pill, so setting the text alone shows nothing: the pill around it
// starts inactive and must be activated too.
UiText* LevelHudBuilder::BuildHint(Transform* parent) {
    RectTransform* pill = MakeRect(parent, "Hint", {0.5f, 0}, {0, 470}, {800, 124});
    MakePanel(pill->transform(), "Panel", Color(0.24f, 0.21f, 0.32f, 0.88f), 62, false);
    RectTransform* textRect = MakeRect(pill->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    // The insets leave the text 704 by 104 inside the 800 by 124 pill, clear of its round ends.
    textRect->SetOffsetMin({48, 10});
    textRect->SetOffsetMax({-48, -10});
    UiText* text = MakeLabel(textRect->transform(), "", 46, Color::White(), TextAnchor::MiddleCenter, true);
    text->wrap = false;
    text->autoSize = true;
    text->fontSizeMin = 22;
    pill->gameObject()->SetActive(false);
    return text;
}

// Siblings on one canvas draw in the order they are created, so later pieces lie over earlier
// ones; the level menu is sorted by its own canvas instead.
LevelHudBuilder::Hud LevelHudBuilder::Build(Transform* parent, LevelController* controller) {
    GameObject* root = GameObject::Create("LevelHud", parent);
    Hud hud;
    hud.Canvas = OwnCanvas::Add(root, CanvasOrder::LevelScreen);
    // The pointer every gesture reads: the safe area's rectangle (no graphic, so it takes no presses).
    GameObject* safeArea =
        MakeRect(root->transform(), "SafeArea", {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    safeArea->AddComponent<SafeAreaFitter>();
    hud.Input = safeArea->AddComponent<SafeAreaInput>();
    hud.Title = BuildTitle(root->transform());
    hud.Title->LevelController = controller;
    hud.Progress = BuildProgress(root->transform());
    hud.Hint = BuildHint(root->transform());
    // Depends on the nesting made in BuildHint: another rectangle between the pill and the label
    // would make this point at the wrong object.
    hud.HintPanel = hud.Hint->transform()->parent()->parent()->gameObject();  // Label < Text < Hint
    hud.Controls = BuildControls(root->transform());
    hud.Select = BuildLevelSelect(root->transform(), controller);
    return hud;
}
