/*
 * Wires the options panel's buttons once, then slides it in and out over the level. Opening raises
 * the blocker and pauses the clock, and closing reverses both. The mute state lives in the shared
 * music object, so the sound button's frame is set from there.
 */
#include "shell/options_panel.h"

#include "shell/links.h"
#include "shell/pages.h"

namespace shell {
namespace {

using stage::Gesture;

constexpr stage::Point kOpen{584, 295};
constexpr stage::Point kParked{584, -540.15};
constexpr stage::Milliseconds kSlide{500};
constexpr int kSoundOnFrame = 1;
constexpr int kMutedFrame = 2;

}  // namespace

OptionsPanel::OptionsPanel(Context& context, int level, LevelClock& clock)
    : context_(context),
      clock_(clock),
      panel_(context.timeline.child("optionsPanel")),
      blocker_(context.timeline.child("stopPanel")) {
    panel_.child("closeOp").makeButton(Gesture::Click, [this] { close(); });
    panel_.child("sound").makeButton(Gesture::Click, [this] { toggleSound(); });
    panel_.child("walk_mc").on(Gesture::Click, [this, level] { openWalkthrough(context_.services, level); });
    panel_.child("levelSelectBtn").makeButton(Gesture::Click, [this] {
        context_.timeline.gotoLabel(page::kLevelSelect);
    });
    panel_.child("menuBtn").makeButton(Gesture::Click, [this] { leaveForTitle(); });
}

void OptionsPanel::open() {
    blocker_.show();
    panel_.slideTo(kOpen, kSlide);
    clock_.pause();
    // The button is redrawn at each opening, because the mute state outlasts this panel and may
    // differ from the frame on show.
    showSound();
}

void OptionsPanel::close() {
    // Resuming starts a fresh second, and does nothing to a clock that has been stopped for good.
    clock_.resume();
    blocker_.hide();
    panel_.slideTo(kParked, kSlide);
}

void OptionsPanel::toggleSound() {
    context_.music.toggleMute();
    showSound();
}

void OptionsPanel::showSound() {
    panel_.child("sound").gotoFrame(context_.music.muted() ? kMutedFrame : kSoundOnFrame);
}

void OptionsPanel::leaveForTitle() {
    // Only this way out stops the music; the level-select button leaves it as it is.
    context_.music.stop();
    context_.timeline.gotoLabel(page::kTitle);
}

}  // namespace shell
