/*
 * Keeps the carried items in order and places their icons over the inventory's slots. The
 * constructor finds slots and icons by name and wires the icons and both arrows; after that each
 * change of items, glow or page ends in `moveInventory`, which works out the whole layout afresh
 * from `items_`, `highlighted_` and `page_`. Item i belongs to slot i, so nothing else has to be
 * kept in step.
 */
#include "rooms/bar.h"

#include <algorithm>
#include <charconv>

namespace rooms {
namespace {

constexpr std::size_t kPageSize = 5;
constexpr std::size_t kLastPage = 3;
constexpr stage::Point kParked{0.45, -428.6};

}  // namespace

// The whole rest of the name must be a number: "obj12" gives 12 after "obj", while "obj", "obj12a"
// and a number too large for an int give nothing.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return std::nullopt;
    int number = 0;
    const auto [end, failure] = std::from_chars(name.begin() + prefix.size(), name.end(), number);
    return failure == std::errc{} && end == name.end() ? std::optional(number) : std::nullopt;
}

Bar::Bar(stage::Clip& level, const Manner& manner, const std::function<void(ItemId)>& onIcon)
    : manner_(manner),
      previous_{level.child(manner.previous), level.child(manner.previousBlocker)},
      next_{level.child(manner.next), level.child(manner.nextBlocker)} {
    const stage::Clip& inventory = level.child("inventory");
    for (stage::Clip* clip : inventory.descendants()) {
        // The scan ends at the first clip that is not a direct child. Slots count in the order
        // they are met, not by the number in their names.
        if (clip->parent() != &inventory) break;
        if (numberAfter("pos", clip->name())) slots_.push_back({clip, clip->position()});
        if (const auto number = numberAfter("obj", clip->name())) {
            icons_.emplace(ItemId(*number), clip);
            // The lambda holds its own copy of `onIcon`, since the parameter is a reference that
            // may not outlive the constructor.
            clip->makeButton(manner.gesture, [onIcon, item = ItemId(*number)] { onIcon(item); });
        }
    }
    previous_.button.makeButton(manner.gesture, [this] { turnTo(page_ - 1); });
    next_.button.makeButton(manner.gesture, [this] { turnTo(page_ + 1); });
    moveInventory();
}

bool Bar::holds(ItemId item) const {
    return std::ranges::count(items_, item) > 0;
}

void Bar::add(ItemId item) {
    // Keeps the items from outnumbering the slots, so that `moveInventory` reaches every one of
    // them.
    if (items_.size() == slots_.size()) return;
    items_.push_back(item);
    showIcon(item);
    moveInventory();
}

void Bar::remove(ItemId item) {
    // Erasing closes the gap: the items behind move up one slot in the next layout.
    if (std::erase(items_, item) == 0) return;
    icon(item).hide();
    moveInventory();
}

stage::Clip& Bar::icon(ItemId item) const {
    const auto found = icons_.find(item);
    if (found == icons_.end())
        throw stage::Missing("no obj" + std::to_string(item.number) + " in the inventory");
    return *found->second;
}

void Bar::highlight(std::optional<ItemId> item) {
    highlighted_ = item;
    moveInventory();
}

// Back from page 0 asks for `page_ - 1`, which wraps to a huge unsigned number and fails the test,
// so the page stays as it is.
void Bar::turnTo(std::size_t page) {
    if (page <= kLastPage) page_ = page;
    moveInventory();
}

/// Lays out the slots for the page, each icon on its slot, and the arrows for what lies beyond.
void Bar::moveInventory() {
    const std::size_t first = page_ * kPageSize;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // On page 1 `first` is 5: slots 0 to 4 are parked, slot 5 takes the home of slot 0, slot 6
        // that of slot 1, and so on.
        const stage::Point place = i < first ? kParked : slots_[i - first].home;
        const bool glows = i < items_.size() && items_[i] == highlighted_;
        const auto glow = glows ? std::optional(manner_.glow) : std::nullopt;
        slots_[i].clip->moveTo(place);
        slots_[i].clip->setGlow(manner_.slotGlows ? glow : std::nullopt);
        if (i >= items_.size()) continue;
        icon(items_[i]).moveTo(place);
        icon(items_[i]).setGlow(glow);
    }
    previous_.setEnabled(page_ > 0, 0.5);
    // With five items page 0 has nothing beyond it and the arrow is dimmed; a sixth enables it.
    next_.setEnabled(page_ < kLastPage && items_.size() > first + kPageSize, page_ < 2 ? 0.5 : 0.58);
}

void Bar::Arrow::setEnabled(bool enabled, double dimmed) const {
    button.setAlpha(enabled ? 1 : dimmed);
    blocker.setVisible(!enabled);
}

}  // namespace rooms
