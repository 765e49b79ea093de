#pragma once

#include "shell/context.h"
#include "shell/level_clock.h"

namespace shell {

/// The panel over a running level. While it is open the level takes no taps and its clock stands still.
class OptionsPanel {
public:
    OptionsPanel(Context& context, int level, LevelClock& clock);
    OptionsPanel(const OptionsPanel&) = delete;
    OptionsPanel& operator=(const OptionsPanel&) = delete;
    ~OptionsPanel() = default;

    void open();

private:
    void close();
    void toggleSound();
    void showSound();
    void leaveForTitle();

    Context& context_;
    LevelClock& clock_;
    stage::Clip& panel_;
    stage::Clip& blocker_;
};

}  // namespace shell
