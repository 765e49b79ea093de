#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace platform::sdl {
namespace {

/// Without a graphics card, Linux offers an OpenGL that imitates one, at many times the cost of SDL's plain
/// copying.
bool lacksGraphicsCard() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                                [](const char* device) { return std::filesystem::exists(device); });
#else
    return false;
#endif
}

/// Each view decodes megabytes and lets others go. Memory given back to the system would have to be paged in
/// again at the next tap, which can take longer than the decoding.
void keepFreedMemory() {
#ifdef __GLIBC__
    // NOLINTBEGIN(concurrency-mt-unsafe): glibc takes its own lock.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // NOLINTEND(concurrency-mt-unsafe)

    // The first picture finds nothing freed yet, so the heap that it will grow into is marked for large
    // pages.
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kBlock = 30 << 20;
    std::array<Owned<void, std::free>, 2> blocks;
    for (auto& block : blocks) {
        block.reset(std::aligned_alloc(kPage, kBlock));
        madvise(block.get(), kBlock, MADV_HUGEPAGE);
    }
#endif
}

SDL_Window* openWindow() {
    // The size matters only where no window manager is there to make the window fill the screen.
    SDL_Rect display{0, 0, 1280, 810};
    SDL_GetDisplayBounds(0, &display);
    return checked(SDL_CreateWindow("Gravelune", display.x, display.y, display.w, display.h,
                                    SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI),
                   "open a window");
}

}  // namespace

Window::Video::Video() {
    keepFreedMemory();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (lacksGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot reach the screen: ") + SDL_GetError());
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
}

Window::Window(const pack::Content& content)
    : window_(openWindow()),
      device_(
          checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      renderer_(*device_, content),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void Window::show(const stage::Scene& scene) {
    if (shown_ == scene) return;
    if (shown_ && renderer_.bySoftware()) {
        touchUp(scene);
    } else {
        renderer_.draw(within(scene, {stage::kScreen}));
        SDL_RenderPresent(device_.get());
    }
    shown_ = scene;
}

/// Drawn by the processor, the last picture is still there, and a flickering flame costs only its own corner.
void Window::touchUp(const stage::Scene& scene) {
    const std::vector<stage::Rect> parts = changes(*shown_, scene);
    renderer_.draw(within(scene, parts));
    std::vector<SDL_Rect> rects;
    for (const stage::Rect& part : parts) rects.push_back(renderer_.inOutput(part));
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::setHandCursor(bool hand) {
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

std::optional<Input> Window::await(std::optional<stage::Milliseconds> patience) {
    SDL_Event event;
    for (int timeout = patience ? static_cast<int>(patience->count()) : -1;
         SDL_WaitEventTimeout(&event, timeout) != 0; timeout = 0) {
        notice(event);
        SDL_Point size;
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        if (const auto input = reader_.read(event, size)) return input;
    }
    return std::nullopt;
}

void Window::notice(const SDL_Event& event) {
    const bool spoiled =
        event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.forget();
    if (spoiled || event.type == SDL_RENDER_DEVICE_RESET) shown_.reset();
}

stage::Milliseconds Window::now() const {
    return stage::Milliseconds{SDL_GetTicks64()};
}

}  // namespace platform::sdl
