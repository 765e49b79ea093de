/*
 * Steps a counter on each frame event, maps it onto the clip's frames, then hands over.
 */
#include "shell/preloader.h"

#include <utility>

namespace shell {
namespace {

constexpr int kFullCount = 100;
constexpr stage::Milliseconds kPause{1000};

}  // namespace

void runPreloader(stage::Clip& art, stage::Step done) {
    int& count = art.keep(std::make_shared<int>(0));
    art.listen(stage::Event::Frame, [&art, &count, done = std::move(done)] {
        ++count;
        // Multiplies before it divides: with 41 frames, a count of 50 shows 1 + 40 * 50 / 100 =
        // 21.
        art.gotoFrame(1 + (art.frameCount() - 1) * count / kFullCount);
        if (count < kFullCount) return;
        art.unlisten(stage::Event::Frame);
        art.after(kPause, done);
    });
}

}  // namespace shell
