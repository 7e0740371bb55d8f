#pragma once
// Pointer and keys, the screen, and the frame-rate target.
//
// The primary pointer is the mouse's left button or the first finger on a touch screen, one and the
// same for the game. Positions are in drawable pixels with the origin at the bottom-left corner, y up.
// The back key is Escape on desktop and the Android back button (both read as KeyCode::Escape).
//
// Events arrive from the window's event pump (Window::PumpEvents) and from scripts (tests, the
// autoplay bot) into one queue; the frame's PreUpdate hook applies them, so that the "went down this
// frame" flags hold for one whole frame. A frame takes at most one change of each button or key: a press
// and a release that arrive in the same frame are seen in two consecutive frames, so no tap is lost.
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

#include <optional>

class World;
union SDL_Event;

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, F1, F2, F12 };

namespace Input {
// Makes the world apply the input queue at the start of each frame (idempotent). Components that read
// input call it from Awake; reading any state below also attaches the current world.
void Attach(World& world);

bool GetMouseButtonDown(int button = 0);
bool GetMouseButton(int button = 0);
bool GetMouseButtonUp(int button = 0);
// The primary pointer, (x, y, 0) in pixels from the bottom-left corner.
Vec3 mousePosition();
// Movement of the primary pointer since the previous frame.
Vec2 pointerDelta();
// Mouse wheel turned this frame (y > 0: away from the user).
Vec2 mouseScrollDelta();
void ScriptScroll(Vec2 delta);

bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);

// Fingers on the screen (0 or 1 while multi-touch is off; the mouse does not count).
int touchCount();
// Multi-touch on (the default): every finger counts in touchCount. Off: only the first finger that went
// down exists; the others are ignored until it is lifted.
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// Feeds one SDL event (the Window's event listener calls this; safe to call for any event type).
void HandleEvent(const SDL_Event& event);

// Scripted pointer and keys, in pixels from the bottom-left corner; applied in the next frames like
// real events.
void ScriptPointerDown(Vec2 position);
void ScriptPointerMove(Vec2 position);
void ScriptPointerUp(Vec2 position);
// Down at `from`, moves in `steps` frames to `to`, up there.
void ScriptDrag(Vec2 from, Vec2 to, int steps);
void ScriptTap(Vec2 position);
void ScriptKeyDown(KeyCode key);
void ScriptKeyUp(KeyCode key);
void ScriptKeyPress(KeyCode key);
// True while scripted or real events wait to be applied.
bool HasPendingEvents();

// Applies queued events for a new frame (called by the PreUpdate hook).
void NewFrame();
// Forgets all state and queued events (tests).
void Reset();
}  // namespace Input

namespace Screen {
// Drawable size in pixels (the window's; 1080x1920 before any window exists).
int width();
int height();
// Dots per inch of the display (160 when the platform does not tell).
float dpi();
// The part of the screen free of notches and system bars, in pixels from the bottom-left corner: the
// whole screen unless the platform or an override says otherwise.
Rect safeArea();
void SetSafeAreaOverride(std::optional<Rect> area);
void SetDpiOverride(std::optional<float> dpi);
// Size used without a window (tests); the window's size wins once it is open.
void SetSizeOverride(int width, int height);
void ClearOverrides();
}  // namespace Screen

namespace Application {
// Frames per second the frame loop aims at; -1 means the platform's default (vertical sync).
int targetFrameRate();
void SetTargetFrameRate(int fps);
}  // namespace Application
