/*
 * Reads a sprite's JSON document into SpriteData: images become sheets, modules are cut from them,
 * frames are put together from modules, and animations from frames. SpriteReader replaces the
 * document's ids by indices into the data's lists as it goes. A reference that leads nowhere is
 * reported and the reading goes on, so a damaged document still gives what can be read of it.
 */
#include "ui/sprite_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/core.h"

namespace velmora {

namespace {

Point positionIn(const Json& record) {
    return {json::number(record, "x"), json::number(record, "y")};
}

// Gathers the flags of several fields into one set: "+FLIP_X" in flag1 and "+ROT_90" in flag3 set
// flipX and rot90. A text that doesn't match exactly sets nothing.
SpriteFlags flagsIn(const Json& record, std::initializer_list<std::string_view> fields) {
    SpriteFlags flags;
    for (const std::string_view field : fields) {
        const std::string flag = json::text(record, field);
        flags.flipX |= flag == "+FLIP_X";
        flags.flipY |= flag == "+FLIP_Y";
        flags.rot90 |= flag == "+ROT_90";
    }
    return flags;
}

/// Fills a record from its document, and reports each reference that leads nowhere.
class SpriteReader {
public:
    SpriteReader(Display& display, SpriteData& data) : display(display), data(data) {}

    // The order matters: modules need the sheets of their images, frames report parts whose module
    // is not yet defined, and animation steps look up frames that have been read.
    void read(const Json& document) {
        for (const Json& image : json::list(document, "images")) {
            readImage(image);
        }
        for (const auto& [id, module] : json::map(document, "modules").items()) {
            readModule(id, module);
        }
        for (const auto& [id, parts] : json::map(document, "frames").items()) {
            if (parts.is_array()) readFrame(id, parts);
        }
        for (const auto& [name, steps] : json::map(document, "anim").items()) {
            if (steps.is_array()) readAnimation(name, steps);
        }
    }

private:
    void readImage(const Json& record) {
        const TexturePtr texture = display.textures.load(json::text(record, "filename"));
        const Size stated{json::number(record, "w"), json::number(record, "h")};
        const bool isKnown = texture && stated.width > 0 && stated.height > 0;
        const Size real = isKnown ? texture->size() : Size{};
        // Modules are placed in the image's stated size, which may differ from the file's. Stated
        // 512 wide and really 1024, the factor is 2, and a corner at x = 10 lands at 20. Without a
        // texture or a usable stated size nothing is scaled.
        toTexture.push_back(isKnown
                                ? Transform::place({}, real.width / stated.width, real.height / stated.height)
                                : Transform{});
        // Added even when the texture is missing, so that later images keep their numbers and
        // sheet and toTexture stay in step.
        data.sheet.push_back({texture});
    }

    void readModule(const std::string& id, const Json& record) {
        // This reference holds because no module is added to the list before the method ends.
        SpriteModule& module = data.modules[placeOfModule(id)];
        module.isDefined = true;
        module.size = {json::number(record, "width"), json::number(record, "height")};

        const int imageId = json::integer(record, "imageId");
        // Image ids count from 1: with three images, 1 to 3 are accepted and become 0 to 2. A
        // module with another id stays defined and keeps its size, but gets no sheet frame.
        if (imageId < 1 || imageId > data.sheetCount()) return report("image of module", id);
        module.image = imageId - 1;
        const Point corner = positionIn(record);
        ImageSheet& sheet = data.sheet[module.image];
        sheet.frames.push_back(
            toTexture[module.image](Rect{corner.x, corner.y, module.size.width, module.size.height}));
        // Sheet frames count from 1, so the count just after the push is the number of the new
        // frame.
        module.sheetFrame = sheet.numFrames();
        if (const Value name = json::value(record, "name"); name.isText())
            data.moduleMap[name.text()] = module.id;
    }

    void readFrame(const std::string& id, const Json& parts) {
        // Taken before the frame is added, when the size is still the index it will get.
        frameIndex[id] = data.frames.size();
        std::vector<SpritePart>& frame = data.frames.emplace_back();
        for (const Json& part : parts) {
            // An unknown id gets an undefined entry here, so the part holds a valid index even
            // though it is reported.
            const std::size_t module = placeOfModule(json::text(part, "mid"));
            if (!data.modules[module].isDefined) report("module", data.modules[module].id);
            frame.push_back({module, positionIn(part), flagsIn(part, {"flag1", "flag2", "flag3"})});
        }
    }

    void readAnimation(const std::string& name, const Json& steps) {
        std::vector<SpriteStep>& animation = data.anim[name];
        double ticks = 0;
        for (const Json& step : steps) {
            // Each step stores the time at which it ends, counted from the start: lengths 2, 3 and
            // 4 give 2, 5 and 9. A negative length counts as 0.
            ticks += std::max(0.0, json::number(step, "t"));
            animation.push_back(
                {placeOfFrame(json::text(step, "fid")), ticks, positionIn(step), flagsIn(step, {"flag"})});
        }
    }

    std::size_t placeOfModule(std::string_view id) {
        // The list's current size is the index a new module will take, so the push must follow
        // whenever the entry is new. Otherwise the known index is returned.
        const auto [entry, isNew] = data.moduleIndex.try_emplace(normalModuleId(id), data.modules.size());
        if (isNew) data.modules.push_back({.id = entry->first});
        return entry->second;
    }

    std::optional<std::size_t> placeOfFrame(const std::string& id) const {
        // A step whose frame is unknown gets no index but stays in the animation, and its time
        // still counts.
        if (const auto found = frameIndex.find(id); found != frameIndex.end()) return found->second;
        report("frame", id);
        return std::nullopt;
    }

    void report(std::string_view kind, std::string_view id) const {
        display.missing.report(kind, fmt::format("{} of {}", id, data.name));
    }

    Display& display;
    SpriteData& data;
    std::vector<Transform> toTexture;  ///< For each image: from its stated size to that of its file.
    SpriteData::ByName<std::size_t> frameIndex;
};

}  // namespace

std::optional<std::size_t> SpriteData::findModule(std::string_view id) const {
    const auto found = moduleIndex.find(id);
    // An entry that only a frame's part referred to is not defined, and counts as not found.
    if (found == moduleIndex.end() || !modules[found->second].isDefined) return std::nullopt;
    return found->second;
}

Picture SpriteData::pictureOf(const SpriteModule& module) const {
    // A module whose image index lies outside the sheets gives an empty picture.
    return module.image < sheet.size() ? sheet[module.image].frame(module.sheetFrame) : Picture();
}

// Never returns null: when the document can't be read, the data has its name and nothing else.
std::shared_ptr<SpriteData> newSpriteData(Core& core, std::string_view file) {
    auto data = std::make_shared<SpriteData>();
    data->name = file;
    if (const auto document = core.mgr_res.readObjfromFile(file); document && document->is_object()) {
        SpriteReader(core.engine.display, *data).read(*document);
    } else {
        core.engine.missing.report("sprite data", file);
    }
    return data;
}

// Gives the spellings of one id a single key: "0X1a" and "0x1A" both become "0x1A".
std::string normalModuleId(std::string_view id) {
    return sptools::replaceAll(sptools::upperCase(id), "X", "x");
}

}  // namespace velmora
