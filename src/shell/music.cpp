/*
 * Starts and stops one loop: muted_ turns start() into a no-op, and playing_ makes it stop an
 * earlier loop first.
 */
#include "shell/music.h"

namespace shell {

void Music::start() {
    if (muted_) return;
    if (playing_) stop();
    sound_.startMusic();
    playing_ = true;
}

void Music::stop() {
    sound_.stopAll();
    playing_ = false;
}

void Music::toggleMute() {
    muted_ = !muted_;
    startOrSilence();
}

void Music::startOrSilence() {
    if (muted_) {
        stop();
    } else {
        start();
    }
}

}  // namespace shell
