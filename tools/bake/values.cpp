/*
 * Turns the short texts of content attributes into numbers, boxes, colours, matrices and frame
 * sets, and writes numbers and matrices back as text. The numeric readers rest on Shaped, which
 * splits a text into its numbers and the characters around them; the readers above it then check
 * count and range. keyframed works on text instead, so its result still has to go through a
 * reader. A text that does not fit raises BadValue without a position, which Source::blame reports
 * against the element being read.
 */
#include "bake/values.h"

#include <array>
#include <charconv>
#include <map>
#include <sstream>

#include "bake/source.h"

namespace bake {
namespace {

using stage::Affine;

[[noreturn]] void reject(std::string_view text, const std::string& expected) {
    throw BadValue("\"" + std::string(text) + "\" is not " + expected);
}

bool isGap(char c) {
    return c == ',' || std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// A value taken apart: "rotate(30 1,2)" has the shape "rotate(###)" and three numbers.
struct Shaped {
    // A '#' holds the place of a number, in the same order as `numbers`. A '#' in the text itself
    // lands here too, with no number to match it.
    std::string shape;
    std::vector<double> numbers;

    explicit Shaped(std::string_view text) {
        for (const char* at = text.begin(); at != text.end();) {
            double number = 0;
            // from_chars would also read "inf" and "nan", so a letter is kept as text. Numbers
            // need no gap between them: "30-5" gives 30 and -5.
            const bool letter = std::isalpha(static_cast<unsigned char>(*at)) != 0;
            if (const auto read = std::from_chars(at, text.end(), number);
                !letter && read.ec == std::errc{}) {
                shape += '#';
                numbers.push_back(number);
                at = read.ptr;
            } else if (const char c = *at++; !isGap(c)) {
                shape += c;
            }
        }
    }
};

std::string blend(const std::string& from, const std::string& to, double share) {
    const Shaped a(from);
    const Shaped b(to);
    // Texts of different shape cannot be mixed, so the earlier one holds. A '#' in the text itself
    // would pass for a number's place below and put `next` out of step.
    if (share == 0 || a.shape != b.shape || from.find('#') != std::string::npos) return from;

    std::string result;
    std::size_t next = 0;
    for (const char c : a.shape) {
        if (c != '#') {
            result += c;
            continue;
        }
        // Shaped has dropped the gaps, so a space goes back before a number unless it starts the
        // text or follows a bracket: "rotate(###)" becomes "rotate(30 1 2)".
        if (!result.empty() && result.back() != '(') result += ' ';
        result += written(std::lerp(a.numbers[next], b.numbers[next], share));
        ++next;
    }
    return result;
}

Affine transformStep(const std::string& name, const std::vector<double>& n, std::string_view text) {
    const auto is = [&](const char* wanted, std::size_t count) {
        return name == wanted && n.size() == count;
    };
    if (is("translate", 1)) return Affine::translation(n[0], 0);
    if (is("translate", 2)) return Affine::translation(n[0], n[1]);
    // With one number, front and back are the same element, so scale(2) equals scale(2 2).
    if (is("scale", 1) || is("scale", 2)) return Affine::scaling(n.front(), n.back());
    if (is("rotate", 1)) return Affine::rotation(n[0]);
    if (is("rotate", 3)) {
        // The right-hand map acts first: the centre moves to the origin, the turn happens there,
        // and the centre moves back.
        return Affine::translation(n[1], n[2]) * Affine::rotation(n[0]) * Affine::translation(-n[1], -n[2]);
    }
    if (is("skewX", 1)) return {1, 0, std::tan(stage::radians(n[0])), 1, 0, 0};
    if (is("skewY", 1)) return {1, std::tan(stage::radians(n[0])), 0, 1, 0, 0};
    if (is("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    reject(text, "a transform");
}

int readFrame(std::string_view text) {
    const double frame = readNumber(text);
    // The range is checked before the fraction is dropped, so 2.7 means frame 2 but 0.5 is
    // refused.
    if (frame < 1 || frame > stage::kMostFrames) reject(text, "a frame from 1 to 64");
    return static_cast<int>(frame);
}

// Commas go as well as spaces, which lets readTransform take "translate(5), scale(2)".
std::string trimmed(std::string_view text) {
    while (!text.empty() && isGap(text.front())) text.remove_prefix(1);
    while (!text.empty() && isGap(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

std::string written(double number) {
    if (!std::isfinite(number)) throw BadValue("a sum has no finite result");
    // In fixed notation the largest double has 309 digits before the point, so this leaves room
    // for the sign and decimals.
    std::array<char, 400> digits{};
    // Five decimals drop the noise of sums: 0.30000000000000004 is written as 0.3.
    const double rounded = std::round(number * 1e5) / 1e5 + 0.0;  // Adding 0 turns -0 into 0.
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

std::string written(const Affine& m) {
    std::string result = "matrix(";
    for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty}) result += written(number) + ' ';
    // The space after the last number becomes the bracket, and readTransform can read the result
    // back.
    result.back() = ')';
    return result;
}

std::vector<double> readNumbers(std::string_view text) {
    const Shaped value(text);
    // A stray character lengthens the shape but not the numbers: "12px" has the shape "#px", three
    // characters against one number. Blank text passes and gives an empty list.
    if (value.shape.size() != value.numbers.size()) reject(text, "made of numbers");
    return value.numbers;
}

double readNumber(std::string_view text) {
    const auto numbers = readNumbers(text);
    if (numbers.size() != 1) reject(text, "a number");
    return numbers[0];
}

stage::Rect readRect(std::string_view text) {
    const auto n = readNumbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) reject(text, "a box: x y width height");
    return {n[0], n[1], n[2], n[3]};
}

stage::Colour readColour(std::string_view text) {
    stage::Colour colour = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), colour, 16).ptr != text.end()) {
        reject(text, "a colour like #e2ad3e");
    }
    return colour;
}

Affine readTransform(std::string_view text) {
    Affine result;
    for (std::string_view rest = text; !trimmed(rest).empty();) {
        const auto open = rest.find('(');
        const auto close = rest.find(')');
        // Without an opening bracket `open` is npos, the greatest value, so this comparison also
        // catches "scale 2)".
        if (close == std::string_view::npos || open > close) reject(text, "a transform");
        const auto numbers = readNumbers(rest.substr(open + 1, close - open - 1));
        // Steps multiply on the right, so the last one written acts on the drawing first.
        result = result * transformStep(trimmed(rest.substr(0, open)), numbers, text);
        rest.remove_prefix(close + 1);
    }
    return result;
}

Affine readCamera(std::string_view text) {
    const auto n = readNumbers(text);
    if (n.size() != 3 || n[2] <= 0) reject(text, "a camera: x y width");
    // The height needs no number because both axes share the zoom: a width of half the screen's
    // gives 2. The corner is moved to the origin before scaling.
    const double zoom = stage::kScreen.width / n[2];
    return Affine::scaling(zoom, zoom) * Affine::translation(-n[0], -n[1]);
}

stage::FrameSet readFrames(std::string_view text) {
    stage::FrameSet frames = 0;
    for (const auto& span : words(text)) {
        const auto dash = span.find('-');
        const int first = readFrame(span.substr(0, dash));
        int last = first;
        if (dash != std::string::npos) {
            // "12-" runs to the last possible frame. A span written backwards, such as "5-2", adds
            // no frames.
            last = dash + 1 == span.size() ? stage::kMostFrames : readFrame(span.substr(dash + 1));
        }
        for (int frame = first; frame <= last; ++frame) frames |= stage::frameBit(frame);
    }
    return frames;
}

std::vector<std::string> readList(std::string_view text) {
    const auto dots = text.find("..");
    if (dots == std::string_view::npos) return words(text);
    std::vector<std::string> result;
    // A fractional end is cut down, so "1..4.9" stops at 4. An end below the start gives an empty
    // list.
    const auto last = std::lround(std::floor(readNumber(text.substr(dots + 2))));
    for (auto n = std::lround(readNumber(text.substr(0, dots))); n <= last; ++n) {
        result.push_back(std::to_string(n));
    }
    return result;
}

std::string keyframed(std::string_view keys, int frame) {
    std::map<int, std::string> values;
    // The leading '@' is skipped; otherwise getline would first yield an empty key, which
    // readFrame refuses.
    std::istringstream in{std::string(keys.substr(1))};
    for (std::string key; std::getline(in, key, '@');) {
        const auto gap = std::min(key.find(' '), key.size());
        // A frame given twice keeps its later value, and a key without a space gets an empty one.
        values[readFrame(key.substr(0, gap))] = trimmed(key.substr(gap));
    }
    if (values.empty()) reject(keys, "a list of keyframes");

    // For "@1 rotate(0) @5 rotate(-80)" on frame 3, `after` is key 5 and `before` key 1, so the
    // share is 2/4 and the result rotate(-40). Outside the keys the nearest value holds.
    const auto after = values.upper_bound(frame);
    if (after == values.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == values.end()) return before->second;
    return blend(before->second, after->second,
                 1.0 * (frame - before->first) / (after->first - before->first));
}

}  // namespace bake
