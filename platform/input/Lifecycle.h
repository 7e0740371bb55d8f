#pragma once
// The app going to the background and coming back. On the phone SDL reports it (SDL_APP_* events); on
// desktop a hidden or minimised window counts the same. In the background the world pauses (clock,
// updates, the dye, drawing), every sound pauses, and the stored settings are written through to the
// main file, since the system may end a background app without warning.
#include <SDL2/SDL_events.h>

#include <optional>

class World;

namespace Lifecycle {
// true: the event sends the game to the background; false: it brings it back; none: neither.
std::optional<bool> BackgroundChange(const SDL_Event& event);
// Applies the change to the world (and the sounds and settings); repeating a state does nothing.
void SetBackground(World& world, bool background);
// Feeds one event (the window's listener calls this for the world Attach named).
void HandleEvent(World& world, const SDL_Event& event);
// Follows the window's events for this world until Detach (or another Attach).
void Attach(World& world);
void Detach();
}  // namespace Lifecycle
