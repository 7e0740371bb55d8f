/*
 * Sets the shop up in two stages. Build runs first and makes the models in the room, their scene
 * controller and a camera target that carries the ShopUI logic; the canvas with its cards, balance
 * and buttons is left to the BuildPanel callback, which fills the panel fields of ShopUI and the
 * scene controller when it runs. Each category becomes one card that points into the game content,
 * so the content has to stay in place as long as the shop does. WireEnterButton then turns an
 * existing button into the way in, with a badge driven by an animator.
 */
#include "scenes/screens/ShopScreenBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/GameContent.h"
#include "art/sounds/GameSounds.h"
#include "scenes/parts/ScreenParts.h"
#include "art/models/ShopModels.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "inventory/screens/EnterShopButton.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "inventory/screens/ShopSceneController.h"
#include "inventory/screens/ShopUI.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "shirt/camera/Zoomable.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/CanvasScaleController.h"
#include "ui/ConfettiThinning.h"
#include "ui/HintSprites.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace {
// Signed distances for the icons (texel units, y up; negative inside).
float Box(float x, float y, float cx, float cy, float hx, float hy, float round = 0) {
    // The half size is shrunk by round and the result grown by it again, so rounding the corners
    // keeps the outer extent. With hx 0.4 and round 0.02, a point 0.4 to the side of the centre
    // gives 0.02 - 0.02 = 0, exactly on the edge. This holds while round is no larger than the
    // smaller half size.
    float dx = std::abs(x - cx) - hx + round, dy = std::abs(y - cy) - hy + round;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
}
float Disc(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Icons of the shop, drawn in code like the rest of the interface (white, tinted by the image).
std::shared_ptr<Sprite> Icon(const std::string& kind, int size) {
    const float s = static_cast<float>(size);
    return UiSprites::FromDistance("shop_" + kind, size, [kind, s](float px, float py) {
        const float x = px / s, y = py / s;
        // Shapes are combined in a unit square: min joins two shapes, max with a negated one cuts
        // it out. The result is multiplied by the size at the end, as the sprite works in texels.
        // Starting far outside means an unknown kind gives an empty picture.
        float d = 1e9f;
        if (kind == "shelves") {
            for (float row : {0.2f, 0.52f}) {
                d = std::min(d, Box(x, y, 0.5f, row, 0.4f, 0.035f, 0.02f));
                for (int i = 0; i < 3; ++i)
                    d = std::min(d, Box(x, y, 0.27f + i * 0.23f, row + 0.13f, 0.07f, 0.1f, 0.03f));
            }
            d = std::min(d, Box(x, y, 0.5f, 0.84f, 0.4f, 0.035f, 0.02f));
        } else if (kind == "lamps") {
            d = std::min(Box(x, y, 0.5f, 0.84f, 0.025f, 0.16f), Disc(x, y, 0.5f, 0.32f, 0.11f));
            // The shade is the upper half of a disc, kept by 0.4 - y. The round notch is cut from
            // the shade alone, before it is joined to the rest, so the bulb reaching up into it
            // stays whole and separate.
            const float shade = std::max(Disc(x, y, 0.5f, 0.4f, 0.34f), 0.4f - y);
            d = std::min(d, std::max(shade, -Disc(x, y, 0.5f, 0.4f, 0.12f)));
        } else if (kind == "plants") {
            d = std::min(Box(x, y, 0.5f, 0.2f, 0.2f, 0.14f, 0.04f), Box(x, y, 0.5f, 0.43f, 0.025f, 0.12f));
            d = std::min({d, Disc(x, y, 0.34f, 0.56f, 0.14f), Disc(x, y, 0.66f, 0.6f, 0.14f),
                          Disc(x, y, 0.5f, 0.76f, 0.15f)});
        } else if (kind == "wallpaper") {
            d = Box(x, y, 0.5f, 0.5f, 0.38f, 0.38f, 0.06f);
            // The sum of both offsets gives a diamond. It grows about 1.41 times faster than the
            // true distance across the slanted sides, but its zero line, which sets the shape, is
            // exact.
            float diamond = std::abs(x - 0.5f) + std::abs(y - 0.5f) - 0.18f;
            for (float cx : {0.3f, 0.7f})
                for (float cy : {0.3f, 0.7f}) diamond = std::min(diamond, Disc(x, y, cx, cy, 0.06f));
            d = std::max(d, -diamond);
        } else if (kind == "rugs") {
            // A rug with a stripe across and tassels at both ends.
            d = std::max(Box(x, y, 0.5f, 0.5f, 0.3f, 0.36f, 0.04f), -Box(x, y, 0.5f, 0.5f, 0.2f, 0.05f));
            for (int i = 0; i < 4; ++i)
                for (float ty : {0.09f, 0.91f}) d = std::min(d, Box(x, y, 0.28f + i * 0.147f, ty, 0.025f, 0.06f));
        } else if (kind == "signs") {
            // A hanging board with a star on it.
            d = std::max(Box(x, y, 0.5f, 0.42f, 0.4f, 0.24f, 0.05f), -Disc(x, y, 0.5f, 0.42f, 0.1f));
            // The cords run from 0.63 to 0.87, overlapping the board's top at 0.66 and the bar's
            // foot at 0.84, so the parts join into one shape.
            for (float cx : {0.3f, 0.7f}) d = std::min(d, Box(x, y, cx, 0.75f, 0.025f, 0.12f));
            d = std::min(d, Box(x, y, 0.5f, 0.87f, 0.22f, 0.03f, 0.02f));
        } else if (kind == "video") {
            d = std::min(Box(x, y, 0.42f, 0.5f, 0.3f, 0.22f, 0.06f),
                         Box(x, y, 0.8f, 0.5f, 0.1f, 0.12f, 0.02f));
        } else if (kind == "shop") {
            // An awning with a scalloped edge over a counter with a door.
            d = Box(x, y, 0.5f, 0.78f, 0.42f, 0.1f, 0.03f);
            // Discs of radius 0.105 spaced 0.207 apart just overlap, so the scallops form an
            // unbroken edge. The door below is cut from the body before the two are joined, which
            // leaves the awning untouched.
            for (int i = 0; i < 4; ++i) d = std::min(d, Disc(x, y, 0.19f + i * 0.207f, 0.67f, 0.105f));
            float body = Box(x, y, 0.5f, 0.3f, 0.36f, 0.24f, 0.03f);
            body = std::max(body, -Box(x, y, 0.5f, 0.2f, 0.1f, 0.15f, 0.03f));
            d = std::min(d, body);
        } else if (kind == "up") {
            // A shaft up to 0.62 joined to a triangle with its tip at 0.86. The triangle is cut
            // off below 0.5, where it is about 0.65 wide.
            d = std::min(Box(x, y, 0.5f, 0.38f, 0.09f, 0.24f, 0.04f),
                         std::max(std::abs(x - 0.5f) * 1.1f + (y - 0.86f), 0.5f - y));
        }
        return d * s;
    });
}

// The colours repeat after six categories, so index 6 is coral again. The index must not be
// negative.
Color CategoryColor(int i) {
    const Color colors[] = {Palette::Coral, Palette::Sun, Palette::Leaf,
                            Palette::Grape, Palette::Sky, Palette::Teal};
    return colors[i % 6];
}

// An id not listed here falls back to the shop front, so a new category still gets a picture.
std::string IconOf(const std::string& categoryId) {
    if (categoryId == "ShopCategoryShelves") return "shelves";
    if (categoryId == "ShopCategoryLamps") return "lamps";
    if (categoryId == "ShopCategoryPlants") return "plants";
    if (categoryId == "ShopCategoryWallpaper") return "wallpaper";
    if (categoryId == "ShopCategoryRugs") return "rugs";
    if (categoryId == "ShopCategorySigns") return "signs";
    return "shop";
}

UiImage* Plate(Transform* parent, const char* name, Color color) {
    RectTransform* r = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    r->Stretch();
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = UiSprites::RoundedRect(40);
    image->type = UiImage::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Without a phrase the label stays empty for code to fill, as with the level, the price, the
// balance and the day. With one, the words come through Localized.
UiText* Label(Transform* parent, Vec2 anchor, Vec2 at, Vec2 size, float fontSize, Color color,
              const std::string& phrase = "") {
    RectTransform* r = MakeRect(parent, "Text", anchor, at, size);
    UiText* text = MakeLabel(r->transform(), "", fontSize, color, TextAnchor::MiddleCenter, true);
    text->wrap = false;
    text->autoSize = true;
    text->fontSizeMin = 18;
    if (!phrase.empty()) ScreenParts::Localized(text, phrase);
    return text;
}

// Four cards and the 12 between them take 4 * 246 + 3 * 12 = 1020 of the 1040-wide row, so a wider
// card would no longer fit four abreast.
constexpr Vec2 kCard{246, 440};

// The balance in the shop's title, following the inventory.
class ShopBalance : public Behaviour {
public:
    Ref<UiText> Text;
    // The event reports changes only, so the current amount is shown once by hand after
    // subscribing. With no inventory the text is left as it is, and there is nothing to
    // unsubscribe later.
    void Start() override {
        Inventory* inventory = Inventory::Instance();
        if (!inventory) return;
        inventory_ = inventory;
        token_ = inventory->OnMoneyChanged.AddListener([this](int money) { Show(money); });
        Show(inventory->GetCurrentMoney());
    }
    // The listener captures this object and has to go before it does. The inventory may have been
    // destroyed first, which is why it is reached through the reference kept by Start.
    void OnDestroy() override {
        if (Inventory* inventory = inventory_.Get()) inventory->OnMoneyChanged.RemoveListener(token_);
    }

private:
    void Show(int money) {
        // The leading colons are needed: inside this class the plain name Text means the label
        // member, which hides the namespace.
        if (Text) Text->text = ::Text::Format("{0}", money);
    }
    Ref<Inventory> inventory_;
    int token_ = 0;
};

// One category card: a coloured tab with the category's name, its icon, the level, and the action
// button with the price plate and the advert face.
ShopCategoryUI* MakeCard(Transform* parent, const GameContent::ShopCategoryData& data, int index,
                         LevelController* controller, const GameContent& content) {
    GameObject* o = GameObject::Create(data.Category.Name, parent);
    RectTransform::Of(o)->sizeDelta = kCard;
    UiImage* board = MakePanel(o->transform(), "Board", Palette::Paper, 36);
    const Color color = CategoryColor(index);

    RectTransform* tabRect = MakeRect(o->transform(), "Tab", {0.5f, 1}, {0, 0}, {kCard.x, 86});
    tabRect->pivot = {0.5f, 1};
    UiImage* tab = Plate(tabRect->transform(), "Face", FaceFor(color));
    tab->sprite = UiSprites::RoundedRect(36);
    Label(tabRect->transform(), {0.5f, 0.5f}, {0, 0}, {kCard.x - 24, 70}, 34, TextOn(color),
          data.NamePhrase);

    // Icon, level and button stacked without touching: the price plate never covers the level.
    UiImage* disc = ScreenParts::Picture(o->transform(), "IconDisc", {0.5f, 1}, {0, -98},
                            {124, 124}, UiSprites::Circle(160), Color::Lerp(color, Color::White(), 0.78f));
    ScreenParts::Picture(disc->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {96, 96}, Icon(IconOf(data.Category.Name), 128),
            color);
    auto* iconGrey = disc->gameObject()->AddComponent<GreyOutEffect>();

    UiText* level = Label(o->transform(), {0.5f, 1}, {0, -226}, {kCard.x - 20, 56}, 38, Palette::Ink);

    // The action button: a hit area holding the price plate and the advert face.
    RectTransform* buttonRect = MakeRect(o->transform(), "BuyButton", {0.5f, 0}, {0, 12}, {226, 144});
    // Invisible through alpha 0, yet still the button's target graphic. The plates drawn over it
    // ignore taps, so the same area responds whichever face is showing.
    auto* hit = buttonRect->gameObject()->AddComponent<UiImage>();
    hit->color = Color(1, 1, 1, 0);
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = hit;
    GameSounds::Theme(button);

    UiImage* buy = Plate(buttonRect->transform(), "BuyImage", Palette::Sun);
    ScreenParts::Picture(buy->transform(), "Coin", {0, 0.5f}, {14, 0}, {58, 58}, HintSprites::Coin(96), Color::White());
    UiText* price = Label(buy->transform(), {1, 0.5f}, {-12, 0}, {128, 70}, 44, Palette::Ink);
    auto* priceGrey = buy->gameObject()->AddComponent<GreyOutEffect>();

    // Fills the same rectangle as the price plate and is drawn after it, so it hides the price
    // while both are active.
    UiImage* rv = Plate(buttonRect->transform(), "RvImage", Deep(Palette::Grape));
    ScreenParts::Picture(rv->transform(), "Video", {0, 0.5f}, {12, 0}, {62, 62}, Icon("video", 96), Color::White());
    Label(rv->transform(), {1, 0.5f}, {-12, 0}, {126, 70}, 38, Color::White(), "free");
    auto* rvGrey = rv->gameObject()->AddComponent<GreyOutEffect>();

    // The badge, on the icon's shoulder (clear of the title in every language): this level can be had now.
    UiImage* badge = ScreenParts::Picture(o->transform(), "UpgradeAvailable", {0.5f, 1}, {62, -104},
                             {64, 64}, UiSprites::Circle(96), Palette::Coral);
    ScreenParts::Picture(badge->transform(), "Arrow", {0.5f, 0.5f}, {0, 0}, {44, 44}, Icon("up", 64), Color::White());

    auto* card = o->AddComponent<ShopCategoryUI>();
    card->LevelController = controller;
    // The card keeps addresses into the content, here the level series and further down its
    // category. Copying or moving the content, or growing its category list, after the cards are
    // made would leave them pointing at nothing valid.
    card->LevelSeries = &content.Levels;
    card->BoardImage = board;
    card->TabImage = tab;
    card->LevelText = level;
    card->UpgradeAvailableGO = badge->gameObject();
    card->BuyImage = buy;
    card->PriceText = price;
    card->RvImage = rv;
    card->BuyButton = button;
    // Short of the price, the icon keeps its colour and a bar shows the coins saved towards it: the
    // upgrade is coming, not broken.
    card->ItemsToGrayoutWhenPoor = {priceGrey};
    RectTransform* savings = MakeRect(o->transform(), "Savings", {0.5f, 0}, {0, 8}, {170, 14});
    MakePanel(savings->transform(), "Track", Palette::Track, 7, false);
    RectTransform* fill = MakeRect(savings->transform(), "Fill", {0, 0.5f}, {0, 0}, {0, 0});
    fill->Stretch();
    // After the stretch, pulling the right anchor back to 0 makes the bar empty. Its width then
    // follows anchorMax.x: a value of 0.25 fills 42.5 of the 170 units.
    fill->anchorMax = {0, 1};
    MakePanel(fill->transform(), "Face", Palette::Leaf, 7, false);
    card->SavingsBar = savings->gameObject();
    card->SavingsFill = fill;
    savings->gameObject()->SetActive(false);
    card->RvGrayout = rvGrey;
    card->AnalyticsCategory = data.AnalyticsCategory;
    card->ShopCategory = &data.Category;
    for (GreyOutEffect* effect : {iconGrey, priceGrey, rvGrey}) effect->SetEnabled(false);
    return card;
}

// The burst of the purchase: in front of the camera, wherever it looks.
ParticleSystem* MakeConfetti(Camera* camera) {
    // As a child of the camera the emitter keeps its place 5 units ahead and slightly below the
    // centre. It does not start by itself; the scene controller receives it in BuildShopScreen.
    auto* confetti = GameObject::Create("ShopConfetti", camera->transform())->AddComponent<ParticleSystem>();
    confetti->transform()->localPosition = Vec3(0, -1.2f, 5);
    confetti->transform()->SetLocalEulerAngles(Vec3(-90, 0, 0));
    confetti->playOnAwake = false;
    confetti->loop = false;
    confetti->duration = 0.2f;
    confetti->rateOverTime = 0;
    // With a rate of zero, this one burst of 90 at time 0 is the whole effect.
    confetti->bursts = {{0, 90}};
    confetti->coneAngle = 40;
    confetti->startSpeed = {4, 7};
    confetti->startSize = {0.08f, 0.16f};
    confetti->startLifetime = {1.0f, 1.6f};
    confetti->gravityModifier = 0.5f;
    // Particles already released stay where they are in the world instead of being dragged along
    // when the camera moves.
    confetti->worldSpace = true;
    confetti->endAlphaMultiplier = 0;
    confetti->startColor = ParticleColor::TwoColors(Palette::Coral, Palette::Sun);
    confetti->gameObject()->AddComponent<ConfettiThinning>();
    return confetti;
}

// The screen, on a canvas above the level screen and below the popups, and the confetti of a purchase:
// built on the shop's first opening.
void BuildShopScreen(ShopUI& ui, ShopSceneController& sceneController, const GameContent& content,
                 LevelController* controller) {
    // This function runs from a callback, after Build has returned, so it opens a scope of its own
    // on the world of the ShopUI. It comes before the first object is created and lasts until the
    // function ends.
    ConstructionScope scope(ui.gameObject()->world());
    GameObject* root = GameObject::Create("ShopScreen");
    OwnCanvas::Add(root, CanvasOrder::Shop);
    RectTransform* panel = MakeRect(root->transform(), "ShopPanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->Stretch();

    // The title with the balance.
    RectTransform* head = MakeRect(panel->transform(), "Header", {0.5f, 1}, {0, -56}, {560, 130});
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Panel", Palette::Paper, 65);
    Label(head->transform(), {0.5f, 0.5f}, {0, 26}, {500, 60}, 46, Deep(Palette::Coral), "shop");
    ScreenParts::Picture(head->transform(), "Coin", {0.5f, 0.5f}, {-70, -30}, {48, 48}, HintSprites::Coin(96), Color::White());
    UiText* balance = Label(head->transform(), {0.5f, 0.5f}, {20, -30}, {160, 52}, 40, Palette::Ink);
    head->gameObject()->AddComponent<ShopBalance>()->Text = balance;

    // The cards in rows (in reading order, so from the right in right-to-left languages): up to four fit
    // one row; more go in rows of three, the first row on top.
    const size_t count = content.ShopCategories.size();
    // Four categories make one row; five switch to rows of three and give two rows, seven give
    // three. The minimum of one row matters for an empty list: rows - 1 is unsigned and would
    // otherwise wrap to a huge number in the height below.
    const size_t perRow = count <= 4 ? 4 : 3;
    const size_t rows = std::max<size_t>(1, (count + perRow - 1) / perRow);
    const float rowGap = 16;
    RectTransform* row = nullptr;
    for (size_t i = 0; i < count; ++i) {
        if (i % perRow == 0) {
            // Heights count from the bottom, so the first row gets the largest. With six
            // categories the rows start at 300 + 456 = 756 and at 300, and the cards end at 1196.
            const float y = 300 + static_cast<float>(rows - 1 - i / perRow) * (kCard.y + rowGap);
            row = MakeRect(panel->transform(), "Cards", {0.5f, 0}, {0, y}, {1040, kCard.y});
            row->pivot = {0.5f, 0};
            ScreenParts::ReadingRow(row->gameObject(), 12);
        }
        MakeCard(row->transform(), content.ShopCategories[i], static_cast<int>(i), controller, content);
    }
    const float cardsTop = 300 + static_cast<float>(rows) * kCard.y + static_cast<float>(rows - 1) * rowGap;

    // Back (opened from the entry button) and start-new-day (opened at the start of a day).
    Button* backButton = MakeButton(panel->transform(), "BackButton", "", Palette::Sky, {360, 150});
    RectTransform::Of(backButton->gameObject())->Place({0.5f, 0}, {0, 110}, {360, 150});
    ScreenParts::Picture(backButton->targetGraphic->transform(), "Icon", {0.5f, 0.5f},
            {0, 0}, {92, 92}, UiSprites::CheckMark(128), Color::White());
    // The day pill and the start button hang under one stretched group, and ShopUI receives that
    // group as its StartNewDayButton, so both appear and vanish together. The button shares its
    // spot with the back button, so only one of them should be active.
    RectTransform* dayGroup = MakeRect(panel->transform(), "StartNewDay", {0.5f, 0}, {0, 0}, {0, 0});
    dayGroup->Stretch();
    // The new day's number on a pill above the cards.
    RectTransform* dayPill =
        MakeRect(dayGroup->transform(), "Day", {0.5f, 0}, {0, cardsTop + 36}, {340, 92});
    MakePanel(dayPill->transform(), "Panel", Palette::Paper, 46);
    UiText* day = Label(dayPill->transform(), {0.5f, 0.5f}, {0, 0}, {300, 64}, 46, Deep(Palette::Coral));
    Button* startNewDayButton = MakeButton(dayGroup->transform(), "StartNewDayButton", "", Palette::Leaf, {640, 150});
    RectTransform::Of(startNewDayButton->gameObject())->Place({0.5f, 0}, {0, 110}, {640, 150});
    UiText* startLabel = startNewDayButton->GetComponentInChildren<UiText>(true);
    startLabel->autoSize = true;
    startLabel->fontSizeMin = 24;
    ScreenParts::Localized(startLabel, "start_new_day");

    ui.ShopPanel = panel->gameObject();
    ui.BackButton = backButton->gameObject();
    ui.StartNewDayButton = dayGroup->gameObject();
    ui.NewDayText = day;
    for (Button* b : {backButton, startNewDayButton}) GameSounds::Theme(b);
    ShopUI* shop = &ui;
    backButton->onClick.AddListener([shop] { shop->CloseShop(); });
    startNewDayButton->onClick.AddListener([shop] { shop->StartNewDay(); });

    // This field takes the panel object, not the ShopUI component that the name suggests.
    sceneController.ShopUI = panel->gameObject();
    // Without a main camera at this moment no confetti is made and the field keeps its previous
    // value.
    if (Camera* camera = Camera::main()) sceneController.Confetti = MakeConfetti(camera);
}
}  // namespace

// Both content and controller are kept as plain addresses by what is built here, so they must
// outlive the shop. Until BuildPanel has run, the ShopUI has no panel, buttons or day text from
// this code.
ShopScreenBuilder::Shop ShopScreenBuilder::Build(Transform* room, const GameContent& content,
                                                 LevelController* controller) {
    Shop shop;
    // The models and their controller: the room shows the upgrades owned from the start.
    GameObject* sceneObject = GameObject::Create("ShopScene", room);
    shop.SceneController = sceneObject->AddComponent<ShopSceneController>();
    std::vector<const ShopCategory*> categories;
    for (const GameContent::ShopCategoryData& data : content.ShopCategories) categories.push_back(&data.Category);
    ShopModels::Build(room, categories, *shop.SceneController);

    // The camera target, with the screen's logic; the screen itself waits for the first opening.
    GameObject* target = GameObject::Create("ShopCameraTarget", room);
    auto* zoom = target->AddComponent<Zoomable>();
    zoom->HasCustomZoom = true;
    zoom->ZoomData = ShopModels::ShopFraming();
    auto* back = target->AddComponent<AndroidBackButtonHandler>();
    back->Priority = 500;
    auto* ui = target->AddComponent<ShopUI>();
    shop.ShopUI = ui;
    ui->LevelController = controller;
    ui->LevelSeries = &content.Levels;
    ui->AndroidBackButtonHandler = back;
    ui->TriggerNextPhase = [controller] { controller->TriggerNextPhase(false, true); };
    ui->SwooshSound = GameSounds::MakePlayer(target->transform(), "swoosh");
    back->BackButtonAction.AddListener([ui] { ui->HandleAndroidBackButton(); });
    ShopSceneController* sceneController = shop.SceneController;
    const GameContent* shopContent = &content;
    // Runs long after this call has returned, so it captures pointers by value; capturing the
    // local variables by reference would leave them dangling. Each run builds a complete new
    // screen, so it should be run once.
    ui->BuildPanel = [ui, sceneController, shopContent, controller] {
        BuildShopScreen(*ui, *sceneController, *shopContent, controller);
    };

    shop.SceneController->SuccessSound = GameSounds::MakePlayer(sceneObject->transform(), "success");
    shop.SceneController->HapticPlay = sceneObject->AddComponent<HapticPlay>();
    shop.SceneController->HapticPlay->Haptic = HapticType::Success;
    return shop;
}

// Returns null and changes nothing if the button or the shop is missing. Call it once per button:
// every call adds another badge, Animator and EnterShopButton. The shop has to outlive the button,
// whose listener holds its pointer.
EnterShopButton* ShopScreenBuilder::WireEnterButton(Button* button, ShopUI* shop,
                                                    std::vector<const ShopCategory*> categories) {
    if (!button || !shop) return nullptr;
    // Drops whatever the button did before, so it has to come ahead of the listener that opens the
    // shop.
    button->onClick.RemoveAllListeners();
    Transform* face = button->targetGraphic->transform();
    for (UiImage* image : face->gameObject()->GetComponentsInChildren<UiImage>(true))
        if (image->gameObject()->name() == "Icon") image->sprite = Icon("shop", 128);
    UiImage* badge = ScreenParts::Picture(button->transform(), "Badge", {1, 1}, {14, 14}, {64, 64}, UiSprites::Circle(96),
                             Deep(Palette::Coral));
    ScreenParts::Picture(badge->transform(), "Arrow", {0.5f, 0.5f}, {0, 0}, {40, 40}, Icon("up", 64), Color::White());

    // The badge pops in while an upgrade can be had, and pulses.
    static std::shared_ptr<AnimatorController> controller = [] {
        // Built on the first call and then shared by all buttons wired here. One bool moves it
        // between two looping states, and the 0.15 blend makes the badge grow or shrink instead of
        // jumping.
        auto c = std::make_shared<AnimatorController>();
        c->AddBool(EnterShopButton::ActiveParameter);
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1.0f, true);
        hidden->AddTrack("scale", {{0, 0}});
        auto shown = std::make_shared<AnimationClip>("Active", 1.2f, true);
        // The pulse swells to 1.15 halfway and ends at the scale it began with, so the loop has no
        // visible seam.
        shown->AddTrack("scale", {{0, 1}, {0.6f, 1.15f}, {1.2f, 1}});
        c->AddState("Hidden", hidden);
        c->AddState("Active", shown);
        c->AddTransition("Hidden", "Active").When(EnterShopButton::ActiveParameter).Blend(0.15f);
        c->AddTransition("Active", "Hidden")
            .When(EnterShopButton::ActiveParameter, AnimatorCondition::IfNot)
            .Blend(0.15f);
        return c;
    }();
    auto* animator = button->gameObject()->AddComponent<Animator>();
    animator->controller = controller;
    Ref<GameObject> badgeRef(badge->gameObject());
    // Holds the badge through a reference instead of a raw pointer, so the animation does nothing
    // once the badge is gone.
    animator->Bind("scale", [badgeRef](float s) {
        if (GameObject* o = badgeRef.Get()) o->transform()->localScale = Vec3(s, s, 1);
    });
    auto* enter = button->gameObject()->AddComponent<EnterShopButton>();
    enter->ItemsAvailableAnimator = animator;
    enter->Categories = std::move(categories);
    button->onClick.AddListener([shop] { shop->OpenShop(false); });
    return enter;
}
