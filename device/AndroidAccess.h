#pragma once
// What the game reads from and asks of the phone itself: a secure system setting and opening a web page.
// Off the phone, settings read as absent.
#include <optional>
#include <string>

namespace AndroidAccess {
// The secure setting as an integer through the current activity's content resolver; none off Android or
// when it cannot be read.
std::optional<int> GetSecureInt(const std::string& name);
// Opens the page in the browser; false when the system refused.
bool OpenURL(const std::string& url);
}  // namespace AndroidAccess
