#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "rooms/script.h"

namespace rooms {

/// The inventory bar: the items carried, without gaps, five to a page.
class Bar {
public:
    /// How a template names and works its bar.
    struct Manner {
        stage::Gesture gesture;
        std::string_view previous, next, previousBlocker, nextBlocker;
        stage::Glow glow;
        bool slotGlows;
    };

    Bar(stage::Clip& level, const Manner& manner, const std::function<void(ItemId)>& onIcon);

    /// In slot order.
    const std::vector<ItemId>& items() const { return items_; }
    bool holds(ItemId item) const;

    void add(ItemId item);
    /// Does nothing if the item is not there.
    void remove(ItemId item);

    stage::Clip& icon(ItemId item) const;
    /// Never shows the icon of an item that has left.
    void showIcon(ItemId item) const { icon(item).setVisible(holds(item)); }

    /// Moves the glow to an item, or puts it out.
    void highlight(std::optional<ItemId> item);

private:
    struct Slot {
        stage::Clip* clip;
        stage::Point home;
    };

    struct Arrow {
        stage::Clip& button;
        stage::Clip& blocker;

        void setEnabled(bool enabled, double dimmed) const;
    };

    void turnTo(std::size_t page);
    void moveInventory();

    const Manner& manner_;
    Arrow previous_;
    Arrow next_;
    std::vector<Slot> slots_;
    std::map<ItemId, stage::Clip*> icons_;
    std::vector<ItemId> items_;
    std::optional<ItemId> highlighted_;
    std::size_t page_ = 0;
};

/// The number in "obj12" after "obj", if the name is of that form.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name);

}  // namespace rooms
