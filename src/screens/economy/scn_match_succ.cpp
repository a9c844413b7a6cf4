/*
 * Shows the result of a finished board and steps a gift box through its states. The reward is
 * drawn while the screen is built and stays invisible until the box is opened. Touches go through
 * touchGift(), which opens the box or claims by the current state, while enter() keeps the buttons
 * in line with that state. A per-frame callback moves the item out once it is claimed or given up.
 */
#include "screens/economy/scn_match_succ.h"

#include <fmt/format.h>

#include "core/cst.h"
#include "screens/economy/reward_exit.h"
#include "widgets/pop_bag.h"
#include "widgets/rewards.h"

namespace velmora {

namespace {

/// Where the first goal stands when there is no second.
constexpr double LONE_GOAL_X = -30;
constexpr double GIFT_SCALE = 1.2;
constexpr double HOP_HEIGHT = 60;

}  // namespace

void MatchSuccessScene::create() {
    const auto batch = mgr_game.batch();
    celebrate("scn_match_succ.tui");
    keepRun();

    TuiText& rounds = label("lblRounds");
    rounds.setText(
        mgr_lang.getString(StringKey::forCount(rounds.get_full_id(), options.rounds), options.rounds));
    showGoal("layerS1", 0, options.req_s1);
    showGoal("layerS2", 1, options.req_s2);
    // Reads the visibility that showGoal() has just set, so it has to follow both calls.
    if (!element("layerS2").isVisible) element("layerS1").x = LONE_GOAL_X;

    sprites.playLooping(group("layerRay"), {"ray"}).setScale(GIFT_SCALE);
    giftSprite = sprites.playLooping(group("layerGiftbox"), {"giftbox"});
    giftSprite->setScale(GIFT_SCALE);
    drawReward();
    enter(Gift::Closed);
    everyFrame("reward_fade", [this] { fadeReward(); });

    on("btnOpenbox", [this] { touchGift(); });
    on("btnClaim", [this] { touchGift(); });
    on("btnOK", [this] { returnToMap(); });
    on("btnBag", [this] { showBag(widgets, group("layerBL"), BagOptions::toMakeRoom()); });

    mgr_audio.stopMusic();
    mgr_audio.playSound("victory");
}

void MatchSuccessScene::showGoal(std::string_view layerId, std::size_t category, std::optional<int> target) {
    TuiObject& layer = group(layerId);
    // A goal needs both a target and a category at its index; otherwise its layer is hidden and
    // nothing is drawn.
    layer.isVisible = target && category < options.categories.size();
    if (!layer.isVisible) return;
    sprites.newItemSprite(layer, options.categories[category]);
    // The board is won, so the target stands on both sides: 12 reads "12/12".
    layer.label("lblValue").setText(fmt::format("{0}/{0}", *target));
}

// Leaves rewardItem empty when the roll fails, the production is unknown, it lists no rewards or
// no icon can be made. openBox() treats all four as an empty box.
void MatchSuccessScene::drawReward() {
    const ProductionDefinition* production = mgr_game.tables.productionData.find(options.productionId);
    if (!mgr_game.testRate(cst::REWARD_RATE) || !production || production->match_reward.empty()) return;
    rewardItem = newItemIcon(widgets, group("layerItem"), {.itemId = random.pick(production->match_reward)});
    if (!rewardItem) return;
    rewardItem->centreOn();
    // Hidden by alpha until openBox() sets it to 1.
    rewardItem->alpha = 0;
}

void MatchSuccessScene::touchGift() {
    if (gift == Gift::Closed) {
        openBox();
    } else if (gift == Gift::Shown) {
        claim();
    }
}

void MatchSuccessScene::openBox() {
    giftSprite->setAnimation("giftbox_open");
    giftSprite->play(1);
    if (!rewardItem) {
        enter(Gift::Empty);
        effects.showtip("tip.giftbox_is_empty");
        return;
    }
    enter(Gift::Shown);
    const Point place = rewardItem->position();
    rewardItem->alpha = 1;
    rewardItem->hop({.from = place, .to = place, .height = HOP_HEIGHT, .time = 300ms});
}

void MatchSuccessScene::claim() {
    // The shown state is entered only with a rewardItem, so it can be read here. If giving fails,
    // the state stays shown and the claim can be tried again.
    if (rewards::give(*this, rewardItem->options.itemId)) {
        enter(Gift::Claimed);
    } else {
        rewards::offerToAbandon(*this, lifetime, [this] { enter(Gift::Abandoned); });
    }
}

// Change the state through here, since the buttons follow from it. OK appears once the box is
// empty, claimed or abandoned, so an unclaimed item has to be dealt with first.
void MatchSuccessScene::enter(Gift state) {
    gift = state;
    element("btnOpenbox").isVisible = state == Gift::Closed;
    element("lblClickHint").isVisible = state == Gift::Closed;
    element("btnClaim").isVisible = state == Gift::Shown;
    element("btnOK").isVisible = state != Gift::Closed && state != Gift::Shown;
    element("layerRay").isVisible = state != Gift::Empty;
}

void MatchSuccessScene::fadeReward() {
    if (gift != Gift::Claimed && gift != Gift::Abandoned) return;
    stepRewardExit(element("layerItem"), gift == Gift::Claimed ? RewardExit::Claimed : RewardExit::Abandoned);
}

}  // namespace velmora
