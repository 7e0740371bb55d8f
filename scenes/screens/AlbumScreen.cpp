/*
 * Builds the album overlay hidden, then shows and hides it on request. Create lays out the sheet,
 * wires a LevelsItemCollectionPanel to the scroll view and grid, and gives it MakeCard as the
 * template for its cards. A card's replay button climbs the hierarchy to the AlbumScreen to reach
 * the one TimelapsePlayer the cards share. Show and Hide, guarded by Shown, switch the canvas, the
 * tab and the back-button handler together, so a hidden album does not answer the back button.
 */
#include "scenes/screens/AlbumScreen.h"

#include "album/screens/LevelsItemCollectionPanel.h"
#include "album/screens/LevelsItemElement.h"
#include "album/screens/TimelapsePlayer.h"
#include "album/storage/StoredLevel.h"
#include "ui/AutoDisposeMessage.h"
#include "album/screens/ShareButton.h"
#include "art/sprites/HudSprites.h"
#include "scenes/parts/ScreenParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "scenes/parts/ScreenParts.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/CanvasScaleController.h"
#include "ui/TabPanel.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

#include <cmath>

namespace {
using namespace UiTheme;

// Three columns with gaps of 14 take 3 * 290 + 2 * 14 = 898 of the 928 the tab has; a wider cell
// or gap has to stay within that.
constexpr Vec2 kAlbumCell{290, 470};

using ScreenParts::Localized;

// A picture over a tinted placeholder with a heart, which shows while it loads or when it cannot be read.
UiImage* PlaceholderPicture(Transform* parent, const std::string& name, Color placeholder) {
    // This outer rect holds the placeholder, the heart and the picture. Only the picture is
    // returned, so callers reach the whole face through its transform's parent, and MakeCard
    // relies on that to switch faces and to attach buttons.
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
    // Whatever sets the sprite must raise the alpha as well, or the placeholder goes on showing
    // through.
    image->color.a = 0;  // until a picture arrives
    // A picture of another shape is fitted inside the frame, not stretched to it.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A sheet's title: a translated white label on a coloured pill at the top.
void TitlePill(Transform* sheet, const std::string& phrase, Color color, float width) {
    RectTransform* head = MakeRect(sheet, "Title", {0.5f, 1}, {0, -40}, {width, 110});
    // The top pivot makes the offset of -40 the distance from the sheet's top edge to the pill's.
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Pill", Deep(color), 55, false);  // deep enough for the white label
    RectTransform* text = MakeRect(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    text->Stretch();
    UiText* title = MakeLabel(text->transform(), "", 60, Color::White(), TextAnchor::MiddleCenter, true);
    title->wrap = false;
    // The title shrinks from 60 towards 30 to stay on one line within `width`.
    title->autoSize = true;
    title->fontSizeMin = 30;
    Localized(title, phrase);
}

// One card: a white rounded face with the wear snapshot, a back with the selfie, a VIP badge; the
// animator's "flip" turns it about its vertical axis and swaps the faces at the middle.
LevelsItemElement* MakeCard(Transform* parent) {
    // The grid places this outer cell. The flip scales only the Turn child inside it, so a turning
    // card does not disturb its neighbours.
    RectTransform* cell = MakeRect(parent, "Card", {0.5f, 0.5f}, {0, 0}, kAlbumCell);
    GameObject* o = cell->gameObject();
    auto* card = o->AddComponent<LevelsItemElement>();
    RectTransform* turn = MakeRect(cell->transform(), "Turn", {0.5f, 0.5f}, {0, 0}, {0, 0});
    turn->Stretch();
    RectTransform* shadowRect = MakeRect(turn->transform(), "Shadow", {0.5f, 0.5f}, {0, -10}, {0, 0});
    shadowRect->Stretch();
    // The shadow reaches 8 past the card on both sides, 18 below it and only 2 above, so it
    // appears to fall downwards.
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
    card->ItemImage = PlaceholderPicture(face->transform(), "Wear", Palette::Track);
    card->SelfieImage = PlaceholderPicture(face->transform(), "Selfie", Palette::Cream);
    // The back's Share action, over the foot of the selfie (a thumb's height).
    Button* share = ScreenParts::PhraseButton(card->SelfieImage->transform()->parent(), "Share", "share", Palette::Coral,
                                 {0.5f, 0}, {0, 12}, {250, 144});
    auto* sharing = share->gameObject()->AddComponent<ShareButton>();
    // The level is read when the picture is asked for, not when the card is built, because the
    // card has none yet at this point. Without a level the result is nullopt. The raw `card`
    // pointer holds because the share button is a descendant of the card's object.
    sharing->Picture = [card](const LevelSeries* series, const std::string& dayLabel, std::string* error) {
        return card->CurrentLevel ? SharePicture::FromStoredLevel(*card->CurrentLevel, series, dayLabel, error)
                                  : std::nullopt;
    };
    share->onClick.AddListener([sharing] { sharing->Share(); });
    // And its time-lapse, in the back's top corner.
    Button* replay = MakeButton(card->SelfieImage->transform()->parent(), "Replay", "", Palette::Teal, {144, 144});
    // The pivot is not passed here, so the place relies on Place's default for it; the button
    // belongs to the selfie's holder and comes and goes with the back face.
    RectTransform::Of(replay->gameObject())->Place({1, 1}, {-8, -8}, {144, 144});
    {
        RectTransform* icon = MakeRect(replay->targetGraphic->transform(), "Play", {0.5f, 0.5f}, {0, 0}, {84, 84});
        auto* image = icon->gameObject()->AddComponent<UiImage>();
        image->sprite = HudSprites::Restart(96);
        // The icon lets taps through to the button's face beneath it.
        image->raycastTarget = false;
    }
    replay->onClick.AddListener([card] {
        // A card is told only its parent when it is made, so the screen is looked up at the tap. A
        // card with no level, or one outside an album, does nothing.
        AlbumScreen* screen = card->gameObject()->GetComponentInParent<AlbumScreen>();
        if (!card->CurrentLevel || !screen || !screen->Timelapse) return;
        // Play reports by its result whether the time-lapse could start; on false the player sees
        // a message instead of a tap without effect.
        if (!screen->Timelapse->Play(*card->CurrentLevel)) AutoDisposeMessage::ShowPhrase("timelapse_missing");
    });
    // The card starts on its front. Switching off the holder, not just the picture, also takes the
    // Share and Replay buttons out of reach.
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
    // Hidden by default, so a card shows the badge only once something switches it on.
    badge->gameObject()->SetActive(false);

    card->Animator = o->AddComponent<Animator>();
    card->Animator->controller = LevelsItemElement::FlipController();
    UiImage* front = card->ItemImage;
    UiImage* back = card->SelfieImage;
    Transform* turning = turn->transform();
    card->Animator->Bind("flip", [turning, front, back](float f) {
        // The width follows |cos(f * pi)|: 1 at f = 0, about 0.71 at 0.25, 0 at 0.5 and 1 again at
        // 1. The absolute value keeps the back from being mirrored, and the floor of 0.001 below
        // keeps the scale from reaching zero.
        const float scale = std::abs(std::cos(f * kPi));
        turning->localScale = Vec3(std::max(scale, 0.001f), 1, 1);
        // The faces swap at f = 0.5, when the card is edge-on and too thin for the change to be
        // seen. Exactly one of the two is active at any f.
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
    ::Canvas* canvas = OwnCanvas::Add(root, CanvasOrder::Album);
    auto* screen = root->AddComponent<AlbumScreen>();
    screen->Canvas = canvas;

    RectTransform* backdrop = MakeRect(root->transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.62f);

    RectTransform* card = MakeRect(root->transform(), "Card", {0.5f, 0.5f}, {0, -20}, {1000, 1560});
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    TitlePill(card->transform(), "album", Palette::Coral, 560);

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
    // The tab's insets clear the fixed parts of the sheet: the close button ends 40 + 150 = 190
    // above the bottom, and the likes end 170 + 80 = 250 below the top. What remains of 1000 x
    // 1560 is 928 x 1090.
    tabRect->SetOffsetMin({36, 200});
    tabRect->SetOffsetMax({-36, -270});
    auto* tab = tabRect->gameObject()->AddComponent<TabPanel>();
    ScrollRect* scroll = MakeScrollView(tabRect->transform(), "Scroll", {0.5f, 0.5f}, {0, 0}, {928, 1090});
    scroll->GetComponent<RectTransform>()->Stretch();
    RectTransform* content = scroll->content.Get();
    RectTransform* gridRect = MakeRect(content->transform(), "Grid", {0.5f, 1}, {0, 0}, {0, 0});
    // Anchored across the whole top edge with its pivot there, the grid takes the content's width
    // and grows downwards as rows are added.
    gridRect->anchorMin = {0, 1};
    gridRect->anchorMax = {1, 1};
    gridRect->pivot = {0.5f, 1};
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kAlbumCell;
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
    // The count shows 0 until the panel, which is handed the label here, writes the total.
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

    // The time-lapse over everything: the shirt laid flat as its dye goes on again; a tap closes it.
    RectTransform* lapse = MakeRect(root->transform(), "Timelapse", {0.5f, 0.5f}, {0, 0}, {0, 0});
    lapse->Stretch();
    lapse->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, 0.8f);
    RectTransform* sheet = MakeRect(lapse->transform(), "Sheet", {0.5f, 0.5f}, {0, 40}, {960, 1180});
    MakePanel(sheet->transform(), "Panel", Palette::Cream, 56);
    TitlePill(sheet->transform(), "timelapse", Palette::Teal, 640);
    RectTransform* table = MakeRect(sheet->transform(), "Table", {0.5f, 0.5f}, {0, -30}, {860, 860});
    MakePanel(table->transform(), "Mat", Color::FromHex(0x8FD3CB), 40, false);
    RectTransform* shirtRect = MakeRect(table->transform(), "Shirt", {0.5f, 0.5f}, {0, 0}, {800, 800});
    auto* shirtImage = shirtRect->gameObject()->AddComponent<UiImage>();
    // The shirt keeps its proportions within the square mat.
    shirtImage->preserveAspect = true;
    shirtImage->raycastTarget = false;
    // The player sits on the root and not on the panel it is given: that panel is inactive until a
    // time-lapse runs, and a component on an inactive object gets no updates.
    auto* player = root->AddComponent<TimelapsePlayer>();
    player->Panel = lapse->gameObject();
    player->Picture = shirtImage;
    screen->Timelapse = player;
    auto* closeLapse = lapse->gameObject()->AddComponent<Button>();
    // The full-screen dim is the button's graphic, which is what makes a tap beside the sheet
    // close the time-lapse too.
    closeLapse->targetGraphic = lapse->GetComponent<UiImage>();
    closeLapse->onClick.AddListener([player] { player->Stop(); });
    lapse->gameObject()->SetActive(false);

    auto* back = root->AddComponent<::AndroidBackButtonHandler>();
    back->Priority = 600;
    back->BackButtonAction.AddListener([screen] {
        // Back closes one layer at a time: a running time-lapse first, and the album itself only
        // on the next press.
        if (screen->Timelapse->Playing()) screen->Timelapse->Stop();
        else screen->Hide();
    });
    screen->AndroidBackButtonHandler = back;
    // The screen starts in the state Hide leaves behind. The root object stays active, so Show has
    // only the canvas, the handler and the tab to switch.
    canvas->SetEnabled(false);
    back->SetEnabled(false);
    return screen;
}

void AlbumScreen::Show() {
    if (Shown) return;
    // Set before the calls below, so that a nested Show returns at once.
    Shown = true;
    Canvas->SetEnabled(true);
    AndroidBackButtonHandler->SetEnabled(true);
    AlbumTab->Show(false);
}

void AlbumScreen::Hide() {
    if (!Shown) return;
    Shown = false;
    // Stopped whether or not one is playing, so the album does not open next time with an old
    // time-lapse over its cards.
    if (Timelapse) Timelapse->Stop();
    // The tab is told to hide while the canvas is still enabled, the reverse of the order in Show.
    AlbumTab->Hide();
    Canvas->SetEnabled(false);
    AndroidBackButtonHandler->SetEnabled(false);
}
