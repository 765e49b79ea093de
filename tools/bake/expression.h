#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Gives a variable's value, or throws `BadValue`.
using Variables = std::function<std::string(const std::string& name)>;

/// Works out an expression such as "(i - 1) * 110" or "signs[frame]". Throws `BadValue`.
std::string evaluate(std::string_view expression, const Variables& variables);

/// Replaces each {expression} in a text by its value.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace bake
