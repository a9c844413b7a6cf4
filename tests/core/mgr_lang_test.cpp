/*
 * Checks which language table supplies a string, how placeholders are filled, and what is reported
 * as missing. The fixture writes a default table and three languages, with keys left out on
 * purpose so that fallbacks show. A stored choice takes precedence over the device's language. The
 * alternate manager and the layout helper use the same stored setting.
 */
#include "core/mgr_langbak.h"
#include "core/tinyutils.h"
#include "core_fixture.h"

namespace velmora {
namespace {

class LanguageTest : public CoreFixture {
protected:
    LanguageTest() {
        writeResource("lang/lang_default.jsn", R"({"hello": "default", "pair": "{1}<br>{2}", "odd": [1],
                                                   "named": "{who}, {{who}} {what}", "gems": "{1} gems",
                                                   "found": "{1} found {2} gems", "level": "Level {1}"})");
        writeResource("lang/lang_en.jsn", R"({"hello": "Hello", "english": "only", "gems.one": "{1} gem",
                                              "found.one": "{1} found {2} gem"})");
        writeResource("lang/lang_zh.jsn", R"({"hello": "简", "gems": "{1}颗宝石"})");
        writeResource("lang/lang_zh_t.jsn", R"({"hello": "繁"})");
    }

    LanguageManager& lang() { return core->mgr_lang; }

    // Storing the code is followed by init(), which loads the tables for it.
    void choose(const std::string& code) {
        core->mgr_settings.set("lang", code);
        lang().init();
    }
};

TEST_F(LanguageTest, FollowsTheDeviceUntilThePlayerChooses) {
    const std::pair<std::string, std::string> cases[] = {{"", "Hello"},        {"de", "Hello"},
                                                         {"zh-CN", "简"},      {"中文", "简"},
                                                         {"zh-Hant_TW", "繁"}, {"zh-TW", "繁"}};
    // Each round restarts on the same folders and still follows the new device language, so a
    // detected language is not kept as the player's choice. German has no table and gets English.
    for (const auto& [name, hello] : cases) {
        device.facts.language = name;
        start();
        EXPECT_EQ(lang().getString("hello"), hello) << name;
    }
    choose("en");
    EXPECT_EQ(lang().getString("hello"), "Hello");
    choose("fr");
    EXPECT_EQ(lang().getLang(), "fr");
    // A chosen language without a table shows the default strings, not the English ones a device
    // language would fall back to. Nothing of the English table may remain from the choice before.
    EXPECT_EQ(lang().getString("hello"), "default");
    EXPECT_FALSE(lang().stringExists("english"));
}

TEST_F(LanguageTest, StoredCodeCannotLeadOutsideTheResources) {
    // With this folder in place, lang_/../../../secret.jsn really leads to the file written below.
    // Without it the path might not resolve, and the test would pass for the wrong reason.
    writeResource("lang/lang_/folder", "");
    writeFile("secret.jsn", R"({"hello": "secret"})");
    start();
    choose("/../../../secret");
    EXPECT_EQ(lang().getString("hello"), "default");
}

TEST_F(LanguageTest, FillsPlaceholdersLiterally) {
    start();
    EXPECT_EQ(lang().getString("pair", 5, 12.5), "5\n12.5");
    // Inserted text is not scanned again, so its own {2} stays as it is. The <br> in the string
    // becomes a line break.
    EXPECT_EQ(lang().getString("pair", "{2} %1", true), "{2} %1\ntrue");
    // An empty argument leaves its placeholder standing. In the next check, {{who}} has its inner
    // part replaced and keeps the outer braces, and {what} stays because no value was given.
    EXPECT_EQ(lang().getString("pair", std::nullopt, "b"), "{1}\nb");
    EXPECT_EQ(lang().getString("named", NamedValues{{"who", "50%"}}), "50%, {50%} {what}");
}

TEST_F(LanguageTest, ACountOfOneTakesTheFormForOneWhereTheLanguageHasOne) {
    start();
    // Exactly 1 takes the form for one, while 0 and 1.5 take the ordinary form.
    const std::tuple<double, std::string, std::string> cases[] = {{1, "1 gem", "Grub found 1 gem"},
                                                                  {2, "2 gems", "Grub found 2 gems"},
                                                                  {0, "0 gems", "Grub found 0 gems"},
                                                                  {1.5, "1.5 gems", "Grub found 1.5 gems"}};
    for (const auto& [count, gems, found] : cases) {
        EXPECT_EQ(lang().getString(StringKey::forCount("gems", count), count), gems);
        EXPECT_EQ(lang().getString(StringKey::forCount("found", count), "Grub", count), found);
    }
    EXPECT_EQ(lang().getString(StringKey::forCount("gems", 1), NamedValues{{"1", "one"}}), "one gem");
    EXPECT_EQ(lang().getString(StringKey::forCount("level", 1), 1), "Level 1");
    EXPECT_EQ(lang().getString(StringKey::forCount("absent", 1), 1), "");
    // The report names the plain key, not the variant for one that was tried as well.
    EXPECT_THAT(engine.missing.all(), testing::ElementsAre("string: absent"));
    choose("zh");
    // Neither the Chinese nor the default table has "gems.one", so the ordinary Chinese form is
    // used. The English form must not leak in.
    EXPECT_EQ(lang().getString(StringKey::forCount("gems", 1), 1), "1颗宝石");
}

TEST_F(LanguageTest, ReportsOnlyAStringThatWasNeededAndNotFound) {
    start();
    EXPECT_FALSE(lang().stringExists("asked"));
    // Keys are tried in order and the search ends at "hello", so the absent "skipped" is not
    // reported. When no key gives a text, as below where "odd" is a list, the first key is the one
    // reported.
    EXPECT_EQ(lang().getString({"skipped", "hello", "pair"}), "Hello");
    EXPECT_EQ(lang().getString({"needed", "odd"}), "");
    EXPECT_THAT(engine.missing.all(), testing::ElementsAre("string: needed"));
}

TEST_F(LanguageTest, AlternateManagerLayersFourTables) {
    // Each table repeats the later letters with its own number, so "1234" proves that all four
    // were read and that later ones win.
    writeResource("lang/lang.jsn", R"({"a": "1", "b": "1", "c": "1", "d": "1"})");
    writeResource("lang/clang.jsn", R"({"b": "2", "c": "2", "d": "2"})");
    writeResource("lang/lang_zh-hant_cn.jsn", R"({"c": "3", "d": "3"})");
    writeResource("lang/clang_zh-hant_cn.jsn", R"({"d": "4"})");
    start();
    core->mgr_settings.set("lang", "zh-Hant-HK");
    AlternateLanguageManager other(engine, core->mgr_settings, core->mgr_res);
    other.init();
    EXPECT_EQ(other.getString("a") + other.getString("b") + other.getString("c") + other.getString("d"),
              "1234");
}

TEST_F(LanguageTest, LayoutShowsTheCurrentLanguagesVariant) {
    start();
    Group& layout = stage.add<Group>();
    Group& plain = layout.add<Group>();
    Group& variant = layout.add<Group>();
    plain.id = "logo";
    variant.id = "logo_zh";
    // Variants are recognised by id, here "logo" with _zh added. The plain one shows until Chinese
    // is chosen, then the two swap.
    tinyutils::resetByLang(lang(), layout, "logo", "zh");
    EXPECT_TRUE(plain.isVisible && !variant.isVisible);
    choose("zh");
    tinyutils::resetByLang(lang(), layout, "logo");
    EXPECT_TRUE(!plain.isVisible && variant.isVisible);
}

}  // namespace
}  // namespace velmora
