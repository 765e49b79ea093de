#include "bake/jobs.h"

#include <atomic>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>

namespace bake {

void runAll(const std::string& what, const Jobs& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < jobs.size(); index = next++, ++done) jobs[index]();
        } catch (...) {
            next = jobs.size();
            throw;
        }
    };

    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) {
        while (worker.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            std::cerr << what << ": " << done << " of " << jobs.size() << '\n';
        }
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
