#pragma once

#include "platform/services.h"

namespace shell {

/// The background loop and its mute switch. Every run begins with the music on.
class Music {
public:
    explicit Music(platform::Sound& sound) : sound_(sound) {}

    /// From its beginning, unless muted. There is never more than one loop.
    void start();
    void stop();

    bool muted() const { return muted_; }
    void toggleMute();

    /// Starts the music, or makes sure of silence when it is muted.
    void startOrSilence();

private:
    platform::Sound& sound_;
    bool muted_ = false;
    bool playing_ = false;
};

}  // namespace shell
