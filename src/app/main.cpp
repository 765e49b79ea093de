/*
 * Starts the desktop game: finds the content folder, loads the packs, opens the screen, the sound
 * and the store, and hands them to `app::run`. `play` owns all of it for the whole session, and
 * `main` turns an exception from any of these steps into a message and exit code 1.
 */
#include <future>
#include <iostream>
#include <random>

#include "app/loop.h"
#include "levels/levels.h"
#include "platform/sdl/device.h"
#include "platform/stand_ins.h"
#include "platform/stores.h"

namespace {

namespace fs = std::filesystem;

class Desktop : public platform::Application {
public:
    void openLink(const std::string& address) override { platform::sdl::openInBrowser(address); }
    // Only notes the wish. The loop asks `exited()` before each picture, so the pass under way
    // ends normally and `play` then unwinds.
    void exit() override { exited_ = true; }
    bool exited() const { return exited_; }

private:
    bool exited_ = false;
};

/// Beside the program in a build folder, and under share/ once it is installed.
fs::path gameFolder() {
    const fs::path beside = platform::sdl::programFolder();
    const fs::path installed = (beside / "../share/gravelune").lexically_normal();
    // Packs beside the program win over an installed copy. With neither present this still returns
    // the program's own folder.
    return exists(beside / "packs") || !exists(installed) ? beside : installed;
}

std::unique_ptr<platform::Store> openStore() {
    if (const auto folder = platform::sdl::dataFolder())
        return std::make_unique<platform::FileStore>(*folder, std::cerr);
    std::cerr << "there is no folder for progress, so none will be saved\n";
    return std::make_unique<platform::MemoryStore>();
}

void play() {
    const fs::path folder = gameFolder();
    const shell::LevelClasses levels = levels::classes();
    pack::Content content;
    content.load(folder / "packs", "shell");
    // Opening a full-screen window is mostly waiting, so the levels load meanwhile.
    auto loading = std::async(std::launch::async, [&] {
        for (const auto& [name, factory] : levels) content.load(folder / "packs", name);
    });
    const auto screen = platform::sdl::openScreen(content);
    // Waits for the levels and rethrows here whatever stopped the worker. Should `openScreen`
    // throw first, the future's destructor still waits, so the worker never outlives the
    // `content`, `levels` and `folder` it refers to.
    loading.get();

    const auto sound = platform::sdl::openSound(content.read(pack::kMusic));
    const auto store = openStore();
    platform::NoMilestoneAdverts milestoneAdverts;
    platform::NoIdleAdverts idleAdverts;
    platform::NoRatingStore rating;
    Desktop desktop;
    platform::Services services{*sound,
                                *store,
                                milestoneAdverts,
                                idleAdverts,
                                rating,
                                desktop,
                                platform::readSettings(folder / "settings.ini", std::cerr)};

    stage::Stage stage(content.library());
    shell::Shell shell(stage, services, levels, nature::seededSource(std::random_device{}()));
    app::run(*screen, stage, shell, [&] { return desktop.exited(); });
}

}  // namespace

int main() {
    try {
        play();
    } catch (const std::exception& failure) {
        std::cerr << "Gravelune cannot go on: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
