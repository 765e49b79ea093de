#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/play.h"

/// What a route's steps most often do, each as the `Play` operation of the same name.
namespace support::acts {

using Act = std::function<void(Play&)>;

inline Act take(rooms::ItemId item) {
    return [item](Play& play) { play.take(item); };
}

inline Act use(rooms::ItemId item, std::string target) {
    return [item, target = std::move(target)](Play& play) { play.use(item, target); };
}

inline Act press(std::string button) {
    return [button = std::move(button)](Play& play) { play.press({button}); };
}

inline Act dial(std::vector<int> faces) {
    return [faces = std::move(faces)](Play& play) { play.dial(faces); };
}

/// Opens the item's panel first.
inline Act inPanelOf(rooms::ItemId item, Act act) {
    return [item, act = std::move(act)](Play& play) {
        play.open(item);
        act(play);
    };
}

}  // namespace support::acts
