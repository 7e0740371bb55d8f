#include "scenes/screens/AlbumScreen.h"

#include "album/screens/LevelsItemCollectionPanel.h"
#include "album/screens/LevelsItemElement.h"
#include "art/sprites/HudSprites.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/CanvasScaleController.h"
#include "ui/TabPanel.h"
#include "ui/UiTheme.h"

#include <cmath>

namespace {
using namespace UiTheme;

constexpr Vec2 kCell{290, 470};

// The label follows the current language.
void Localized(UiText* label, const std::string& phrase) {
    if (label) label->gameObject()->AddComponent<Quillwerk::Localization::Localizers::TextLocalizer>()->_phrase = phrase;
}

// A picture over a tinted placeholder with a heart, which shows while it loads or when it cannot be read.
UiImage* Picture(Transform* parent, const std::string& name, Color placeholder) {
    RectTransform* r = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    r->Stretch();
    r->SetOffsetMin({14, 14});
    r->SetOffsetMax({-14, -14});
    auto* back = r->gameObject()->AddComponent<UiImage>();
    back->sprite = UiSprites::RoundedRect(26);
    back->type = UiImage::Type::Sliced;
    back->color = placeholder;
    back->raycastTarget = false;
    RectTransform* mark = MakeRect(r->transform(), "Mark", {0.5f, 0.5f}, {0, 0}, {90, 90});
    auto* heart = mark->gameObject()->AddComponent<UiImage>();
    heart->sprite = HudSprites::Heart(96);
    heart->color = Color(1, 1, 1, 0.7f);
    heart->raycastTarget = false;
    RectTransform* pictureRect = MakeRect(r->transform(), "Picture", {0.5f, 0.5f}, {0, 0}, {0, 0});
    pictureRect->Stretch();
    auto* image = pictureRect->gameObject()->AddComponent<UiImage>();
    image->color.a = 0;  // until a picture arrives
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// One card: a white rounded face with the wear snapshot, a back with the selfie, a VIP badge; the
// animator's "flip" turns it about its vertical axis and swaps the faces at the middle.
LevelsItemElement* MakeCard(Transform* parent) {
    RectTransform* cell = MakeRect(parent, "Card", {0.5f, 0.5f}, {0, 0}, kCell);
    GameObject* o = cell->gameObject();
    auto* card = o->AddComponent<LevelsItemElement>();
    RectTransform* turn = MakeRect(cell->transform(), "Turn", {0.5f, 0.5f}, {0, 0}, {0, 0});
    turn->Stretch();
    RectTransform* shadowRect = MakeRect(turn->transform(), "Shadow", {0.5f, 0.5f}, {0, -10}, {0, 0});
    shadowRect->Stretch();
    shadowRect->SetOffsetMin({-8, -18});
    shadowRect->SetOffsetMax({8, 2});
    card->ShadowImage = shadowRect->gameObject()->AddComponent<UiImage>();
    card->ShadowImage->sprite = UiSprites::SoftShadow(40, 16);
    card->ShadowImage->type = UiImage::Type::Sliced;
    card->ShadowImage->color = Palette::Shadow;
    card->ShadowImage->raycastTarget = false;
    RectTransform* face = MakeRect(turn->transform(), "Face", {0.5f, 0.5f}, {0, 0}, {0, 0});
    face->Stretch();
    card->BackgroundImage = face->gameObject()->AddComponent<UiImage>();
    card->BackgroundImage->sprite = UiSprites::RoundedRect(36);
    card->BackgroundImage->type = UiImage::Type::Sliced;
    card->BackgroundImage->color = Palette::Paper;
    card->ItemImage = Picture(face->transform(), "Wear", Palette::Track);
    card->SelfieImage = Picture(face->transform(), "Selfie", Palette::Cream);
    card->SelfieImage->transform()->parent()->gameObject()->SetActive(false);

    RectTransform* badge = MakeRect(face->transform(), "VipBadge", {1, 1}, {-18, -18}, {112, 56});
    badge->pivot = {1, 1};
    card->VipBadge = badge->gameObject()->AddComponent<UiImage>();
    card->VipBadge->sprite = UiSprites::RoundedRect(28);
    card->VipBadge->type = UiImage::Type::Sliced;
    card->VipBadge->color = Palette::Grape;
    RectTransform* vipText = MakeRect(badge->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    vipText->Stretch();
    MakeLabel(vipText->transform(), "VIP", 32, Color::White(), TextAnchor::MiddleCenter, true)->wrap = false;
    badge->gameObject()->SetActive(false);

    card->Animator = o->AddComponent<Animator>();
    card->Animator->controller = LevelsItemElement::FlipController();
    UiImage* front = card->ItemImage;
    UiImage* back = card->SelfieImage;
    Transform* turning = turn->transform();
    card->Animator->Bind("flip", [turning, front, back](float f) {
        const float scale = std::abs(std::cos(f * 3.14159265f));
        turning->localScale = Vec3(std::max(scale, 0.001f), 1, 1);
        front->transform()->parent()->gameObject()->SetActive(f < 0.5f);
        back->transform()->parent()->gameObject()->SetActive(f >= 0.5f);
    });
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = card->BackgroundImage;
    button->onClick.AddListener([card] { card->Click(); });
    return card;
}
}  // namespace

AlbumScreen* AlbumScreen::Create(Transform* parent) {
    GameObject* root = GameObject::Create("AlbumScreen", parent);
    auto* canvas = root->AddComponent<::Canvas>();
    canvas->sortingOrder = 600;
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<CanvasScaleController>();
    auto* screen = root->AddComponent<AlbumScreen>();
    screen->Canvas = canvas;

    RectTransform* backdrop = MakeRect(root->transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.62f);

    RectTransform* card = MakeRect(root->transform(), "Card", {0.5f, 0.5f}, {0, -20}, {1000, 1560});
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    RectTransform* head = MakeRect(card->transform(), "Title", {0.5f, 1}, {0, -40}, {560, 110});
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Pill", Palette::Coral, 55, false);
    RectTransform* titleText = MakeRect(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    titleText->Stretch();
    Localized(MakeLabel(titleText->transform(), "", 60, Color::White(), TextAnchor::MiddleCenter, true), "album");

    // The total of likes, with a heart.
    RectTransform* likes = MakeRect(card->transform(), "Likes", {0.5f, 1}, {0, -170}, {420, 80});
    likes->pivot = {0.5f, 1};
    RectTransform* heart = MakeRect(likes->transform(), "Heart", {0, 0.5f}, {40, 0}, {72, 72});
    auto* heartImage = heart->gameObject()->AddComponent<UiImage>();
    heartImage->sprite = HudSprites::Heart(96);
    heartImage->color = Palette::Coral;
    RectTransform* likesText = MakeRect(likes->transform(), "Count", {0.5f, 0.5f}, {50, 0}, {300, 80});
    UiText* likesLabel = MakeLabel(likesText->transform(), "0", 56, Palette::Ink, TextAnchor::MiddleLeft, true);

    // The album tab: a scroll view of a grid of cards.
    RectTransform* tabRect = MakeRect(card->transform(), "AlbumTab", {0.5f, 0.5f}, {0, 0}, {0, 0});
    tabRect->Stretch();
    tabRect->SetOffsetMin({36, 200});
    tabRect->SetOffsetMax({-36, -270});
    auto* tab = tabRect->gameObject()->AddComponent<TabPanel>();
    ScrollRect* scroll = MakeScrollView(tabRect->transform(), "Scroll", {0.5f, 0.5f}, {0, 0}, {928, 1090});
    scroll->GetComponent<RectTransform>()->Stretch();
    RectTransform* content = scroll->content.Get();
    RectTransform* gridRect = MakeRect(content->transform(), "Grid", {0.5f, 1}, {0, 0}, {0, 0});
    gridRect->anchorMin = {0, 1};
    gridRect->anchorMax = {1, 1};
    gridRect->pivot = {0.5f, 1};
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = {14, 24};
    grid->padding.top = 20;
    grid->padding.bottom = 20;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;

    GameObject* panelObject = GameObject::Create("Collection", tabRect->transform());
    panelObject->SetActive(false);  // wired before it wakes
    auto* panel = panelObject->AddComponent<LevelsItemCollectionPanel>();
    panel->ScrollRect = scroll;
    panel->Content = content;
    panel->Grid = grid;
    panel->Likes = likesLabel;
    panel->Panel = tab;
    panel->ItemTemplate = MakeCard;
    panelObject->SetActive(true);
    screen->AlbumTab = tab;
    screen->Collection = panel;

    Button* close = MakeButton(card->transform(), "Close", "", Palette::Teal, {520, 150});
    Localized(close->gameObject()->GetComponentInChildren<UiText>(), "continue");
    close->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 40}, {520, 150}, Vec2(0.5f, 0));
    close->onClick.AddListener([screen] { screen->Hide(); });

    auto* back = root->AddComponent<::AndroidBackButtonHandler>();
    back->Priority = 600;
    back->BackButtonAction.AddListener([screen] { screen->Hide(); });
    screen->AndroidBackButtonHandler = back;
    canvas->SetEnabled(false);
    back->SetEnabled(false);
    return screen;
}

void AlbumScreen::Show() {
    if (Shown) return;
    Shown = true;
    Canvas->SetEnabled(true);
    AndroidBackButtonHandler->SetEnabled(true);
    AlbumTab->Show(false);
}

void AlbumScreen::Hide() {
    if (!Shown) return;
    Shown = false;
    AlbumTab->Hide();
    Canvas->SetEnabled(false);
    AndroidBackButtonHandler->SetEnabled(false);
}
