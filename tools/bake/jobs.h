#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

using Jobs = std::vector<std::function<void()>>;

/// Runs the jobs on every core, counting them off on standard error if they take a while.
/// The first exception stops the rest and is thrown again.
void runAll(const std::string& what, const Jobs& jobs);

}  // namespace bake
