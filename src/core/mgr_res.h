#pragma once

#include <map>

#include "core/json.h"
#include "platform/audio.h"
#include "platform/display/texture.h"

namespace velmora {

class Engine;
class Group;
class Image;
class Textures;
struct BitmapFont;
struct TuiNode;

/// A file of one of the four directories.
struct FileLocation {
    std::string fn;
    Directory dir = Directory::Resource;
};

/// Cuts an image file of the resource directory into frames. `options` holds either "frames", a list of
/// {x, y, width, height}, or the "width", "height" and "numFrames" of a grid; all in content units.
ImageSheet loadImageSheet(Textures& textures, std::string_view file, const Json& options);

/// Reads the shipped files by their names below "res/", such as "dat/items.jsn". No name can lead outside.
class ResourceManager {
public:
    /// `language` gives the code of the current language.
    ResourceManager(Engine& engine, std::function<std::string()> language)
        : engine(engine), language(std::move(language)) {}

    static std::string getFileName(std::string_view name) { return std::string("res/").append(name); }
    static FileLocation getFileNameArray(std::string_view name) { return {getFileName(name)}; }

    /// The file byte for byte.
    std::optional<std::string> getResString(std::string_view name) const;
    /// Plain or scrambled; none when the file is missing or is not JSON.
    std::optional<Json> readObjfromFile(std::string_view name) const;

    /// An image file, whose texture then stays loaded. Empty, and reported, when it is missing.
    Picture picture(std::string_view name);
    /// A frame of the sheet that `description` has for the current language: for "images/words_.jsn" that is
    /// "images/words_en.png". With an empty description, `frame` names an image file.
    Picture picture(std::string_view description, std::string_view frame);
    /// These add the picture to the group at (0, 0); null when it is missing.
    Image* newImage(Group& parent, std::string_view name);
    Image* newImage(Group& parent, std::string_view description, std::string_view frame);

    std::optional<AudioClip> loadStream(std::string_view name);
    std::optional<AudioClip> loadSound(std::string_view name);

    /// Lets go of every texture; those on show stay until their images go.
    void clearCache() { cachedTexture.clear(); }
    /// Layouts, sheets, fonts and textures kept.
    int heldCount() const {
        return static_cast<int>(tuistoredResource.size() + storedResource.size() + fontstoredResource.size() +
                                cachedTexture.size());
    }

    // Kept here for the whole run on behalf of the layout loader and the bitmap fonts.
    std::map<std::string, std::shared_ptr<TuiNode>, std::less<>> tuistoredResource;
    std::map<std::string, std::shared_ptr<const ImageSheet>, std::less<>> storedResource;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fontstoredResource;

private:
    Engine& engine;
    std::function<std::string()> language;
    std::map<std::string, TexturePtr, std::less<>> cachedTexture;
};

}  // namespace velmora
