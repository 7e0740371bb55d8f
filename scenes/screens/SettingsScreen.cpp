/*
 * Puts the settings popup together in code and hands back the pieces a caller may need to reach.
 * Build makes the card, then a Settings component on its root; the switch rows store their toggles
 * straight into that component, and their buttons call its toggle methods. The language dropdown
 * and the privacy links fill the lower part of the card. The enter button is made separately and
 * needs the Settings of an earlier Build, because a tap calls Show on that pointer.
 */
#include "scenes/screens/SettingsScreen.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/GameSounds.h"
#include "scenes/parts/PopupCard.h"
#include "scenes/parts/ScreenParts.h"
#include "localization/localizers/ImageTransformLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/LanguageChoice.h"
#include "ui/PrivacySettingsManager.h"
#include "ui/Settings.h"
#include "ui/ToggleButton.h"
#include "ui/UiTheme.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;

namespace {
// Where the links lead; the publisher's pages replace these addresses.
constexpr const char* kTermsOfUseUrl = "https://dyehouse.example/terms";
constexpr const char* kPrivacyPolicyUrl = "https://dyehouse.example/privacy";

using ScreenParts::Localized;

// A thumb needs 48 dp: about 144 units of the 1080-wide reference on a phone.
constexpr Vec2 kSwitchHit{220, 150};

// Signed distance to a horizontal capsule, negative inside: the distance to the segment from left
// to right, less the radius. With 40, 88 and radius 38 the shape spans x = 2 to 126, just within a
// 128-wide sprite.
float Pill(float x, float y, float left, float right, float cy, float r) {
    return UiSprites::SegmentDistance(x, y, left, cy, right, cy) - r;
}

// The switch faces: on, a filled pill with the knob cut out at its end; off, an outlined pill with the
// knob at its start.
std::shared_ptr<Sprite> SwitchOn() {
    return UiSprites::FromDistance("settings-switch-on", 128, [](float x, float y) {
        const float pill = Pill(x, y, 40, 88, 64, 38);
        const float knob = std::hypot(x - 88, y - 64) - 27;
        // The larger of the pill and the negated knob cuts the knob out of the pill. Radius 27
        // inside 38 leaves a rim 11 wide.
        return std::max(pill, -knob);
    });
}
std::shared_ptr<Sprite> SwitchOff() {
    return UiSprites::FromDistance("settings-switch-off", 128, [](float x, float y) {
        // The absolute value turns the pill's edge into a line: what lies within 4 of radius 35 is
        // inside, so the outline runs from 31 to 39. The knob's 26 leaves a gap of 5 to it.
        const float ring = std::abs(Pill(x, y, 40, 88, 64, 35)) - 4;
        const float knob = std::hypot(x - 40, y - 64) - 26;
        return std::min(ring, knob);
    });
}
// A gear: a disc with eight teeth and a hole.
std::shared_ptr<Sprite> Gear() {
    return UiSprites::FromDistance("settings-gear", 128, [](float x, float y) {
        const float dx = x - 64, dy = y - 64, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // The outer radius swings between 31 and 49, eight times a turn. Scaling the cosine by 2.2
        // before the clamp holds it at these limits for part of each swing, which gives flat teeth
        // with steep sides instead of waves.
        const float teeth = 40 + 9 * std::clamp(std::cos(a * 8) * 2.2f, -1.0f, 1.0f);
        return std::max(r - teeth, 17 - r);
    });
}

// One row: the label at the reading start, the switch at the other end.
Button* SwitchRow(Transform* parent, const std::string& phrase, ToggleButton** toggleOut) {
    // The row is as tall as the switch's tap area. Its 720 width is made up of 460 for the label,
    // the 40 passed to ReadingRow and 220 for the switch.
    RectTransform* row = MakeRect(parent, phrase, {0.5f, 0.5f}, {0, 0}, {720, kSwitchHit.y});
    ScreenParts::ReadingRow(row->gameObject(), 40);
    RectTransform* labelRect = MakeRect(row->transform(), "Label", {0.5f, 0.5f}, {0, 0}, {460, 110});
    auto* labelSize = labelRect->gameObject()->AddComponent<LayoutElement>();
    labelSize->preferredWidth = 460;
    labelSize->preferredHeight = 110;
    UiText* label = MakeLabel(labelRect->transform(), "", 54, Palette::Ink, TextAnchor::MiddleCenter, true);
    label->wrap = false;
    label->autoSize = true;
    label->fontSizeMin = 26;
    Localized(label, phrase);
    // The face is drawn 110 high; the switch takes taps a thumb's height around it.
    RectTransform* switchRect = MakeRect(row->transform(), "Switch", {0.5f, 0.5f}, {0, 0}, kSwitchHit);
    auto* switchSize = switchRect->gameObject()->AddComponent<LayoutElement>();
    switchSize->preferredWidth = kSwitchHit.x;
    switchSize->preferredHeight = kSwitchHit.y;
    // The face runs the other way in right-to-left languages (on is towards the reading start); the
    // switch's own rectangle, unmirrored, takes the taps.
    auto* hit = switchRect->gameObject()->AddComponent<UiImage>();
    hit->color = Color(1, 1, 1, 0);
    RectTransform* faceRect = MakeRect(switchRect->transform(), "Face", {0.5f, 0.5f}, {0, 0}, {0, 0});
    faceRect->Stretch();
    auto* face = faceRect->gameObject()->AddComponent<UiImage>();
    face->color = Palette::Teal;
    face->preserveAspect = true;
    // Insets of (150 - 110) / 2 = 20 at top and bottom bring the stretched face to its height of
    // 110.
    faceRect->SetOffsetMin({0, (kSwitchHit.y - 110) * 0.5f});
    faceRect->SetOffsetMax({0, -(kSwitchHit.y - 110) * 0.5f});
    face->raycastTarget = false;
    faceRect->gameObject()->AddComponent<Quillwerk::Localization::Localizers::ImageTransformLocalizer>();
    auto* toggle = faceRect->gameObject()->AddComponent<ToggleButton>();
    toggle->OnImage = SwitchOn();
    toggle->OffImage = SwitchOff();
    toggle->ButtonImage = face;
    toggle->SetState(true);
    auto* button = switchRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = hit;
    GameSounds::Theme(button);
    *toggleOut = toggle;
    return button;
}

// Relies on MakeButton creating a text child even for an empty caption, since the words are put
// there afterwards through Localized. Long translations shrink from size 40 down to 20.
Button* LinkButton(Transform* parent, const std::string& phrase, Vec2 position, float width) {
    Button* b = MakeButton(parent, phrase, "", Palette::Sky, {width, 144});
    RectTransform::Of(b->gameObject())->Place({0.5f, 0.5f}, position, {width, 144});
    UiText* text = b->GetComponentInChildren<UiText>(true);
    text->fontSize = 40;
    text->autoSize = true;
    text->fontSizeMin = 20;
    Localized(text, phrase);
    GameSounds::Theme(b);
    return b;
}
}  // namespace

SettingsScreen::Parts SettingsScreen::Build(Transform* parent) {
    Parts parts;
    // Tall enough for the six switches, the language and the links, its foot clear of the advert banner.
    const PopupCard::Frame frame =
        PopupCard::Build(parent, "SettingsScreen", CanvasOrder::Settings, {900, 1640}, "settings", Palette::Grape);
    Transform* card = frame.Card;
    RectTransform::Of(card->gameObject())->anchoredPosition.y = 50;

    auto* settings = frame.Root->AddComponent<Settings>();
    settings->SettingsCanvas = frame.Canvas;
    parts.Settings = settings;
    // SwitchRow returns the button that takes the taps and writes the toggle through its last
    // argument, here directly into the field of Settings.
    parts.HapticButton = SwitchRow(card, "haptics", &settings->HapticButton);
    parts.MusicButton = SwitchRow(card, "music", &settings->MusicButton);
    parts.SoundButton = SwitchRow(card, "sounds", &settings->SoundButton);
    parts.DyeNamesButton = SwitchRow(card, "option_dye_names", &settings->DyeNamesButton);
    parts.ReduceFlashesButton = SwitchRow(card, "option_reduce_flashes", &settings->ReduceFlashesButton);
    parts.LargerTextButton = SwitchRow(card, "option_larger_text", &settings->LargerTextButton);
    // The order on the card is decided here, not by the order of creation above: music at 585,
    // sounds 435, haptics 285, dye names 135, reduced flashes -15, larger text -165. The step
    // equals the row height, so the tap areas meet without overlapping.
    float y = 585;
    for (Button* b : {parts.MusicButton, parts.SoundButton, parts.HapticButton, parts.DyeNamesButton,
                      parts.ReduceFlashesButton, parts.LargerTextButton}) {
        // The button sits on the switch, a child of the row, so the parent is what has to move;
        // shifting the button itself would leave its label behind.
        RectTransform::Of(b->transform()->parent()->gameObject())->anchoredPosition = {0, y};
        y -= kSwitchHit.y;
    }
    parts.HapticButton->onClick.AddListener([settings] { settings->ToggleHaptics(); });
    parts.MusicButton->onClick.AddListener([settings] { settings->ToggleMusic(); });
    parts.SoundButton->onClick.AddListener([settings] { settings->ToggleSound(); });
    using PlayerOptions::Option;
    parts.DyeNamesButton->onClick.AddListener([settings] { settings->ToggleOption(Option::DyeNames); });
    parts.ReduceFlashesButton->onClick.AddListener([settings] { settings->ToggleOption(Option::ReduceFlashes); });
    parts.LargerTextButton->onClick.AddListener([settings] { settings->ToggleOption(Option::LargerText); });

    // The language, each listed in its own name.
    Dropdown* language = MakeDropdown(card, "Language", {});
    RectTransform::Of(language->gameObject())->Place({0.5f, 0.5f}, {0, -325}, {640, 144});
    auto* choice = language->gameObject()->AddComponent<LanguageChoice>();
    choice->Choice = language;
    parts.Language = choice;

    // The privacy links: either the SDK's privacy settings, or the two pages side by side.
    auto* privacy = card->gameObject()->AddComponent<PrivacySettingsManager>();
    // The single settings button and the pair of page links share the strip at -485, so only one
    // of the two sets can be shown at a time. The pair covers -390 to -10 and 10 to 390.
    privacy->btnPrivacySettings = LinkButton(card, "privacy_settings", {0, -485}, 640);
    privacy->btnTermsOfUse = LinkButton(card, "terms_of_use", {-200, -485}, 380);
    privacy->btnPrivacyPolicy = LinkButton(card, "privacy_policy", {200, -485}, 380);
    for (Button* b : {privacy->btnPrivacySettings, privacy->btnTermsOfUse, privacy->btnPrivacyPolicy})
        b->gameObject()->SetActive(false);  // until the SDK says which
    privacy->termsOfUseURL = kTermsOfUseUrl;
    privacy->privacyPolicyURL = kPrivacyPolicyUrl;
    settings->PrivacyManager = privacy;

    parts.CloseButton =
        PopupCard::AddClose(frame, 620, [settings] { settings->Hide(); }, &settings->AndroidBackButtonHandler);
    return parts;
}

// The listener keeps the raw settings pointer, so Settings has to outlive the button. Anchor and
// pivot are both the top left corner: position is the offset of the button's own corner, with
// negative y going down.
Button* SettingsScreen::BuildEnterButton(Transform* parent, ::Settings* settings, Vec2 position) {
    Button* button = MakeButton(parent, "EnterSettings", "", Palette::Muted, {150, 150});
    RectTransform::Of(button->gameObject())->Place({0, 1}, position, {150, 150}, Vec2(0, 1));
    RectTransform* icon = MakeRect(button->targetGraphic->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* image = icon->gameObject()->AddComponent<UiImage>();
    image->sprite = Gear();
    image->raycastTarget = false;
    GameSounds::Theme(button);
    button->onClick.AddListener([settings] { settings->Show(); });
    return button;
}
