#include "screens/shell/scn_mainmenu.h"

#include "core/sptools_system.h"
#include "online/online.h"
#include "screens/shell/sparks.h"
#include "ui/asprite.h"

namespace velmora {

namespace {

constexpr double START_PULSE_SCALE = 1.1;
/// The Chinese title swells and the wider Latin one shrinks, so that neither leaves the screen.
constexpr double CHINESE_BREATH = 1.2;
constexpr double LATIN_BREATH = 0.9;
constexpr Millis BREATH = 3000ms;
constexpr std::string_view BEGINNING_SHOWN = "beginning_shown";
/// The first button of the question about a cloud copy that cannot be read.
constexpr int REPLACE_CLOUD_COPY = 1;

}  // namespace

void MainMenuScene::create() {
    load("scn_mainmenu.tui");
    // Whoever signed in earlier in this run signs in again, so that nothing goes up from the title.
    mgr_game.sync.unlink();
    // Whoever spoke in the game has nothing to say outside it.
    widgets.pop_talking.close();
    coverScreen(element("sprBG"));
    label("lblVer").setTextParams(core.cfg.version);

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
    if (background.width() <= 0 || background.height() <= 0) return;
    const Rect visible = display.screen.visibleRect();
    background.setScale(std::max(visible.width / background.width(), visible.height / background.height()));
}

void MainMenuScene::addTitle() {
    const bool chinese = mgr_lang.getLang() == "zh" || mgr_lang.getLang() == "zh_t";
    ASprite& title = sprites.playLooping(group("layerTitle"), {chinese ? "title" : "title_en"});
    const double breath = chinese ? CHINESE_BREATH : LATIN_BREATH;
    titleBreath = transitionSP::to(
        title,
        {{.time = BREATH, .xScale = breath, .yScale = breath}, {.time = BREATH, .xScale = 1, .yScale = 1}},
        {}, /*loop=*/true);
}

void MainMenuScene::destroy() {
    transitionSP::cancel(startPulse);
    transitionSP::cancel(titleBreath);
    ui.aparticle.deleteEmitter(emitter);
}

void MainMenuScene::openLink(const std::string& url) const {
    engine.host.device.openUrl(url);
}

void MainMenuScene::login(std::string_view mode) {
    // Nothing can be played before the opening film has been seen, so a document that has yet to show it
    // holds no game, however often it was saved at the title.
    const Merge merge = mgr_game.getBool(BEGINNING_SHOWN) ? Merge::ByCount : Merge::OverNoGame;
    mgr_game.properties.seedDefaults();
    if (mode == "guest") {
        core.cfg.guest = true;
        enterMain();
        mgr_game.achievements.initAchievement();
    } else if (mode == "remote") {
        loginRemote(merge);
    }
}

void MainMenuScene::loginRemote(Merge merge) {
    ui.mgr_loading.show();
    core.cfg.guest = false;
    PluginBridge& plugin = context.online.mgr_plugin;
    if (!plugin.isGameCenterAvailable()) {
        ui.mgr_loading.hide();
        engine.systemUi.showAlert(lifetime, {.title = "GameCenter",
                                             .message = mgr_lang.getString("msgbox.gc_not_avaliable"),
                                             .buttons = {"OK"}});
        return;
    }
    if (mgr_settings.getBool(CloudSync::FORCE_UPLOAD)) {
        mgr_settings.set(CloudSync::FORCE_UPLOAD, false);
        upload(/*force=*/false);
        linkToCloud();
        mgr_game.achievements.initAchievement();
        return enterMain();
    }
    const auto started = core.cloud.downloadSettings(
        lifetime, core.cfg.productid, plugin.getGCPlayerID(),
        [this, merge](DownloadResult result, const WebResponse&) { onDownloaded(result, merge); });
    // Without a player or a product there is nothing to ask, and the local game is all there is.
    if (!started) onDownloaded(DownloadResult::Failed, merge);
}

void MainMenuScene::onDownloaded(DownloadResult result, Merge merge) {
    mgr_settings.set("gameCenterID", context.online.mgr_plugin.getGCPlayerID());
    ui.mgr_loading.hide();
    mgr_game.achievements.initAchievement();
    if (result == DownloadResult::Saved) {
        if (!adoptCloudCopy(merge)) return askToReplaceCloudCopy();
        // Grants must not come back with the next download, so their removal goes out at once.
        if (applyGrants()) upload(/*force=*/true);
        linkToCloud();
        showLoggedTip();
    } else if (result == DownloadResult::NoCopy && !core.cfg.guest) {
        // Only a server that has no copy for this player may take the local one as the cloud's.
        upload(/*force=*/false);
        linkToCloud();
    }
    // After a failed download the game here may be behind the cloud's, so it stays here in this run.
    enterMain();
}

// A copy that cannot be read would otherwise stay in the cloud for good, and nothing would sync again.
void MainMenuScene::askToReplaceCloudCopy() {
    const auto onAnswer = [this](int button) {
        if (button == REPLACE_CLOUD_COPY) {
            upload(/*force=*/true);
            linkToCloud();
            showLoggedTip();
        } else {
            effects.showtip("tip.cloud_kept_here");
        }
        enterMain();
    };
    engine.systemUi.showAlert(lifetime, {.title = mgr_lang.getString("msgbox.cloud_unreadable_title"),
                                         .message = mgr_lang.getString("msgbox.cloud_unreadable"),
                                         .buttons = {mgr_lang.getString("msgbox.cloud_replace"),
                                                     mgr_lang.getString("msgbox.cloud_keep")},
                                         .onAnswer = onAnswer});
}

void MainMenuScene::linkToCloud() {
    // A guest login chosen while the download ran keeps the game here.
    if (!core.cfg.guest) mgr_game.sync.link();
}

bool MainMenuScene::adoptCloudCopy(Merge merge) {
    if (!mgr_settings.loadFromTemp(merge)) return false;
    mgr_settings.saveTo();
    // The adopted document may hold other achievements than the one that was loaded.
    mgr_game.achievements.initAchievement();
    return true;
}

bool MainMenuScene::applyGrants() {
    const std::string grants = mgr_settings.getStr(SettingsManager::REMOTE_UPDATE);
    if (grants.empty()) return false;
    {
        const auto batch = mgr_game.batch();
        for (const auto& [key, value] : tinyutils::parseTable(grants)) {
            const std::string name = key.text();
            if (!mgr_game.properties.isDeclared(name)) continue;
            if (value.number()) {
                // A grant may take back, but not below nothing.
                const Amount held = mgr_game.getInt(name);
                mgr_game.set(name, std::max(addAmounts(held, toAmount(value)), std::min<Amount>(held, 0)));
            } else if (!mgr_game.get(name).isNumber()) {
                // A word in the place of a number would wipe the number out.
                mgr_game.set(name, value);
            }
        }
    }
    mgr_settings.set(SettingsManager::REMOTE_UPDATE, {});
    return true;
}

void MainMenuScene::upload(bool force) {
    if (!mgr_settings.saveToTemp()) return;
    core.cloud.uploadSettings(lifetime, core.cfg.productid, context.online.mgr_plugin.getGCPlayerID(), {},
                              force);
}

void MainMenuScene::showLoggedTip() const {
    effects.showtip(sptools::isAndroid(core) ? "tip.cloud_logged" : "tip.gamecenter_logged");
}

void MainMenuScene::enterMain() {
    ui.mgr_loading.hide();
    scenes.go(mgr_game.getBool(BEGINNING_SHOWN) ? "scn_map" : "scn_beginning", crossFade(500ms));
}

}  // namespace velmora
