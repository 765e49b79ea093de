#include "app/loop.h"

#include <algorithm>

namespace app {
namespace {

using namespace std::chrono_literals;
using Kind = platform::Input::Kind;

/// Paces a tween on a screen that does not wait for its own refresh.
constexpr stage::Milliseconds kShortestFrame = 8ms;

void deliver(const platform::Input& input, stage::Stage& stage, shell::Shell& shell) {
    switch (input.kind) {
        case Kind::Press:
            return stage.press(input.point);
        case Kind::Move:
            return stage.move(input.point);
        case Kind::Release:
            return stage.release(input.point);
        case Kind::BackKey:
            return shell.backKey();
        case Kind::Activate:
            return shell.activate();
        case Kind::Deactivate:
            return shell.deactivate();
        case Kind::Quit:
            return;
    }
}

}  // namespace

void run(platform::Screen& screen, stage::Stage& stage, shell::Shell& shell,
         const std::function<bool()>& over) {
    const stage::Milliseconds start = screen.now() - stage.now();
    const auto lag = [&] { return screen.now() - start - stage.now(); };
    while (!over()) {
        screen.show(stage.scene());
        screen.setHandCursor(stage.showsHandCursor());

        auto patience = stage.idleFor();
        if (patience) patience = std::max(0ms, (patience == 0ms ? kShortestFrame : *patience) - lag());
        // All that has come in is dealt with before the next picture, so a drag never trails the finger.
        for (auto input = screen.await(patience); input; input = screen.await(0ms)) {
            if (input->kind == Kind::Quit) return;
            stage.advance(lag());
            deliver(*input, stage, shell);
        }
        stage.advance(lag());
    }
}

}  // namespace app
