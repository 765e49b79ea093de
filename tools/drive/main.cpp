/*
 * Runs the game without a window as a line-by-line service: it reads commands from standard input
 * and answers on standard output until the input ends.
 */
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "drive/commands.h"

namespace {

drive::Setup setupFrom(const std::vector<std::string>& arguments) {
    const std::string usage = "usage: drive [--seed N] [--store DIR]";
    if (arguments.size() % 2 != 0) throw std::runtime_error(usage);
    drive::Setup setup{.seed = std::random_device{}()};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& value = arguments[i + 1];
        if (arguments[i] == "--store") {
            // A later option of the same name replaces an earlier one.
            setup.store = std::make_shared<platform::FileStore>(value, std::cerr);
        } else if (arguments[i] == "--seed" && !value.empty() &&
                   value.find_first_not_of("0123456789") == std::string::npos) {
            // Only digits get this far, because stoull would also take a minus sign or trailing
            // text.
            setup.seed = std::stoull(value);
        } else {
            throw std::runtime_error(usage);
        }
    }
    return setup;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        drive::Commands commands(setupFrom({argv + 1, argv + argc}));
        // std::endl flushes, so a program at the other end of a pipe gets its answer before
        // sending more.
        for (std::string line; std::getline(std::cin, line);) std::cout << commands.answer(line) << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
