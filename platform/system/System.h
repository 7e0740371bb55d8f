#pragma once
// What the game asks of the operating system beyond the window: a secure setting, the browser, the
// screen's insets (notch, system bars), the player's preferred languages. On the phone these go to the
// activity through JNI; on desktop they answer as a plain computer would (no setting, no insets).
#include <optional>
#include <string>
#include <vector>

namespace System {
// An Android secure setting as an integer, read through the activity's content resolver; none off
// Android or when it cannot be read.
std::optional<int> GetSecureInt(const std::string& name);
// Opens the page in the browser; false when the system refused.
bool OpenURL(const std::string& url);

// Pixels of the window that system bars and display cutouts cover, per edge.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
// The window's insets as the system reports them; none where nothing covers the window (desktop).
std::optional<Insets> WindowInsets();

// The player's preferred locales, most preferred first, as language tags ("pt-BR", "de"); empty when
// the system says nothing.
std::vector<std::string> PreferredLocales();
}  // namespace System
