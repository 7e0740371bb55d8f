/*
 * Builds a themed button, toggle, slider and dropdown on the fixture's canvas, then works them
 * with scripted taps and one drag. Screen points come from the widgets' own rectangles, so the
 * input has to travel through the event system and land on the right widget. The checks read the
 * state left behind: a click count, on or off, a slider value, a chosen option.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UiTheme.h"

namespace {
Vec2 Center(Behaviour* b) {
    return RectTransform::Of(b->gameObject())->ScreenRect().center();
}
// Anchors the widget at the lower-left corner and passes its current sizeDelta back, so moving it
// keeps the size it was made with.
void PlaceAt(Behaviour* b, Vec2 pos) {
    RectTransform::Of(b->gameObject())
        ->Place({0, 0}, pos, RectTransform::Of(b->gameObject())->sizeDelta, Vec2(0, 0));
}
}  // namespace

TEST_F(UiTest, ThemeWidgetsWorkUnderThePointer) {
    Make<EventSystem>("EventSystem");
    Transform* root = canvas->transform();
    Button* button = UiTheme::MakeButton(root, "Play", "Play", UiTheme::Palette::Coral, {300, 150});
    Toggle* toggle = UiTheme::MakeToggle(root, "Music", "Music", false, UiTheme::Palette::Teal);
    Slider* slider = UiTheme::MakeSlider(root, "Volume", UiTheme::Palette::Coral, 0.0f);
    Dropdown* dropdown = UiTheme::MakeDropdown(root, "Language", {"English", "Ελληνικά"});
    PlaceAt(button, {100, 1500});
    PlaceAt(toggle, {100, 1200});
    PlaceAt(slider, {100, 900});
    PlaceAt(dropdown, {100, 600});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    Tap(Center(button));
    EXPECT_EQ(clicks, 1);
    // The label to the right of the box is part of the toggle too.
    Tap(Center(toggle) + Vec2(100, 0));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->gameObject()->activeSelf());
    Tap(Center(toggle));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic->gameObject()->activeSelf());

    Rect track = RectTransform::Of(slider->gameObject())->ScreenRect();
    Input::ScriptDrag({track.x + 40, track.center().y}, {track.xMax() - 40, track.center().y}, 5);
    Frames(10);
    EXPECT_NEAR(slider->value(), 1.0f, 0.02f);

    Tap(Center(dropdown));
    // Without an open list the next tap has no row to hit, so the test stops here.
    ASSERT_TRUE(dropdown->IsExpanded());
    // From the dropdown's lower edge: the gap, the list's padding and one and a half rows.
    Tap(Center(dropdown) - Vec2(0, 55 + 6 + 8 + 110 * 1.5f));
    // One and a half rows of 110 is 165, the middle of the second row, hence index 1 counting from
    // 0.
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Ελληνικά");
}
