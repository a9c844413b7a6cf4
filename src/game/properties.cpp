#include "game/properties.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "core/log.h"
#include "core/mgr_settings.h"

namespace velmora {

namespace {
constexpr std::string_view INITED = "settings.inited";
constexpr std::string_view OPENING = "opening";

/// Whether the game may have stored this for a property of the type. It stores single values only, and in
/// a number property what reads as a number: defaults are stored raw, so a number may be held as a text that
/// reads as one, and a text property takes a number or a flag as it is set.
bool mayBeStored(GameProperty::Type type, const Json& stored) {
    if (stored.is_null()) return true;
    if (stored.is_object() || stored.is_array()) return false;
    return type != GameProperty::Type::Number || json::toValue(stored).number().has_value();
}

/// Whether the declared type can read what is stored.
bool fits(GameProperty::Type type, const Json& stored) {
    return mayBeStored(type, stored) && !(type == GameProperty::Type::String && stored.is_boolean());
}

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
    if (!declared) return {};
    const Json& stored = mgr_settings.getJson(declared->key);
    return fits(declared->type, stored) ? json::toValue(stored) : misfit(name, *declared);
}

Value Properties::getIn(const Json& document, std::string_view name) const {
    const GameProperty* declared = declarations.find(name);
    if (!declared) return {};
    const Json& stored = json::field(document, declared->key);
    return fits(declared->type, stored) && !stored.is_null() ? json::toValue(stored) : declared->defaultValue;
}

Value Properties::misfit(std::string_view name, const GameProperty& declared) const {
    if (misfitsReported.emplace(name).second) {
        log.error({"The saved value does not fit its property, which reads as its default", name,
                   mgr_settings.getJson(declared.key).type_name()});
    }
    return declared.defaultValue;
}

std::optional<std::string> Properties::misfitIn(const Json& document) const {
    for (const auto& [name, declared] : declarations) {
        const auto stored = document.find(declared.key);
        if (stored == document.end()) continue;
        // A property that the game clears loses its key, so a null was written by something else.
        if (stored->is_null() || !mayBeStored(declared.type, *stored)) return name;
    }
    return std::nullopt;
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
