#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace bake {

using Jobs = std::vector<std::function<void()>>;

/// Runs the jobs side by side, one thread each. The first exception is thrown again.
void runTogether(const Jobs& jobs);

/// Runs the jobs on every core, counting them off on standard error if they take a while. The first exception
/// stops the rest, and comes back as a `Mistake`.
///
/// They run in child processes, so they can answer only through files and `Shared` memory. Threads would not
/// do: the renderer's filters make a cairo object for each pixel, from a pool that all threads fight over.
void runApart(const std::string& what, const Jobs& jobs);

/// Plain values, zero at first, that child processes can write to.
template <typename T>
class Shared {
public:
    explicit Shared(std::size_t count) {
        void* memory =
            mmap(nullptr, sizeof(T) * count + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        values_ = {static_cast<T*>(memory), count};
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(values_.data(), values_.size_bytes() + 1); }

    T& operator[](std::size_t index) const { return values_[index]; }

private:
    std::span<T> values_;
};

}  // namespace bake
