/*
 * Feeds SDL events into Input, either directly or through a real window's event queue, and checks
 * the pointer, touch and key state it reports. State changes show only after a frame has run, and
 * the down and up flags last a single frame, so the number of frames between event and check
 * matters. SDL measures y from the top, while Input reports it from the bottom.
 */
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include "UiFixture.h"
#include "platform/render/Window.h"

#include <cstdlib>

namespace {
// SDL gives finger positions as fractions of the surface from 0 to 1, not as pixels. The remaining
// fields stay zero.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}
}  // namespace

// On the 1080 by 1920 screen, (0.25, 0.25) becomes x = 270 and y = 0.75 * 1920 = 1440. The
// finger's id is 7 to show that the pointer follows the first finger down, whatever its id.
TEST_F(UiTest, FirstFingerIsThePointerWithOriginBottomLeft) {
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(270, 1440, 0));
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(540, 480, 0));
    EXPECT_EQ(Input::pointerDelta(), Vec2(270, -960));
}

TEST_F(UiTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // The second finger moving or lifting changes nothing; the first one's release is the pointer's.
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.2f));
    Input::HandleEvent(Finger(SDL_FINGERUP, 2, 0.8f, 0.2f));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // 0.1 * 1080 = 108 is the first finger's place; following the second would give 864.
    EXPECT_NEAR(Input::mousePosition().x, 108, 1e-3f);
    Input::HandleEvent(Finger(SDL_FINGERUP, 1, 0.1f, 0.9f));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetMultiTouchEnabled(true);
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(UiTest, AQuickTapAndTheBackKeysAreNotLost) {
    // Press and release inside one frame: seen as down in one frame and up in the next.
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Input::HandleEvent(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // Both keys must arrive as Escape, with the release held back one frame just like the
    // finger's.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Input::HandleEvent(Key(SDL_KEYDOWN, k));
        Input::HandleEvent(Key(SDL_KEYUP, k));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << k;
        Frames(1);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    }
}

TEST_F(UiTest, WindowMouseEventsArriveInPixelsFromTheBottomLeft) {
    // The final 0 keeps a video driver already set in the environment. If no window can be opened,
    // the test is skipped.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options options;
    options.width = 120;
    options.height = 200;
    std::string error;
    if (!Window::Open(options, &error)) GTEST_SKIP() << error;
    Uint32 id = SDL_GetWindowID(Window::Handle());
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = id;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 50;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    Window::PumpEvents();
    Frames(1);
    // Results are copied out while the window is open and checked after it closes, so a failing
    // assertion cannot leave it open for later tests.
    bool wentDown = Input::GetMouseButtonDown(0);
    Vec3 at = Input::mousePosition();
    int height = Screen::height();
    Frames(1);
    bool wentUp = Input::GetMouseButtonUp(0);
    Window::Close();
    EXPECT_TRUE(wentDown);
    EXPECT_TRUE(wentUp);
    ASSERT_GT(height, 0);
    // The drawable may be larger than the window on high-density screens; here they match.
    EXPECT_EQ(at, Vec3(30, height - 50, 0));
}
