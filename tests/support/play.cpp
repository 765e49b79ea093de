/*
 * Plays levels as a player would, by looking for what can be tapped, tapping it and waiting. A
 * route's step goes through perform(), which walks home, follows the step's taps and runs its act,
 * and the act calls back into operations such as take() and use(). Since press() settles after
 * each tap, the next tap meets a game at rest. A Refusal means that a player could not do the
 * thing now, whereas a logic_error means that the game is stuck or the route is wrong.
 */
#include "support/play.h"

#include <algorithm>

#include "puzzles/dials.h"

namespace support {
namespace {

using drive::Refusal;

drive::Setup withAllLevelsOpen(std::uint64_t seed) {
    drive::Setup setup{.seed = seed};
    // Stored before the Player is built from this setup, so the count is there from the start.
    setup.store->set("selectCnt", 6);
    return setup;
}

/// The name that the level on show uses, of those that the two templates have for a thing.
std::string either(const Play& play, const std::string& inA, const std::string& inB) {
    return play.level().clip().find("bck_btn") != nullptr ? inA : inB;
}

}  // namespace

Play::Play(int level, std::uint64_t seed) : Player(withAllLevelsOpen(seed)) {
    reachLevelSelect();
    choose(level);
    // Reads away what was requested on the way here, so that adverts() counts from the level on.
    requests();
}

void Play::reachLevelSelect() {
    wait(5s);
    tap("play_btn");
}

void Play::choose(int level) {
    const std::string card = "levl" + std::to_string(level);
    // Turns forwards until the card can be tapped or the pages end, then backwards, so it is found
    // from whichever page is on show.
    for (const char* arrow : {"nextlevel", "prevlevel"}) {
        while (!canTap(card) && canTap(arrow)) {
            tap(arrow);
            wait(1s);
        }
    }
    tap(card);
    wait(10ms);
}

void Play::settle() {
    wait(700ms);
    // Gives up after 100 waits of 100 ms. The page is checked first at each beat, because the last
    // tap may have ended the level.
    for (int beats = 0; playing() && shows("stop_mc"); ++beats) {
        if (beats == 100) throw std::logic_error("stop_mc is up with nothing to lower it, in " + view());
        wait(100ms);
    }
    if (onSettled && playing()) onSettled();
}

void Play::press(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        tap(path);
        settle();
    }
}

void Play::take(rooms::ItemId item) {
    press({either(*this, "thing", "object") + std::to_string(item.number)});
}

void Play::select(rooms::ItemId item) {
    if (!level().bar().holds(item))
        throw Refusal("item " + std::to_string(item.number) + " is not in the bar");
    const std::string icon = "inventory.obj" + std::to_string(item.number);
    // Back first and then onwards, so the search does not depend on the page the bar was left at.
    for (const auto& arrow : {either(*this, "prevInv", "prev_inv"), either(*this, "nextInv", "next_inv")}) {
        while (!canTap(icon) && canTap(arrow)) tap(arrow);
    }
    tap(icon);
}

void Play::use(rooms::ItemId item, const std::string& target) {
    pointOn(target);
    select(item);
    press({target});
}

void Play::open(rooms::ItemId item) {
    select(item);
    wait(400ms);
    settle();
}

void Play::closePanels() {
    const auto closes = [](const Reachable& each) { return each.clip->name().starts_with("close"); };
    for (int closed = 0; playing(); ++closed) {
        const auto all = reachable();
        const auto button = std::ranges::find_if(all, closes);
        // Done only when there is neither a button to tap nor a panel open. An open panel without
        // a button falls through to the error.
        if (button == all.end() && !level().panelOpen()) return;
        if (button == all.end() || closed == 8)
            throw std::logic_error("a panel cannot be closed in " + view());
        tap(button->reach.point);
        settle();
    }
}

void Play::turn(const std::vector<std::string>& tiles, const std::vector<int>& faces) {
    // With every tile right already, one tap puts the first tile off, and the loop below then
    // brings it round. For face 2 of 4 it goes to 3 and needs three more taps. The list must hold
    // at least one tile.
    if (std::ranges::equal(tiles, faces, {}, [this](const auto& tile) { return frame(tile); }))
        tap(tiles.front());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int count = clip(tiles[i]).frameCount();
        const stage::Point point = pointOn(tiles[i]);
        // A tap moves a tile one frame on, and adding the count keeps the remainder from going
        // negative: from 4 to 1 of 4 frames is (1 - 4 + 4) % 4 = 1 tap.
        int taps = (faces.at(i) - frame(tiles[i]) + count) % count;
        while (taps-- > 0) tap(point);
        // The last tile that was wrong has solved it, and the lock may have gone at once.
        if (i + 1 < tiles.size() && !canTap(tiles[i + 1])) return;
    }
}

void Play::dial(const std::vector<int>& faces, const std::string& prefix) {
    turn(puzzles::numbered(prefix, static_cast<int>(faces.size())), faces);
    settle();
}

void Play::goHome(const Route& route) {
    closePanels();
    for (int moves = 0; view() != "bg1"; ++moves) {
        // The first match wins, so the order of waysHome decides which exit is tried.
        const auto way =
            std::ranges::find_if(route.waysHome, [this](const auto& path) { return canTap(path); });
        if (way == route.waysHome.end() || moves == 20) throw Refusal("no way home from " + view());
        press({*way});
    }
}

void Play::perform(const Route& route, const Step& step) {
    try {
        if (!step.stays) goHome(route);
        press(step.via);
        if (step.act) step.act(*this);
    } catch (const Refusal& refusal) {
        // Thrown anew with the step's name in front; other exceptions pass through as they are.
        throw Refusal(step.name + ": " + refusal.what());
    }
}

void Play::playThrough(const Route& route) {
    for (const Step& step : route.steps) perform(route, step);
    // Returns after ten seconds even if the level is still on, so a caller has to check that it
    // ended.
    for (int seconds = 0; seconds < 10 && playing(); ++seconds) wait(1s);
    wait(100ms);
}

void Play::playUntil(const Route& route, const std::string& name) {
    for (const Step& step : route.steps) {
        if (step.name == name) return;
        perform(route, step);
    }
    // Reached only after the whole route has been played.
    throw std::logic_error("the route has no step \"" + name + "\"");
}

int Play::adverts() {
    // Reading the requests empties them, so a second call starts again from nothing.
    return static_cast<int>(std::ranges::count(requests(), "interstitial1"));
}

}  // namespace support
