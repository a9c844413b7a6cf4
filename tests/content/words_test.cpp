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

    const Strings english = stringsOf("default");
};

TEST_F(WordsTest, EachTranslationHasEveryKeyWithItsPlaceholders) {
    for (const char* language : TRANSLATIONS) {
        const Strings translated = stringsOf(language);
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(translated.contains(key)) << language << " lacks " << key;
        }
    }
    for (const char* language : {"en", TRANSLATIONS[0], TRANSLATIONS[1]}) {
        for (const auto& [key, text] : stringsOf(language)) {
            ASSERT_TRUE(english.contains(key)) << "only " << language << " has " << key;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(english.at(key))) << language << ' ' << key;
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
