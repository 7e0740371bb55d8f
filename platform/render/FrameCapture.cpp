/*
 * Grabs the window's frame and encodes it in memory before touching the disk, so a failed encode
 * leaves the file at the path as it was.
 */
#include "platform/render/FrameCapture.h"

#include "platform/core/Files.h"
#include "platform/render/Window.h"

namespace FrameCapture {
bool WritePng(const std::string& path, std::string* error) {
    // Builds the message only if the caller passed a place for it.
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write the screenshot " + path + ": " + why;
        return false;
    };
    if (!Window::IsOpen()) return fail("no window");
    Image image = Window::Capture();
    std::vector<uint8_t> png = image.EncodePng();
    if (png.empty()) return fail("the frame could not be encoded");
    if (!Files::WriteBytes(path, png)) return fail("the file could not be written");
    return true;
}
}  // namespace FrameCapture
