/*
 * Collects window events and scripted input in one queue and turns them into a state that holds
 * still for a whole frame. HandleEvent and the Script functions only push; NewFrame, run from the
 * world's PreUpdate hook or by the first read inside a frame, applies them and sets the held, down
 * and up flags. It takes at most one press or release of the pointer, and one change per key, each
 * frame, so a quick tap is still seen as down and then up. Pointer positions are drawable pixels
 * with y up. The Screen and Application functions keep their overrides in the same static state.
 */
#include "platform/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/Window.h"
#include "platform/system/System.h"

namespace {

// FrameBreak is no input: it ends one frame's share of the queue, so that scripts can spread
// events over frames.
enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FrameBreak };

// The position matters for pointer kinds only, the key for key kinds only.
struct Pending {
    Kind kind;
    Vec2 position{0};
    KeyCode key = KeyCode::None;
};

// Sizes the arrays that Index addresses, so F12 must stay the greatest KeyCode; a key added after
// it would index past their end.
constexpr int kKeyCount = static_cast<int>(KeyCode::F12) + 1;

// Held flags last until the opposite event is applied, while down and up flags last one frame.
struct InputState {
    std::deque<Pending> queue;
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vec2 position{0}, previous{0};
    Vec2 scroll{0}, pendingScroll{0};
    std::array<bool, kKeyCount> held{}, down{}, up{};
    // Touch: the finger that is the primary pointer (0 = none), and every finger on the screen.
    SDL_FingerID primaryFinger = 0;
    // This flag, not the value of primaryFinger, tells whether a finger leads: the id keeps its
    // old value after the finger lifts.
    bool primaryIsFinger = false;
    std::vector<SDL_FingerID> fingers;
    bool multiTouch = true;
    int listenerToken = 0;
    std::optional<Rect> safeArea;
    std::optional<float> dpi;
    int targetFps = -1;
    // The frame whose events were applied last.
    const World* appliedWorld = nullptr;
    // Compared together with appliedWorld, since two worlds can be at the same frame number.
    unsigned long long appliedFrame = 0;
};

InputState& Pointer() {
    static InputState s;
    return s;
}

// World systems are found by type; this one only owns the world's PreUpdate hook.
struct InputHook {
    void Attach(World& world) {
        world.AddHook(FramePhase::PreUpdate, [] { Input::NewFrame(); });
    }
};

// A non-zero token marks the listener as added, so repeated Attach calls neither add another nor
// set the hints again.
void EnsureListener() {
    InputState& s = Pointer();
    if (s.listenerToken) return;
    s.listenerToken = Window::AddEventListener([](const SDL_Event& e) { Input::HandleEvent(e); });
    // Touches are handled as touches; SDL's synthetic mouse events would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back button reaches us as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Reads inside a frame see that frame's input even in a world that nothing attached yet.
void AttachCurrent() {
    World* w = World::Current();
    if (!w) return;
    Input::Attach(*w);
    InputState& s = Pointer();
    // Applies the input only if this frame has not had it yet. A second NewFrame in the same frame
    // would clear the down and up flags before other readers saw them.
    if (w->InFrame() && (s.appliedWorld != w || s.appliedFrame != w->frameCount)) Input::NewFrame();
}

KeyCode FromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F12:
            return KeyCode::F12;
        default:
            // HandleEvent drops keys that come back as None.
            return KeyCode::None;
    }
}

// Window coordinates (points, y down) to drawable pixels (y up).
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    // In a 400 by 800 window with an 800 by 1600 drawable both scales are 2, so a click at 100,
    // 200 becomes 200, 1200 when the screen height is 1600. Without a window or a usable size the
    // scale stays 1.
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    float sx = 1, sy = 1;
    if (w) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
            sx = static_cast<float>(dw) / ww;
            sy = static_cast<float>(dh) / wh;
        }
    }
    return {x * sx, Screen::height() - y * sy};
}

// SDL gives touches as fractions of the window from the top-left corner: 0.25, 0.25 on a 1080 by
// 1920 screen becomes 270, 1440.
Vec2 FromTouch(float nx, float ny) {
    return {nx * Screen::width(), (1.0f - ny) * Screen::height()};
}

void Push(Kind kind, Vec2 p, KeyCode key = KeyCode::None) {
    Pointer().queue.push_back({kind, p, key});
}

int Index(KeyCode k) {
    return static_cast<int>(k);
}

}  // namespace

namespace Input {

void Attach(World& world) {
    EnsureListener();
    world.System<InputHook>();
}

// There is one pointer, reported as button 0, whether a mouse or a finger moves it; other buttons
// read false.
bool GetMouseButtonDown(int button) {
    AttachCurrent();
    return button == 0 && Pointer().pointerDown;
}
bool GetMouseButton(int button) {
    AttachCurrent();
    return button == 0 && Pointer().pointerHeld;
}
bool GetMouseButtonUp(int button) {
    AttachCurrent();
    return button == 0 && Pointer().pointerUp;
}
Vec3 mousePosition() {
    AttachCurrent();
    return {Pointer().position, 0.0f};
}
// Movement applied by the last NewFrame. A press moves the previous position along with it, so the
// jump to a new touch does not count as movement.
Vec2 pointerDelta() {
    return Pointer().position - Pointer().previous;
}

bool GetKeyDown(KeyCode key) {
    AttachCurrent();
    return Pointer().down[Index(key)];
}
bool GetKey(KeyCode key) {
    AttachCurrent();
    return Pointer().held[Index(key)];
}
bool GetKeyUp(KeyCode key) {
    AttachCurrent();
    return Pointer().up[Index(key)];
}

// Follows events as they arrive, not frame by frame, so it can change before the matching press or
// release is applied.
int touchCount() {
    return static_cast<int>(Pointer().fingers.size());
}
bool multiTouchEnabled() {
    return Pointer().multiTouch;
}
// Fingers already down stay counted; only later ones are turned away.
void SetMultiTouchEnabled(bool enabled) {
    Pointer().multiTouch = enabled;
}

void HandleEvent(const SDL_Event& e) {
    InputState& s = Pointer();
    // Touchpads report fingers on the pad, not on the screen; their mouse events stand for them.
    if ((e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) &&
        e.tfinger.touchId != 0) {
        SDL_TouchDeviceType type = SDL_GetTouchDeviceType(e.tfinger.touchId);
        if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    }
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            // While a finger leads, the mouse is ignored, so the two cannot press and release the
            // one pointer between them.
            if (s.primaryIsFinger) return;
            Push(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                 FromWindow(e.button.windowID, e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || s.primaryIsFinger) return;
            Push(Kind::PointerMove, FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN: {
            // A finger turned away here is never listed, and its later motion and lift match
            // nothing.
            if (!s.multiTouch && !s.fingers.empty()) return;
            s.fingers.push_back(e.tfinger.fingerId);
            // Further fingers are counted but do not move the pointer. If the first lifts while a
            // second stays, the pointer goes up and the second does not take over; the next finger
            // to touch leads.
            if (!s.primaryIsFinger) {
                s.primaryIsFinger = true;
                s.primaryFinger = e.tfinger.fingerId;
                Push(Kind::PointerDown, FromTouch(e.tfinger.x, e.tfinger.y));
            }
            return;
        }
        case SDL_FINGERMOTION:
            if (s.primaryIsFinger && e.tfinger.fingerId == s.primaryFinger)
                Push(Kind::PointerMove, FromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP: {
            std::erase(s.fingers, e.tfinger.fingerId);
            if (s.primaryIsFinger && e.tfinger.fingerId == s.primaryFinger) {
                s.primaryIsFinger = false;
                Push(Kind::PointerUp, FromTouch(e.tfinger.x, e.tfinger.y));
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign, so this gives the same direction for both
            // settings.
            float k = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up, because several wheel events can arrive before the next frame takes the
            // sum.
            s.pendingScroll += Vec2(e.wheel.preciseX, e.wheel.preciseY) * k;
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key gives one down.
            if (e.key.repeat) return;
            KeyCode k = FromSdl(e.key.keysym.sym);
            if (k != KeyCode::None) Push(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {}, k);
            return;
        }
        default:
            return;
    }
}

void ScriptScroll(Vec2 delta) {
    Pointer().pendingScroll += delta;
}
Vec2 mouseScrollDelta() {
    AttachCurrent();
    return Pointer().scroll;
}
void ScriptPointerDown(Vec2 p) {
    Push(Kind::PointerDown, p);
}
void ScriptPointerMove(Vec2 p) {
    Push(Kind::PointerMove, p);
}
void ScriptPointerUp(Vec2 p) {
    Push(Kind::PointerUp, p);
}
// With 4 steps from 0 to 100 the press takes one frame, the moves to 25, 50, 75 and 100 one each,
// and the release the sixth. With no steps, press and release fall in two successive frames.
void ScriptDrag(Vec2 from, Vec2 to, int steps) {
    // One step per frame.
    Push(Kind::PointerDown, from);
    Push(Kind::FrameBreak, {});
    for (int i = 1; i <= steps; ++i) {
        Push(Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / std::max(steps, 1)));
        Push(Kind::FrameBreak, {});
    }
    Push(Kind::PointerUp, to);
}
// Needs no FrameBreak: NewFrame leaves the release for the frame after the press.
void ScriptTap(Vec2 p) {
    Push(Kind::PointerDown, p);
    Push(Kind::PointerUp, p);
}
void ScriptKeyDown(KeyCode key) {
    Push(Kind::KeyDown, {}, key);
}
void ScriptKeyUp(KeyCode key) {
    Push(Kind::KeyUp, {}, key);
}
void ScriptKeyPress(KeyCode key) {
    ScriptKeyDown(key);
    ScriptKeyUp(key);
}
bool HasPendingEvents() {
    return !Pointer().queue.empty();
}

// Starts a frame's input: clears the one-frame flags, then applies events in order until the queue
// is empty, a FrameBreak comes, or an event would change the pointer button or a key a second
// time. What is left waits for the next call.
void NewFrame() {
    InputState& s = Pointer();
    if (World* w = World::Current()) {
        // Noted so that AttachCurrent does not run this again in the same frame.
        s.appliedWorld = w;
        s.appliedFrame = w->frameCount;
    }
    s.pointerDown = s.pointerUp = false;
    s.down.fill(false);
    s.up.fill(false);
    s.previous = s.position;
    // Scroll is not queued: what has gathered since the last call belongs to this frame whole,
    // whatever FrameBreaks are waiting.
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vec2(0);
    bool pointerChanged = false;
    std::array<bool, kKeyCount> keyChanged{};
    while (!s.queue.empty()) {
        Pending& p = s.queue.front();
        if (p.kind == Kind::FrameBreak) {
            s.queue.pop_front();
            break;
        }
        if (p.kind == Kind::PointerDown || p.kind == Kind::PointerUp) {
            bool down = p.kind == Kind::PointerDown;
            if (down == s.pointerHeld) {  // no change (a stray release or a second press)
                s.position = p.position;
                s.queue.pop_front();
                continue;
            }
            // Leaves the event in the queue. Press, release, press arriving together take three
            // frames: down, up, down.
            if (pointerChanged) break;
            pointerChanged = true;
            s.pointerHeld = down;
            (down ? s.pointerDown : s.pointerUp) = true;
            s.position = p.position;
            if (down) s.previous = p.position;
        } else if (p.kind == Kind::PointerMove) {
            s.position = p.position;
        } else {
            int k = Index(p.key);
            bool down = p.kind == Kind::KeyDown;
            if (down != s.held[k]) {
                // Stops the whole queue, not just this key, so that events keep their order.
                // Different keys can change in the same frame.
                if (keyChanged[k]) break;
                keyChanged[k] = true;
                s.held[k] = down;
                (down ? s.down : s.up)[k] = true;
            }
        }
        s.queue.pop_front();
    }
}

// Drops input and state, but the listener, the overrides and the target frame rate stay. With no
// applied world, the next read inside a frame calls NewFrame again.
void Reset() {
    InputState& s = Pointer();
    s.queue.clear();
    s.pointerHeld = s.pointerDown = s.pointerUp = false;
    s.position = s.previous = Vec2(0);
    s.scroll = s.pendingScroll = Vec2(0);
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.fingers.clear();
    s.primaryIsFinger = false;
    s.multiTouch = true;
    s.appliedWorld = nullptr;
}

}  // namespace Input

namespace Screen {
int width() {
    return Camera::ScreenWidth();
}
int height() {
    return Camera::ScreenHeight();
}
float dpi() {
    // The override wins, then what SDL reports for the first display. 160, Android's baseline
    // density, stands in when video is not started or the display gives no value.
    if (Pointer().dpi) return *Pointer().dpi;
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi;
    return 160.0f;
}
Rect safeArea() {
    Rect full{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    // Clipped to the screen, so an override made for a larger size cannot reach outside it.
    if (Pointer().safeArea) return Pointer().safeArea->Intersect(full);
    // The system's insets (notch, status and navigation bars) are measured from the top-left corner;
    // the safe area, like the pointer, from the bottom-left.
    if (std::optional<System::Insets> in = System::WindowInsets()) {
        // On 1080 by 1920 with insets of 80 at the top and 40 at the bottom, the area starts at y
        // 40 and is 1800 high.
        Rect inside{static_cast<float>(in->left), static_cast<float>(in->bottom),
                    full.width - static_cast<float>(in->left + in->right),
                    full.height - static_cast<float>(in->top + in->bottom)};
        return inside.Intersect(full);
    }
    return full;
}
void SetSafeAreaOverride(std::optional<Rect> area) {
    Pointer().safeArea = area;
}
void SetDpiOverride(std::optional<float> dpi) {
    Pointer().dpi = dpi;
}
void SetSizeOverride(int w, int h) {
    // An open window sets the size itself, so the call then does nothing.
    if (!Window::IsOpen()) Camera::SetScreenSize(w, h);
}
// A size given through SetSizeOverride is not undone here.
void ClearOverrides() {
    Pointer().safeArea.reset();
    Pointer().dpi.reset();
}
}  // namespace Screen

namespace Application {
// Reads -1 until a rate is set.
int targetFrameRate() {
    return Pointer().targetFps;
}
void SetTargetFrameRate(int fps) {
    Pointer().targetFps = fps;
}
}  // namespace Application
