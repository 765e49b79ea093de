#include "shell/quit_dialog.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using stage::Gesture;
using stage::Pose;

constexpr stage::Point kOpen{616, 382};
constexpr double kParkedY = 1500;

void fadeOut(stage::Clip& dialog) {
    dialog.tween({{&Pose::alpha, 0}}, 700ms, [&dialog] {
        dialog.hide();
        dialog.set(&Pose::y, kParkedY);
    });
}

}  // namespace

void openQuitDialog(Context& context) {
    stage::Clip& dialog = context.timeline.child("gamesClose_mc");
    // The tween takes the place of a fade-out under way, which would end by putting the dialog away.
    dialog.tween({{&Pose::alpha, 1}}, 0ms);
    dialog.setAlpha(1);
    dialog.moveTo(kOpen);
    dialog.show();
    dialog.child("no_btn").makeButton(Gesture::Press, [&dialog] { fadeOut(dialog); });
    dialog.child("yes_btn").makeButton(Gesture::Press, [&context] {
        context.music.stop();
        context.services.application.exit();
    });
}

}  // namespace shell
