/*
 * Builds the game's standard widgets from generated sprites and palette colours, and picks colour
 * pairs that stay readable. The maker functions assemble a small tree of rectangles, mostly
 * through Stretched and Fill, then attach the widget component and point it at the parts it
 * drives. Children are created from back to front, so the order of the calls is also the drawing
 * order. MakeButton passes its colour through TextOn and FaceFor, which rest on ContrastRatio.
 */
#include "ui/UiTheme.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"

namespace UiTheme {

// Scales the three colour channels equally, which keeps the hue, and leaves alpha alone. An amount
// of 0.45 keeps 55 percent of each channel.
Color Darker(Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

float ContrastRatio(Color a, Color b) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Deep(Color c) {
    // Darkens in steps of 3 percent until white text is readable, so a colour that already passes
    // comes back unchanged. The cap of 40 steps bounds the loop; at that point about 30 percent of
    // each channel is left (0.97 to the power of 40).
    for (int i = 0; i < 40 && ContrastRatio(Color::White(), c) < kReadableContrast; ++i) c = Darker(c, 0.03f);
    return c;
}

Color TextOn(Color face) {
    // Ink is preferred whenever it reaches its own threshold, even if white would contrast more.
    return ContrastRatio(Palette::Ink, face) >= kInkOnlyContrast ? Palette::Ink : Color::White();
}

Color FaceFor(Color face) {
    // Only faces that will carry white text are deepened. The comparison is reliable because
    // TextOn returns Palette::Ink itself.
    return TextOn(face) == Palette::Ink ? face : Deep(face);
}

RectTransform* MakeRect(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform* r = RectTransform::Of(o);
    r->Place(anchor, position, size);
    return r;
}

namespace {
// Sliced drawing keeps the rounded corners at their radius whatever size the rectangle takes. The
// raycast flag keeps its default, so callers turn it off for decoration.
UiImage* Fill(RectTransform* r, Color color, int radius) {
    auto* img = r->gameObject()->AddComponent<UiImage>();
    img->sprite = UiSprites::RoundedRect(radius);
    img->type = UiImage::Type::Sliced;
    img->color = color;
    return img;
}

// Fills the parent, adjusted by the two corner offsets. A positive offsetMin and a negative
// offsetMax shrink the rectangle: {8, 8} with {-8, -8} leaves 8 units free on each side.
RectTransform* Stretched(Transform* parent, const std::string& name, Vec2 offsetMin = Vec2(0),
                         Vec2 offsetMax = Vec2(0)) {
    RectTransform* r = RectTransform::Of(GameObject::Create(name, parent));
    r->Stretch();
    r->SetOffsetMin(offsetMin);
    r->SetOffsetMax(offsetMax);
    return r;
}
}  // namespace

// Returns the image of the "Face" child, not the root. To move or resize the whole panel with its
// shadow, go through the face's parent.
UiImage* MakePanel(Transform* parent, const std::string& name, Color color, int radius, bool shadow) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->Stretch();
    if (shadow) {
        // Reaches 30 units below the panel but only 6 above, so the shadow seems to fall
        // downwards. It is created before the face in order to lie behind it.
        RectTransform* s = Stretched(o->transform(), "Shadow", {-18, -30}, {18, 6});
        auto* img = s->gameObject()->AddComponent<UiImage>();
        img->sprite = UiSprites::SoftShadow(radius, 24);
        img->type = UiImage::Type::Sliced;
        img->color = Palette::Shadow;
        img->raycastTarget = false;
    }
    RectTransform* face = Stretched(o->transform(), "Face");
    UiImage* img = Fill(face, color, radius);
    return img;
}

UiText* MakeLabel(Transform* parent, const std::string& text, float size, Color color, TextAnchor alignment,
                  bool bold) {
    RectTransform* r = Stretched(parent, "Label");
    auto* t = r->gameObject()->AddComponent<UiText>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    t->raycastTarget = false;
    if (bold) t->font = Font::Bold();
    return t;
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                   Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->sizeDelta = size;
    // Text and face colour are both judged from the caller's colour, so this must stay ahead of
    // the line that replaces it.
    const Color ink = TextOn(color);
    color = FaceFor(color);
    const float lip = 12;
    // Covers the whole button in a darker tone. The face on top starts 12 units higher, which
    // leaves a strip of that height visible as the button's lower edge.
    RectTransform* under = Stretched(o->transform(), "Lip");
    UiImage* lipImage = Fill(under, Darker(color), 40);
    lipImage->raycastTarget = false;
    RectTransform* face = Stretched(o->transform(), "Face", {0, lip}, {0, 0});
    UiImage* faceImage = Fill(face, color, 40);
    // A soft highlight across the upper half of the face.
    RectTransform* shine = Stretched(face->transform(), "Shine", {14, 0}, {-14, -8});
    // Raises only the lower anchor. On a face 100 units tall the highlight runs from 55 up to 92,
    // 8 below the top.
    shine->anchorMin = {0, 0.55f};
    auto* shineImage = Fill(shine, Color(1, 1, 1, 0.16f), 30);
    shineImage->raycastTarget = false;
    UiText* text = MakeLabel(face->transform(), label, 46, ink, TextAnchor::MiddleCenter, true);
    text->wrap = false;
    // Only white text gets a drop shadow; ink has enough contrast without it.
    if (ink != Palette::Ink) {
        auto* shadow = text->gameObject()->AddComponent<Shadow>();
        shadow->effectColor = Darker(color, 0.45f);
        // Set after Darker, which carries over the alpha of the face colour.
        shadow->effectColor.a = 0.55f;
        shadow->effectDistance = {0, -4};
    }
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = faceImage;
    return b;
}

Toggle* MakeToggle(Transform* parent, const std::string& name, const std::string& label, bool isOn,
                   Color color) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->sizeDelta = {420, 96};
    // An invisible hit area: the label is part of the toggle.
    o->AddComponent<UiImage>()->color = Color(1, 1, 1, 0);
    RectTransform* box = MakeRect(o->transform(), "Box", {0, 0.5f}, {0, 0}, {88, 88});
    UiImage* boxImage = Fill(box, Palette::Track, 26);
    // An 8 unit inset in the 88 unit box leaves the coloured square 72 wide, with the track colour
    // showing as a frame.
    RectTransform* fill = Stretched(box->transform(), "Fill", {8, 8}, {-8, -8});
    UiImage* fillImage = Fill(fill, color, 20);
    fillImage->raycastTarget = false;
    RectTransform* check = Stretched(fill->transform(), "Check", {4, 4}, {-4, -4});
    auto* mark = check->gameObject()->AddComponent<UiImage>();
    mark->sprite = UiSprites::CheckMark(96);
    mark->raycastTarget = false;
    // The text starts 112 units in, clear of the box on the left.
    RectTransform* labelRect = Stretched(o->transform(), "Text", {112, 0}, {0, 0});
    MakeLabel(labelRect->transform(), label, 44, Palette::Ink, TextAnchor::MiddleLeft);
    auto* t = o->AddComponent<Toggle>();
    t->targetGraphic = boxImage;
    t->graphic = fillImage;
    t->pressedScale = 1.0f;
    // Sets the initial state silently, so building a toggle isn't mistaken for a change by the
    // player.
    t->SetIsOnWithoutNotify(isOn);
    return t;
}

Slider* MakeSlider(Transform* parent, const std::string& name, Color color, float value) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->sizeDelta = {700, 80};
    // Of the 80 units of height 22 are cut at top and bottom, leaving a bar 36 tall. A corner
    // radius of 18 is half of that, which makes the ends fully round.
    RectTransform* track = Stretched(o->transform(), "Track", {0, 22}, {0, -22});
    Fill(track, Palette::Track, 18);
    RectTransform* fillArea = Stretched(o->transform(), "Fill Area", {0, 22}, {0, -22});
    RectTransform* fill = Stretched(fillArea->transform(), "Fill");
    UiImage* fillImage = Fill(fill, color, 18);
    fillImage->raycastTarget = false;
    // Shortens the handle's area by 36 at each end, to 628 of the 700 units, so the round handle
    // doesn't hang far over the ends of the track.
    RectTransform* handleArea = Stretched(o->transform(), "Handle Area", {36, 0}, {-36, 0});
    RectTransform* handle = MakeRect(handleArea->transform(), "Handle", {0, 0.5f}, {0, 0}, {76, 76});
    handle->pivot = {0.5f, 0.5f};
    auto* ring = handle->gameObject()->AddComponent<UiImage>();
    ring->sprite = UiSprites::Circle(128);
    ring->color = Palette::Paper;
    RectTransform* dot = Stretched(handle->transform(), "Dot", {18, 18}, {-18, -18});
    auto* dotImage = dot->gameObject()->AddComponent<UiImage>();
    dotImage->sprite = UiSprites::Circle(64);
    dotImage->color = color;
    dotImage->raycastTarget = false;
    auto* s = o->AddComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->targetGraphic = ring;
    s->pressedScale = 1.0f;
    s->SetValueWithoutNotify(value);
    return s;
}

Dropdown* MakeDropdown(Transform* parent, const std::string& name, const std::vector<std::string>& options) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->sizeDelta = {560, 110};
    UiImage* bg = Fill(RectTransform::Of(o), Palette::Track, 32);
    // The 100 units left free on the right make room for the arrow, so a long caption doesn't run
    // underneath it.
    RectTransform* captionRect = Stretched(o->transform(), "Caption", {36, 0}, {-100, 0});
    UiText* caption = MakeLabel(captionRect->transform(), "", 44, Palette::Ink, TextAnchor::MiddleLeft);
    caption->wrap = false;
    RectTransform* arrow = MakeRect(o->transform(), "Arrow", {1, 0.5f}, {-30, 0}, {56, 56});
    auto* arrowImage = arrow->gameObject()->AddComponent<UiImage>();
    arrowImage->sprite = UiSprites::Chevron(64);
    arrowImage->color = Palette::Coral;
    arrowImage->raycastTarget = false;
    auto* d = o->AddComponent<Dropdown>();
    d->targetGraphic = bg;
    d->captionText = caption;
    d->listSprite = UiSprites::RoundedRect(28);
    d->listColor = Palette::Paper;
    d->selectedItemColor = Color::FromHex(0xFFE3EA);
    d->itemTextColor = Palette::Ink;
    d->pressedScale = 1.0f;
    d->AddOptions(options);
    return d;
}

ScrollRect* MakeScrollView(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size) {
    RectTransform* r = MakeRect(parent, name, anchor, position, size);
    GameObject* o = r->gameObject();
    auto* bg = o->AddComponent<UiImage>();
    bg->sprite = UiSprites::RoundedRect(36);
    bg->type = UiImage::Type::Sliced;
    bg->color = Palette::Track;
    RectTransform* viewport = Stretched(o->transform(), "Viewport", {16, 16}, {-16, -16});
    // Clips the content to the inset area, so scrolled items don't cover the background's border.
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content =
        MakeRect(viewport->transform(), "Content", {0.5f, 1}, {0, 0}, {size.x - 32, size.y});
    // Both anchors lie on the viewport's top edge and span its width. The sizeDelta below
    // therefore means no extra width and an absolute height: with size.x 600 the content is 568
    // wide. The height is only a starting value, to be changed as content is added.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->sizeDelta = {0, size.y};
    auto* s = o->AddComponent<ScrollRect>();
    s->viewport = viewport;
    s->content = content;
    s->horizontal = false;
    return s;
}

}  // namespace UiTheme
