// Every text is there in every language, and can be drawn.

#include <nlohmann/json.hpp>

#include <regex>

#include "content_fixture.h"
#include "core/cst.h"
#include "platform/utf8.h"

namespace velmora {
namespace {

using Strings = std::map<std::string, std::string>;

constexpr std::array TRANSLATIONS{"zh", "zh_t"};

std::set<std::string> placeholdersOf(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

/// A key's form for one belongs to the key without its ending.
std::string baseOf(const std::string& key) {
    return key.ends_with(StringKey::FORM_FOR_ONE) ? key.substr(0, key.size() - StringKey::FORM_FOR_ONE.size())
                                                  : key;
}

/// Placeholders of a family of texts that hold names and never numbers: the stats of a skill's tiles.
const std::map<std::string, std::set<std::string>, std::less<>> NAMES{{"skill.", {"{1}", "{4}", "{5}"}}};

/// A word ending in "s" is taken for a plural, unless it is a verb, as in "Level {3} does even more".
bool isPlural(std::string_view word) {
    static const std::set<std::string, std::less<>> VERBS{"is", "was", "has", "does"};
    return word.ends_with('s') && !word.ends_with("ss") && !VERBS.contains(word);
}

/// The numbered placeholders that stand before a plural noun, as in "{1} gems" or "{1} rare mushrooms": the
/// next word or the one after it, whichever first ends in "s", is a plural.
std::set<std::string> countedPlurals(const std::string& key, const std::string& text) {
    static const std::regex NUMBER_AND_WORDS(R"((\{\d\})((?: [A-Za-z']+){1,2}))");
    const auto names =
        std::ranges::find_if(NAMES, [&](const auto& family) { return key.starts_with(family.first); });
    std::set<std::string> counted;
    for (std::sregex_iterator found(text.begin(), text.end(), NUMBER_AND_WORDS), end; found != end; ++found) {
        if (names != NAMES.end() && names->second.contains((*found)[1])) continue;
        for (const std::string& word : sptools::splitString((*found)[2].str().substr(1), " ")) {
            if (!word.ends_with('s')) continue;
            if (isPlural(word)) counted.insert((*found)[1]);
            break;
        }
    }
    return counted;
}

class WordsTest : public ContentTest {
protected:
    /// One file alone, without the default strings under it.
    Strings stringsOf(std::string_view language) const {
        return core.mgr_res.readObjfromFile(fmt::format("lang/lang_{}.jsn", language)).value().get<Strings>();
    }

    void expectString(const std::string& key) const {
        EXPECT_TRUE(core.mgr_lang.stringExists(key)) << "no string for " << key;
    }

    void expectNameAndDescription(std::string_view kind, std::string_view id) const {
        expectString(fmt::format("{}.{}.name", kind, id));
        expectString(fmt::format("{}.{}.desc", kind, id));
    }

    void expectCaptions(const AmountList& properties) const {
        for (const auto& [name, amount] : properties) {
            expectString("caption." + name);
        }
    }

    /// The default strings with the English ones over them.
    Strings inEnglish() const {
        Strings table = english;
        for (auto& [key, text] : stringsOf("en")) {
            table[key] = text;
        }
        return table;
    }

    const Strings english = stringsOf("default");
};

TEST_F(WordsTest, EachTranslationHasEveryKeyWithItsPlaceholders) {
    for (const char* language : TRANSLATIONS) {
        const Strings translated = stringsOf(language);
        for (const auto& [key, text] : english) {
            // Only English needs a form for a count of one.
            if (baseOf(key) != key) continue;
            EXPECT_TRUE(translated.contains(key)) << language << " lacks " << key;
        }
    }
    for (const char* language : {"en", TRANSLATIONS[0], TRANSLATIONS[1]}) {
        for (const auto& [key, text] : stringsOf(language)) {
            const std::string base = baseOf(key);
            ASSERT_TRUE(english.contains(base)) << "only " << language << " has " << base;
            const auto own = placeholdersOf(text);
            const auto expected = placeholdersOf(english.at(base));
            // A form for one may say "once" in place of the number.
            EXPECT_TRUE(key == base ? own == expected : std::ranges::includes(expected, own))
                << language << ' ' << key;
        }
    }
}

TEST_F(WordsTest, AnEnglishNumberBeforeAPluralHasAFormForOne) {
    const std::pair<std::string, std::set<std::string>> samples[] = {
        {"{1} gems", {"{1}"}},
        {"Gather {1} rare mushrooms, {2} times.", {"{1}", "{2}"}},
        {"{1} gem, {2}s closer, {3}/{4}, {5} batch of spores", {}},
        {"{1} is growing mushrooms: {2} left", {}},
        {"Level {3} does even more!", {}}};
    for (const auto& [text, counted] : samples) {
        ASSERT_EQ(countedPlurals("tip.sample", text), counted) << text;
    }

    const Strings table = inEnglish();
    for (const auto& [key, text] : table) {
        if (baseOf(key) != key) continue;
        const auto counted = countedPlurals(key, text);
        // A text has one form for one, so it may count only one thing.
        EXPECT_LE(counted.size(), 1U) << key << ": " << text;
        if (counted.empty()) continue;
        const auto one = table.find(key + std::string(StringKey::FORM_FOR_ONE));
        if (one == table.end()) {
            ADD_FAILURE() << key << " has no form for one: " << text;
        } else {
            EXPECT_THAT(countedPlurals(key, one->second), testing::IsEmpty())
                << one->first << ": " << one->second;
        }
    }
}

// A property's caption stands beside an amount, as in "You got Gems ×1" or "Gems +1".
TEST_F(WordsTest, APropertysCaptionThatIsAPluralHasAFormForOne) {
    constexpr std::string_view CAPTION = "caption.";
    const Strings table = inEnglish();
    for (const auto& [key, text] : table) {
        if (!key.starts_with(CAPTION) || !mgr_game.properties.isDeclared(key.substr(CAPTION.size())))
            continue;
        const auto words = sptools::splitString(text, " ");
        if (!words.empty() && isPlural(words.back())) {
            EXPECT_TRUE(table.contains(key + std::string(StringKey::FORM_FOR_ONE))) << key << ": " << text;
        }
    }
}

TEST_F(WordsTest, NoTextIsEmptyAndEveryCharacterHasAGlyph) {
    for (const char* language : {"default", "en", TRANSLATIONS[0], TRANSLATIONS[1]}) {
        for (const auto& [key, text] : stringsOf(language)) {
            // An item of ordinary quality goes by its bare name.
            EXPECT_EQ(text.empty(), key == "text.quality.1") << language << ' ' << key;
            for (const char32_t character : utf8::decode(text)) {
                EXPECT_TRUE(character == '\n' || display.fonts.hasGlyph(character))
                    << language << ' ' << key << ": " << utf8::encode({&character, 1});
            }
        }
    }
}

// Only the earnings panel of a returning player welcomes them back: the login greets every player, a new one
// too.
TEST_F(WordsTest, TheLoginDoesNotWelcomeANewPlayerBack) {
    for (const char* language : {"en", TRANSLATIONS[0], TRANSLATIONS[1]}) {
        const Strings table = language == std::string_view("en") ? inEnglish() : stringsOf(language);
        std::string back = table.at("pop_suspend.root.pnl.ribbon.lblTitle");
        for (const std::string_view mark : {"!", "！"}) {
            if (back.ends_with(mark)) back.resize(back.size() - mark.size());
        }
        for (const char* login : {"pop_login", "pop_login_android"}) {
            const std::string greeting = table.at(std::string(login) + ".root.pnl.ribbon.lblTitle");
            EXPECT_THAT(greeting, testing::Not(testing::HasSubstr(back))) << language << ' ' << login;
        }
    }
}

TEST_F(WordsTest, OfItemsAndSkills) {
    for (const auto& [id, item] : tables.itemsData) {
        expectNameAndDescription("item", id);
        expectString("style." + item.style);
        expectCaptions(item.use_effect);
    }
    for (std::size_t quality = 1; quality <= cst::ITEM_QUALITY_COLOR.size(); ++quality) {
        expectString(fmt::format("text.quality.{}", quality));
    }
    for (const auto& [id, skill] : tables.skillData) {
        expectString("skill." + id + ".caption");
        expectString("skill." + id + ".desc");
    }
    for (const Stat stat : ALL_STATS) {
        expectString("text." + statName(stat));
        expectString("text.properties." + statName(stat));
    }
}

TEST_F(WordsTest, OfLandsBuildingsAndProductions) {
    for (const std::string& land : cst::MAP_LIST) {
        expectNameAndDescription("map", land);
    }
    for (const auto& [id, building] : tables.buildingData) {
        expectNameAndDescription("build", id);
        expectCaptions(building.built_reward);
    }
    for (const auto& [id, production] : tables.productionData) {
        // The spawning pool has no card.
        if (production.match_game.empty() || production.item_filter_level) continue;
        expectString(production.ui_config.button);
        expectString(production.ui_config.caption);
    }
}

TEST_F(WordsTest, OfNpcsRivalsAchievementsAndProducts) {
    for (const auto& [number, step] : tables.npcData) {
        expectString("npc." + step.npc + ".name");
        for (const std::string& page : sptools::splitString(step.talk_text, "|")) {
            expectString(page);
        }
    }
    for (const auto& [number, rival] : tables.arenaData) {
        expectString(fmt::format("arena.{}.name", number));
        expectString(fmt::format("caption.medal_{}", rival.medal));
    }
    for (const auto& [id, achievement] : tables.achievementData) {
        expectNameAndDescription("achi", id);
    }
    forEachProduct([this](const std::string& id, const Json&) { expectString("usditems." + id + ".name"); });
}

}  // namespace
}  // namespace velmora
