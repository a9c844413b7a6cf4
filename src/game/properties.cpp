#include "game/properties.h"

#include <utility>

#include "core/mgr_settings.h"

namespace velmora {

namespace {
constexpr std::string_view INITED = "settings.inited";
constexpr std::string_view OPENING = "opening";
}  // namespace

Properties::Batch::~Batch() {
    if (--properties.openBatches > 0) return;
    if (std::exchange(properties.waiting, false)) properties.mgr_settings.saveTo();
}

void Properties::set(std::string_view name, const Value& value) {
    const GameProperty* declared = declarations.find(name);
    if (!declared) return;
    switch (declared->type) {
        case GameProperty::Type::Number:
            return store(declared->key, value.number() ? Value(value.toNumber()) : Value());
        case GameProperty::Type::String:
            return store(declared->key, value.isSet() ? value : Value(""));
        case GameProperty::Type::Bool:
            return store(declared->key, value);
        case GameProperty::Type::Other:
            return;
    }
}

Value Properties::get(std::string_view name) const {
    const GameProperty* declared = declarations.find(name);
    return declared ? mgr_settings.get(declared->key) : Value();
}

void Properties::seedDefaults() {
    if (mgr_settings.getBool(INITED)) return;
    const Batch batch(*this);
    store(INITED, true);
    storeDefaults();
}

void Properties::resetSettings() {
    const Batch batch(*this);
    const bool opening = getBool(OPENING);
    storeDefaults();
    set(OPENING, opening);
}

void Properties::store(std::string_view key, const Value& value) {
    waiting = openBatches > 0;
    mgr_settings.set(key, value, waiting ? Save::Later : Save::Now);
}

void Properties::storeDefaults() {
    for (const auto& [name, declared] : declarations) {
        store(declared.key, declared.defaultValue);
    }
}

}  // namespace velmora
