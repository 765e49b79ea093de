/*
 * Counts ticks on the owner's timer, which a press sets back to zero and an advert or the
 * background holds still.
 */
#include "shell/idle_counter.h"

namespace shell {
namespace {

constexpr stage::Milliseconds kTick{3000};
constexpr int kTicksPerAdvert = 20;

}  // namespace

IdleCounter::IdleCounter(stage::Clip& owner, platform::IdleAdverts& adverts)
    : owner_(owner), adverts_(adverts) {
    adverts_.listen([this](bool onScreen) { advertOnScreen_ = onScreen; });
}

IdleCounter::~IdleCounter() {
    // The listener set in the constructor captures this, so an empty one replaces it before the
    // object goes.
    adverts_.listen([](bool) {});
}

void IdleCounter::start() {
    interval_ = owner_.every(kTick, [this] { tick(); });
    owner_.listen(stage::Event::Press, [this] { ticks_ = 0; });
}

void IdleCounter::stop() {
    owner_.cancel(interval_);
    owner_.unlisten(stage::Event::Press);
    ticks_ = 0;
    advertOnScreen_ = false;
    inBackground_ = false;
}

void IdleCounter::tick() {
    if (advertOnScreen_ || inBackground_) return;
    // Twenty ticks of 3000 ms make 60 s. The count runs on, so the next request comes at tick 40.
    if (++ticks_ % kTicksPerAdvert == 0) adverts_.showInterstitial();
}

}  // namespace shell
