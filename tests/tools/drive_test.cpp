/*
 * Holds one conversation with the command interface, sending each line to the same Commands
 * object. The lines make up a single play, so each answer rests on the commands before it, and a
 * line that is moved or added can change those that follow.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "support/scratch.h"

namespace drive {
namespace {

TEST(Drive, AnswersEachLineInItsExactWords) {
    const support::Scratch folder;
    // An answer is a pattern for the whole reply, so a bare "ok" means that nothing comes after
    // it. The second "requests" is bare because the first one emptied the list.
    const std::vector<std::pair<std::string, std::string>> script{
        {"page", "ok preloader"},
        {"view", "error .+"},
        {"tap play_btn", "error .+"},
        {"wait 5000", "ok"},
        {"requests", "ok video music"},
        {"requests", "ok"},
        {"tap play_btn", "ok"},
        {"tap levl6", "error .+"},
        {"tap nextlevel", "ok"},
        {"wait 1000", "ok"},
        {"tap comlevel.levl3", "ok"},
        {"wait 2010", "ok"},
        {"seconds", "ok 0 0 2 0 0 0"},
        {"bar", "ok"},
        {"tap object1", "error .+"},
        {"reachable", "ok .*cont_mc.hit1:[0-9]+,[0-9]+,[0-9]+,[0-9]+.*"},
        {"tap hit1", "ok"},
        {"view", "ok s2"},
        {"drag object1 backbtn", "ok"},
        {"bar", "ok 1"},
        {"frame inventory.obj1", "ok 1"},
        {"rotation obj1", "ok 0"},
        {"tap 58 752.5", "ok"},
        {"view", "ok bg1"},
        {"shot " + (folder.path() / "hall.png").string(), "ok"},
        {"shot /no/such/folder.png", "error .+"},
        {"wait -1", "error .+"},
        {"tap 1 nan", "error .+"},
        {"", "error .+"},
        {"back", "ok"},
        {"tap yes_btn", "ok"},
        {"requests", "ok silence exit"},
    };
    Commands commands({});
    for (const auto& [line, answer] : script)
        EXPECT_THAT(commands.answer(line), testing::MatchesRegex(answer)) << line;
    // The reply shows only that the command succeeded; the first four bytes show that a PNG was
    // written.
    EXPECT_THAT(folder.read("hall.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace drive
