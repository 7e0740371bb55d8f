/*
 * Builds small scenes of buttons, scroll views and controls, feeds them scripted pointer input and
 * checks click counts, content positions and values. Scripted input is queued, so a test has to
 * run frames between a Script call and the check that depends on it, whereas Tap is followed
 * directly by its checks. The normalised-position test is the exception: it calls the setters and
 * reads the result without input or frames. Positions are in pixels with the origin at the lower
 * left.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace {
// Only the pointer-over test reads `events`; the others work through scripted input or direct
// setters and look at the controls alone.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Made anew for each test, after the base set-up, so that no press or hover state carries
        // over.
        events = Make<EventSystem>("EventSystem");
    }
    // A button with an image, counting its clicks.
    Button* CountingButton(const std::string& name, Vec2 pos, Vec2 size, int* clicks,
                           Transform* parent = nullptr) {
        GameObject* o = MakeRect(name, {0, 0}, pos, size, parent)->gameObject();
        // The image is what a press can hit. Nothing here assigns targetGraphic, yet the
        // pointer-over test dereferences it, so the button must have picked the image up by the
        // time it is returned.
        o->AddComponent<UiImage>();
        auto* b = o->AddComponent<Button>();
        // The listener keeps the raw pointer, so the counter has to outlive the last click. The
        // tests pass locals and run no more frames once these go out of scope.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // A 400×400 scroll view at the origin (pivot lower left) over content of the given size hung
    // from its top-left corner; `drawn` gives the view an image, so presses over it land on it.
    ScrollRect* MakeScrollView(Vec2 contentSize, bool drawn) {
        RectTransform* view = MakeRect("View", {0, 0}, {0, 0}, {400, 400});
        view->pivot = {0, 0};
        if (drawn) view->gameObject()->AddComponent<UiImage>();
        RectTransform* content = MakeRect("Content", {0, 1}, {0, 0}, contentSize, view->transform());
        // With anchor and pivot both at the top left, anchoredPosition {0, 0} puts the two top
        // edges together, and a positive y moves the content up, showing what lies further down.
        content->pivot = {0, 1};
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        return scroll;
    }
    EventSystem* events = nullptr;
};
}  // namespace

TEST_F(EventSystemTest, PressGoesToTheTopmostTarget) {
    int back = 0, front = 0;
    Canvas* top = MakeCanvas("Top", 5);
    CountingButton("Back", {0, 0}, {1080, 1920}, &back);
    Button* frontButton = CountingButton("Front", {400, 800}, {200, 200}, &front, top->transform());

    // (500, 900) is the middle of Front, which covers 400 to 600 by 800 to 1000, and lies over
    // Back as well. (100, 100) below is over Back only.
    Tap({500, 900});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap({100, 100});
    EXPECT_EQ(back, 1);

    // A group that does not block lets presses through to what lies below.
    auto* group = frontButton->gameObject()->AddComponent<CanvasGroup>();
    // Front's count stays at 1 from here on, so each later check tells whether Back received the
    // press.
    group->blocksRaycasts = false;
    Tap({500, 900});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 1);

    // A group that blocks but is not interactable takes the press and does nothing with it.
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap({500, 900});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 1);

    // A disabled canvas takes nothing.
    group->interactable = true;
    // Interactable is on again, so the disabled canvas is the only thing that can send this press
    // to Back.
    top->SetEnabled(false);
    Tap({500, 900});
    EXPECT_EQ(back, 3);
    EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, LaterSiblingsLieOnTopWithinACanvas) {
    int first = 0, second = 0;
    CountingButton("First", {0, 0}, {300, 300}, &first);
    CountingButton("Second", {100, 100}, {300, 300}, &second);
    // The buttons overlap from 100 to 300 on both axes, so (150, 150) hits both and (50, 50) only
    // the first.
    Tap({150, 150});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Tap({50, 50});
    EXPECT_EQ(first, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverTheSameButton) {
    int a = 0, b = 0;
    CountingButton("A", {0, 0}, {200, 200}, &a);
    CountingButton("B", {600, 0}, {200, 200}, &b);
    Input::ScriptPointerDown({100, 100});
    // The frame lets the press on A be handled before the release arrives over B, which covers 600
    // to 800.
    Frames(1);
    Input::ScriptPointerUp({700, 100});
    Frames(2);
    EXPECT_EQ(a + b, 0);
}

TEST_F(EventSystemTest, QuickTapsQueuedInOneFrameEachClickTheirOwnButton) {
    // Two taps on neighbouring swatches that arrive during one slow frame, the pointer moving from
    // the first to the second in between.
    int a = 0, b = 0;
    CountingButton("A", {0, 0}, {200, 200}, &a);
    CountingButton("B", {300, 0}, {200, 200}, &b);
    // Each release must be matched with the pointer position of its own tap. Using only the latest
    // position would put both taps on B.
    for (Vec2 p : {Vec2(100, 100), Vec2(400, 100)}) {
        Input::ScriptPointerMove(p);
        Input::ScriptPointerDown(p);
        Input::ScriptPointerUp(p);
    }
    Frames(6);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, PointerOverInterfaceFollowsThePointer) {
    int n = 0;
    // The button's image is a raycast target and the decoration's is not, so at (400, 100) the
    // pointer is over something drawn but not over the interface.
    CountingButton("B", {0, 0}, {200, 200}, &n)->targetGraphic->raycastTarget = true;
    MakeRect<UiImage>("Decoration", {0, 0}, {300, 0}, {200, 200})->raycastTarget = false;
    Input::ScriptPointerMove({100, 100});
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    Input::ScriptPointerMove({400, 100});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Input::ScriptPointerMove({900, 1500});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DraggingAScrollViewScrollsInsteadOfClicking) {
    ScrollRect* scroll = MakeScrollView({400, 1600}, true);
    RectTransform* content = scroll->content;
    scroll->horizontal = false;
    // Without inertia the content stays where the drag left it, so the frames after the release
    // cannot change the expected 300.
    scroll->inertia = false;
    int clicks = 0;
    CountingButton("Item", {0, -200}, {400, 200}, &clicks, content->transform());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    Input::ScriptDrag({200, 150}, {200, 450}, 6);
    Frames(12);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1.0f);
    // The scrollable range is 1600 - 400 = 1200, and 1 means the top. Having moved 300 up, the
    // content stands at 1 - 300 / 1200 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 1200.0f, 1e-3f);
}

TEST_F(EventSystemTest, ScrollNormalisedPositionRoundTrips) {
    ScrollRect* scroll = MakeScrollView({1000, 1600}, false);
    RectTransform* content = scroll->content;
    for (float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(v);
        // The axes get opposite values, so a setter that wrote to the wrong axis would show up,
        // except at 0.5.
        scroll->SetHorizontalNormalizedPosition(1 - v);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-4f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1 - v, 1e-4f);
    }
    scroll->SetVerticalNormalizedPosition(0.25f);
    // Position 0.25 is three quarters of the way down the range of 1200, hence y = 900.
    EXPECT_NEAR(content->anchoredPosition.y, 0.75f * 1200, 0.01f);
    // Content smaller than the view stays where it is, at the top.
    content->sizeDelta = {200, 200};
    content->anchoredPosition = {0, 0};
    // The range would be 200 - 400 = -200 here, so applying the formula would shift content that
    // has nowhere to scroll.
    scroll->SetVerticalNormalizedPosition(0.3f);
    EXPECT_EQ(content->anchoredPosition, Vec2(0, 0));
}

TEST_F(EventSystemTest, MouseWheelScrollsTheViewUnderThePointer) {
    ScrollRect* scroll = MakeScrollView({400, 1600}, false);
    RectTransform* content = scroll->content;
    Input::ScriptPointerMove({200, 200});
    Input::ScriptScroll({0, -2});  // towards the user: further down the list
    Frames(1);
    // Two notches move the content 120, which is 60 each. Five notches back would be 300, so the
    // next check also proves the stop at 0.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120);
    Input::ScriptScroll({0, 5});  // back up, stopping at the top
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    // x = 600 is outside the 400 wide view, where the same two notches that gave 120 must do
    // nothing.
    Input::ScriptPointerMove({600, 200});
    Input::ScriptScroll({0, -2});
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(EventSystemTest, AFlickKeepsScrollingAndSlowsDown) {
    ScrollRect* scroll = MakeScrollView({400, 4000}, true);
    RectTransform* content = scroll->content;
    Input::ScriptDrag({200, 50}, {200, 350}, 3);
    Frames(5);
    // Taken after the drag has ended, so any further movement comes from the remaining velocity.
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity.y, 0.0f);
    Frames(20);
    float later = content->anchoredPosition.y;
    EXPECT_GT(later, released + 50);
    Frames(400);
    EXPECT_EQ(scroll->velocity, Vec2(0, 0));
    // The furthest position is 4000 - 400 = 3600; the half pixel is tolerance.
    EXPECT_LE(content->anchoredPosition.y, 3600.5f);
}

TEST_F(EventSystemTest, ElasticEdgePullsContentBack) {
    ScrollRect* scroll = MakeScrollView({400, 1600}, true);
    RectTransform* content = scroll->content;
    // Pulled down past the top: the rubber band gives less than the pointer moved, then springs back.
    Input::ScriptDrag({200, 300}, {200, 100}, 4);
    Frames(6);
    EXPECT_LT(content->anchoredPosition.y, 0.0f);
    EXPECT_GT(content->anchoredPosition.y, -200.0f);
    Frames(90);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(EventSystemTest, ControlsChangeTheirValues) {
    GameObject* t = MakeRect("Toggle", {0, 0}, {0, 0}, {100, 100})->gameObject();
    t->AddComponent<UiImage>();
    auto* toggle = t->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({50, 50});
    Tap({50, 50});
    // The toggle starts off, and each tap reports the new state once.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    RectTransform* s = MakeRect("Slider", {0, 0}, {200, 0}, {400, 40});
    s->pivot = {0, 0};
    s->gameObject()->AddComponent<UiImage>();
    RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, {0, 0}, s->transform());
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The tap is at 0.74 of the width, or 7.4 on the 0 to 10 range, which whole numbers round to
    // 7. The fill follows the rounded value and ends at 0.7, not 0.74.
    Tap({200 + 400 * 0.74f, 20});
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.7f);
    // The value stays 7, but the fill now grows from the right edge, covering 0.3 to 1.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}
