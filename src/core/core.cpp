/*
 * Picks the server address and builds the services one on another. Members are built in the order
 * in which `Core` declares them, so a service must be declared after those it takes. The language
 * callback given to `mgr_res` is the exception: it must not run until `mgr_lang`, built later,
 * exists.
 */
#include "core/core.h"

#include "core/build_settings.h"

namespace velmora {

namespace {

std::string chooseServer(std::string_view address) {
    if (address.empty()) address = build_settings::SERVER;
    if (address.empty()) address = Core::BUILTIN_SERVER;
    if (address.ends_with('/')) address.remove_suffix(1);
    return std::string(address);
}

}  // namespace

Core::Core(Engine& engine, std::string_view serverAddress)
    : engine(engine),
      lifetime(engine.scheduler),
      server(chooseServer(serverAddress)),
      cfg(engine.host.directories, engine.host.device.facts),
      log(engine.host, cfg),
      mgr_settings(engine, cfg, log),
      mgr_res(engine, [this] { return mgr_lang.getLang(); }),
      mgr_lang(engine, mgr_settings, mgr_res),
      mgr_audio(engine, cfg, log, mgr_settings, mgr_res),
      te(engine.scheduler),
      cloud(engine, server) {}

}  // namespace velmora
