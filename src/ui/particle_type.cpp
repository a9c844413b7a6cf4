/*
 * Reads a particle record and turns it into the kind that the display's particles use. parse
 * splits the "key:value" texts, loads the image and cuts it into a sheet, or takes it whole as one
 * frame. toKind then looks up the pictures in that sheet by their numbers, which count from 1.
 */
#include "ui/particle_type.h"

#include <nlohmann/json.hpp>

#include <numeric>

#include "core/sptools_text.h"
#include "platform/display/textures.h"

namespace velmora {

namespace {

/// Far more than any sheet holds; it keeps a mistyped count from eating the memory.
constexpr int MOST_FRAMES = 4096;

using Settings = std::map<std::string, Value, std::less<>>;

/// The pairs of "key:value|key:value".
Settings pairsIn(std::string_view text) {
    // "width:64|height:32" gives two pairs. A part without a value is skipped, a repeated key
    // keeps its last value, and "a:b:c" keeps only b.
    Settings pairs;
    for (const std::string& part : sptools::splitString(text, "|")) {
        const auto pieces = sptools::splitString(part, ":");
        if (pieces.size() >= 2) pairs[pieces[0]] = pieces[1];
    }
    return pairs;
}

// The settings are taken by value because operator[] adds the keys that are absent.
void cutSheet(ParticleType& type, const TexturePtr& texture, Settings sheetRec) {
    const Size size{sheetRec["width"].toNumber(), sheetRec["height"].toNumber()};
    const int numFrames = std::clamp(sheetRec["numFrames"].toInt(), 0, MOST_FRAMES);
    type.ImageSheet = ImageSheet::grid(texture, size, numFrames);
    type.SheetInfo.assign(numFrames, size);
    // std::iota writes only into existing elements, so the list must first be long enough. A
    // longer list keeps its tail: 7,7,7,7,9 with three frames in the sheet becomes 1,2,3,7,9.
    if (std::ssize(type.frames) < numFrames) type.frames.resize(numFrames);
    std::iota(type.frames.begin(), type.frames.begin() + numFrames, 1);
}

ParticleAnimation animationOf(const Settings& animationRec) {
    ParticleAnimation animation;
    for (const auto& [key, value] : animationRec) {
        if (key == "frames") {
            for (const std::string& piece : sptools::splitString(value.text(), ",")) {
                // Pieces that are not numbers are left out: "1,x,3" gives 1 and 3.
                if (const auto frame = textToNumber(piece)) animation.frames.push_back(toInt(*frame));
            }
        } else if (const auto number = value.number()) {
            animation.numbers[key] = *number;
        }
    }
    return animation;
}

}  // namespace

ParticleType ParticleType::parse(Textures& textures, const Json& record) {
    ParticleType type{.AnimationInfo = animationOf(pairsIn(json::text(record, "animationRec"))),
                      .settings = ParticleSettings::fromJson(record)};
    for (const Json& frame : json::list(record, "frames")) {
        type.frames.push_back(json::toValue(frame).toInt());
    }
    const TexturePtr texture = textures.load(json::text(record, "imagePath"));
    if (const std::string sheetRec = json::text(record, "sheetRec"); !sheetRec.empty()) {
        cutSheet(type, texture, pairsIn(sheetRec));
    } else {
        type.ImageSheet = {texture, {Picture(texture).area}};
    }
    return type;
}

ParticleKind ParticleType::toKind() const {
    ParticleKind kind{settings};
    // The animation's own frames take precedence over the record's. Numbers without a picture in
    // the sheet are dropped.
    for (const int frame : AnimationInfo.frames.empty() ? frames : AnimationInfo.frames) {
        if (Picture picture = ImageSheet.frame(frame)) kind.frames.push_back(std::move(picture));
    }
    // When no number led to a picture, the sheet's first frame is used, if there is one.
    if (kind.frames.empty() && ImageSheet.frame(1)) kind.frames.push_back(ImageSheet.frame(1));
    if (const auto time = AnimationInfo.numbers.find("time"); time != AnimationInfo.numbers.end())
        kind.animationTime = Millis(time->second);
    return kind;
}

}  // namespace velmora
