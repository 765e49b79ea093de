/*
 * Installs the game into a scratch folder, starts the real program there and checks it against a
 * windowless play of the same stage. The play leads: through its beforeTap hook, Twin waits until
 * the window shows what the play shows, then makes the tap in the window too. Pictures are
 * compared by the share of small squares that differ, at the size of the real window. One test
 * covers level 1, the stored score and the exit, the other a spoilt pack.
 */
#include <gmock/gmock.h>

#include <thread>

#include "levels/level1/route.h"
#include "platform/sdl/renderer.h"
#include "support/scratch.h"
#include "window/real_game.h"

namespace {

using namespace std::chrono_literals;
using support::RealGame;

/// The game as `cmake --install` leaves it, away from the source tree and the build folder.
class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const std::string install =
            GRAVELUNE_INSTALL_COMMAND " --prefix '" + home.path().string() + "' >/dev/null";
        ASSERT_EQ(std::system(install.c_str()), 0);  // NOLINT(concurrency-mt-unsafe)
    }

    // Has to stand before program, whose initialiser reads its path.
    support::Scratch home;
    std::filesystem::path program = home.path() / "bin/gravelune";
};

/// The share of the window that is plainly not what was expected. It goes by small squares, not by pixels,
/// since a graphics card rounds and smooths a little differently.
double mismatch(const RealGame& game, const SDL_Surface& expected) {
    constexpr int kSquare = 10;
    const auto green = [](std::uint32_t colour) { return static_cast<int>(colour >> 8 & 0xff); };
    const auto* wanted = static_cast<const std::uint32_t*>(expected.pixels);
    const int columns = expected.w / kSquare;

    std::vector<int> differences(static_cast<std::size_t>(columns * (expected.h / kSquare)));
    int index = 0;
    for (const std::uint32_t seen : game.screenshot()) {
        // Whole divisions lead from a pixel to its square: at a width of 1280 there are 128
        // columns, and index 15370 is row 12, column 10, so 1 * 128 + 1 = square 129.
        const int square = index / expected.w / kSquare * columns + index % expected.w / kSquare;
        differences.at(static_cast<std::size_t>(square)) += green(seen) - green(wanted[index++]);
    }
    // The sums keep their signs, so a pixel slightly too bright cancels one slightly too dark. A
    // square is wrong once its green is off by more than 20 levels on average, a sum beyond 2000.
    const auto wrong =
        std::ranges::count_if(differences, [](int sum) { return std::abs(sum) > 20 * kSquare * kSquare; });
    return static_cast<double>(wrong) / static_cast<double>(differences.size());
}

/// Keeps a real game in step with a windowless one: each tap is made in both, once both show the same.
class Twin {
public:
    Twin(RealGame& game, support::Play& play) : game_(game), play_(play) {
        play.beforeTap = [this](stage::Point point) {
            // Taps at one and the same stage time follow each other without a new comparison.
            if (play_.stage().now() != lastTap_) catchUp();
            game_.tap(point);
        };
    }

    void catchUp() {
        // Sleeps for the stage time since the last catch-up: 300 ms if that was at 1200 ms and it
        // is now 1500 ms.
        std::this_thread::sleep_for(play_.stage().now() - std::exchange(lastTap_, play_.stage().now()));
        const SDL_Surface& expected = canvas_.draw(within(play_.stage().scene(), {stage::kScreen}));
        // Of 10000 squares, 20 may differ. The expected picture stays as it was drawn while the
        // window gets 100 pauses of 100 ms to reach it.
        for (int tries = 0; mismatch(game_, expected) > 0.002; ++tries) {
            if (tries == 100)
                throw std::runtime_error("the window does not show what it should, on " + play_.page());
            std::this_thread::sleep_for(100ms);
        }
    }

private:
    RealGame& game_;
    support::Play& play_;
    platform::sdl::Canvas canvas_{game_.width(), game_.height(), drive::bakedContent()};
    stage::Milliseconds lastTap_{};
};

TEST_F(InstalledGame, PlaysLevel1ByRealPointerEventsStoresItAndQuits) {
    RealGame game(program, home.path());
    ASSERT_NE(game.width() * 810, game.height() * 1280) << "the stage should have to stretch";
    support::Play play;
    Twin twin(game, play);
    play.reachLevelSelect();
    play.wait(100ms);
    play.choose(1);
    play.playThrough(level1::route());
    twin.catchUp();
    EXPECT_THAT(home.read("Gravelune/Gravelune"), testing::HasSubstr("gameScore1 = "));

    game.pressEscape();
    play.shell().backKey();
    // Moves the stage's clock past lastTap_, so that the next tap compares both pictures first.
    play.wait(100ms);
    play.tap("yes_btn");
    EXPECT_EQ(game.awaitExit(), 0) << home.read("log");
    EXPECT_TRUE(exists(home.path() / "share/icons/hicolor/256x256/apps/gravelune.png"));
}

TEST_F(InstalledGame, DamagedContentGivesOneLineAndAFailure) {
    home.write("share/gravelune/packs/level4.pack", "not a pack, but long enough to hold a pack's header");
    EXPECT_EQ(RealGame(program, home.path()).awaitExit(), 1);
    EXPECT_THAT(home.read("log"), testing::MatchesRegex("[^\n]*level4.pack[^\n]*\n"));
}

}  // namespace
