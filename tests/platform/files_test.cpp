/*
 * Puts FileStore and readSettings in front of damaged files, a full disk, a blocked path and a
 * writer killed at work. The store tests save through one short-lived store and read through
 * another on the same folder, so values have to pass through the file. Complaints gather in a
 * stream that the tests compare with what they expect, and an empty stream means that nothing was
 * reported.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/settings.h"
#include "platform/stores.h"
#include "support/scratch.h"

namespace platform {
namespace {

using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    FileStore reopen() { return {folder.path(), trace}; }

    void save(std::int64_t seconds) {
        FileStore store = reopen();
        store.set("selectCnt", 6);
        store.set("timeCount1", seconds);
        store.flush();
    }

    support::Scratch folder;
    std::ostringstream trace;
};

TEST_F(StoreTest, AFileCutAnywhereGivesNoWrongValueAndIsSetAsideWhole) {
    save(1234);
    EXPECT_EQ(reopen().get("timeCount1"), 1234);
    EXPECT_EQ(trace.str(), "");

    const std::string whole = folder.read("Gravelune");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        folder.write("Gravelune", whole.substr(0, length));
        // A cut may lose the time but must not shorten it to 12 or 123. A missing value is
        // replaced by the expected one, so only a wrong number fails.
        EXPECT_EQ(reopen().get("timeCount1").value_or(1234), 1234);
        // The value counts only with its line end: with "6\n" found at p, the newline is at p + 1,
        // so at least p + 2 bytes must be left.
        EXPECT_EQ(reopen().get("selectCnt").has_value(), length > whole.find("6\n") + 1);
        save(1234);
        // The number rises by one a round although each round opens the store three times, so a
        // damaged file is set aside once.
        EXPECT_EQ(folder.read("Gravelune.damaged" + std::to_string(length + 1)), whole.substr(0, length));
    }
}

TEST_F(StoreTest, KeepsTheSoundLinesOfItsOwnFileAndNothingOfAStrangers) {
    // One number has a letter after it and the other is too large for 64 bits; the sound line
    // after them must still be read.
    folder.write("Gravelune",
                 "Gravelune progress\ngameScore1 = 12x\n\xff\xfe\ngameScore2 = "
                 "99999999999999999999\ntimeCount3 = 40\nend\n");
    EXPECT_EQ(reopen().get("gameScore1"), std::nullopt);
    EXPECT_EQ(reopen().get("gameScore2"), std::nullopt);
    EXPECT_EQ(reopen().get("timeCount3"), 40);

    folder.write("Gravelune", "[other]\ntimeCount3 = 40\n");
    EXPECT_EQ(reopen().get("timeCount3"), std::nullopt);
}

TEST_F(StoreTest, AFlushThatFindsNoRoomOrCannotCreateItsFileLeavesTheOldOneAndSaysSo) {
    save(40);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 10 bytes. The hard limit stays, so the old soft limit can be
    // put back.
    const rlimit full{10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    save(50);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(trace.str(), HasSubstr("not saved"));

    // Permissions would not stop root, but a folder in the way stops anyone.
    trace.str("");
    std::filesystem::remove(folder.path() / "Gravelune.new");
    folder.write("Gravelune.new/in the way", "");
    save(60);
    EXPECT_THAT(trace.str(), HasSubstr("not saved"));
    EXPECT_EQ(reopen().get("timeCount1"), 40);
}

TEST_F(StoreTest, BeingKilledWhileFlushingLosesNothing) {
    // A good file exists before the first fork, so even a writer killed before it saves leaves a
    // value to read.
    save(1);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (std::int64_t seconds = 1;; ++seconds) save(seconds);
        }
        // The delay grows from 500 to 11230 microseconds, so the kills land at different moments
        // of the flushing.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * attempt));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(reopen().get("timeCount1"));
    }
    EXPECT_EQ(trace.str(), "");
}

TEST(Settings, TheShippedOnesAreSoundAndDistinct) {
    std::ostringstream complaints;
    const Settings settings = readSettings(GRAVELUNE_SETTINGS_FILE, complaints);
    std::set<std::string> links(settings.storeLinks.begin(), settings.storeLinks.end());
    links.insert(settings.walkthroughLinks.begin(), settings.walkthroughLinks.end());
    EXPECT_EQ(links.size(), 23);
    EXPECT_EQ(complaints.str(), "");
}

TEST(Settings, ABadValueIsNamedAndLeftEmpty) {
    const support::Scratch folder;
    for (const std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "https://",
                                  "https://a.example/ -x", "https://a.example/`id`", "--help", ""}) {
        folder.write("settings",
                     "publisherId = ABC\nstore1 = https://a.example/?id=1\r\nstore2 = " + bad + "\n\xff=\n");
        std::ostringstream complaints;
        const Settings settings = readSettings(folder.path() / "settings", complaints);
        EXPECT_EQ(settings.storeLinks[0], "https://a.example/?id=1");
        EXPECT_EQ(settings.storeLinks[1] + settings.publisherId, "") << bad;
        // The space after the key keeps store1 from matching a longer key such as store10.
        EXPECT_THAT(complaints.str(), testing::AllOf(HasSubstr("store2 "), HasSubstr("publisherId"),
                                                     Not(HasSubstr("store1 "))));
    }

    std::ostringstream complaints;
    readSettings(folder.path() / "absent", complaints);
    EXPECT_THAT(complaints.str(), HasSubstr("absent"));
}

}  // namespace
}  // namespace platform
