#pragma once

#include "shell/context.h"
#include "shell/level_clock.h"
#include "shell/level_host.h"
#include "shell/options_panel.h"

namespace shell {

/// One play of one level, and the shell as that level sees it.
///
/// The level, its clock and the blocker all belong to clips of this page. So however the page is left, they
/// end with it.
class PlayingPage final : public LevelHost {
public:
    /// `classes` must outlive the page.
    PlayingPage(Context& context, const LevelClasses& classes, int level);

    void startClock() override { clock_.start(); }
    void stopClock() override { clock_.stop(); }
    void setCoverShown(bool shown) override { cover_.setVisible(shown); }
    void hideOptions() override { optionsButton_.hide(); }
    void optionsFunc() override { options_.open(); }
    void interAdFun() override { context_.services.milestoneAdverts.showInterstitial(); }
    void takeScore() override { context_.progress.takeScore(level_); }
    void scoreFunc() override;
    void incFunc() override { context_.progress.finish(level_); }
    void goToPage(std::string_view label) override { context_.timeline.gotoLabel(label); }
    std::vector<int> generateRandom(int min, int max) override;

private:
    void createLevel(const LevelClasses& classes);

    Context& context_;
    int level_;
    stage::Clip& container_;
    stage::Clip& optionsButton_;
    stage::Clip& cover_;
    LevelClock clock_;
    OptionsPanel options_;
};

}  // namespace shell
