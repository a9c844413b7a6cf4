#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "core/value.h"

/// Evaluates small infix expressions of numbers, variables, `+ - * / ^`, `= & | ~`, sqrt, sin, cos and exp.
/// `=`, `&` and `|` bind as tightly as `*`, and there is no unary minus.
namespace velmora::lib_rpn {

using Tokens = std::vector<std::string>;
using Variables = std::map<std::string, Value, std::less<>>;

/// Thrown for an expression that is malformed, or that does arithmetic on something that is no number.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number or a boolean. A name that is no variable counts as false.
Value calculateRPN(std::string_view expression, const Variables& variables);

Tokens splitExpr(std::string_view expression);
/// The tokens in reverse Polish order.
Tokens toRPN(std::string_view expression);
/// `list` with the pieces between the matches of a regular expression appended.
Tokens string_split(std::string_view text, const std::string& pattern = "\\s+", Tokens list = {});

}  // namespace velmora::lib_rpn
