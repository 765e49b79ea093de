#include "shell/more_games.h"

#include "shell/links.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using stage::Clip;
using stage::Gesture;
using stage::Pose;

constexpr double kOpenY = 364;
constexpr double kParkedY = 1500;
constexpr double kTileHeight = 162;

/// One way of scrolling. Its limits are distances from y = 0 in its own direction.
struct Way {
    std::string_view arrow;
    std::string_view opposite;
    double direction;
    double lastStepBeyond;  ///< A step from beyond here is the last, so the arrow goes.
    double limit;           ///< No step starts from here or beyond.
};

constexpr Way kUp{"up_mc", "down_mc", -1, 900, 1000};
constexpr Way kDown{"down_mc", "up_mc", +1, 1000, 1030};

class GamesPanel {
public:
    GamesPanel(Clip& panel, platform::Services& services) : panel_(panel), list_(panel.child("clip_mc")) {
        for (const Way& way : {kUp, kDown})
            panel_.child(way.arrow).on(Gesture::Press, [this, way] { scroll(way); });
        panel_.child(kDown.arrow).hide();
        for (int game = 1; game <= std::ssize(services.settings.storeLinks); ++game) {
            list_.child("link", game).on(Gesture::Press, [&services, game] {
                openStorePage(services, game);
            });
        }
        panel_.child("close_mc").on(Gesture::Press, [this] {
            open_ = false;
            slideTo(kParkedY);
        });
    }

    void open() {
        slideTo(kOpenY);
        open_ = true;
        // The arrows beat only while they can be seen, so that the page beneath can rest once the panel goes.
        for (const Way& way : {kUp, kDown})
            panel_.child(way.arrow).pulse(1.2, 500ms, 200ms, [this] { return open_; });
    }

private:
    void slideTo(double y) { panel_.tween({{&Pose::y, y}}, 700ms); }

    void scroll(const Way& way) {
        const double y = list_.position().y;
        const double gone = y * way.direction;
        if (gone < way.limit && !scrolling_) {
            scrolling_ = true;
            panel_.child(way.opposite).show();
            list_.tween({{&Pose::y, y + way.direction * kTileHeight}}, 500ms, [this] { scrolling_ = false; });
        }
        if (gone > way.lastStepBeyond) {
            panel_.child(way.opposite).show();
            panel_.child(way.arrow).hide();
        }
    }

    Clip& panel_;
    Clip& list_;
    bool scrolling_ = false;
    bool open_ = false;
};

}  // namespace

void offerMoreGames(Clip& timeline, platform::Services& services) {
    Clip& clip = timeline.child("gamesPanel_mc");
    GamesPanel& panel = clip.keep(std::make_shared<GamesPanel>(clip, services));
    timeline.child("more_btn").on(Gesture::Click, [&panel] { panel.open(); });
}

}  // namespace shell
