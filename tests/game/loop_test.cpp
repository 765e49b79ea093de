/*
 * Runs scripted SDL events through the event loop and checks what reaches the game. ScriptedScreen
 * hands queued events to the reader first and, when none are left, moves its own clock forward by
 * the loop's patience, but not past the end that playOn has set. A test therefore queues events,
 * calls playOn and then looks at the game.
 */
#include "app/loop.h"

#include <gmock/gmock.h>

#include <deque>

#include "platform/sdl/input.h"
#include "support/play.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Replays SDL's events through the real reader and the real loop. Its clock moves only while the loop
/// sleeps.
class ScriptedScreen : public platform::Screen {
public:
    void finger(Uint32 type, SDL_FingerID id, stage::Point at) {
        SDL_TouchFingerEvent& touch = add(type).tfinger;
        touch.fingerId = id;
        // SDL gives finger positions as fractions of the window, so 640 across the stage becomes
        // 0.5.
        touch.x = static_cast<float>(at.x / 1280);
        touch.y = static_cast<float>(at.y / 810);
    }

    // Mouse positions are in window pixels instead: (640, 405) on the stage becomes (960, 540).
    void mouse(Uint32 type, Uint32 device, stage::Point at) {
        add(type).button = {.type = type,
                            .which = device,
                            .button = SDL_BUTTON_LEFT,
                            .x = static_cast<int>(at.x / 1280 * kSize.x),
                            .y = static_cast<int>(at.y / 810 * kSize.y)};
    }

    SDL_Event& add(Uint32 type) { return events_.emplace_back(SDL_Event{.type = type}); }

    void playOn(support::Play& play, stage::Milliseconds time = 1ms) {
        // Counted from the present, so a second call goes on where the first stopped.
        end_ = now_ + time;
        app::run(*this, play.stage(), play.shell(), [this] { return now_ >= end_; });
    }

    void show(const stage::Scene& /*scene*/) override { ++wakings; }
    void setHandCursor(bool /*hand*/) override {}
    stage::Milliseconds now() const override { return now_; }

    std::optional<platform::Input> await(std::optional<stage::Milliseconds> patience) override {
        while (!events_.empty()) {
            // An event that the reader makes nothing of is dropped, and the next is tried in the
            // same call.
            const auto input = reader_.read(events_.front(), kSize);
            events_.pop_front();
            if (input) return input;
        }
        // Without patience the loop would sleep for ever; end_ is then large enough for the cap to
        // decide, and the clock lands exactly on end_, where run is told to stop.
        now_ += std::min(patience.value_or(end_), end_ - now_);
        return std::nullopt;
    }

    int wakings = 0;

private:
    static constexpr SDL_Point kSize{1920, 1080};
    std::deque<SDL_Event> events_;
    platform::sdl::InputReader reader_;
    stage::Milliseconds now_{};
    stage::Milliseconds end_{};
};

class Loop : public testing::Test {
protected:
    support::Play play{1};
    ScriptedScreen screen;
};

TEST_F(Loop, ATouchActsOnceAndASecondFingerNotAtAll) {
    const stage::Point next = play.pointOn("nextBtn");
    const stage::Point book = play.pointOn("obj3");
    screen.finger(SDL_FINGERDOWN, 7, next);
    // SDL_TOUCH_MOUSEID marks mouse events that SDL makes up from touches. These and the second
    // finger aim at the book, so its panel would open if one got through.
    screen.mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, book);
    screen.finger(SDL_FINGERDOWN, 8, book);
    screen.finger(SDL_FINGERUP, 8, book);
    screen.finger(SDL_FINGERUP, 7, next);
    screen.mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, book);
    screen.mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, book);
    screen.playOn(play);
    EXPECT_EQ(play.view(), "bg2");
    EXPECT_FALSE(play.level().panelOpen());

    // The same spot with an ordinary mouse shows that the book does open, so the check above means
    // something.
    screen.mouse(SDL_MOUSEBUTTONDOWN, 0, book);
    screen.mouse(SDL_MOUSEBUTTONUP, 0, book);
    screen.playOn(play);
    EXPECT_TRUE(play.level().panelOpen());
}

TEST_F(Loop, FocusIsTheForegroundAndEscapeIsTheBackKey) {
    // Four events lead to two requests: gaining focus at the start asks for nothing, and losing it
    // and then going to the background ask for silence once.
    screen.add(SDL_WINDOWEVENT).window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    screen.add(SDL_WINDOWEVENT).window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    screen.add(SDL_APP_WILLENTERBACKGROUND);
    screen.add(SDL_APP_DIDENTERFOREGROUND);
    screen.add(SDL_KEYDOWN).key.keysym.sym = SDLK_ESCAPE;
    screen.playOn(play);
    EXPECT_THAT(play.requests(), ElementsAre("silence", "music"));
    EXPECT_TRUE(play.canTap("yes_btn"));
}

TEST_F(Loop, AStillViewWakesOnlyForTheClocks) {
    screen.playOn(play, 30s);
    EXPECT_EQ(play.shell().seconds(1), 30);
    // Far below the 900 wakings that 30 frames a second would bring in 30 seconds.
    EXPECT_LE(screen.wakings, 30 + 10 + 1) << "once a second, and once for each idle tick";
}

}  // namespace
