/*
 * Asks for a rating through the service, and falls back on a text in the page when `prompt`
 * returns false. The button is wired 10 ms after the call, and a version already rated makes a
 * click do nothing.
 */
#include "shell/rating.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr auto kTitle = "Rate This App";
constexpr auto kMessage = "Please rate my app!";

void showStandIn(stage::Clip& prompt, stage::TimerId& hiding) {
    prompt.child("title").setText(kTitle);
    prompt.child("message").setText(kMessage);
    prompt.show();
    // Drops the timer of an earlier click, so the text stays for a full 4 seconds after the latest
    // one.
    prompt.cancel(hiding);
    hiding = prompt.after(4s, [&prompt] { prompt.hide(); });
}

}  // namespace

void offerRating(stage::Clip& timeline, platform::Rating& rating) {
    stage::Clip& button = timeline.child("rate_mc");
    stage::Clip& prompt = timeline.child("ratingPrompt");
    stage::TimerId& hiding = prompt.keep(std::make_shared<stage::TimerId>());
    const auto ask = [&] {
        if (!rating.currentVersionRated() && !rating.prompt(kTitle, kMessage)) showStandIn(prompt, hiding);
    };
    button.after(10ms, [&button, ask] { button.on(stage::Gesture::Click, ask); });
}

}  // namespace shell
