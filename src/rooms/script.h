#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "stage/clip.h"

/// The words in which a level is written down: conditions on its progress, and actions on its clips.
namespace rooms {

using namespace std::chrono_literals;
using stage::Milliseconds;

class Level;

/// A level declares `enum class Item : rooms::ItemNumber` and a plain `enum class Flag`; the underlying type
/// is what keeps one from being passed for the other.
using ItemNumber = std::uint8_t;

template <typename E>
concept ItemEnum = std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, ItemNumber>;
template <typename E>
concept FlagEnum = std::is_enum_v<E> && !ItemEnum<E>;

// Tables convert to these without ceremony.
// NOLINTBEGIN(google-explicit-constructor, modernize-use-nullptr)
struct ItemId {
    int number;

    explicit constexpr ItemId(int value) : number(value) {}
    constexpr ItemId(ItemEnum auto item) : number(static_cast<int>(item)) {}
    auto operator<=>(const ItemId&) const = default;
};

struct FlagId {
    int number;

    constexpr FlagId(FlagEnum auto flag) : number(static_cast<int>(flag)) {}
    auto operator<=>(const FlagId&) const = default;
};

/// A flag by itself is the condition that it is set. The default condition always holds.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::function<bool(const Level&)> test) : test_(std::move(test)) {}
    Condition(FlagId flag);
    Condition(FlagEnum auto flag) : Condition(FlagId(flag)) {}

    bool holds(const Level& level) const { return !test_ || test_(level); }

private:
    std::function<bool(const Level&)> test_;
};
// NOLINTEND(google-explicit-constructor, modernize-use-nullptr)

Condition always();
Condition never();
Condition no(Condition condition);
Condition all(std::vector<Condition> conditions);
Condition any(std::vector<Condition> conditions);
/// The item has been picked up, whether or not it is still in the bar.
Condition taken(ItemId item);
Condition selected(ItemId item);
Condition viewIs(std::string label);
Condition panelOpen();

/// Who acts. Paths are looked up below `self`, and delays belong to it. In a view's set-up, a use rule or a
/// hook it is the level's own clip; in a prop's script or a restore, the prop.
struct Context {
    Level& level;
    stage::Clip& self;
};

using Action = std::function<void(const Context&)>;
using Actions = std::vector<Action>;

void run(const Actions& actions, const Context& context);

// Flow

Action when(Condition condition, Actions actions, Actions otherwise = {});
/// Unless the flag is set: sets it and acts.
Action once(FlagId flag, Actions actions);
Action after(Milliseconds delay, Actions actions);
/// Acts as the level: paths start from the top, and delays outlive the view.
Action asLevel(Actions actions);
/// Acts as another clip, which must be there.
Action as(std::string path, Actions actions);
/// Acts as another clip, unless it has gone with its view.
Action ifPresent(std::string path, Actions actions);

// Progress

Action set(FlagId flag);
/// Puts an item into the bar without a pick-up, and counts it as taken.
Action give(ItemId item);
/// Takes an item out of the bar for good, if it is there.
Action consume(ItemId item);
/// Hides an item's icon in its slot, and shows it again if the item is still in the bar.
Action putAway(ItemId item);
Action bringBack(ItemId item);
/// Shows a frame of the item's icon if the condition holds.
Action iconFrame(ItemId item, Condition condition, int frame);

// Clips

Action gotoFrame(int frame);
Action playFrom(int frame);
Action stop();
Action send(std::string path, int frame);
Action show(std::string path);
Action hide(std::string path);

// Wiring, by the template's own gesture and with the hand cursor

/// The actions run as the clip that wired the button, not as the button.
Action button(std::string path, Actions actions);
Action leadsTo(std::string path, std::string view);
/// Links PREFIX1 to the first view, PREFIX2 to the second, and so on.
Action hotSpots(const std::string& prefix, const std::vector<std::string>& views);
/// Wires the item's pick-up. (Once it is taken, the level hides it wherever it appears.)
Action offer(ItemId item);
/// Wires a place where the selected item can be used.
Action target(std::string path);

// The level

/// Does nothing if that view is on show.
Action go(std::string view);
/// Goes there, or if it is on show sets it up again, so that what has just been solved shows either way.
Action showResultIn(const std::string& view);
/// Where the back button leads from this entry of the view, in place of its parent.
Action backTo(std::string view);

// The shell

Action advert();
/// Every options button, the level's own too: the tap that wins a level leaves the player no way out of it
/// before it has been stored.
Action hideOptions();
Action stopClock();
Action takeScore();
Action scoreFunc();
Action incFunc();
/// The banner, and 2.8 s later the page that follows the level.
Action tweeningFunc();

}  // namespace rooms
