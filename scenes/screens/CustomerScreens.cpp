#include "scenes/screens/CustomerScreens.h"
#include "scenes/parts/RightToLeftRow.h"
#include "scenes/parts/ScreenParts.h"

#include "art/sprites/HudSprites.h"
#include "inventory/screens/MoneyHolder.h"
#include "art/sprites/OutfitSprites.h"
#include "level/ClientRequest.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "localization/localizers/TextLocalizer.h"
#include "ui/AutoDisposeMessage.h"
#include "ui/CanvasScaleController.h"
#include "ui/ItemIcons.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace {
// How far the bottom row of the arrival screens sits above where it first stood, so that the advert
// banner along the bottom edge covers none of it.
constexpr float kBannerClearance = 45;
// A label that shows the translation of its phrase in the current language.
UiText* Phrase(UiText* label, const char* key) {
    ScreenParts::Localized(label, key);
    return label;
}

// A layout element of a fixed size.
void Fixed(GameObject* object, Vec2 size) {
    auto* e = object->AddComponent<LayoutElement>();
    e->preferredWidth = size.x;
    e->preferredHeight = size.y;
    RectTransform::Of(object)->sizeDelta = size;
}

// A big rounded button with a translated label.
Button* LabelButton(Transform* parent, const char* name, const char* key, Color color, Vec2 size,
                    float fontSize) {
    Button* button = MakeButton(parent, name, "", color, size);
    button->gameObject()->AddComponent<CanvasGroup>();
    UiText* label = Phrase(button->GetComponentInChildren<UiText>(true), key);
    label->fontSize = fontSize;
    label->autoSize = true;
    label->fontSizeMin = fontSize * 0.5f;
    label->wrap = false;
    RectTransform::Of(label->gameObject())->SetOffsetMin({30, 0});
    RectTransform::Of(label->gameObject())->SetOffsetMax({-30, 0});
    return button;
}

// A square button with an icon over a small translated label (the shop and tools buttons).
Button* SideButton(Transform* parent, const char* name, const char* key, Color color,
                   std::shared_ptr<Sprite> icon) {
    const Vec2 size{220, 200};
    Button* button = MakeButton(parent, name, "", color, size);
    Fixed(button->gameObject(), size);
    Transform* face = button->targetGraphic->transform();
    ScreenParts::Picture(face, "Icon", {0.5f, 0.5f}, {0, 22}, {96, 96}, std::move(icon), Color::White());
    RectTransform* labelRect = MakeRect(face, "Caption", {0.5f, 0}, {0, 14}, {200, 52});
    UiText* label = Phrase(
        MakeLabel(labelRect->transform(), "", 34, Color::White(), TextAnchor::MiddleCenter, true), key);
    label->autoSize = true;
    label->fontSizeMin = 18;
    label->wrap = false;
    button->onClick.AddListener([] { AutoDisposeMessage::ShowPhrase("coming_soon"); });
    return button;
}

// The day pill of the customer screen and the banner's ribbon share this label style.
UiText* DayLabel(Transform* parent, float size, Color color) {
    UiText* text = MakeLabel(parent, "", size, color, TextAnchor::MiddleCenter, true);
    text->wrap = false;
    text->autoSize = true;
    text->fontSizeMin = size * 0.4f;
    return text;
}

// The balance, drawn exactly where and as the level screen's own pill is (one pill, never two edges).
GameObject* BuildMoney(Transform* root) {
    return MoneyHolder::Create(root, {1, 1}, {-20, -64}, {220, 86})->gameObject();
}

GameObject* BuildShopRow(Transform* root, CustomerScreens::Screens& s) {
    RectTransform* row = MakeRect(root, "ShopCollectionUI", {0.5f, 0}, {0, 150 + kBannerClearance}, {1000, 200});
    ScreenParts::ReadingRow(row->gameObject(), 0);
    s.ShopButton = SideButton(row->transform(), "Shop", "shop", Palette::Grape, HudSprites::Star(128));
    // The start button stands in the gap between the two.
    Fixed(MakeRect(row->transform(), "Gap", {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject(), {560, 200});
    s.ToolsButton = SideButton(row->transform(), "Tools", "tools", Palette::Sky, HudSprites::Grid(128));
    // The album stands over the tools, at the row's far end in either reading direction.
    RectTransform* upper = MakeRect(row->transform(), "AlbumRow", {0.5f, 1}, {0, 220}, {1000, 200});
    upper->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    ScreenParts::ReadingRow(upper->gameObject(), 0);
    // The free studio over the shop, at the other end (shown once it is open to the player).
    s.StudioButton = SideButton(upper->transform(), "Studio", "studio_open", Palette::Teal, ItemIcons::Get("dye_drop", 128));
    Fixed(MakeRect(upper->transform(), "Gap", {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject(), {560, 200});
    s.AlbumButton = SideButton(upper->transform(), "Album", "album", Palette::Coral, HudSprites::Heart(128));
    return row->gameObject();
}

GameObject* BuildDayBanner(Transform* root, CustomerScreens::Screens& s) {
    RectTransform* screen = MakeRect(root, "DayStartUI", {0.5f, 0.5f}, {0, 0}, {0, 0});
    screen->Stretch();
    screen->gameObject()->AddComponent<UiImage>()->color = Color(1.0f, 0.93f, 0.88f, 0.55f);
    // The ribbon: a wide coral band with folded ends behind it.
    RectTransform* banner = MakeRect(screen->transform(), "Banner", {0.5f, 0.5f}, {0, 260}, {860, 300});
    for (float side : {-1.0f, 1.0f}) {
        RectTransform* end =
            MakeRect(banner->transform(), "RibbonEnd", {0.5f, 0.5f}, {side * 430, -40}, {200, 170});
        MakePanel(end->transform(), "Face", Darker(Deep(Palette::Coral), 0.12f), 24, false);
    }
    MakePanel(banner->transform(), "Ribbon", Deep(Palette::Coral), 60);
    for (float x : {-300.0f, 300.0f})
        ScreenParts::Picture(banner->transform(), "Star", {0.5f, 0.5f}, {x, 0}, {96, 96}, HudSprites::Star(128),
                Palette::Sun);
    RectTransform* textRect = MakeRect(banner->transform(), "DayText", {0.5f, 0.5f}, {0, 0}, {520, 200});
    s.DayText = DayLabel(textRect->transform(), 130, Color::White());
    auto* shade = s.DayText->gameObject()->AddComponent<Shadow>();
    shade->effectColor = Color(0.55f, 0.15f, 0.3f, 0.45f);
    shade->effectDistance = {0, -6};
    s.DayStartButton = LabelButton(screen->transform(), "StartDay", "start", Palette::Leaf, {560, 180}, 72);
    RectTransform::Of(s.DayStartButton->gameObject())->Place({0.5f, 0}, {0, 160 + kBannerClearance}, {560, 180}, Vec2(0.5f, 0));
    return screen->gameObject();
}

// A round colour swatch with a white rim and a spot of shine, `size` across.
UiImage* Swatch(Transform* parent, float size, float rimWidth) {
    RectTransform* swatch = MakeRect(parent, "Color", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fixed(swatch->gameObject(), {size, size});
    auto* image = swatch->gameObject()->AddComponent<UiImage>();
    image->sprite = UiSprites::Circle(128);
    image->raycastTarget = false;
    auto* rim = swatch->gameObject()->AddComponent<Shadow>();
    rim->effectColor = Color(1, 1, 1, 1);
    rim->effectDistance = {rimWidth, rimWidth};
    rim->outline = true;
    const float shine = size * 18 / 74;
    ScreenParts::Picture(swatch->transform(), "Shine", {0.5f, 0.5f}, {-size * 0.19f, size * 0.19f}, {shine, shine},
                         UiSprites::Circle(32), Color(1, 1, 1, 0.7f));
    return image;
}

// The legend beside the outfit's plate: what the bubble's row has left.
constexpr float kLegendWidth = 520 - 170 - 18;

ClientRequest* MakeRequestBubble(Transform* parent) {
    RectTransform* bubble = MakeRect(parent, "ClientRequest", {0.5f, 0.5f}, {180, 370}, {560, 250});
    // The tail points down to the customer, a trail of two round puffs.
    ScreenParts::Picture(bubble->transform(), "Puff", {0.5f, 0}, {-190, -52}, {52, 52}, UiSprites::Circle(64),
            Palette::Paper);
    ScreenParts::Picture(bubble->transform(), "Puff", {0.5f, 0}, {-236, -96}, {30, 30}, UiSprites::Circle(64),
            Palette::Paper);
    MakePanel(bubble->transform(), "Panel", Palette::Paper, 70);
    RectTransform* row = MakeRect(bubble->transform(), "Row", {0.5f, 0.5f}, {0, 0}, {520, 210});
    ScreenParts::ReadingRow(row->gameObject(), 18);
    auto* request = bubble->gameObject()->AddComponent<ClientRequest>();
    // The outfit on a round plate.
    RectTransform* plate = MakeRect(row->transform(), "OutfitPlate", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fixed(plate->gameObject(), {170, 170});
    auto* plateImage = plate->gameObject()->AddComponent<UiImage>();
    plateImage->sprite = UiSprites::Circle(128);
    plateImage->color = Palette::Track;
    plateImage->raycastTarget = false;
    request->OutfitImage =
        ScreenParts::Picture(plate->transform(), "Outfit", {0.5f, 0.5f}, {0, 0}, {130, 130}, nullptr, Color::White());
    // A little shadow gives the white garment an edge on the pale plate.
    auto* edge = request->OutfitImage->gameObject()->AddComponent<Shadow>();
    edge->effectColor = Color(0.42f, 0.36f, 0.55f, 0.55f);
    edge->effectDistance = {0, -4};
    edge->outline = true;
    request->IconSprite = OutfitSprites::ForIcon;
    // The swatches, in a row of their own beside the plate.
    RectTransform* swatches = MakeRect(row->transform(), "Swatches", {0.5f, 0.5f}, {0, 0}, {0, 0});
    ScreenParts::ReadingRow(swatches->gameObject(), 18);
    swatches->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    swatches->sizeDelta.y = 210;
    request->Swatches = swatches->gameObject();
    for (int i = 0; i < CustomerScreens::MaxRequestedColors; ++i)
        request->ColorImages.push_back(Swatch(swatches->transform(), 74, 4));
    // With the dye names on: a legend of a small swatch and the name on a line per colour.
    RectTransform* legend = MakeRect(row->transform(), "Legend", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fixed(legend->gameObject(), {kLegendWidth, 210});
    auto* lines = legend->gameObject()->AddComponent<VerticalLayoutGroup>();
    lines->childAlignment = TextAnchor::MiddleCenter;
    lines->childForceExpandWidth = lines->childForceExpandHeight = false;
    lines->spacing = 2;
    request->Legend = legend->gameObject();
    for (int i = 0; i < CustomerScreens::MaxRequestedColors; ++i) {
        RectTransform* line = MakeRect(legend->transform(), "Line", {0.5f, 0.5f}, {0, 0}, {0, 0});
        Fixed(line->gameObject(), {kLegendWidth, 50});
        ScreenParts::ReadingRow(line->gameObject(), 12);
        request->LegendImages.push_back(Swatch(line->transform(), 40, 3));
        RectTransform* nameRect = MakeRect(line->transform(), "Name", {0.5f, 0.5f}, {0, 0}, {0, 0});
        Fixed(nameRect->gameObject(), {kLegendWidth - 52, 50});
        UiText* name = MakeLabel(nameRect->transform(), "", 34, Palette::Ink, TextAnchor::MiddleLeft, true);
        name->wrap = false;
        name->autoSize = true;
        name->fontSizeMin = 20;
        ScreenParts::Localized(name, "");
        line->gameObject()->GetComponent<RightToLeftRow>()->StartAlignedText = name;
        request->LegendNames.push_back(name);
    }
    legend->gameObject()->SetActive(false);
    request->ShowPhrase = [](UiText* text, const std::string& phrase) {
        if (auto* l = text->GetComponent<Quillwerk::Localization::Localizers::TextLocalizer>()) l->SetPhrase(phrase);
    };
    return request;
}

GameObject* BuildCustomerScreen(Transform* root, CustomerScreens::Screens& s) {
    RectTransform* screen = MakeRect(root, "CustomerUI", {0.5f, 0.5f}, {0, 0}, {0, 0});
    screen->Stretch();
    // Left of centre, clear of the money pill in the top right corner.
    RectTransform* pill = MakeRect(screen->transform(), "Day", {0.5f, 1}, {-60, -56}, {400, 120});
    MakePanel(pill->transform(), "Panel", Palette::Paper, 60);
    RectTransform* textRect = MakeRect(pill->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {360, 100});
    s.LevelText = DayLabel(textRect->transform(), 64, Deep(Palette::Coral));
    s.Request = MakeRequestBubble(screen->transform());
    RectTransform* hintRect = MakeRect(screen->transform(), "TapToStart", {0.5f, 0}, {0, 380 + kBannerClearance}, {900, 90});
    s.TapToStartText =
        Phrase(MakeLabel(hintRect->transform(), "", 54, Palette::Ink, TextAnchor::MiddleCenter, true),
               "tap_to_start");
    s.TapToStartText->wrap = false;
    s.TapToStartText->autoSize = true;
    s.TapToStartText->fontSizeMin = 24;
    s.StartButton = LabelButton(screen->transform(), "Start", "start", Palette::Leaf, {520, 190}, 76);
    RectTransform::Of(s.StartButton->gameObject())->Place({0.5f, 0}, {0, 155 + kBannerClearance}, {520, 190}, Vec2(0.5f, 0));
    // The start button's face breathes to invite the tap (the button itself stays put).
    DOScale(s.StartButton->targetGraphic->transform(), 1.05f, 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    return screen->gameObject();
}
}  // namespace

ClientRequest* CustomerScreens::BuildRequest(Transform* parent) {
    return MakeRequestBubble(parent);
}

CustomerScreens::Screens CustomerScreens::Build(Transform* parent) {
    GameObject* root = GameObject::Create("CustomerScreens", parent);
    Screens s;
    s.Canvas = OwnCanvas::Add(root, CanvasOrder::CustomerScreens);
    s.DayStartUI = BuildDayBanner(root->transform(), s);
    s.CustomerUI = BuildCustomerScreen(root->transform(), s);
    s.ShopCollectionUI = BuildShopRow(root->transform(), s);
    s.MoneyUI = BuildMoney(root->transform());
    for (GameObject* o : {s.DayStartUI, s.CustomerUI, s.ShopCollectionUI, s.MoneyUI}) o->SetActive(false);
    return s;
}
