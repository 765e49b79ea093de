/*
 * Turns a line of text into a call on the player and the outcome into a one-line reply. answer
 * splits the line at white space and hands the words to act, which carries out the commands that
 * do something and passes the rest to ask, which looks things up. Failures travel as exceptions up
 * to answer, so a bad command yields an "error" line and the next one can follow.
 */
#include "drive/commands.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace drive {
namespace {

template <typename Number>
Number number(const std::string& word) {
    Number value{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" is refused, and so is "1.5" for a whole number.
    // from_chars accepts "inf" and "nan", which isfinite turns away.
    if (failure != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw Refusal(word + " is not a number that fits here");
    }
    return value;
}

stage::Point point(const std::string& x, const std::string& y) {
    return {number<double>(x), number<double>(y)};
}

std::string written(double value) {
    std::ostringstream text;
    // A stream shows six significant digits by default: 12.3456789 becomes 12.3457.
    text << value + 0.0;  // Adding 0 turns -0 into 0.
    return text.str();
}

/// Tells a command by its name and by how many words follow it.
struct Form {
    const std::vector<std::string>& words;

    bool operator()(std::string_view name, std::size_t arguments = 0) const {
        // The count is compared first, so words[0] is not touched on a blank line. It also tells
        // "tap PATH" from "tap X Y".
        return words.size() == arguments + 1 && words[0] == name;
    }
};

}  // namespace

std::string Commands::answer(const std::string& line) {
    std::istringstream in(line);
    const Words words{std::istream_iterator<std::string>(in), {}};
    try {
        std::string reply = "ok";
        // An empty value adds no space, so a clip with empty text answers plain "ok".
        for (const auto& value : act(words)) reply += value.empty() ? "" : " " + value;
        return reply;
    } catch (const std::exception& reason) {
        return std::string("error ") + reason.what();
    }
}

Commands::Words Commands::act(const Words& words) {
    const Form is{words};
    if (is("tap", 1)) {
        player_.tap(words[1]);
    } else if (is("tap", 2)) {
        player_.tap(point(words[1], words[2]));
    } else if (is("drag", 2)) {
        player_.drag(words[1], words[2]);
    } else if (is("drag", 4)) {
        // Both points are read before the drag starts, so a bad number leaves the game untouched.
        player_.drag(point(words[1], words[2]), point(words[3], words[4]));
    } else if (is("wait", 1)) {
        player_.wait(stage::Milliseconds{number<std::uint32_t>(words[1])});
    } else if (is("back")) {
        player_.shell().backKey();
    } else if (is("deactivate")) {
        player_.shell().deactivate();
    } else if (is("activate")) {
        player_.shell().activate();
    } else if (is("shot", 1)) {
        canvas_.draw(within(player_.stage().scene(), {stage::kScreen}));
        canvas_.savePng(words[1]);
    } else {
        // A known name with the wrong number of words also ends up here, and is refused as no such
        // command.
        return ask(words);
    }
    return {};
}

Commands::Words Commands::ask(const Words& words) {
    const Form is{words};
    if (is("page")) return {player_.page()};
    if (is("view")) return {player_.view()};
    if (is("frame", 1)) return {std::to_string(player_.frame(words[1]))};
    if (is("rotation", 1)) return {written(player_.clip(words[1]).pose().rotation)};
    if (is("text", 1)) return {player_.clip(words[1]).text()};
    if (is("reachable")) return reachable();
    if (is("requests")) return player_.requests();

    Words numbers;
    if (is("bar")) {
        for (const int item : player_.bar()) numbers.push_back(std::to_string(item));
    } else if (is("seconds")) {
        for (int level = 1; level <= 6; ++level)
            numbers.push_back(std::to_string(player_.shell().seconds(level)));
    } else {
        throw Refusal("no such command");
    }
    return numbers;
}

Commands::Words Commands::reachable() const {
    Words entries;
    for (const auto& [clip, reach] : player_.reachable()) {
        std::string entry = clip->path() + ":";
        for (const double value : {reach.bounds.x, reach.bounds.y, reach.bounds.width, reach.bounds.height}) {
            // Rounded to whole units: a box at 10.4, 20.6 sized 30 by 40 reads "10,21,30,40" after
            // the path, once the last comma is removed.
            entry += std::to_string(std::lround(value)) + ",";
        }
        entry.pop_back();
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace drive
