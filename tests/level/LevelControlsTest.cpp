// The level controls slide in and out from the screen edges.
#include "scenes/level/LevelHudBuilder.h"
#include "level/LevelControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {
// Checks where the reset and confirm buttons stand after they are slid, hidden or faded. The
// positions given at construction are the shown ones; the controls move the buttons from there to
// -400 and 400 and bring them back. Slides are routines, so frames must run before a position is
// final, and a newer command has to end a slide still in progress.
class LevelControlsTest : public TestWorld {};
}  // namespace

TEST_F(LevelControlsTest, ShowingWithoutResetLeavesResetOffItsEdge) {
    LevelControls* controls = nullptr;
    {
        ConstructionScope scope(world());
        GameObject* canvas = world().CreateObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        auto button = [&](const char* name, float x) {
            GameObject* o = world().CreateObject(name, canvas->transform());
            RectTransform::Of(o)->anchoredPosition.x = x;
            return o->AddComponent<Button>();
        };
        controls = canvas->AddComponent<LevelControls>();
        // The fields are set while the construction scope is open. By the time it has closed, with
        // no frame run, the controls have found both buttons and moved them to their hidden
        // places.
        controls->ResetButton = button("Reset", 120);
        controls->ConfirmButton = button("Confirm", -120);
    }
    EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, -400);
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, 400);
    RoutineHandle in = controls->StartRoutine(controls->SlideIn(false));
    Frames(30);
    EXPECT_FALSE(in.IsRunning());
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, -120);
    EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, -400);
    controls->StartRoutine(controls->SlideIn(true));
    Frames(30);
    EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, 120);
    // True limits this slide to the reset button, so confirm stays at its shown -120;
    // SlideOut(false) further down takes both away.
    controls->StartRoutine(controls->SlideOut(true));
    Frames(30);
    EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, -400);
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, -120);

    // Hidden at once, or slid out, while still sliding in: they stay off their edges.
    for (bool instant : {true, false}) {
        controls->InstantHide();
        in = controls->StartRoutine(controls->SlideIn(true));
        // Three frames leave the slide unfinished, so the hiding that follows has a running
        // routine to deal with.
        Frames(3);
        if (instant)
            controls->InstantHide();
        else
            controls->StartRoutine(controls->SlideOut(false));
        Frames(30);
        EXPECT_FALSE(in.IsRunning());
        // A slide-in left running would have carried the buttons to 120 and -120 during the thirty
        // frames, so the hidden positions show that it was ended.
        EXPECT_FLOAT_EQ(controls->ResetButtonRect->anchoredPosition.x, -400) << instant;
        EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, 400) << instant;
    }
}

TEST_F(LevelControlsTest, TheThemedButtonsFadeAsOneKeepingTheirColours) {
    LevelControls* controls = nullptr;
    {
        ConstructionScope scope(world());
        GameObject* canvas = world().CreateObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        controls = LevelHudBuilder::BuildControls(canvas->transform());
    }
    Frames(1);
    // Switching off first and then on also shows that the fade can be undone. The values are read
    // straight after the call, without a frame between.
    for (bool on : {false, true}) {
        controls->ToggleOnOff(on);
        for (Button* b : {controls->ResetButton, controls->ConfirmButton}) {
            EXPECT_FLOAT_EQ(b->GetComponent<CanvasGroup>()->alpha, on ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(b->targetGraphic->color.a, 1.0f);  // the face keeps its colour
        }
    }
}
