/*
 * Works out the expressions that stand between braces in a text. The text is cut at the braces and
 * each inside goes to a parser, which descends from the loosest operators to numbers, names and
 * brackets, and eats its input from the left as it goes. Results pass between the steps as texts
 * and turn into numbers just where an operator, an index or a function needs one. Variables come
 * from the caller's function, and an expression that cannot be read ends in a `BadValue`.
 */
#include "bake/expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "bake/source.h"
#include "bake/values.h"

namespace bake {
namespace {

// A higher `binding` holds its operands more tightly; operators of equal binding are worked out
// from left to right.
struct Operator {
    std::string_view sign;
    int binding;
    // Comparisons answer 1 or 0, so they can take part in sums. The remainder rounds down, so -1 %
    // 4 is -1 - 4 * floor(-0.25), which is 3.
    double (*apply)(double, double);
};

constexpr int kTightest = 3;

// Signs of two characters stand before the signs that they begin with.
constexpr std::array<Operator, 11> kOperators{{
    {"==", 1, [](double a, double b) -> double { return a == b ? 1 : 0; }},
    {"!=", 1, [](double a, double b) -> double { return a != b ? 1 : 0; }},
    {"<=", 1, [](double a, double b) -> double { return a <= b ? 1 : 0; }},
    {">=", 1, [](double a, double b) -> double { return a >= b ? 1 : 0; }},
    {"<", 1, [](double a, double b) -> double { return a < b ? 1 : 0; }},
    {">", 1, [](double a, double b) -> double { return a > b ? 1 : 0; }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", kTightest, [](double a, double b) { return a * b; }},
    {"/", kTightest, [](double a, double b) { return a / b; }},
    {"%", kTightest, [](double a, double b) { return a - b * std::floor(a / b); }},
}};

/// The same number for the same seed at every bake, so that scatter does not repaint its pictures.
double scatter(double seed) {
    // Seeds are rounded to thousandths, so 1.0001 and 1.0004 give the same number. Unsigned
    // overflow simply wraps round, and the top 16 bits give a result from 0 up to, but not
    // including, 1.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 31)) * 0xd6e8feb86659fd93;
    return static_cast<double>(bits >> 48) / 65536;
}

// There is at least one argument, because `arguments` reads one before it looks for a comma; `min`
// and `max` rely on that.
double call(const std::string& name, const std::vector<double>& arguments) {
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (arguments.size() == 1) {
        const double x = arguments[0];
        if (name == "sin") return std::sin(stage::radians(x));
        if (name == "cos") return std::cos(stage::radians(x));
        if (name == "floor") return std::floor(x);
        if (name == "abs") return std::abs(x);
        if (name == "sqrt") return std::sqrt(x);
        if (name == "rand") return scatter(x);
    }
    // A known name with the wrong number of arguments, such as sin(1, 2), ends here too.
    throw BadValue("there is no function " + name + " with those arguments");
}

/// Values are texts, read as numbers where a sum needs them, so that a variable can hold a colour or a name.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables)
        : whole_(text), rest_(text), variables_(variables) {}

    std::string all() {
        std::string value = binary(1);
        skipSpace();
        if (!rest_.empty()) reject();
        return value;
    }

private:
    // Handles one level of binding and leaves tighter ones to the next call. For (i - 1) * 110
    // with i = 3, the brackets give 2 at the tightest level, whose loop then takes the * and makes
    // 220. Without an operator the text is returned as it came, so a colour survives.
    std::string binary(int binding) {
        if (binding > kTightest) return primary();
        std::string left = binary(binding + 1);
        while (const Operator* op = takeOperator(binding)) {
            const double right = readNumber(binary(binding + 1));
            left = written(op->apply(readNumber(left), right));
        }
        return left;
    }

    // Relies on the order of the table: if < came before <=, it would be taken first and leave a
    // stray = behind.
    const Operator* takeOperator(int binding) {
        for (const Operator& op : kOperators) {
            if (op.binding == binding && take(op.sign)) return &op;
        }
        return nullptr;
    }

    std::string primary() {
        // The sign belongs to the nearest operand alone, so -2 * 3 is (-2) * 3, and 5 - -1 can be
        // read.
        if (take("-")) return written(-readNumber(primary()));
        if (take("(")) return closedBy(")");
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])) != 0) return named();

        double number = 0;
        const auto read = std::from_chars(rest_.begin(), rest_.end(), number);
        if (read.ec != std::errc{}) reject();
        rest_ = {read.ptr, rest_.end()};
        return written(number);
    }

    std::string named() {
        const auto* end =
            std::ranges::find_if(rest_, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
        const std::string name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        if (take("(")) return written(call(name, arguments()));
        if (!take("[")) return variables_(name);

        const auto list = words(variables_(name));
        // Positions count from 1 and are rounded to the nearest whole number, so signs[1] is the
        // first word.
        const auto position = std::lround(readNumber(closedBy("]")));
        if (position < 1 || position > std::ssize(list)) {
            throw BadValue(name + " has no word " + std::to_string(position));
        }
        return list[static_cast<std::size_t>(position - 1)];
    }

    std::vector<double> arguments() {
        std::vector<double> values{readNumber(binary(1))};
        while (take(",")) values.push_back(readNumber(binary(1)));
        if (!take(")")) reject();
        return values;
    }

    std::string closedBy(std::string_view bracket) {
        // Starts again at the loosest level, so brackets can hold a whole expression.
        std::string value = binary(1);
        if (!take(bracket)) reject();
        return value;
    }

    bool take(std::string_view token) {
        skipSpace();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    // If nothing but space is left, the search gives `npos`, and the minimum cuts that down to
    // what can be removed.
    void skipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size())); }

    [[noreturn]] void reject() const { throw BadValue("cannot work out {" + std::string(whole_) + "}"); }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).all();
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // Takes the first closing brace, so expressions cannot hold braces. Values go straight
        // into the result and are not searched for braces again.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw BadValue("a { is never closed");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace bake
