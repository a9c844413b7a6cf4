/*
 * Covers evaluation of infix expressions, the messages for malformed ones, and the splitting of
 * text into words.
 */
#include "core/lib_rpn.h"

#include <gmock/gmock.h>

namespace velmora::lib_rpn {
namespace {

using testing::ElementsAre;

TEST(Expressions, Evaluate) {
    const Variables variables{{"x", 4}, {"a", 1}, {"b", 0}, {"text", "2.5"}, {"word", "abc"}};
    // Powers group from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512, while 10 - 4 - 3 groups from the
    // left. Numeric text takes part in arithmetic: 4 * "2.5" is 10. An unknown name counts as
    // false in a logical expression.
    const std::map<std::string, Value> cases{
        {"1 + 2 * 3", 7}, {"(1 + 2) * 3", 9},    {"2 ^ 3 ^ 2", 512},  {"10 - 4 - 3", 3},
        {"x*text", 10},   {"a & ~b", true},      {"b|b", false},      {"~0", true},
        {"3 = 3", true},  {"(1=1) = 1", false},  {"sqrt(16) + 1", 5}, {"exp(sin(0))", 1},
        {"1.5 + 1", 2.5}, {".5*0x10", 8},        {"1 2", 2},          {"", false},
        {"word", false},  {"unknown | a", true}, {"& 1", false},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(calculateRPN(expression, variables), value) << expression;
    }
}

TEST(Expressions, SayWhyTheyAreMalformed) {
    // No variables are passed here, so x has no value and the product fails.
    const std::map<std::string, std::string> cases{
        {"sqrt + 1", "Attempt to use function as variable!"},
        {"1, 2", "Expected ( before argument separator!"},
        {"(1 + 2", "Mismatched parentheses!"},
        {"1 + 2)", "Mismatched parentheses!"},
        {"-5", "not a number"},
        {"x * 2", "not a number"},
        {"1 + 2 = 3", "not a number"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { calculateRPN(entry.first, {}); },
                    testing::ThrowsMessage<ExpressionError>(testing::HasSubstr(entry.second)))
            << entry.first;
    }
}

TEST(Expressions, SplitIntoWordsAndSymbols) {
    // A run of symbols such as && stays together, but parentheses are split one by one. The point
    // belongs to 1.25, yet stands alone after a letter.
    EXPECT_THAT(splitExpr(" a_b&&((1.25-c.5"),
                ElementsAre("a", "_", "b", "&&", "(", "(", "1.25", "-", "c", ".", "5"));
    EXPECT_THAT(string_split("a \t b", "\\s+", {"first"}), ElementsAre("first", "a", "b"));
}

}  // namespace
}  // namespace velmora::lib_rpn
