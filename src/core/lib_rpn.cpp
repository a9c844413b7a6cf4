/*
 * Evaluates infix expressions in three steps. `splitExpr` cuts the text into tokens, `toRPN` feeds
 * them through a `Yard` that puts them in postfix order, and `calculateRPN` runs that order on a
 * stack of values. `2 + 3 * 4` becomes `2 3 4 * +` and gives 14. The operator and function tables
 * drive both the ordering and the evaluation, so a new entry there serves both.
 */
#include "core/lib_rpn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "core/sptools_text.h"

namespace velmora::lib_rpn {

namespace {

constexpr const char* MISMATCHED = "Mismatched parentheses!";

// Booleans are refused as well, so the result of `=` cannot be used in a sum.
double numberOf(const Value& operand) {
    if (!operand.isNumber())
        throw ExpressionError("Attempt to do arithmetic on a value that is not a number!");
    return operand.toNumber();
}

bool truthOf(const Value& operand) {
    return operand.isSet() && operand != 0;
}

using Operand = const Value&;

/// An operator of the language. One that takes a single operand gets it on the right.
struct Operator {
    std::string_view name;
    // The higher number binds tighter. `1 + 2 = 3` is therefore read as `1 + (2 = 3)` and throws,
    // because it adds a boolean; comparing the sum takes `(1 + 2) = 3`.
    int precedence;
    // For an operator of one operand, `left` is an empty value and must be ignored.
    Value (*apply)(Operand left, Operand right);
    int operands = 2;
    bool rightAssociative = false;
};

/// A function of one number.
struct Function {
    std::string_view name;
    double (*apply)(double);
};

// Both operands have been worked out before `apply` runs, so `&` and `|` do not shield a right
// side that throws. A new operator made of symbols also needs a look at `kindOf`, which decides
// how its characters are cut.
constexpr std::array<Operator, 9> OPERATORS{{
    {"~", 5, [](Operand, Operand b) -> Value { return !truthOf(b); }, 1},
    {"^", 4, [](Operand a, Operand b) -> Value { return std::pow(numberOf(a), numberOf(b)); }, 2, true},
    {"=", 3, [](Operand a, Operand b) -> Value { return a == b; }},
    {"&", 3, [](Operand a, Operand b) -> Value { return truthOf(a) && truthOf(b); }},
    {"|", 3, [](Operand a, Operand b) -> Value { return truthOf(a) || truthOf(b); }},
    {"*", 3, [](Operand a, Operand b) -> Value { return numberOf(a) * numberOf(b); }},
    {"/", 3, [](Operand a, Operand b) -> Value { return numberOf(a) / numberOf(b); }},
    {"+", 1, [](Operand a, Operand b) -> Value { return numberOf(a) + numberOf(b); }},
    {"-", 1, [](Operand a, Operand b) -> Value { return numberOf(a) - numberOf(b); }},
}};

constexpr std::array<Function, 4> FUNCTIONS{{
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"exp", [](double x) { return std::exp(x); }},
}};

template <typename Entry, std::size_t SIZE>
const Entry* lookUp(const std::array<Entry, SIZE>& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Entry::name);
    return found == table.end() ? nullptr : &*found;
}

// Decides where tokens end: a Symbol stands alone, while neighbouring Word characters, or
// neighbouring Other ones, run together. `a & ~b` thus needs the blank between `&` and `~`.
enum class CharacterKind { Blank, Symbol, Word, Other };

bool isDigit(unsigned char c) {
    return std::isdigit(c);
}

/// `word` is the token so far, when that is a word: a point between digits belongs to their number.
CharacterKind kindOf(std::string_view rest, std::string_view word) {
    // The <cctype> functions are undefined for negative values, which a plain char may hold for
    // bytes above 127.
    const auto c = static_cast<unsigned char>(rest.front());
    // `3.14` and `.5` stay whole. In `x1.5` the word so far is not all digits, so the point
    // becomes a token of its own.
    const bool isDecimalPoint =
        c == '.' && rest.size() > 1 && isDigit(rest[1]) && std::ranges::all_of(word, isDigit);
    if (std::isalnum(c) || isDecimalPoint) return CharacterKind::Word;
    if (std::isspace(c)) return CharacterKind::Blank;
    return rest.substr(0, 1).find_first_of("+-*/^()") == 0 ? CharacterKind::Symbol : CharacterKind::Other;
}

/// The shunting yard: operands go straight to the output, the rest wait on a stack.
class Yard {
public:
    void take(const std::string& token, std::string_view next) {
        if (lookUp(FUNCTIONS, token)) {
            // `closeParenthesis` relies on this: a function on the stack has its "(" directly
            // above it.
            if (next != "(") throw ExpressionError("Attempt to use function as variable!");
            stack.push_back(token);
        } else if (const Operator* incoming = lookUp(OPERATORS, token)) {
            while (topGoesBefore(*incoming)) {
                moveTop();
            }
            stack.push_back(token);
        } else if (token == ",") {
            // The operators of the finished argument go out, but the "(" stays for the closing one
            // to find.
            if (!unwindToParenthesis()) throw ExpressionError("Expected ( before argument separator!");
        } else if (token == "(") {
            stack.push_back(token);
        } else if (token == ")") {
            closeParenthesis();
        } else {
            // Anything unknown counts as an operand here; what it stands for is settled in
            // `operandValue`.
            output.push_back(token);
        }
    }

    // Moves the output away, so a yard serves for one expression. A "(" still on the stack was
    // never closed.
    Tokens finish() {
        if (unwindToParenthesis()) throw ExpressionError(MISMATCHED);
        return std::move(output);
    }

private:
    bool topGoesBefore(const Operator& incoming) const {
        const Operator* top = stack.empty() ? nullptr : lookUp(OPERATORS, stack.back());
        // A "(" on top is no operator, which keeps an incoming operator from pulling out what
        // stands before the parenthesis.
        if (!top) return false;
        // Equal precedence moves the top for left association: `8 - 3 - 2` is 3. For `^` the top
        // waits, so `2 ^ 3 ^ 2` is 2 ^ 9 = 512.
        return incoming.rightAssociative ? incoming.precedence < top->precedence
                                         : incoming.precedence <= top->precedence;
    }

    void moveTop() {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }

    /// False when the stack ran empty before a "(" came to the top.
    bool unwindToParenthesis() {
        while (!stack.empty() && stack.back() != "(") {
            moveTop();
        }
        return !stack.empty();
    }

    void closeParenthesis() {
        if (!unwindToParenthesis()) throw ExpressionError(MISMATCHED);
        stack.pop_back();
        // The argument is complete now, so its function goes out directly after it and ahead of
        // any operator that follows.
        if (!stack.empty() && lookUp(FUNCTIONS, stack.back())) moveTop();
    }

    Tokens output;
    Tokens stack;
};

// A variable that is set wins over reading the token as a number. What yields no number becomes
// false, so arithmetic on an unknown name throws in `numberOf`.
Value operandValue(const std::string& token, const Variables& variables) {
    const auto variable = variables.find(token);
    const bool isVariable = variable != variables.end() && variable->second.isSet();
    const auto number = isVariable ? variable->second.number() : textToNumber(token);
    return number ? Value(*number) : Value(false);
}

Value pop(std::vector<Value>& stack) {
    // A missing operand comes out empty instead of failing here; `numberOf` then throws, as for
    // the left side of `-` in `-3`.
    if (stack.empty()) return {};
    Value top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

Value calculateRPN(std::string_view expression, const Variables& variables) {
    std::vector<Value> stack;
    for (const std::string& token : toRPN(expression)) {
        if (const Operator* operation = lookUp(OPERATORS, token)) {
            // The right operand was pushed last, so it must be popped first; the other order would
            // turn `5 - 2` into 2 - 5.
            const Value right = pop(stack);
            const Value left = operation->operands == 2 ? pop(stack) : Value();
            stack.push_back(operation->apply(left, right));
        } else if (const Function* function = lookUp(FUNCTIONS, token)) {
            const double argument = numberOf(pop(stack));
            stack.emplace_back(function->apply(argument));
        } else {
            stack.push_back(operandValue(token, variables));
        }
    }
    // Only the top counts: `1 2` gives 2. `()` leaves nothing on the stack and gives false.
    return stack.empty() ? Value(false) : stack.back();
}

Tokens splitExpr(std::string_view expression) {
    Tokens tokens;
    auto previous = CharacterKind::Blank;
    for (; !expression.empty(); expression.remove_prefix(1)) {
        const auto kind =
            kindOf(expression, previous == CharacterKind::Word ? std::string_view(tokens.back()) : "");
        if (kind != CharacterKind::Blank) {
            // A change of kind starts a new token, and a Symbol starts one every time, so `((`
            // gives two.
            if (kind != previous || kind == CharacterKind::Symbol) tokens.emplace_back();
            tokens.back() += expression.front();
        }
        previous = kind;
    }
    // Blank text still gives one token, an empty one, so callers can count on at least one.
    if (tokens.empty()) tokens.emplace_back();
    return tokens;
}

Tokens toRPN(std::string_view expression) {
    const Tokens tokens = splitExpr(expression);
    Yard yard;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The last token gets an empty successor, so a function name at the end is refused.
        yard.take(tokens[i], i + 1 < tokens.size() ? std::string_view(tokens[i + 1]) : "");
    }
    return yard.finish();
}

Tokens string_split(std::string_view text, const std::string& pattern, Tokens list) {
    std::ranges::move(sptools::splitAtPattern(text, pattern), std::back_inserter(list));
    return list;
}

}  // namespace velmora::lib_rpn
