/*
 * Holds the tests that run on any level's route, and a helper for hot spots that lead elsewhere.
 * The first test plays the route straight through and measures everything that can be tapped
 * whenever the scene settles. The second stops at a random step, lets a Monkey act at random while
 * a BarWatch checks the bar, then goes back over the route to see that the level can still be
 * finished. All chance comes from a seed, so a failing run can be repeated. The helper is called
 * from the levels' own tests.
 */
#include "levels/playthrough.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace {

using namespace support;

// Level 6 closes the game and so ends on a page of its own.
std::string pageAfter(const Route& route) {
    return route.level == 6 ? "escapepage" : "levelpage";
}

/// Navigation, the bar and close buttons need more room than things in the scene.
double leastSize(const stage::Clip& clip) {
    static const std::set<std::string> kControls{"backbtn", "bck_btn",  "nextBtn",  "prevBtn", "nxt_btn",
                                                 "pre_btn", "next_inv", "prev_inv", "nextInv", "prevInv",
                                                 "options", "blue1",    "blue2",    "blue3",   "bg2Way"};
    // Besides the listed names, a control is anything whose name starts with "close" or that lies
    // directly in the inventory. The clip must have a parent, as it is read without a check.
    const bool control = kControls.contains(clip.name()) || clip.name().starts_with("close") ||
                         clip.parent()->name() == "inventory";
    return control ? 88 : 64;
}

TEST_P(Playthrough, ReachesTheEndWithRoomForAFingerEverywhere) {
    Play play(GetParam().level);
    std::set<std::string> cramped;
    play.onSettled = [&] {
        if (play.stage().idleFor() == 0ms) return;  // A panel is still on its way.
        for (const auto& [clip, reach] : play.reachable()) {
            // Allows half a unit for rounding, so 64 passes from 63.5. The area is tested as well
            // as the sides, because a thing partly covered by others can keep wide bounds with
            // little left to touch.
            const double least = leastSize(*clip) - 0.5;
            if (std::min(reach.bounds.width, reach.bounds.height) < least || reach.area < least * least) {
                // A set, since the same place is met each time its view settles but should be
                // reported once. Failures are raised after the run, so that one run lists them
                // all.
                cramped.insert(play.view() + ": " + clip->path());
            }
        }
    };
    play.playThrough(GetParam());

    EXPECT_EQ(play.page(), pageAfter(GetParam()));
    for (const auto& place : cramped) ADD_FAILURE() << "too small for a finger in " << place;
}

/// Watches the bar from one event to the next.
class BarWatch {
public:
    // Compares the bar with that of the last call; an item that is gone joins the left ones for
    // good. If 1 was there and now only 2 is, 1 may neither show its icon nor come back. The first
    // call has nothing to compare with. Once the level is over there is no bar to look at, so it
    // returns early.
    void check(const Play& play) {
        if (!play.playing()) return;
        const std::vector<int> now = play.bar();
        for (const int item : before_) {
            if (std::ranges::count(now, item) == 0) left_.insert(item);
        }
        before_ = now;

        for (const int item : left_) {
            if (play.level().bar().icon(rooms::ItemId(item)).visible()) fail(item, "has left, but shows");
        }
        const stage::Clip& inventory = play.level().clip().child("inventory");
        int slot = 0;
        for (const int item : now) {
            if (left_.contains(item) || std::ranges::count(now, item) > 1)
                fail(item, "entered the bar twice");
            const stage::Clip& icon = play.level().bar().icon(rooms::ItemId(item));
            // Slots count from 1, so the first item must stand exactly at pos1.
            if (icon.position() != inventory.child("pos", ++slot).position()) fail(item, "is off its slot");
        }
    }

private:
    // Throws instead of recording a failure, so the run stops at the first fault. It is no
    // refusal, so finish does not swallow it, and it reaches the test that expects no exception.
    [[noreturn]] static void fail(int item, const std::string& fault) {
        throw std::logic_error("item " + std::to_string(item) + " " + fault);
    }

    std::vector<int> before_;
    std::set<int> left_;
};

/// Taps, drags and pauses at random, and does anything else short of leaving the level.
class Monkey {
public:
    Monkey(Play& play, std::uint64_t seed) : play_(play), random_(seed) {}

    // Gives 0 to count - 1. The count must not be 0, as it divides.
    std::size_t below(std::size_t count) { return random_() % count; }

    // Out of 100 rolls, 0 is the back key, 1 and 2 send the game away and bring it back, 3 to 19
    // drag and 20 to 99 tap. A point on a button that would leave the level is passed over, but
    // the pause still follows.
    void act() {
        const std::size_t roll = below(100);
        const stage::Point point = place();
        if (roll == 0) {
            play_.shell().backKey();
        } else if (roll == 1) {
            play_.shell().deactivate();
        } else if (roll == 2) {
            play_.shell().activate();
        } else if (!leaves(point)) {
            roll < 20 ? play_.drag(point, place()) : play_.tap(point);
        }
        // Half the pauses are under 150 ms, to catch movements halfway; the others go up to a full
        // second.
        play_.wait(stage::Milliseconds{below(2) == 0 ? below(150) : below(1001)});
    }

    /// Puts away whatever the shell has laid over the level.
    void tidy() {
        play_.wait(1s);
        for (const char* button : {"no_btn", "closeOp"}) {
            if (play_.playing() && play_.canTap(button)) play_.tap(button);
            play_.wait(1s);
        }
    }

private:
    // Nine times in ten picks something that can be reached, otherwise any point of the scene. The
    // test for an empty list comes first, so that below is never asked for 0.
    stage::Point place() {
        const auto all = play_.reachable();
        if (!all.empty() && below(10) > 0) return all[below(all.size())].reach.point;
        return {static_cast<double>(below(1280)), static_cast<double>(below(810))};
    }

    // Asks which clip would handle a tap at the point, as the clip lying there may only be part of
    // a button.
    bool leaves(stage::Point point) {
        const stage::Clip* hit = drive::handlerOf(play_.stage().clipAt(point));
        return hit != nullptr &&
               std::set<std::string>{"menuBtn", "levelSelectBtn", "yes_btn"}.contains(hit->name());
    }

    Play& play_;
    std::mt19937_64 random_;
};

/// Goes over the route again and again, doing what can be done, and gives the refusals of the last time
/// round.
std::string finish(Play& play, const Route& route) {
    // Each step is tried on its own, since after random play some are already done and refuse.
    // Several rounds are made because a later step may clear the way for an earlier one. Clearing
    // the text each round keeps only the refusals that still stood at the end.
    std::string refusals;
    for (int round = 0; round < 4 && play.playing(); ++round) {
        refusals.clear();
        for (const Step& step : route.steps) {
            try {
                if (play.playing()) play.perform(route, step);
            } catch (const drive::Refusal& refusal) {
                refusals += std::string(refusal.what()) + '\n';
            }
        }
        // Gives an ending that is still running time to reach its last page.
        play.wait(10s);
    }
    return refusals;
}

// With a break at step 5, steps 0 to 4 are played and the view of step 5 is entered without doing
// its act, so the random play starts where something is pending. The route must have at least one
// step.
void jam(const Route& route, std::uint64_t seed) {
    Play play(route.level, seed);
    BarWatch watch;
    play.onSettled = [&] { watch.check(play); };
    Monkey monkey(play, seed);

    const std::size_t breakOff = monkey.below(route.steps.size());
    for (std::size_t i = 0; i < breakOff; ++i) play.perform(route, route.steps[i]);
    // A step that stays begins where the one before it ended, so going home would lose its place.
    if (!route.steps[breakOff].stays) play.goHome(route);
    play.press(route.steps[breakOff].via);
    // Gives 20 to 219 events, fewer if the level ends.
    for (std::size_t events = 20 + monkey.below(200); events > 0 && play.playing(); --events) {
        monkey.act();
        watch.check(play);
    }
    monkey.tidy();
    play.settle();

    const std::string refusals = finish(play, route);
    EXPECT_EQ(play.page(), pageAfter(route)) << refusals;
}

// An unset variable gives the default; text that does not begin with a number makes stoull throw.
std::uint64_t numberFromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return value != nullptr ? std::stoull(value) : otherwise;
}

/// JAM_SEEDS and JAM_FIRST_SEED ask for a longer run, or for one seed again.
TEST_P(Playthrough, CannotBeJammed) {
    const std::uint64_t first = numberFromEnvironment("JAM_FIRST_SEED", 1);
    const std::uint64_t count = numberFromEnvironment("JAM_SEEDS", 20);
    // Stops after the first seed that fails, which the trace names. If that is 7, JAM_FIRST_SEED=7
    // with JAM_SEEDS=1 runs it alone.
    for (std::uint64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_NO_THROW(jam(GetParam(), seed));
    }
}

}  // namespace

// Each lead's doneBy must be the name of a step in the route, or the lead never counts as done.
void expectLeadsUntilDone(support::Play& play, const support::Route& route, const std::vector<Lead>& leads) {
    std::map<std::string, stage::Point> stoodAt;
    std::set<std::string> done;
    const auto tryEach = [&] {
        for (const Lead& lead : leads) {
            SCOPED_TRACE(lead.hotSpot + " in " + lead.view +
                         (done.contains(lead.doneBy) ? " once done" : ""));
            play.goHome(route);
            play.press({lead.via});
            const std::string key = lead.view + lead.hotSpot;
            if (!done.contains(lead.doneBy)) {
                // Remembers where the hot spot stood, because once done it may no longer be found
                // by name. The first pass runs with nothing done and so fills in every point read
                // later.
                stoodAt[key] = play.pointOn(lead.hotSpot);
                play.press({lead.hotSpot});
                EXPECT_EQ(play.view(), lead.leadsTo);
            } else {
                EXPECT_FALSE(play.canTap(lead.hotSpot));
                // Taps the bare spot too, to show that nothing else there leads away.
                play.tap(stoodAt.at(key));
                play.settle();
                EXPECT_EQ(play.view(), lead.view);
            }
        }
    };
    const auto allDone = [&] {
        return std::ranges::all_of(leads, [&](const Lead& lead) { return done.contains(lead.doneBy); });
    };
    tryEach();
    for (const support::Step& step : route.steps) {
        if (allDone()) break;
        play.perform(route, step);
        if (std::ranges::none_of(leads, [&](const Lead& lead) { return lead.doneBy == step.name; })) continue;
        // Marked before the leads are tried again, so that this pass already expects the hot spot
        // to be dead.
        done.insert(step.name);
        tryEach();
    }
}
