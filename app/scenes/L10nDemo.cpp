// l10n-demo: one screen of the game's texts in one of the shipped languages (--locale picks the first);
// the button at the bottom moves on to the next. In a right-to-left one (Arabic) titles and paragraphs
// turn right-aligned, the row of tools runs from the right, the progress bar fills from the right and
// the arrow points the other way.
#include <algorithm>
#include <cmath>

#include "app/AppRegistry.h"
#include "localization/GameLocalization.h"
#include "localization/localizers/BidirHorizontalLayoutGroupLocalizer.h"
#include "localization/localizers/ImageTransformLocalizer.h"
#include "localization/localizers/MeshTextAlignLocalizer.h"
#include "localization/localizers/MeshTextLocalizer.h"
#include "localization/localizers/SliderDirectionLocalizer.h"
#include "localization/ui/BidirHorizontalLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/input/Input.h"
#include "platform/core/Routine.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextMeshText.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "ui/UiTheme.h"
#include "variables/VariablesSource.h"

namespace {
using namespace UiTheme;
using namespace Quillwerk::Localization;
using namespace Quillwerk::Localization::Localizers;
using Quillwerk::UI::BidirHorizontalLayoutGroup;

// Steps through the shipped locales in the order of the language list (after the last, English again).
// With --autoplay N it taps its own button N times, through real pointer events, half a second apart.
class L10nDemoSwitch : public Behaviour {
public:
    Ref<RectTransform> button;
    int autoTaps = 0;

    void Switch() {
        const std::vector<std::string>& codes = GameLocalization::EnabledLocales();
        auto at = std::find(codes.begin(), codes.end(), LocalizationService::CurrentLocale().name);
        size_t next = at == codes.end() ? 0 : static_cast<size_t>(at - codes.begin() + 1) % codes.size();
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(codes[next]));
    }
    void Start() override {
        if (autoTaps > 0) StartRoutine(TapButton(autoTaps));
    }

private:
    Routine TapButton(int taps) {
        for (int i = 0; i < taps; ++i) {
            co_await WaitSeconds(0.5f);
            if (button) Input::ScriptTap(button->ScreenRect().center());
        }
    }
};

// A right-pointing arrow.
std::shared_ptr<Sprite> Arrow(int size) {
    Image img(size, size, 4);
    float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f, dy = std::abs(py - s * 0.5f);
            float shaft = std::max(std::abs(px - s * 0.36f) - s * 0.22f, dy - s * 0.09f);
            float head = std::max(px - s * 0.88f, dy - (s * 0.88f - px) * 0.8f);
            head = std::max(head, s * 0.5f - px);
            float d = std::min(shaft, head);
            uint8_t* t = img.Texel(x, y);
            t[0] = t[1] = t[2] = 255;
            t[3] = static_cast<uint8_t>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255));
        }
    return Sprite::Create(Texture2D::FromImage(std::move(img)), Vec4(0.0f), "arrow");
}

// A rectangle stretched across `parent` from `top` (from its upper edge) with side insets.
RectTransform* Band(Transform* parent, const std::string& name, float top, float height, float inset) {
    RectTransform* r = MakeRect(parent, name, {0.5f, 1}, {0, -top}, {0, height});
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->SetOffsetMin({inset, r->offsetMin().y});
    r->SetOffsetMax({-inset, r->offsetMax().y});
    return r;
}

// A translated text-mesh text filling `rect`, aligned left or right by the locale when `aligned`.
TextMeshText* Phrase(RectTransform* rect, const std::string& phrase, float size, Color color, bool bold,
                     bool aligned = true) {
    GameObject* o = rect->gameObject();
    auto* text = o->AddComponent<TextMeshText>();
    text->fontSize = size;
    text->color = color;
    text->alignment = TextAlignmentOptions::Midline;
    text->raycastTarget = false;
    if (bold) text->font = Font::Bold();
    o->AddComponent<MeshTextLocalizer>()->_phrase = phrase;
    if (aligned) o->AddComponent<MeshTextAlignLocalizer>();
    return text;
}

void BuildL10nDemo(World& world, const AppOptions& options) {
    GameLocalization::Build(world);
    GameObject* values = GameObject::Create("Demo variables");
    auto* source = values->AddComponent<Quillwerk::Variables::VariablesSource>();
    source->SetVariable("day", "3");
    source->SetVariable("coins", "1250");

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasObject = GameObject::Create("L10n Demo Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    auto* demo = canvasObject->AddComponent<L10nDemoSwitch>();
    Transform* root = canvasObject->transform();

    RectTransform* bg = MakeRect(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0});
    bg->Stretch();
    bg->gameObject()->AddComponent<UiImage>()->color = Palette::Cream;

    // Header.
    RectTransform* header = Band(root, "Header", 70, 230, 40);
    MakePanel(header->transform(), "Panel", Palette::Coral, 44);
    Phrase(Band(header->transform(), "Title", 0, 230, 50), "l10n_demo_title", 66, Color::White(), true);

    // The language now shown.
    Phrase(Band(root, "Language", 330, 80, 60), "language", 44, Palette::Muted, true);

    // A paragraph and a line with variables.
    RectTransform* card = Band(root, "Story", 440, 380, 40);
    MakePanel(card->transform(), "Panel", Palette::Paper, 40);
    Phrase(Band(card->transform(), "Body", 30, 220, 50), "l10n_demo_body", 50, Palette::Ink, false);
    Phrase(Band(card->transform(), "Progress", 260, 90, 50), "l10n_demo_progress", 44, Palette::Teal, true);

    // The tools: a row that runs from the right in right-to-left locales.
    RectTransform* rowRect = Band(root, "Tools", 880, 300, 40);
    auto* row = rowRect->gameObject()->AddComponent<BidirHorizontalLayoutGroup>();
    row->spacing = 30;
    row->padding.left = row->padding.right = 10;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    rowRect->gameObject()->AddComponent<BidirHorizontalLayoutGroupLocalizer>();
    struct Tool {
        const char* phrase;
        Color color;
    };
    for (const Tool& tool :
         {Tool{"bottles", Palette::Sky}, Tool{"bands", Palette::Grape}, Tool{"aquariums", Palette::Leaf}}) {
        RectTransform* tile = MakeRect(rowRect->transform(), tool.phrase, {0, 1}, {0, 0}, {300, 280});
        MakePanel(tile->transform(), "Panel", tool.color, 40);
        RectTransform* dot = MakeRect(tile->transform(), "Dot", {0.5f, 1}, {0, -36}, {130, 130});
        dot->pivot = {0.5f, 1};
        auto* dotImage = dot->gameObject()->AddComponent<UiImage>();
        dotImage->sprite = UiSprites::Circle(128);
        dotImage->color = Color(1, 1, 1, 0.85f);
        Phrase(Band(tile->transform(), "Name", 180, 80, 16), tool.phrase, 44, Color::White(), true, false)
            ->alignment = TextAlignmentOptions::Center;
    }

    // Progress of the day: a row of the bar and an arrow that points where reading goes; in
    // right-to-left locales the row runs from the right, the bar fills from the right and the arrow
    // is mirrored.
    RectTransform* progressRect = Band(root, "Day progress", 1240, 120, 60);
    auto* progressRow = progressRect->gameObject()->AddComponent<BidirHorizontalLayoutGroup>();
    progressRow->spacing = 40;
    progressRow->childAlignment = TextAnchor::MiddleLeft;
    progressRow->childForceExpandWidth = progressRow->childForceExpandHeight = false;
    progressRect->gameObject()->AddComponent<BidirHorizontalLayoutGroupLocalizer>();
    Slider* slider = MakeSlider(progressRect->transform(), "Bar", Palette::Coral, 0.65f);
    RectTransform::Of(slider->gameObject())->sizeDelta = {790, 80};
    slider->interactable = false;
    slider->gameObject()->AddComponent<SliderDirectionLocalizer>();
    RectTransform* arrowRect = MakeRect(progressRect->transform(), "Arrow", {0.5f, 0.5f}, {0, 0}, {110, 110});
    auto* arrow = arrowRect->gameObject()->AddComponent<UiImage>();
    arrow->sprite = Arrow(128);
    arrow->color = Palette::Coral;
    arrowRect->gameObject()->AddComponent<ImageTransformLocalizer>();

    // The switch.
    Button* button = MakeButton(root, "Switch", "", Palette::Teal, {760, 170});
    RectTransform* buttonRect = RectTransform::Of(button->gameObject());
    buttonRect->anchorMin = buttonRect->anchorMax = {0.5f, 0};
    buttonRect->pivot = {0.5f, 0};
    buttonRect->anchoredPosition = {0, 230};
    if (auto* label = button->GetComponentInChildren<UiText>()) {
        GameObject* labelObject = label->gameObject();
        labelObject->SetActive(false);
        RectTransform* labelRect = RectTransform::Of(labelObject)->ParentRectTransform();
        Phrase(Band(labelRect->transform(), "Label", 0, 150, 30), "l10n_demo_switch", 48, Color::White(),
               true, false)
            ->alignment = TextAlignmentOptions::Center;
    }
    button->onClick.AddListener([demo] { demo->Switch(); });
    demo->button = buttonRect;
    demo->autoTaps = std::max(options.autoplay, 0);
}

RegisterScene l10nDemo("l10n-demo", "the game's texts in each shipped language, the next at a tap", BuildL10nDemo);
}  // namespace
