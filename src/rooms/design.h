#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/script.h"

/// The tables of a level's design sheet that both templates read.
namespace rooms {

using Labels = std::vector<std::string>;

struct View {
    std::string label;
    std::string parent;  ///< Where the back button leads. A room has none, and no back button.
    Actions setUp;       ///< On every entry, before the restores.
};

/// What a prop does on arriving at any of some frames.
struct FrameScript {
    int first;
    int last;
    Actions actions;
};

FrameScript at(int frame, Actions actions);

/// From `first`, one frame on at each beat until `last` is reached.
FrameScript steps(int first, int last, Milliseconds beat = 300ms);

/// Frame 1 of a clue, lid or door: its button sets a flag and shows frame 2.
FrameScript opensBy(std::string buttonName, FlagId flag);

/// The behaviour of every clip of a name. Where it is not live it is a display copy, which only shows frames.
struct Prop {
    std::string name;  ///< Or a path, such as "bottles.z1", where the name alone is not enough.
    Labels liveIn;     ///< Empty for everywhere, as in panels.
    std::vector<FrameScript> frames;
};

/// Progress that shows. A restore applies on entering any view in which its prop stands, so that a room and
/// its close-ups always agree. Panels and the bar keep their own state, and are never restored.
struct Restore {
    std::string prop;
    Condition condition;
    Actions actions;

    Restore only(const Labels& views) const;
    Restore except(const Labels& views) const;
};

Restore restore(std::string prop, Condition condition, int frame);
Restore hiddenOnce(std::string prop, Condition condition);

/// What an item does on a target. The effects come in the order of the fields.
struct UseRule {
    std::vector<ItemId> items;  ///< Any one of them.
    std::string target;         ///< An instance name; empty for any target.
    Condition needs;

    std::optional<FlagId> sets;
    std::string starts;  ///< The path of a prop, which is sent to `frame`.
    int frame = 2;
    bool blocks = false;       ///< Template B: `stop_mc` goes up, for the prop to lower.
    bool keepsTarget = false;  ///< Template B otherwise hides the target for good.
    Condition keepsItem = never();
    Actions then;
    bool advert = false;
};

struct Design {
    std::vector<View> views;
    std::vector<Prop> props;
    std::vector<Restore> restores;  ///< In order: a later one overrides an earlier.
    std::vector<UseRule> uses;
    Actions onPickUp;  ///< After the item counts as taken, before it enters the bar.
    Actions onBack;    ///< Before the back button leaves the view.
    std::string nextPage = "levelpage";
};

/// One table made of the rows that several files give.
template <typename Row>
std::vector<Row> joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const auto& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

/// Throws `stage::Missing` if the design names a view, prop or target that the content has nowhere.
void check(const Design& design, const stage::Symbol& content);

/// Whether the clip has the path's last name, below ancestors that have its others.
bool answersTo(const stage::Clip& clip, std::string_view path);

}  // namespace rooms
