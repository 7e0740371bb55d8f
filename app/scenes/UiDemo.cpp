// ui-demo: every widget of the interface on one screen, to look at and to click through.
#include "app/AppRegistry.h"
#include "common/TweenExtensions.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "art/sounds/SynthSounds.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/AndroidBackButtonManager.h"
#include "ui/CanvasScaleController.h"
#include "ui/DisableMultitouch.h"
#include "ui/TargetFPS.h"
#include "ui/UiTheme.h"
#include "ui/OwnCanvas.h"
#include "common/CanvasOrder.h"

namespace {
using namespace UiTheme;

// Keeps the demo's moving parts: sounds, the sliding panel and the progress bars.
class UiDemoController : public Behaviour {
public:
    // BuildUiDemo fills these references while it lays out the canvas, and the methods below reach
    // the widgets only through them. TogglePanel takes slidingPanel as already set; the other
    // references are checked before use.
    Ref<RectTransform> slidingPanel;
    Ref<UiImage> progress, timer;
    Ref<AudioSource> music, sfx;
    Ref<Dropdown> language;
    // Starts true because BuildUiDemo places the panel at its shown insets. If the two disagreed,
    // the first toggle would slide the panel to where it already is.
    bool panelShown = true;

    void Tap() {
        if (sfx) {
            sfx->clip = Synth::Clip(SynthSound::Tap);
            sfx->Play();
        }
    }
    void Play(SynthSound s) {
        if (sfx) {
            sfx->clip = Synth::Clip(s);
            sfx->Play();
        }
    }
    void TogglePanel() {
        // The flag flips first, so the targets belong to the new state. A second tap during the
        // slide therefore aims at the opposite end, wherever the panel is by then.
        panelShown = !panelShown;
        // Both insets shift by 1080: the left from 60 to 1140, the right from 60 to -1020. Their
        // sum stays 120, so the panel has the same width at both ends.
        float left = panelShown ? 60.0f : 1140.0f, right = panelShown ? 60.0f : -1020.0f;
        // Each edge has its own tween. The equal time and ease keep them in step; otherwise the
        // panel would stretch or shrink on the way.
        TweenExtensions::DOOffsetMinX(slidingPanel, left, 0.45f).SetEase(Ease::OutBack);
        TweenExtensions::DOOffsetMaxX(slidingPanel, right, 0.45f).SetEase(Ease::OutBack);
        Play(SynthSound::Whoosh);
    }
    void Back() {
        // Each press undoes one thing, the open list first. With the list open and the panel
        // shown, the first press closes the list, the second slides the panel out and the third
        // asks the world to quit. A hidden panel is not brought back here.
        if (language && language->IsExpanded())
            language->Hide();
        else if (panelShown)
            TogglePanel();
        else
            gameObject()->world().quitRequested = true;
    }
    void Update() override {
        float t = Time::time();
        // The sine keeps the fill between 0.05 and 0.95, and one full swing takes 2π / 0.8, about
        // 7.9 seconds.
        if (progress) progress->fillAmount = 0.5f + 0.45f * std::sin(t * 0.8f);
        // Runs down from 1 and jumps back every six seconds: at 3 seconds the fill is 1 - 0.5 *
        // 0.999, about 0.5. The 0.999 keeps it just above zero at the end of a round.
        if (timer) timer->fillAmount = 1.0f - std::fmod(t / 6.0f, 1.0f) * 0.999f;
    }
};

// Label text in a rectangle placed from the top of `parent`.
UiText* Line(Transform* parent, const std::string& text, float top, float height, float size, Color color,
             TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    RectTransform* r = MakeRect(parent, "Line", {0.5f, 1}, {0, -top}, {0, height});
    // Offsets are measured from the anchors, so the anchors and pivot are set first. After that
    // only the x parts change, to a margin of 48 on both sides; the y parts are written back as
    // read, which keeps the row's top and height.
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->SetOffsetMin({48, r->offsetMin().y});
    r->SetOffsetMax({-48, r->offsetMax().y});
    return MakeLabel(r->transform(), text, size, color, align, bold);
}

// A panel stretched across the canvas between `top` and `top + height` from its upper edge.
UiImage* Card(Transform* parent, const std::string& name, float top, float height, Color color) {
    UiImage* face = MakePanel(parent, name, color, 44);
    // MakePanel returns the face, but the rectangle to place is the face's parent. Callers get the
    // face back and hang their contents on it.
    RectTransform* r = RectTransform::Of(face->transform()->parent()->gameObject());
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->anchoredPosition = {0, -top};
    // Between anchors at both sides, a width of -80 means 80 less than the parent, which the
    // centred pivot splits into 40 on each side.
    r->sizeDelta = {-80, height};
    return face;
}

// The blocks are stacked by fixed distances from the top edge: header 40 to 210, texts 250 to 670,
// buttons 710 to 860, controls 900 to 1380, swatches 1410 to 1740. Making one taller means moving
// those below it by hand. The controller is created before the widgets because their listeners
// capture it as a plain pointer; it must live as long as they can fire.
void BuildUiDemo(World& world, const AppOptions&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = Palette::Cream;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* system = GameObject::Create("System");
    system->AddComponent<AndroidBackButtonManager>();
    system->AddComponent<TargetFPS>();
    system->AddComponent<DisableMultitouch>();

    GameObject* canvasObject = GameObject::Create("UI Demo Canvas");
    OwnCanvas::Add(canvasObject, CanvasOrder::Demo);
    auto* demo = canvasObject->AddComponent<UiDemoController>();
    Transform* root = canvasObject->transform();

    // Music and effects get separate sources, so pausing the music or changing its volume leaves
    // the effects alone.
    auto* music = canvasObject->AddComponent<AudioSource>();
    music->clip = Synth::Clip(SynthSound::Music);
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;
    demo->music = music;
    demo->sfx = canvasObject->AddComponent<AudioSource>();

    // Background with two soft blobs of colour.
    RectTransform* bg = MakeRect(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0});
    bg->Stretch();
    bg->gameObject()->AddComponent<UiImage>()->color = Palette::Cream;
    for (auto [pos, size, color] : {std::tuple{Vec2(-380, 760), 620.0f, Color(1.0f, 0.42f, 0.55f, 0.10f)},
                                    std::tuple{Vec2(420, -620), 760.0f, Color(0.18f, 0.77f, 0.71f, 0.10f)}}) {
        RectTransform* blob = MakeRect(bg->transform(), "Blob", {0.5f, 0.5f}, pos, {size, size});
        auto* img = blob->gameObject()->AddComponent<UiImage>();
        img->sprite = UiSprites::Circle(256);
        img->color = color;
        img->raycastTarget = false;
    }

    // Header: title and a coin counter.
    UiImage* header = Card(root, "Header", 40, 170, Palette::Coral);
    UiText* title =
        Line(header->transform(), "Dyehouse", 0, 170, 76, Color::White(), TextAnchor::MiddleLeft, true);
    title->wrap = false;
    auto* titleShadow = title->gameObject()->AddComponent<Shadow>();
    titleShadow->effectColor = Color(0.55f, 0.15f, 0.3f, 0.45f);
    titleShadow->effectDistance = {0, -5};
    RectTransform* pill = MakeRect(header->transform(), "Coins", {1, 0.5f}, {-36, 0}, {300, 104});
    MakePanel(pill->transform(), "Pill", Palette::Paper, 52, false);
    RectTransform* coin = MakeRect(pill->transform(), "Coin", {0, 0.5f}, {14, 0}, {76, 76});
    auto* coinImage = coin->gameObject()->AddComponent<UiImage>();
    coinImage->sprite = UiSprites::Circle(128);
    coinImage->color = Palette::Sun;
    RectTransform* countRect = MakeRect(pill->transform(), "Count", {0, 0}, {0, 0}, {0, 0});
    countRect->Stretch();
    // The left 100 units stay clear for the coin; the number is aligned right and grows towards
    // it.
    countRect->SetOffsetMin({100, 0});
    countRect->SetOffsetMax({-24, 0});
    UiText* count = MakeLabel(countRect->transform(), "0", 52, Palette::Ink, TextAnchor::MiddleRight, true);
    TweenExtensions::DOCount(count, 0, 1250, 2.0f, "{0:N0}");

    // Texts: English, Arabic (shaped, right to left), rich text, Greek and Cyrillic.
    UiImage* words = Card(root, "Texts", 250, 420, Palette::Paper);
    Transform* w = words->transform();
    Line(w, "Welcome to the dye workshop!", 30, 80, 48, Palette::Ink, TextAnchor::MiddleLeft, true);
    Line(w, "مرحبا بك في ورشة الصباغة!", 115, 80, 48, Palette::Ink, TextAnchor::MiddleRight, true);
    Line(w,
         "Fold, tie and pour <color=#FF6B8B>pink</color>, <color=#2EC4B6>teal</color> and "
         "<color=#E0A800>gold</color> dye.",
         200, 70, 40, Palette::Muted);
    Line(w, "Ελληνικά · Русский · العربية ١٢٣", 275, 70, 40, Palette::Grape);
    Line(w, "A text the font lacks shows a mark: 染", 345, 60, 34, Palette::Muted);

    // A row of buttons, and one greyed out.
    RectTransform* row = MakeRect(root, "Buttons", {0.5f, 1}, {0, -710}, {1000, 150});
    row->pivot = {0.5f, 1};
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 30;
    // The layout sizes the buttons itself, so the 300 by 150 given to them is not final: 1000 less
    // two gaps of 30 leaves 940 to share among the three.
    rowLayout->childControlWidth = rowLayout->childControlHeight = true;
    rowLayout->childForceExpandWidth = rowLayout->childForceExpandHeight = true;
    Button* play = MakeButton(row->transform(), "Play", "Play", Palette::Coral, {300, 150});
    Button* panelButton = MakeButton(row->transform(), "Panel", "Panel", Palette::Teal, {300, 150});
    Button* locked = MakeButton(row->transform(), "Locked", "Locked", Palette::Grape, {300, 150});
    locked->gameObject()->AddComponent<GreyOutEffect>();
    // The grey look and the refusal of clicks are set separately; the effect above is not relied
    // on to block input.
    locked->interactable = false;
    play->onClick.AddListener([demo] { demo->Play(SynthSound::Fanfare); });
    panelButton->onClick.AddListener([demo] { demo->TogglePanel(); });

    // Controls: toggles, slider, dropdown, progress bar and a radial timer.
    UiImage* controls = Card(root, "Controls", 900, 480, Palette::Paper);
    Transform* c = controls->transform();
    Toggle* musicToggle = MakeToggle(c, "Music", "Music", true, Palette::Teal);
    RectTransform::Of(musicToggle->gameObject())->Place({0, 1}, {48, -40}, {420, 96}, Vec2(0, 1));
    // The toggle starts on to match playOnAwake. Pause and UnPause are used rather than stopping,
    // so the music goes on from where it was.
    musicToggle->onValueChanged.AddListener([demo](bool on) {
        if (!demo->music) return;
        if (on)
            demo->music->UnPause();
        else
            demo->music->Pause();
    });
    Toggle* haptics = MakeToggle(c, "Haptics", "Haptics", false, Palette::Coral);
    RectTransform::Of(haptics->gameObject())->Place({0, 1}, {520, -40}, {420, 96}, Vec2(0, 1));
    haptics->onValueChanged.AddListener([demo](bool) { demo->Tap(); });
    Slider* volume = MakeSlider(c, "Volume", Palette::Coral, 0.65f);
    RectTransform::Of(volume->gameObject())->Place({0, 1}, {48, -170}, {600, 80}, Vec2(0, 1));
    volume->onValueChanged.AddListener([demo](float v) {
        if (demo->music) demo->music->volume = v;
    });
    Dropdown* language = MakeDropdown(c, "Language", {"English", "العربية", "Русский", "Ελληνικά"});
    RectTransform::Of(language->gameObject())->Place({0, 1}, {48, -290}, {560, 110}, Vec2(0, 1));
    // Choosing a language only plays a tap; the texts of the demo stay as they are. The controller
    // keeps the dropdown so that Back can close its open list.
    language->onValueChanged.AddListener([demo](int) { demo->Tap(); });
    demo->language = language;
    RectTransform* bar = MakeRect(c, "Progress", {0, 1}, {48, -425}, {884, 40});
    bar->pivot = {0, 1};
    MakePanel(bar->transform(), "Track", Palette::Track, 20, false);
    RectTransform* barFill = MakeRect(bar->transform(), "Fill", {0, 0}, {0, 0}, {0, 0});
    barFill->Stretch();
    auto* fill = barFill->gameObject()->AddComponent<UiImage>();
    fill->sprite = UiSprites::RoundedRect(20);
    fill->color = Palette::Leaf;
    // fillAmount, which Update rewrites every frame, cuts the image only in the Filled type. The
    // rectangle itself stays as long as the track.
    fill->type = UiImage::Type::Filled;
    demo->progress = fill;
    RectTransform* clock = MakeRect(c, "Timer", {1, 1}, {-70, -180}, {190, 190});
    clock->pivot = {1, 1};
    auto* clockBack = clock->gameObject()->AddComponent<UiImage>();
    clockBack->sprite = UiSprites::Circle(256);
    clockBack->color = Palette::Track;
    RectTransform* hand = MakeRect(clock->transform(), "Fill", {0, 0}, {0, 0}, {0, 0});
    hand->Stretch();
    auto* radial = hand->gameObject()->AddComponent<UiImage>();
    radial->sprite = UiSprites::Circle(256);
    radial->color = Palette::Sun;
    radial->type = UiImage::Type::Filled;
    radial->fillMethod = UiImage::FillMethod::Radial360;
    radial->fillOrigin = 2;
    demo->timer = radial;

    // A scrolling grid of dye swatches.
    ScrollRect* scroll = MakeScrollView(root, "Swatches", {0.5f, 1}, {0, -1410}, {1000, 330});
    RectTransform::Of(scroll->gameObject())->pivot = {0.5f, 1};
    RectTransform* content = scroll->content;
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    // Five columns take 5 * 150 + 4 * 36 = 894, or 934 with the side padding, which fits the
    // view's 1000. Twenty dyes make four rows: 4 * 150 + 3 * 30 = 690, or 738 with padding, well
    // over the 330 that show.
    grid->cellSize = {150, 150};
    grid->spacing = {36, 30};
    grid->padding = {20, 20, 24, 24};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    // Lets the content grow to the height of its rows, which gives the view something to scroll;
    // more dyes need no change here.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const unsigned dyes[] = {0xFF6B8B, 0xFF9F43, 0xFFC93C, 0x5CCB5F, 0x2EC4B6, 0x4D9DE0, 0x8C6CF2,
                             0xE056FD, 0xF368E0, 0x10AC84, 0x54A0FF, 0xFF6348, 0x1DD1A1, 0xFECA57,
                             0x5F27CD, 0xC8D6E5, 0x222F3E, 0xEE5253, 0x0ABDE3, 0xA3CB38};
    for (unsigned hex : dyes) {
        GameObject* cell = GameObject::Create("Swatch", content->transform());
        RectTransform::Of(cell);
        auto* img = cell->AddComponent<UiImage>();
        img->sprite = UiSprites::Circle(256);
        img->color = Color::FromHex(hex);
        auto* b = cell->AddComponent<Button>();
        b->onClick.AddListener([demo] { demo->Play(SynthSound::Pop); });
    }

    // The sliding panel, in and out from the right by its insets.
    RectTransform* toast = MakeRect(root, "Sliding Panel", {0.5f, 0}, {0, 40}, {0, 120});
    // Anchored along the whole bottom edge, so the offsets act as insets: 60 from each side, and
    // from 40 to 160 above the bottom. The side insets must equal the shown values in TogglePanel,
    // or the panel would come back to a different place.
    toast->anchorMin = {0, 0};
    toast->anchorMax = {1, 0};
    toast->pivot = {0.5f, 0};
    toast->SetOffsetMin({60, 40});
    toast->SetOffsetMax({-60, 160});
    MakePanel(toast->transform(), "Face", Palette::Ink, 40);
    UiText* toastText = MakeLabel(toast->transform(), "Tap Panel to slide me away", 42, Color::White());
    toastText->wrap = false;
    demo->slidingPanel = toast;

    auto* back = canvasObject->AddComponent<AndroidBackButtonHandler>();
    back->Priority = 10;
    back->BackButtonAction.AddListener([demo] { demo->Back(); });
    (void)world;
}
}  // namespace

static RegisterScene uiDemo("ui-demo", "the interface widgets, texts in four scripts and sounds", BuildUiDemo);
