#include "app/app.h"

#include <utility>

#include "app/area_screens.h"
#include "core/build_settings.h"
#include "core/config.h"
#include "core/fps.h"
#include "screens/economy/pop_suspend.h"

namespace velmora {

namespace {

/// A texture keeps the filter that it was loaded with, and some services load theirs as they are made.
Engine& withCrispTextures(Engine& engine) {
    engine.display.textures.filter = TextureFilter::Nearest;
    return engine;
}

/// The language key that tells the player why their progress cannot be kept.
std::string_view saveProblemKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::FolderLocked:
            return "msgbox.save_failed_locked";
        case SaveProblem::DiskFull:
            return "msgbox.save_failed_full";
        case SaveProblem::Other:
            break;
    }
    return "msgbox.save_failed_other";
}

BuiltinTransport builtinTransport(const Core& core) {
    const Host& host = core.engine.host;
    BuiltinServer server(host.directories.documents / "server",
                         std::string(build_settings::DOWNLOAD_PASSWORD), host.wallClock, core.cfg.ver);
    return {std::string(Core::BUILTIN_SERVER), std::move(server), host.web};
}

}  // namespace

App::App(Host host, const AppOptions& options)
    : engine(std::move(host), config::screenFor(options.screenPixels)),
      core(withCrispTextures(engine), options.server),
      mgr_game(core),
      transport(builtinTransport(core)) {
    setUpPlatform();
    if (core.cfg.debugfps) PerformanceOutput::create(engine.display);
    initServices();
    defineScreens();
    engine.scenes.go("scn_splash");
    listenToSystem();
    engine.send(AppEvent::Start);
}

App::~App() {
    engine.clear();
}

void App::setUpPlatform() {
    engine.host.device.statusBarHidden = true;
    engine.random.seed(engine.host.wallClock.now());
    engine.web.setTransport(transport);
}

// Each needs the ones before it.
void App::initServices() {
    // The tables are read by now, so the save can be checked against the properties that they declare.
    core.mgr_settings.checkValuesWith(
        [this](const Json& document) { return mgr_game.properties.misfitIn(document); });
    core.mgr_settings.onSaveFailed([this](SaveProblem problem) { tellSaveFailed(problem); });
    core.mgr_settings.init();
    core.mgr_lang.init();
    online.mgr_store.init();
    core.mgr_audio.init();
    online.mgr_ads.init();
    online.mgr_plugin.init();
    mgr_game.init();
    widgets.init();
}

// Once a run is enough: every save after a failed one would fail alike, and the game goes on meanwhile.
void App::tellSaveFailed(SaveProblem problem) {
    if (std::exchange(toldSaveFailed, true)) return;
    // The start's first save comes before the languages are loaded.
    core.lifetime.after(Millis(0), [this, problem] {
        const LanguageManager& lang = core.mgr_lang;
        engine.systemUi.showAlert(core.lifetime, {.title = lang.getString("msgbox.save_failed_title"),
                                                  .message = lang.getString(saveProblemKey(problem)),
                                                  .buttons = {lang.getString("msgbox.save_failed_button")}});
    });
}

void App::defineScreens() {
    addEconomyScreens(screens);
    addBattleScreens(screens);
    addHubScreens(screens);
    addBoardScreens(screens);
    addItemScreens(screens);
    addBonusScreens(screens);
    addDuelScreens(screens);
    addShellScreens(screens);
}

void App::listenToSystem() {
    // Every key counts as dealt with, so that a phone's back key does not leave the game.
    engine.onKey = [](const KeyEvent&) { return true; };
    engine.appEvents.connect(core.lifetime, [this](AppEvent event) { onAppEvent(event); });
}

void App::onAppEvent(AppEvent event) {
    if (event == AppEvent::Suspend) OfflineEarnings::noteAbsence(mgr_game, engine.host.wallClock.now());
    if (event == AppEvent::Suspend || event == AppEvent::Exit)
        mgr_game.sync.upload({}, UploadMoment::Leaving);
    if (event == AppEvent::Resume) {
        // A game that is only ever minimised would otherwise keep the day on which it was started.
        online.mgr_ads.adbarDownload();
        OfflineEarningsPanel::offer(widgets);
    }
    if (event == AppEvent::Start || event == AppEvent::Resume) engine.host.device.badgeNumber = 0;
}

}  // namespace velmora
