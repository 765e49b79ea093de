#pragma once

#include "platform/services.h"
#include "stage/clip.h"

namespace shell {

/// Asks for an advert after every minute that passes without a press.
class IdleCounter {
public:
    /// Its interval and its listener belong to `owner`.
    IdleCounter(stage::Clip& owner, platform::IdleAdverts& adverts);
    IdleCounter(const IdleCounter&) = delete;
    IdleCounter& operator=(const IdleCounter&) = delete;
    ~IdleCounter();

    void start();

    /// Also forgets the count, and whatever was holding it up.
    void stop();

    void setInBackground(bool inBackground) { inBackground_ = inBackground; }

private:
    void tick();

    stage::Clip& owner_;
    platform::IdleAdverts& adverts_;
    stage::TimerId interval_{};
    int ticks_ = 0;
    bool advertOnScreen_ = false;
    bool inBackground_ = false;
};

}  // namespace shell
