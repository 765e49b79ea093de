/*
 * Runs the built game as a process of its own on an X display and works it from outside, with
 * faked pointer and key events, pixels read from the root window and questions to the system about
 * the process. The process id is kept until awaitExit() has collected the child and set it to
 * zero; until then the destructor will kill and collect it.
 */
#include "window/real_game.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace support {

struct RealGame::Screen {
    // May be null when no display can be opened, which the constructor checks before anything uses
    // it.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), &XCloseDisplay};

    std::vector<std::uint32_t> grab(int x, int y, int width, int height) const {
        XImage* image =
            XGetImage(display.get(), XDefaultRootWindow(display.get()), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), AllPlanes, ZPixmap);
        // Reads the image as 32-bit pixels with no gap between rows, so the display must use that
        // layout. The copy is made before the image is destroyed with its data.
        const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
        std::vector<std::uint32_t> pixels(first, first + std::ptrdiff_t{width} * height);
        XDestroyImage(image);
        return pixels;
    }
};

namespace {

// NOLINTBEGIN(concurrency-mt-unsafe): a forked child has one thread.
[[noreturn]] void become(const std::filesystem::path& program, const std::filesystem::path& home) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The 0 keeps an audio driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game starts from the root folder, so both paths must be absolute.
    if (chdir("/") == 0 && freopen((home / "log").c_str(), "w", stderr) != nullptr)
        execl(program.c_str(), program.c_str(), nullptr);
    // Reached only if something above failed. _exit skips the exit handlers and buffers that the
    // child inherited from the test.
    _exit(127);
}
// NOLINTEND(concurrency-mt-unsafe)

}  // namespace

RealGame::RealGame(const std::filesystem::path& program, const std::filesystem::path& home)
    : screen_(std::make_unique<Screen>()) {
    if (!screen_->display) throw std::runtime_error("there is no X display; run under xvfb-run");
    // Forked only once the display is known to work, so a failure there leaves no child behind.
    process_ = fork();
    if (process_ == 0) become(program, home);
}

RealGame::~RealGame() {
    // Zero or a negative id must not reach kill(), where it would stand for a group of processes.
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

int RealGame::width() const {
    return XDisplayWidth(screen_->display.get(), 0);
}

int RealGame::height() const {
    return XDisplayHeight(screen_->display.get(), 0);
}

std::vector<std::uint32_t> RealGame::screenshot() const {
    return screen_->grab(0, 0, width(), height());
}

bool RealGame::blank() const {
    return (screen_->grab(width() / 2, height() / 2, 1, 1)[0] & 0xffffff) == 0;
}

void RealGame::tap(stage::Point point) const {
    Display* display = screen_->display.get();
    // Scales from stage units to display pixels, which takes the game to fill the whole display.
    XTestFakeMotionEvent(display, 0, static_cast<int>(point.x / stage::kScreen.width * width()),
                         static_cast<int>(point.y / stage::kScreen.height * height()), 0);
    for (const int down : {True, False}) XTestFakeButtonEvent(display, Button1, down, 0);
    // Sends the events and waits until the server has handled them.
    XSync(display, False);
}

void RealGame::pressEscape() const {
    Display* display = screen_->display.get();
    for (const int down : {True, False})
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Escape), down, 0);
    XSync(display, False);
}

std::chrono::duration<double> RealGame::processorTime() const {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the game is not running");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int RealGame::awaitExit() {
    // Asks 200 times, 50 ms apart, so it waits about ten seconds. The result is -1 both for a game
    // ended by a signal and for one still running, which stays with the destructor.
    for (int tries = 0, status = 0; tries < 200; ++tries) {
        if (waitpid(process_, &status, WNOHANG) == process_) {
            process_ = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

}  // namespace support
