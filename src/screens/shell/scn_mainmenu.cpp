/*
 * Runs the title screen and the login behind it. The login overlay calls login with a mode: a
 * guest goes straight to enterMain, while a remote login shows the loading sign, signs in and
 * comes back in onSignedIn. There the cloud's question decides whether the game starts at once or
 * first waits for the player's answer in an alert. The looping transitions and the sparks are held
 * as members, because destroy has to end them.
 */
#include "screens/shell/scn_mainmenu.h"

#include "core/sptools_system.h"
#include "core/sptools_text.h"
#include "online/online.h"
#include "screens/shell/sparks.h"
#include "ui/asprite.h"

namespace velmora {

namespace {

constexpr double START_PULSE_SCALE = 1.1;
/// The Chinese title swells and the wider Latin one shrinks, so that neither leaves the screen.
constexpr double CHINESE_BREATH = 1.2;
constexpr double LATIN_BREATH = 0.9;
// This is the time for one direction, so a whole breath takes 6 seconds.
constexpr Millis BREATH = 3000ms;
constexpr std::string_view BEGINNING_SHOWN = "beginning_shown";
/// The first button of the questions about the cloud's copy keeps the game here.
constexpr int KEEP_HERE = 1;

}  // namespace

void MainMenuScene::create() {
    load("scn_mainmenu.tui");
    // Whoever signed in earlier in this run signs in again, so that nothing goes up from the title.
    mgr_game.sync.unlink();
    // Whoever spoke in the game has nothing to say outside it.
    widgets.pop_talking.close();
    coverScreen(element("sprBG"));
    label("lblVer").setTextParams(core.cfg.version);

    // Each round lasts 1.1 seconds: the button rests at its own size for 500 ms, swells in 100 ms
    // and sinks back over 500 ms.
    startPulse = transitionSP::to(element("btnStart"),
                                  {{.time = 500ms, .xScale = 1, .yScale = 1},
                                   {.time = 100ms, .xScale = START_PULSE_SCALE, .yScale = START_PULSE_SCALE},
                                   {.time = 500ms, .xScale = 1, .yScale = 1}},
                                  {}, /*loop=*/true);

    emitter = addSparks(ui.aparticle, group("layerBottom"));

    mgr_audio.playMusic("loop3");
    addTitle();

    on("btnStart", [this] { scenes.showOverlay("pop_login", slideUp(300ms)); });
    on("btnWebsite", [this] { openLink(core.cfg.websiteurl); });
    on("btnSina", [this] { openLink(core.cfg.weibourl); });
    on("btnFacebook", [this] { openLink(core.cfg.facebookurl); });
    on("btnTwitter", [this] { openLink(core.cfg.twitterurl); });
    on("btnEmail", [this] { openLink("mailto:" + core.cfg.supportemail); });
    on("btnWechat", [this] { notify(mgr_lang.getString("msgbox.wechat")); });
}

// Scaled alike both ways, so that the valley keeps its shape on any screen.
void MainMenuScene::coverScreen(DisplayObject& background) const {
    // A background without a size would make the ratios below divide by zero.
    if (background.width() <= 0 || background.height() <= 0) return;
    const Rect visible = display.screen.visibleRect();
    // The larger ratio leaves no edge bare, and the surplus hangs over the other side. A picture
    // of 1000 by 500 on a screen of 1200 by 800 has ratios of 1.2 and 1.6; at 1.6 it becomes 1600
    // by 800.
    background.setScale(std::max(visible.width / background.width(), visible.height / background.height()));
}

// Language decides both the animation and the direction of the breath, once, when the scene is
// created; a change of language therefore needs the scene to be entered again.
void MainMenuScene::addTitle() {
    const bool chinese = mgr_lang.getLang() == "zh" || mgr_lang.getLang() == "zh_t";
    ASprite& title = sprites.playLooping(group("layerTitle"), {chinese ? "title" : "title_en"});
    const double breath = chinese ? CHINESE_BREATH : LATIN_BREATH;
    titleBreath = transitionSP::to(
        title,
        {{.time = BREATH, .xScale = breath, .yScale = breath}, {.time = BREATH, .xScale = 1, .yScale = 1}},
        {}, /*loop=*/true);
}

// Both transitions loop without an end of their own, so they are cancelled here.
void MainMenuScene::destroy() {
    transitionSP::cancel(startPulse);
    transitionSP::cancel(titleBreath);
    ui.aparticle.deleteEmitter(emitter);
}

void MainMenuScene::openLink(const std::string& url) const {
    engine.host.device.openUrl(url);
}

void MainMenuScene::login(std::string_view mode) {
    // Runs before the mode is looked at, so the defaults are in place on either path into the
    // game.
    mgr_game.properties.seedDefaults();
    if (mode == "guest") {
        core.cfg.guest = true;
        enterMain();
        mgr_game.achievements.initAchievement();
    } else if (mode == "remote") {
        loginRemote();
    }
}

// The loading sign stays up while the sign-in is under way. It is taken down here if the service
// is unavailable, and otherwise in onSignedIn.
void MainMenuScene::loginRemote() {
    ui.mgr_loading.show();
    core.cfg.guest = false;
    if (!context.online.mgr_plugin.isGameCenterAvailable()) {
        ui.mgr_loading.hide();
        engine.systemUi.showAlert(lifetime, {.title = "GameCenter",
                                             .message = mgr_lang.getString("msgbox.gc_not_avaliable"),
                                             .buttons = {"OK"}});
        // The player stays on the title and can choose again, as a guest for example.
        return;
    }
    // The answer comes later, so the callback is tied to the lifetime of this scene.
    mgr_game.sync.signIn(lifetime.guard([this](const CloudQuestion& question) { onSignedIn(question); }));
}

void MainMenuScene::onSignedIn(const CloudQuestion& question) {
    mgr_settings.set("gameCenterID", context.online.mgr_plugin.getGCPlayerID());
    ui.mgr_loading.hide();
    mgr_game.achievements.initAchievement();
    // Only a sign-in without a question enters the game here. The other two enter from the answer
    // to their alert, after the sync has been told the choice.
    switch (question.kind) {
        case CloudQuestion::Kind::None:
            return enterMain();
        case CloudQuestion::Kind::Unreadable:
            return askToReplaceCloudCopy();
        case CloudQuestion::Kind::WhichGame:
            return askWhichGame(question);
    }
}

// A copy that cannot be read would otherwise stay in the cloud for good, and nothing would sync again.
void MainMenuScene::askToReplaceCloudCopy() {
    const auto onAnswer = [this](int button) {
        // Buttons are numbered from 1 in the order of the list below. Button 1 replaces the
        // cloud's copy with the game here; any other answer leaves both as they are.
        mgr_game.sync.answer(button == KEEP_HERE ? CloudChoice::KeepHere : CloudChoice::LeaveBoth);
        enterMain();
    };
    engine.systemUi.showAlert(lifetime, {.title = mgr_lang.getString("msgbox.cloud_unreadable_title"),
                                         .message = mgr_lang.getString("msgbox.cloud_unreadable"),
                                         .buttons = {mgr_lang.getString("msgbox.cloud_replace"),
                                                     mgr_lang.getString("msgbox.cloud_keep")},
                                         .onAnswer = onAnswer});
}

void MainMenuScene::askWhichGame(const CloudQuestion& question) {
    const auto onAnswer = [this](int button) {
        // The order of the buttons matters here too: 1 keeps the game here, and any other answer
        // takes the cloud's.
        mgr_game.sync.answer(button == KEEP_HERE ? CloudChoice::KeepHere : CloudChoice::TakeCloud);
        enterMain();
    };
    engine.systemUi.showAlert(lifetime,
                              {.title = mgr_lang.getString("msgbox.cloud_choose_title"),
                               .message = mgr_lang.getString("msgbox.cloud_choose", describe(question.here),
                                                             describe(question.cloud)),
                               .buttons = {mgr_lang.getString("msgbox.cloud_choose_here"),
                                           mgr_lang.getString("msgbox.cloud_choose_cloud")},
                               .onAnswer = onAnswer});
}

std::string MainMenuScene::describe(const GameSummary& game) const {
    std::string line = mgr_lang.getString("msgbox.cloud_game", game.landLevel, game.medal,
                                          sptools::formatNumber(static_cast<double>(game.coins)),
                                          sptools::formatNumber(static_cast<double>(game.gems)));
    // A game without a time of play is described by its land, medals, coins and gems alone.
    if (!game.playedAt) return line;
    const LocalDate played = toLocalDate(*game.playedAt);
    // Pads the parts of the date and the time, so that five past nine gives "09" and "05".
    const auto twoDigits = [](int n) { return fmt::format("{:02}", n); };
    return line + mgr_lang.getString("msgbox.cloud_game_played", played.year, twoDigits(played.month),
                                     twoDigits(played.day), twoDigits(played.hour), twoDigits(played.minute));
}

void MainMenuScene::enterMain() {
    ui.mgr_loading.hide();
    scenes.go(mgr_game.getBool(BEGINNING_SHOWN) ? "scn_map" : "scn_beginning", crossFade(500ms));
}

}  // namespace velmora
