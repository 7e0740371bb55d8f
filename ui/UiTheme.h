#pragma once
// The game's look: one bright palette and builders for the widgets every screen uses (rounded buttons
// with a darker lip, panels with soft shadows, labels, toggles, sliders, dropdowns, scroll views).
// Sizes are canvas units of the 1080 x 1920 reference screen.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiText.h"

class Button;
class Dropdown;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class Transform;
class UiImage;

namespace UiTheme {
namespace Palette {
constexpr Color Cream = Color::FromHex(0xFFF4E6);
constexpr Color Paper = Color::FromHex(0xFFFFFF);
constexpr Color Ink = Color::FromHex(0x3D3552);
constexpr Color Muted = Color::FromHex(0x9A92AE);
constexpr Color Coral = Color::FromHex(0xFF6B8B);
constexpr Color Teal = Color::FromHex(0x2EC4B6);
constexpr Color Sun = Color::FromHex(0xFFC93C);
constexpr Color Grape = Color::FromHex(0x8C6CF2);
constexpr Color Sky = Color::FromHex(0x4D9DE0);
constexpr Color Leaf = Color::FromHex(0x5CCB5F);
constexpr Color Track = Color::FromHex(0xEDE6F5);
constexpr Color Shadow{0.24f, 0.16f, 0.32f, 0.22f};
}  // namespace Palette

// A darker shade of a colour (for button lips and pressed looks).
Color Darker(Color c, float amount = 0.22f);

// Texts read at 4.5:1 against what they are drawn on (WCAG's contrast ratio of two opaque colours).
constexpr float kReadableContrast = 4.6f;
constexpr float kInkOnlyContrast = 6.0f;
float ContrastRatio(Color a, Color b);
// The colour darkened just enough for white text on it to read.
Color Deep(Color c);
// The text colour for a face: the ink on faces as light as the sun yellow, else white.
Color TextOn(Color face);
// The face a button of this colour shows: deepened for its white label, unless the label is ink.
Color FaceFor(Color face);

// A new UI object under `parent` placed at `anchor` (pivot there too).
RectTransform* MakeRect(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
// A rounded panel with a soft shadow, filling its parent (place its parent, or the panel's own
// rectangle: the returned image is on a child named "Face").
UiImage* MakePanel(Transform* parent, const std::string& name, Color color, int radius = 36,
                   bool shadow = true);
UiText* MakeLabel(Transform* parent, const std::string& text, float size, Color color,
                  TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
// A rounded button with a darker lip under it and a bold white label; `size` includes the lip.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                   Vec2 size);
// A rounded check box with a label to its right.
Toggle* MakeToggle(Transform* parent, const std::string& name, const std::string& label, bool isOn,
                   Color color);
// A rounded track with a coloured fill and a round handle.
Slider* MakeSlider(Transform* parent, const std::string& name, Color color, float value);
Dropdown* MakeDropdown(Transform* parent, const std::string& name, const std::vector<std::string>& options);
// A vertical scroll view placed like MakeRect, with a rounded background and a clipping viewport; its
// `content` is anchored to the top and as wide as the viewport (give it a layout and a size fitter).
ScrollRect* MakeScrollView(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
}  // namespace UiTheme
