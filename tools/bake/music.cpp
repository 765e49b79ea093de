#include "bake/music.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "bake/files.h"
#include "pack/checksum.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr auto kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// In decibels. Vorbis overshoots a little, so the loudest sample stays well short of full scale.
constexpr auto kPeak = "-4";

pid_t spawn(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    return child;
}

/// Runs a tool to its end and returns what it printed.
std::string run(const std::vector<std::string>& command, const fs::path& scratch) {
    const fs::path log = scratch / "tool.log";
    int status = 0;
    if (waitpid(spawn(command, log), &status, 0) < 0 || status != 0)
        throw std::runtime_error(command[0] + " failed:\n" + readFile(log));
    return readFile(log);
}

std::string loopSeconds(const fs::path& score) {
    const std::string text = readFile(score);
    std::smatch line;
    if (!std::regex_search(text, line, std::regex(R"(%%loop-seconds +([0-9.]+))")))
        throw std::runtime_error(score.string() + ": no %%loop-seconds line");
    return line[1];
}

fs::path transcribe(const fs::path& score, const fs::path& scratch) {
    fs::path midi = scratch / "score.mid";
    // A bar of the wrong length would put its voice out of step, yet abc2midi only remarks on it.
    const std::string remarks = run({"abc2midi", score, "-o", midi}, scratch);
    if (std::regex_search(remarks, std::regex("Error|Warning")))
        throw std::runtime_error(score.string() + ":\n" + remarks);
    return midi;
}

fs::path perform(const fs::path& midi, const fs::path& scratch) {
    fs::path take = scratch / "take.wav";
    run({"fluidsynth", "-niq", "--sample-rate=44100", "--audio-file-format=s32", "--chorus=no", "-o",
         "synth.reverb.room-size=0.85", "-o", "synth.reverb.level=0.7", "-F", take, kSoundFont, midi},
        scratch);
    return take;
}

/// Mixes what rings on past the end into the start, where it would sound if the piece were played twice.
fs::path foldTail(const fs::path& take, const std::string& seconds, const fs::path& scratch) {
    const fs::path tail = scratch / "tail.wav";
    fs::path loop = scratch / "loop.wav";
    run({"sox", take, tail, "trim", seconds}, scratch);
    run({"sox", "-R", "--combine", "mix", take, tail, "--bits", "16", loop, "trim", "0", seconds, "norm",
         kPeak},
        scratch);
    return loop;
}

fs::path encode(const fs::path& loop, const fs::path& scratch) {
    fs::path ogg = scratch / "loop.ogg";
    // A fixed serial number makes the same score give the same bytes.
    run({"oggenc", "--quiet", "--quality=4", "--serial=1", "-o", ogg, loop}, scratch);
    return ogg;
}

}  // namespace

std::string renderMusic(const fs::path& score, const fs::path& scratch) {
    const std::string seconds = loopSeconds(score);
    fs::create_directories(scratch);
    const fs::path take = perform(transcribe(score, scratch), scratch);
    return readFile(encode(foldTail(take, seconds, scratch), scratch));
}

std::string cachedMusic(const fs::path& score, const fs::path& cache) {
    const fs::path kept = cache / (hex(pack::checksum(readFile(score))) + ".ogg");
    if (!fs::exists(kept)) {
        fs::remove_all(cache);
        writeFile(kept, renderMusic(score, cache / "scratch"));
        fs::remove_all(cache / "scratch");
    }
    return readFile(kept);
}

}  // namespace bake
