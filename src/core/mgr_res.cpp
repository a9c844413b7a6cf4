/*
 * Turns short resource names into files below "res/" and hands back text, JSON, pictures or audio
 * clips. Text and JSON are read anew at each call, while single image files are held in
 * `cachedTexture` until the cache is cleared. A framed picture takes a longer way: its JSON
 * description and the current language lead to a sheet, from which the named frame is taken.
 */
#include "core/mgr_res.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

#include "core/enc.h"
#include "core/sptools_files.h"
#include "platform/display/image.h"
#include "platform/engine.h"

namespace velmora {

namespace {

constexpr std::size_t EXTENSION_LENGTH = std::string_view(".jsn").size();

Size sizeIn(const Json& record) {
    return {json::number(record, "width"), json::number(record, "height")};
}

Image* show(Group& parent, Picture picture) {
    return picture ? &parent.add<Image>(std::move(picture)) : nullptr;
}

}  // namespace

ImageSheet loadImageSheet(Textures& textures, std::string_view file, const Json& options) {
    ImageSheet sheet =
        ImageSheet::grid(textures.load(file), sizeIn(options), json::integer(options, "numFrames"));
    // Listed frames are appended behind those of the grid, so options that gave both forms would
    // shift the numbers of the listed ones.
    for (const Json& frame : json::list(options, "frames")) {
        const Size size = sizeIn(frame);
        sheet.frames.push_back({json::number(frame, "x"), json::number(frame, "y"), size.width, size.height});
    }
    return sheet;
}

std::optional<std::string> ResourceManager::getResString(std::string_view name) const {
    const auto path = engine.host.directories.pathFor(getFileName(name));
    if (path) return sptools::loadStringfromFile(*path, engine.host.console);
    engine.host.console << name << ": not among the resources\n";
    return std::nullopt;
}

// A missing file goes on as empty text, so it and a file that is not JSON both end as none.
std::optional<Json> ResourceManager::readObjfromFile(std::string_view name) const {
    return sptools::safeJsnDecode(enc::fromStored(getResString(name).value_or("")));
}

Picture ResourceManager::picture(std::string_view name) {
    if (const auto cached = cachedTexture.find(name); cached != cachedTexture.end()) return cached->second;
    TexturePtr texture = engine.display.textures.load(getFileName(name));
    // A failed load is not kept, so a later request tries the file again.
    if (!texture) return {};
    engine.host.console << name << " cached!\n";
    cachedTexture.emplace(name, texture);
    return texture;
}

// Reads the description and builds the sheet on each call, keeping neither here. The language is
// asked each time too, so the first call after a change already takes the new sheet.
Picture ResourceManager::picture(std::string_view description, std::string_view frame) {
    if (description.empty()) return picture(frame);
    const Json layout = readObjfromFile(description).value_or(Json());
    const std::string_view stem = description.substr(0, description.size() - EXTENSION_LENGTH);
    const ImageSheet sheet =
        loadImageSheet(engine.display.textures, getFileName(fmt::format("{}{}.png", stem, language())),
                       json::field(layout, "options"));
    Picture found = sheet.frame(json::integer(json::field(layout, "names"), frame));
    // Without a texture the whole sheet is missing, and blaming a single frame would mislead.
    if (!found && sheet.texture) engine.missing.report("frame", fmt::format("{} of {}", frame, description));
    return found;
}

Image* ResourceManager::newImage(Group& parent, std::string_view name) {
    return show(parent, picture(name));
}

Image* ResourceManager::newImage(Group& parent, std::string_view description, std::string_view frame) {
    return show(parent, picture(description, frame));
}

std::optional<AudioClip> ResourceManager::loadStream(std::string_view name) {
    return engine.audio.loadStream(getFileName(name));
}

std::optional<AudioClip> ResourceManager::loadSound(std::string_view name) {
    return engine.audio.loadSound(getFileName(name));
}

}  // namespace velmora
