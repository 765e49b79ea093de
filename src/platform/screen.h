#pragma once

#include <optional>

#include "platform/services.h"
#include "stage/scene.h"
#include "stage/schedule.h"

namespace platform {

struct Input {
    enum class Kind { Press, Move, Release, BackKey, Activate, Deactivate, Quit };

    Kind kind;
    stage::Point point;  ///< In stage units.

    bool operator==(const Input&) const = default;
};

/// Where the game is shown and touched.
class Screen : public Service {
public:
    /// Draws the scene, unless that is what it shows already.
    virtual void show(const stage::Scene& scene) = 0;
    virtual void setHandCursor(bool hand) = 0;

    /// The next input, waiting no longer than `patience` (for ever if empty). It may give up sooner.
    virtual std::optional<Input> await(std::optional<stage::Milliseconds> patience) = 0;

    /// Since some fixed moment.
    virtual stage::Milliseconds now() const = 0;
};

}  // namespace platform
