/*
 * Opens one small window for the whole process and clears the render target before and after each
 * drawing test.
 */
#include "support/GlTest.h"

#include "platform/render/Graphics.h"
#include "platform/render/Window.h"


bool EnsureTestGlContext(std::string* error) {
    static std::string failure;
    // The static initialiser runs once, so a failed opening is not tried again; later callers get
    // the same stored reason.
    static const bool ok = [] {
        Window::Options options;
        options.width = 64;
        options.height = 64;
        options.title = "dyehouse tests";
        options.samples = 0;
        return Window::Open(options, &failure);
    }();
    if (!ok && error) *error = failure;
    return ok;
}

void GlTest::SetUp() {
    TestWorld::SetUp();
    std::string error;
    ASSERT_TRUE(EnsureTestGlContext(&error)) << error;
    Graphics::SetRenderTarget(nullptr);
}

void GlTest::TearDown() {
    Graphics::SetRenderTarget(nullptr);
    TestWorld::TearDown();
}
