/*
 * Pauses a world while the app is in the background and resumes it on return. One window listener
 * feeds HandleEvent, BackgroundChange sorts the events, and SetBackground acts only on a change.
 */
#include "platform/input/Lifecycle.h"

#include "platform/audio/Audio.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/render/Window.h"

namespace Lifecycle {
namespace {
struct LifecycleState {
    int token = 0;
};
LifecycleState& Life() {
    static LifecycleState s;
    return s;
}
}  // namespace

std::optional<bool> BackgroundChange(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: return true;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: return false;
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

void SetBackground(World& world, bool background) {
    // The WILLENTER and DIDENTER events give the same answer, so the second finds paused already
    // set and the settings are not saved twice.
    if (world.paused == background) return;
    world.paused = background;
    Audio::Suspend(background);
    if (background) Prefs::Save();
}

void HandleEvent(World& world, const SDL_Event& e) {
    // This tests for a value, not for true: a contained false must still resume the world.
    if (std::optional<bool> change = BackgroundChange(e)) SetBackground(world, *change);
}

void Attach(World& world) {
    Detach();
    // The listener keeps this bare pointer, so Detach must run before the world is destroyed.
    World* w = &world;
    Life().token = Window::AddEventListener([w](const SDL_Event& e) { HandleEvent(*w, e); });
}

void Detach() {
    if (Life().token) Window::RemoveEventListener(Life().token);
    Life().token = 0;
}
}  // namespace Lifecycle
