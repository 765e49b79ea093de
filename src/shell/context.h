#pragma once

#include <memory>

#include "nature/random_number.h"
#include "platform/services.h"
#include "shell/level_host.h"
#include "shell/music.h"
#include "shell/progress.h"
#include "stage/clip.h"

namespace shell {

/// What lasts for the whole run, and is shared by the pages that come and go.
struct Context {
    stage::Clip& timeline;
    platform::Services& services;
    nature::RandomSource random;
    Progress progress{services.store};
    Music music{services.sound};
    std::weak_ptr<Level> level;  ///< Kept by its clip, while it is played.
};

}  // namespace shell
