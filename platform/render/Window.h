#pragma once
// The one window of the game and its OpenGL ES 3.0 context, through SDL2.
//
// On desktop Linux this is a normal window; with SDL_VIDEODRIVER=offscreen (or no display at all) SDL
// renders into an EGL surface without a window, on the same code path. The drawable size is what the
// game renders at; Camera's screen size follows it.
#include "platform/render/Image.h"

#include <SDL2/SDL_events.h>

#include <cstdint>

#include <functional>
#include <string>

class Window {
public:
    static constexpr int kDefaultSamples = -1;
    // The most samples a run may ask for; drivers offer 4 or 8 at most, so more is a typing error.
    static constexpr int kMaxSamples = 16;

    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Dyehouse";
        bool resizable = true;
        // Request vertical sync on a real display (ignored headless).
        bool vsync = true;
        // Multisample anti-aliasing of the window's framebuffer: samples per pixel, 0 = off, or
        // kDefaultSamples for 4 where the frame is shown (a window, a phone) and 0 headless, where
        // nobody sees the edges and multisampling costs llvmpipe nearly twice the frame. A driver that
        // cannot give what is asked gets a plain framebuffer; Samples() says what the window has.
        int samples = kDefaultSamples;
    };

    // Creates the window and makes its context current. On failure returns false with a message that
    // names what failed (SDL's own reason included) and leaves nothing open. Opening twice is a no-op.
    static bool Open(const Options& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();

    // Drawable size in pixels.
    static int Width();
    static int Height();
    // Multisample anti-aliasing samples of the open window's framebuffer (0 = none).
    static int Samples();
    // SDL's video driver ("x11", "wayland", "offscreen", ...).
    static std::string VideoDriver();
    // True when running without a visible window.
    static bool IsHeadless();

    // Polls SDL's events: resizes update the drawable size, every event goes to the listeners. Returns
    // false once the user asked to quit (window closed, Android back at the root is the game's call).
    // With a wait, sleeps until the first event or the wait's end (for a paused game).
    static bool PumpEvents(int waitMilliseconds = 0);
    // Sleeps until an event is waiting or `milliseconds` have passed, and leaves the event for the
    // next PumpEvents: a frame loop with nothing to draw waits this way and answers a tap at once.
    static void WaitForEvent(int milliseconds);
    static int AddEventListener(std::function<void(const SDL_Event&)> listener);
    static void RemoveEventListener(int token);

    // A GL context that was lost (SDL_RENDER_DEVICE_RESET, or a context SDL made anew behind the game's
    // back) is replaced: every GPU object of the old one counts as gone and is made again on its next
    // use, render textures kept across the loss from their last read-back. Called by PumpEvents on the
    // event; tests call it to rebuild a context that still works. False when no context can be made.
    static bool RebuildContext();

    // Shows the frame drawn into the window's framebuffer, then waits until the GPU has finished the
    // frame before the last one, so that at most two frames are in flight.
    static void Present();
    // The window's framebuffer as it is now (call before Present), as RGB.
    static Image Capture();

    static SDL_Window* Handle();
    // The heap in use once the window and its context were made (SDL's and the driver's start-up),
    // before the game made anything: the floor its own heap is measured from.
    static uint64_t HeapAtOpen();
};
