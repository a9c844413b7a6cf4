/*
 * Pins down the text forms that stored data passes through: numbers, JSON, scrambled bytes and
 * pipe-separated tables. Most tests walk a list of inputs with expected results, and print the
 * input on failure so the row can be found. The number rules matter beyond their own tests, since
 * JSON fields and table entries also turn text into numbers.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "core/enc.h"
#include "core/json.h"
#include "core/pipe_table.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using namespace tinyutils;

// Whitespace is accepted around a number but not within it. Hexadecimal may carry a sign but no
// fraction, and 1e999 is refused because it lies beyond the range of a double.
TEST(Number, ReadsOnlyATextThatIsOneNumberInFull) {
    const std::map<std::string, double> numbers{{"12", 12},    {"-3", -3},   {"+.5", 0.5}, {"5.", 5},
                                                {"1e3", 1000}, {"0x1A", 26}, {"-0X1", -1}, {" \t7 \n", 7}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(textToNumber(text), number) << text;
    }
    for (const char* text :
         {"", " ", "7a", "1,000", "1 2", "--1", "- 1", ".", "1e", "0x", "0x1.8", "inf", "nan", "1e999"}) {
        EXPECT_EQ(textToNumber(text), std::nullopt) << text;
    }
}

// 0.1 + 0.2 differs from 0.3 only around the seventeenth digit, so fourteen digits hide the error.
// 1e15 has sixteen digits and therefore switches to exponent form, and negative zero loses its
// sign.
TEST(Number, WritesFourteenDigitsAtMost) {
    const std::map<std::string, double> texts{{"3", 3},           {"2.5", 2.5}, {"1e+15", 1e15},
                                              {"0.3", 0.1 + 0.2}, {"0", -0.0},  {"1800000000", 18e8}};
    for (const auto& [text, number] : texts) {
        EXPECT_EQ(numberToText(number), text);
    }
}

// Converting an out-of-range double to an integer is undefined in C++, so values are clamped and
// NaN becomes 0. 0x1p63 is one more than the largest 64-bit integer.
TEST(Number, BecomesWholeWithoutOverflowing) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt64(0x1p63), std::numeric_limits<std::int64_t>::max());
}

TEST(Json, RefusesWhatIsBrokenOrTooDeep) {
    EXPECT_FALSE(json::decode(""));
    EXPECT_FALSE(json::decode("{"));
    EXPECT_FALSE(json::decode(std::string(200'000, '[') + std::string(200'000, ']')));
    EXPECT_TRUE(json::decode("[\"\\\"" + std::string(500, '[') + "\"]"))
        << "brackets in a string are no depth";
}

TEST(Json, SurvivesAByteOrderMarkAndBytesThatAreNotUtf8) {
    EXPECT_EQ(json::decode("\xEF\xBB\xBF[1]").value(), Json::array({1}));
    // The byte FF never occurs in valid UTF-8. It is replaced by U+FFFD, and the text around it
    // survives.
    EXPECT_EQ(json::text(json::decode("{\"name\":\"菇\xFF!\"}").value(), "name"), "菇\uFFFD!");
    EXPECT_EQ(json::encode("a\xFF"), "\"a\uFFFD\"");
}

TEST(Json, BreaksLinesOnlyAtSeparatingCommas) {
    // The value of "b" holds an escaped quote, which does not end the string, and then an escaped
    // backslash right before the quote that does. Mistaking either would break a line at the wrong
    // comma.
    const Json document = Json::parse(R"({"a":[1,2],"b":"x,\",\\","c":","})");
    EXPECT_EQ(json::encode(document, json::Layout::BrokenAtCommas),
              "{\"a\":[1,\r\n2],\r\n\"b\":\"x,\\\",\\\\\",\r\n\"c\":\",\"}");
}

TEST(Json, FieldReadersConvertOrFallBack) {
    const Json row = Json::parse(R"({"id":7,"price":"12.5","on":"True","huge":1e30,"tags":{"a":1}})");
    EXPECT_EQ(json::text(row, "id"), "7");
    EXPECT_EQ(json::number(row, "price"), 12.5);
    EXPECT_EQ(json::integer(row, "huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(json::integer(row, "on", 3), 3);
    EXPECT_TRUE(json::flag(row, "on"));
    EXPECT_EQ(json::text(row, "tags", "none"), "none");
    EXPECT_TRUE(json::list(row, "tags").empty());
    EXPECT_TRUE(json::field(Json::array({1}), "id").is_null());
}

TEST(Scrambler, SkipsOnePlaceOfTheKeyAfterEachRound) {
    constexpr std::string_view KEY = build_settings::SCRAMBLE_KEY;
    if (KEY.size() != 14) GTEST_SKIP() << "built with another key";
    // Counting places from 0, the rounds use 0 to 12, then 0 to 13, then 1 and 2: the place
    // skipped is 13 the first time and 0 the second.
    const std::string places = std::string(KEY.substr(0, 13)).append(KEY).append(KEY.substr(1, 2));
    // Each input byte cancels the addend, so the encoded text shows the bare key characters in the
    // order they were used.
    const std::string cancelsAddend(places.size(), static_cast<char>(-build_settings::SCRAMBLE_ADDEND));
    EXPECT_EQ(enc::encode(cancelsAddend), places);
}

TEST(Scrambler, GivesEveryByteBack) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes += static_cast<char>(i);
    }
    EXPECT_EQ(enc::decode(enc::encode(bytes)), bytes);
    EXPECT_EQ(enc::fromStored("nz" + enc::encode(bytes)), bytes);
    EXPECT_EQ(enc::fromStored(bytes), bytes);
}

TEST(PipeTable, ReadsPairsElementsAndKeyOrder) {
    struct Case {
        std::string text;
        PipeTable table;
        std::vector<Value> keys;
    };
    // An element without a colon takes the next list number, so x in "2:z|1:y|x" gets 3. The key
    // list stops at the first part that is not a pair and keeps duplicates: "a:1|a:2|" gives a
    // twice.
    const Case cases[] = {
        {"", {}, {}},
        {" ", {}, {}},
        {"a:1|b:x|", {{"a", 1}, {"b", "x"}}, {"a", "b"}},
        {"b:x|a:1", {{"a", 1}, {"b", "x"}}, {"b", "a"}},
        {"on:TRUE|off:False|true:1", {{"on", true}, {"off", false}, {"true", 1}}, {"on", "off", "true"}},
        {"k:|:v|time:12:30|", {{"k", ""}, {"", "v"}, {"time", 12}}, {"k", "", "time"}},
        {"n:0x1A|m: 7 |s:7a|t: b", {{"n", 26}, {"m", 7}, {"s", "7a"}, {"t", " b"}}, {"n", "m", "s", "t"}},
        {"apple|true| |pear|3|", {{1, "apple"}, {2, "pear"}, {3, 3}}, {}},
        {"2:z|1:y|x", {{1, "y"}, {2, "z"}, {3, "x"}}, {2, 1}},
        {"x|1:y", {{1, "y"}}, {}},
        {"a:1|a:2|", {{"a", 2}}, {"a", "a"}},
        {"a:1|b|c:2|", {{1, "b"}, {"a", 1}, {"c", 2}}, {"a"}},
        {"|a:1|", {{"a", 1}}, {}},
    };
    for (const auto& [text, table, keys] : cases) {
        EXPECT_TRUE(parseTable(text) == table) << text << " read as " << table2Str(parseTable(text));
        EXPECT_EQ(parseKeyList(text), keys) << text;
    }
}

TEST(PipeTable, WritesInTheOrderOfArrivalThroughEdits) {
    // Changing z keeps its first place, setting m to an empty value removes it, and big arrives
    // last.
    PipeTable table = parseTable("z:1|a:true|m:x#y|k:0");
    table.set("z", 2.5);
    table.erase("a");
    table.set("k", table["k"].toInt() + 1);
    table.set("m", {});
    table.set("big", 1e15);
    EXPECT_EQ(table2Str(table), "z:2.5|k:1|big:1e+15|");
}

TEST(PipeTable, ListEndsAtItsFirstGapAndFindsNumbersByTheirText) {
    PipeTable table = parseTable("a|1001|c|5:e");
    EXPECT_THAT(table.texts(), ElementsAre("a", "1001", "c"));
    EXPECT_EQ(table["5"], "e");
    // The list held 1, 2, 3 and 5, so "d" fills 4 and the length jumps to 5. Erasing 2 then cuts
    // the list down to its first element.
    table.append("d");
    EXPECT_EQ(table.length(), 5);
    table.erase(2);
    EXPECT_THAT(table.list(), ElementsAre("a"));
}

}  // namespace
}  // namespace velmora
