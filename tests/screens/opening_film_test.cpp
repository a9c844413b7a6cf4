/*
 * Checks the timing sums of the opening film: how much of a line is typed, and how opaque a
 * picture layer is within an act.
 */
#include "screens/shell/opening_film.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(OpeningFilmTest, TypingNeverCutsACharacterInTwo) {
    const std::string line = "山谷里";  // Three characters of three bytes.
    // Parts of a character are rounded down: half of three is 1.5 and shows one, and 0.99 of three
    // is 2.97 and shows two.
    EXPECT_EQ(typedPart(line, 0.5), "山");
    EXPECT_EQ(typedPart(line, 0), "");
    EXPECT_EQ(typedPart(line, 0.99), "山谷");
    EXPECT_EQ(typedPart(line, 1), line);
    EXPECT_EQ(typedPart("Valley", 0.5), "Val");
}

TEST(OpeningFilmTest, ThePictureFadesInOverTheFourthActAndThenStays) {
    const std::vector<OpeningAct>& acts = openingActs();
    ASSERT_EQ(acts.size(), 6U);
    Millis total{};
    for (const OpeningAct& act : acts) {
        total += act.time;
    }
    EXPECT_EQ(total, 11710ms);
    EXPECT_EQ(actFraction(0ms, 0ms), 1) << "an act of no length is over at once";
    EXPECT_DOUBLE_EQ(layerAlpha(acts[2], &acts[1], 0, 1), 0);
    // 1125 of 4500 ms is a quarter of the act, and so a quarter of the opacity.
    EXPECT_DOUBLE_EQ(layerAlpha(acts[3], &acts[2], 0, actFraction(1125ms, 4500ms)), 0.25);
    EXPECT_DOUBLE_EQ(layerAlpha(acts[4], &acts[3], 0, 0.5), 1);
    EXPECT_FALSE(acts[3].text) << "the first line stays while the picture fades in";
}

}  // namespace
}  // namespace velmora
