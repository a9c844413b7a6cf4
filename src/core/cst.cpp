/*
 * Holds the tables that are too rich to be compile-time constants. They are filled during static
 * initialization, so no static initializer in another source file may rely on them.
 */
#include "core/cst.h"

namespace velmora::cst {

namespace {

DescStyle statStyle(std::string icon, Color color) {
    return {.icon = std::move(icon), .size = 13, .font = "HelveticaNeue-Bold", .color = color};
}

}  // namespace

const Names MAP_LIST{"mushroom_land", "forest_land"};

const ByName<Names> WILDMUSHROOM_LIST{
    {"mushroom_land", Names{"wildmushroom_1_1", "wildmushroom_1_2", "wildmushroom_1_3", "wildmushroom_1_4"}},
    {"forest_land", Names{"wildmushroom_2_1", "wildmushroom_2_1"}},
    {"island_land", Names{"wildmushroom_1_1", "wildmushroom_1_2"}},
};

// "desc" sets neither icon nor font and so gets the defaults; the other keys are the same nine
// properties as in `EXTRA_PROPERTIES`.
const ByName<DescStyle> ITEM_DETAIL_DESC_STYLE{
    {"desc", {.size = 11, .color = {0.8, 0.8, 0.8, 1}}},  {"hp", statStyle("icon_hp", {1, 0.5, 0.5, 1})},
    {"def", statStyle("icon_def", {0.75, 0.75, 0.9, 1})}, {"str", statStyle("icon_str", {0.8, 0.4, 0.4, 1})},
    {"agi", statStyle("icon_agi", {0.4, 0.8, 0.3, 1})},   {"spd", statStyle("icon_spd", {0.5, 0.7, 0.8, 1})},
    {"int", statStyle("icon_int", {0.8, 0.4, 0.75, 1})},  {"con", statStyle("icon_con", {0.8, 0.8, 0.2, 1})},
    {"chs", statStyle("icon_chs", {1, 0.3, 0.25, 1})},    {"ord", statStyle("icon_ord", {0.8, 0.8, 1, 1})},
};

// Each layout names all seven body parts exactly once across its three mushrooms; an edit has to
// keep that, or a part would be missing or doubled.
const std::array<std::array<Names, 3>, 3> MUSHROOM_MODEL_ASSIGN{{
    {Names{"head", "body", "hat"}, Names{"arm", "shoulder"}, Names{"leg", "cape"}},
    {Names{"head", "arm", "hat"}, Names{"leg", "cape"}, Names{"body", "shoulder"}},
    {Names{"leg", "arm"}, Names{"body", "cape"}, Names{"head", "shoulder", "hat"}},
}};

// "ord", "chs" and "hp" are paired with themselves.
const ByName<std::string> EXTRA_PROPERTIES{
    {"def", "ord"}, {"str", "chs"}, {"agi", "ord"}, {"spd", "chs"}, {"int", "ord"},
    {"con", "chs"}, {"ord", "ord"}, {"chs", "chs"}, {"hp", "hp"},
};

// Each layout mirrors itself about x = 0. Three materials use element 2: one in the middle and one
// 74 to either side.
const std::array<std::vector<Point>, 5> COOK_MATERIAL_POSTIONS{{
    {{0, -100}},
    {{-44, -96}, {44, -96}},
    {{-74, -80}, {0, -104}, {74, -80}},
    {{-104, -56}, {-38, -100}, {38, -100}, {104, -56}},
    {{-116, -26}, {-70, -84}, {0, -106}, {70, -84}, {116, -26}},
}};

}  // namespace velmora::cst
