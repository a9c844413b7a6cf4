/*
 * Pins down the text, table and file helpers with small input and output pairs, mostly at their
 * edges: limits, empty pieces, malformed input and missing files. Several helpers look alike but
 * differ in such cases, so the expected values are the rule for which one a caller can use. The
 * functions keep no state between calls, apart from the files in a scratch folder.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

#include "core/sptools.h"
#include "core/sptools_codecs.h"
#include "core/sptools_tables.h"

namespace velmora::sptools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pieces = std::vector<std::string>;

TEST(Split, SplitStringDropsWhatIsBeyondItsLimit) {
    // A limit of 0 or -1 means no limit, and what lies beyond a positive one is lost. A single
    // blank counts as no text at all, while two blanks are kept as a piece. An empty separator
    // cuts between characters.
    const std::tuple<std::string, std::string, int, Pieces> cases[] = {
        {"a|b|", "|", 0, {"a", "b", ""}}, {"|a||b", "|", 0, {"", "a", "", "b"}},
        {"a|b|c", "|", 2, {"a", "b"}},    {"a|b", "|", 5, {"a", "b"}},
        {"a.b", ".", -1, {"a", "b"}},     {" ", "|", 0, {}},
        {"  ", "#", 0, {"  "}},           {"abc", "", 2, {"a", "b"}},
    };
    for (const auto& [text, separator, max, pieces] : cases) {
        EXPECT_EQ(splitString(text, separator, max), pieces) << text;
    }
}

TEST(Split, SplitKeepsTheRestInItsLastPiece) {
    EXPECT_THAT(split("::", "a::b::c", 2), ElementsAre("a", "b::c"));
    // Here a limit of 0 means no cut at all, the opposite of splitString.
    EXPECT_THAT(split(":", "a:b", 0), ElementsAre("a:b"));
    EXPECT_THAT(split(":", ""), ElementsAre(""));
    // An empty separator gives no pieces, whereas an empty text gives one empty piece.
    EXPECT_THAT(split("", "a"), IsEmpty());
    EXPECT_THAT(splitAtPattern(",a;;b,", "[,;]"), ElementsAre("", "a", "", "b", ""));
    // The text is shorter than the prefix, which must not lead to a position past its end.
    EXPECT_EQ(getSuffix("ab", "lib_"), "");
}

TEST(Format, GroupsThousands) {
    // Numbers are rounded down, not towards zero, so -0.5 becomes -1. The sign does not count as a
    // digit, or -100000 would get a comma right behind it.
    const std::map<double, std::string> cases{{0, "0"},        {999, "999"},
                                              {1000, "1,000"}, {1000000.9, "1,000,000"},
                                              {-0.5, "-1"},    {-100000, "-100,000"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(formatNumber(number), text);
    }
    // comma_value keeps the decimals; 0.0625 is exact in binary, so no rounding shows.
    EXPECT_EQ(comma_value(-1000000.0625), "-1,000,000.0625");
}

TEST(Format, RanksInEnglish) {
    // The last two digits decide first: 12, 111 and 1013 end in 11 to 13 and take "th", while 21
    // and 1002 go by their last digit.
    const std::map<int, std::string> cases{{0, "-"},     {1, "1st"},       {2, "2nd"},     {3, "3rd"},
                                           {12, "12th"}, {21, "21st"},     {111, "111th"}, {1013, "1,013th"},
                                           {24, "24th"}, {1002, "1,002nd"}};
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(formatRanking(rank, true), text);
    }
    EXPECT_EQ(formatRanking(1002), "1002nd");
}

TEST(Format, FoldsAVersionIntoOneNumber) {
    // Each further part is divided by another 10: 4.4.2 is 4 + 0.4 + 0.02. Only digits count
    // within a part, so "2 (3)" is read as 23 and gives 7 + 0.1 + 0.23.
    const std::map<std::string, double> cases{{"4.4.2", 4.42}, {"1.09", 1.9},       {"1.10", 2},
                                              {"10", 10},      {"7.1.2 (3)", 7.33}, {"beta", 0}};
    for (const auto& [version, number] : cases) {
        EXPECT_DOUBLE_EQ(dotVertoNumber(version), number) << version;
    }
    // By tens, 1.10 gives 1 + 10/10 and equals version 2. A step of 100 keeps the two apart.
    EXPECT_DOUBLE_EQ(dotVertoNumber("1.10", 100), 1.1);
}

TEST(Format, CutsByDisplayWidthWithoutBreakingACharacter) {
    // A character of more than one byte is two columns wide, so this is 1 + 2 + 2 + 2.
    EXPECT_EQ(sb_strlen("aé菇🍄"), 7);
    // The character that crosses the limit is kept whole. The text is 4 wide, more than 3, so the
    // dots are added although nothing was cut off.
    EXPECT_EQ(fixString("蘑菇", 3), "蘑菇...");
    EXPECT_EQ(fixString("蘑菇", 4), "蘑菇");
    EXPECT_EQ(sb_strcut("a蘑菇", 2), "a蘑");
    // The last byte announces a character of four bytes that never come, and reading must stop at
    // the end of the text.
    EXPECT_EQ(sb_strcut("a\xF0", 9), "a\xF0");
}

TEST(Codecs, EscapesAndHexadecimal) {
    // The percent sign and the bytes of the Chinese character pass through unchanged, so unescape
    // cannot restore every text.
    EXPECT_EQ(escape("a b&c=d+%\n菇"), "a%20b%26c%3Dd%2B%%0A菇");
    EXPECT_EQ(escapeall("a\xFF"), "%61%FF");
    // Sequences that are not two hexadecimal digits stay as they are, even at the end of the text.
    EXPECT_EQ(unescape("a+b%2B%2b%zz%4"), "a b++%zz%4");
    // The odd digit at the end is dropped.
    EXPECT_EQ(HextoStr("41ff4"), "A\xFF");
    // Each byte is combined by XOR with 61, the code of "a". The text is shorter than the key and
    // starts over: 01, 02, 01 become 60, 63, 60.
    EXPECT_EQ(Encrypt("\x01\x02", "aaa"), "606360");
}

TEST(Codecs, ReadsKeyValueTexts) {
    // Blanks, line breaks and ^ separate the entries. Those without a sign, a name or a value are
    // left out, the first = ends the name, and a later a replaces the earlier one.
    EXPECT_EQ(TQLoadString("a=1 x^b=2=3\n=no c= a=4"), (TextMap{{"a", "4"}, {"b", "2=3"}}));
    EXPECT_EQ(decodeTable("a:1:2,loose,b:"), (TextMap{{"a", "1:2"}, {"b", ""}}));
    // Unlike decodeTable, an entry without a colon leaves a gap, so positions match those in the
    // text.
    EXPECT_THAT(decodeTable2("loose,a:1"), ElementsAre(std::nullopt, KeyValue{"a", "1"}));
    EXPECT_EQ(decodeEquipeditemTable("hd01,w:2"), (TextMap{{"hd", "hd01"}, {"w", "2"}}));
    // Only the values are written, so the name w cannot be recovered from this text.
    EXPECT_EQ(encodeEquipeditem({{"hd", "hd01"}, {"w", "2"}}), "hd01,2");
}

TEST(Tables, PositionsCountFromOne) {
    const Json map = Json::parse(R"({"a":"x","b":7})");
    // The text "7" finds the number 7 here, while tableFind below tells the two types apart.
    // Positions follow the sorted keys of the JSON object.
    EXPECT_EQ(table_get_index(map, "7"), 2);
    EXPECT_EQ(table_get_key_by_index(map, 2), "b");
    EXPECT_EQ(*table_get_by_index(map, 1), "x");
    EXPECT_EQ(table_get_by_index(map, 3), nullptr);
    EXPECT_TRUE(tableFind(map, "7").isNone());

    Json list = {5, 6, 5};
    // Only the first match goes; the second 5 stays.
    EXPECT_TRUE(tableRemoveValue(list, 5));
    EXPECT_FALSE(tableRemoveValue(list, 9));
    EXPECT_EQ(list, Json({6, 5}));

    // __ns holds the names and each row of __vs one object. The numeric name 2 becomes the text
    // "2", and a short row simply lacks the later names.
    EXPECT_EQ(ArrayDecodeName(Json::parse(R"({"__ns":["id",2],"__vs":[["a",true],["b"]]})")),
              Json::parse(R"([{"id":"a","2":true},{"id":"b"}])"));
}

TEST(Tables, ActionStopsAtItsDepth) {
    Json nested = Json::parse(R"({"k":{"k":{"k":{"k":1}}},"other":{}})");
    // With no depth the three tables under k are visited, but not the number at the bottom. Depths
    // 1 and 2 both give one visit, so the depth is not itself the number of visits.
    const std::map<std::optional<int>, int> visitsByDepth{{std::nullopt, 3}, {1, 1}, {2, 1}, {3, 2}};
    for (const auto& [depth, expected] : visitsByDepth) {
        int visits = 0;
        tableAction(nested, depth, "k", [&](Json&) { ++visits; });
        EXPECT_EQ(visits, expected);
    }
}

TEST(Tables, DumpIndentsByKeyAndStopsAtItsDepth) {
    const std::string dump = table2Str(Json::parse(R"({"ab":["x",{"deep":1}],"n":2})"), 3);
    // The text after "table: " can differ from run to run, so it is replaced before comparing.
    // Nested lines shift by the width of their key: "[ab] => " is 8 wide, which puts its closing
    // brace at column 2 + 8.
    EXPECT_EQ(std::regex_replace(dump, std::regex("table: \\w+"), "T"),
              "T {\n"
              "  [ab] => T {\n"
              "            [1] => \"x\"\n"
              "            [2] => T {\n"
              "            more than 3 level\n"
              "                   }\n"
              "          }\n"
              "  [n] => 2\n"
              "}\n\n");
}

TEST(Files, FailuresLeaveWhatIsThere) {
    const ScratchFolder folder;
    const Path file = folder.path() / "a.jsn";
    std::ostringstream console;
    ASSERT_TRUE(saveJsntoFile(file, Json{{"a", 1}}));

    EXPECT_FALSE(copyFile(folder.path() / "absent", file));
    EXPECT_FALSE(saveStringtoFile(folder.path() / "no/folder", "x"));
    EXPECT_FALSE(loadJsnfromFile(folder.path() / "absent", console));
    EXPECT_THAT(console.str(), testing::HasSubstr("absent"));

    // Source and target are the same file, so it must be read completely before it is opened for
    // writing. The result also proves that the failed copy above left the old content in place.
    EXPECT_TRUE(createFileByTpl(file, file, [](const std::string& text) { return '[' + text + ']'; }));
    EXPECT_EQ(readFile(file), R"([{"a":1}])");
    EXPECT_TRUE(fileExists({.resource = folder.path()}, "a.jsn"));
    // A folder does not count as a file.
    EXPECT_FALSE(fileExists({.resource = folder.path()}, "."));
}

TEST(Files, NameIsCutAtItsLastSlash) {
    EXPECT_EQ(splitFileName("a/b/c.tui"), (FileNameParts{"a/b", "c.tui"}));
    // A slash at the end is dropped before the cut, and a name without any slash gives no result.
    EXPECT_EQ(splitFileName("a/b/"), (FileNameParts{"a", "b"}));
    EXPECT_EQ(splitFileName("/c"), (FileNameParts{"", "c"}));
    EXPECT_FALSE(splitFileName("layout.tui"));
}

}  // namespace
}  // namespace velmora::sptools
