#include "platform/render/Window.h"

#include "platform/core/HeapUse.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
uint64_t& HeapAtOpenValue() {
    static uint64_t bytes = 0;
    return bytes;
}
// Frames the GPU may still be working on when Present returns.
constexpr size_t kFramesInFlight = 2;

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0, height = 0;
    int samples = 0;
    struct Listener {
        int token;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Listener> listeners;
    int nextToken = 1;
    // Fences set after the last presents, oldest first: Present waits for the oldest.
    std::array<GLsync, kFramesInFlight> inFlight{};
};
WindowState& Win() {
    static WindowState s;
    return s;
}

void UpdateSize() {
    WindowState& s = Win();
    SDL_GL_GetDrawableSize(s.window, &s.width, &s.height);
    if (s.width <= 0 || s.height <= 0) SDL_GetWindowSize(s.window, &s.width, &s.height);
    Camera::SetScreenSize(s.width, s.height);
}

void ReleaseFences() {
    for (GLsync& fence : Win().inFlight) {
        if (fence) glDeleteSync(fence);
        fence = nullptr;
    }
}

// Blocks until the GPU has finished everything before the fence (flushing first, so it can finish).
void WaitFor(GLsync fence) {
    constexpr GLuint64 kSecond = 1'000'000'000;
    GLenum result = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
    while (result == GL_TIMEOUT_EXPIRED) result = glClientWaitSync(fence, 0, kSecond);
    if (result == GL_WAIT_FAILED) Gl::CheckErrors("Window::Present (waiting for a frame)");
}
}  // namespace

bool Window::Open(const Options& o, std::string* error) {
    WindowState& s = Win();
    if (s.window) return true;
    auto fail = [&](const std::string& what) {
        std::string message = what + ": " + SDL_GetError();
        if (error) *error = message;
        if (s.context) SDL_GL_DeleteContext(s.context);
        if (s.window) SDL_DestroyWindow(s.window);
        s.context = nullptr;
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    };
#if defined(__linux__) && !defined(__ANDROID__)
    // No display to show a window on: render offscreen rather than fail (CI, servers).
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    // Desktop GL drivers may offer ES through EGL only; SDL picks it with this hint.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Portrait only: without this a resizable window lets the phone turn it with the sensor.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const int wanted = o.samples == kDefaultSamples ? (IsHeadless() ? 0 : 4) : std::clamp(o.samples, 0, kMaxSamples);
    // The samples asked for first, then half as many each time down to none: a driver that cannot
    // multisample at all still gets a plain framebuffer.
    for (int samples = wanted;; samples = samples > 2 ? samples / 2 : 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                    o.height, flags);
        if (s.window) s.context = SDL_GL_CreateContext(s.window);
        if (s.context || samples == 0) break;
        if (s.window) SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    if (!s.window)
        return fail("cannot create a " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                    " window");
    if (!s.context) return fail("cannot create an OpenGL ES 3.0 context");
    if (SDL_GL_MakeCurrent(s.window, s.context) != 0)
        return fail("cannot make the OpenGL ES context current");
    if (!IsHeadless()) SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    Gl::OnContextCreated();
    // What the driver gave, which may be fewer samples than asked (or none).
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    s.samples = samples;
    if (wanted > 0 && samples < wanted)
        Debug::LogWarning("Window: " + std::to_string(wanted) + "x multisampling is not offered here; drawing with " +
                          (samples > 0 ? std::to_string(samples) + "x" : std::string("none")));
    UpdateSize();
    Graphics::SetRenderTarget(nullptr);
    HeapAtOpenValue() = HeapUse::BytesInUse();
    return true;
}

uint64_t Window::HeapAtOpen() {
    return HeapAtOpenValue();
}

bool Window::RebuildContext() {
    WindowState& s = Win();
    if (!s.window) return false;
    ReleaseFences();
    Graphics::OnContextLost();
    Gl::OnContextDestroyed();
    // SDL may already have made a new context current for the window (on Android after a loss); else
    // the old one is replaced here.
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (!current || current == s.context) {
        if (s.context) SDL_GL_DeleteContext(s.context);
        current = SDL_GL_CreateContext(s.window);
    }
    s.context = current;
    if (!s.context || SDL_GL_MakeCurrent(s.window, s.context) != 0) {
        Gl::LogError(std::string("cannot make a new OpenGL ES context: ") + SDL_GetError());
        return false;
    }
    Gl::OnContextCreated();
    UpdateSize();
    Graphics::SetRenderTarget(nullptr);
    return true;
}

void Window::Close() {
    WindowState& s = Win();
    if (!s.window) return;
    ReleaseFences();
    Graphics::OnContextLost();
    Gl::OnContextDestroyed();
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return Win().window != nullptr;
}
int Window::Samples() {
    return Win().samples;
}
int Window::Width() {
    return Win().width;
}
int Window::Height() {
    return Win().height;
}
SDL_Window* Window::Handle() {
    return Win().window;
}

std::string Window::VideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

bool Window::IsHeadless() {
    return VideoDriver() == "offscreen" || VideoDriver() == "dummy";
}

bool Window::PumpEvents(int waitMilliseconds) {
    WindowState& s = Win();
    bool keepGoing = true;
    SDL_Event e;
    bool have = waitMilliseconds > 0 ? SDL_WaitEventTimeout(&e, waitMilliseconds) != 0 : SDL_PollEvent(&e) != 0;
    for (; have; have = SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) keepGoing = false;
        // What only the GPU holds is read back while the context still works: the system may take the
        // context away while the app is in the background.
        if (e.type == SDL_APP_WILLENTERBACKGROUND) RenderTexture::SaveKeptContents();
        if (e.type == SDL_RENDER_DEVICE_RESET) RebuildContext();
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) &&
            s.window)
            UpdateSize();
        // Listeners may add or remove listeners; iterate over a snapshot.
        std::vector<WindowState::Listener> listeners = s.listeners;
        for (auto& l : listeners) l.fn(e);
    }
    return keepGoing;
}

int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    WindowState& s = Win();
    s.listeners.push_back({s.nextToken, std::move(listener)});
    return s.nextToken++;
}

void Window::RemoveEventListener(int token) {
    auto& l = Win().listeners;
    std::erase_if(l, [&](const WindowState::Listener& x) { return x.token == token; });
}

void Window::Present() {
    WindowState& s = Win();
    if (!s.window) return;
    SDL_GL_SwapWindow(s.window);
    // Keep at most two frames in flight. A driver whose swap does not wait (the offscreen driver, a
    // display without vertical sync) otherwise queues frame after frame, each holding its textures and
    // commands, and memory grows with the length of the run. Waiting on the fence from two frames back
    // keeps the CPU and GPU overlapping, which a glFinish per frame would not.
    if (GLsync oldest = s.inFlight[0]) {
        WaitFor(oldest);
        glDeleteSync(oldest);
    }
    std::move(s.inFlight.begin() + 1, s.inFlight.end(), s.inFlight.begin());
    s.inFlight.back() = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

Image Window::Capture() {
    WindowState& s = Win();
    Image image(s.width, s.height, 3);
    if (!s.window || image.Empty()) return image;
    RenderTexture* previous = Graphics::ActiveRenderTarget();
    Graphics::BindReadTarget(nullptr);
    std::vector<uint8_t> rgba(static_cast<size_t>(s.width) * s.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 0, n = static_cast<size_t>(s.width) * s.height; i < n; ++i)
        std::memcpy(&image.Pixels[i * 3], &rgba[i * 4], 3);
    Graphics::SetRenderTarget(previous);
    Gl::CheckErrors("Window::Capture");
    return image;
}
