/*
 * Runs lists of jobs, either on threads or in forked processes. The forked workers share one tally
 * in shared memory: they draw job numbers from it, count finished jobs and leave the first failure
 * there for the parent, which reads it after they have all ended.
 */
#include "bake/jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>

#include "bake/source.h"

namespace bake {
namespace {

using Clock = std::chrono::steady_clock;

// No constructor runs for this; it starts as the zeroed bytes of the shared mapping.
struct Tally {
    std::atomic<std::size_t> next;
    std::atomic<std::size_t> done;
    std::atomic<Clock::rep> lastReport;
    std::atomic<bool> failed;
    std::array<char, 2000> reason;
};

void report(const std::string& what, std::size_t count, Tally& tally) {
    const auto now = Clock::now().time_since_epoch();
    auto last = tally.lastReport.load();
    // The exchange succeeds for one worker, so a progress line is not printed several times over.
    if (now - Clock::duration(last) > std::chrono::seconds(10) &&
        tally.lastReport.compare_exchange_strong(last, now.count())) {
        std::cerr << what + ": " + std::to_string(tally.done) + " of " + std::to_string(count) + "\n";
    }
}

[[noreturn]] void work(const std::string& what, const Jobs& jobs, Tally& tally) {
    // With a job for every core, the renderer's own threads would only get in each other's way.
    if (jobs.size() > 50) setenv("RAYON_NUM_THREADS", "1", 1);  // NOLINT(concurrency-mt-unsafe)
    try {
        // The increment is atomic, so no two workers get the same job. After a failure, jobs
        // already begun still finish.
        for (std::size_t index = tally.next++; index < jobs.size() && !tally.failed; index = tally.next++) {
            jobs[index]();
            ++tally.done;
            report(what, jobs.size(), tally);
        }
    } catch (const std::exception& failure) {
        // The first to set the flag writes the reason. Leaving out the last byte keeps a zero at
        // the end.
        if (!tally.failed.exchange(true))
            std::string_view(failure.what()).copy(tally.reason.data(), tally.reason.size() - 1);
    }
    // Leaves without the destructors and exit handlers that belong to the parent.
    _exit(0);
}

}  // namespace

void runTogether(const Jobs& jobs) {
    std::vector<std::future<void>> running;
    for (const auto& job : jobs) running.push_back(std::async(std::launch::async, job));
    for (auto& job : running) job.get();
}

void runApart(const std::string& what, const Jobs& jobs) {
    const Shared<Tally> shared(1);
    Tally& tally = shared[0];
    tally.lastReport = Clock::now().time_since_epoch().count();

    std::vector<pid_t> workers(
        std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (pid_t& worker : workers) {
        worker = fork();
        if (worker == 0) work(what, jobs, tally);
    }
    for (const pid_t worker : workers) waitpid(worker, nullptr, 0);

    if (tally.failed) throw Mistake(tally.reason.data());
    // A worker that was killed sets no flag, but its job is missing from the count.
    if (tally.done < jobs.size()) throw std::runtime_error(what + ": the renderer stopped short");
}

}  // namespace bake
