// Draws and synthesises every picture and sound the game loads by name into a resource folder:
// images/ (with the desktop window icon) and audio/, reading the fonts already copied into its
// fonts/ folder, and leaves a contact sheet of all pictures beside them.
//
//     assetgen <resource folder>

#include "Classes/app/GameResources.h"
#include "tools/assetgen/art/Backgrounds.h"
#include "tools/assetgen/art/GamePictures.h"
#include "tools/assetgen/draw/Fonts.h"
#include "tools/assetgen/sheet/ContactSheet.h"
#include "tools/assetgen/sound/Mp3Writer.h"
#include "tools/assetgen/sound/Sounds.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kWindowIconName = "window_icon.png";
constexpr const char* kContactSheetName = "contact_sheet.png";
constexpr int kJpegQuality = 90;

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first, since the start position would wrap around for a shorter s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool save(const Canvas& picture, const std::string& path) {
    // Names ending in .jpg lose their transparency; others are written as PNG, whatever their
    // ending.
    return endsWith(path, ".jpg") ? picture.saveJpeg(path, kJpegQuality) : picture.savePng(path);
}

// Every name the game loads must have a maker, and every maker a name the game loads.
template <typename Makers>
bool sameNames(const Makers& makers, const std::vector<std::string>& wanted, const char* kind) {
    // Reports mismatches in both directions instead of stopping at the first, so one run shows the
    // full list.
    bool same = true;
    for (const std::string& name : wanted) {
        if (makers.count(name) == 0) {
            std::fprintf(stderr, "assetgen: no %s is made for \"%s\"\n", kind, name.c_str());
            same = false;
        }
    }
    const std::set<std::string> known(wanted.begin(), wanted.end());
    for (const auto& entry : makers) {
        if (known.count(entry.first) == 0) {
            std::fprintf(stderr, "assetgen: the game never loads the %s \"%s\"\n", kind,
                         entry.first.c_str());
            same = false;
        }
    }
    return same;
}

// Draws, saves and adds each picture to the contact sheet, in the order the game lists them. Names
// are compared first, so a mismatch stops the run before a picture is drawn, and at() below finds
// each name. The first failed save ends the loop, leaving the files already written.
bool writePictures(Fonts& fonts, const std::string& images, ContactSheet& sheet) {
    const auto painters = gamePictures();
    const std::vector<std::string> names = GameResources::allPictures();
    if (!sameNames(painters, names, "picture")) {
        return false;
    }
    for (const std::string& name : names) {
        const Canvas picture = painters.at(name)(fonts);
        if (!save(picture, images + "/" + name)) {
            return false;
        }
        sheet.add(name, picture);
    }
    // The icon has its own maker and is not checked against the game's names.
    const Canvas icon = windowIcon();
    sheet.add(kWindowIconName, icon);
    return save(icon, images + "/" + kWindowIconName);
}

bool writeSounds(const std::string& root) {
    const auto makers = gameSounds();
    const std::vector<std::string> names(GameResources::soundEffects.begin(),
                                         GameResources::soundEffects.end());
    if (!sameNames(makers, names, "sound")) {
        return false;
    }
    // Sound names are joined to the resource folder itself, so they must carry any subfolder,
    // unlike picture names, which are placed under images.
    for (const std::string& name : names) {
        if (!writeMp3(makers.at(name)(), root + "/" + name)) {
            return false;
        }
    }
    return true;
}

bool makeFolder(const std::string& path) {
    // The error_code form reports a failure without a filesystem exception, and a folder that
    // already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", path.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

// SDL2_image and SDL2_ttf for the lifetime of the run.
class Libraries {
public:
    Libraries() {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats that are ready, which may be just some of those asked for,
        // so both bits are tested.
        images_ = (IMG_Init(wanted) & wanted) == wanted;
        fonts_ = TTF_Init() == 0;
        if (!images_ || !fonts_) {
            std::fprintf(stderr, "assetgen: SDL2_image or SDL2_ttf did not start: %s\n",
                         SDL_GetError());
        }
    }
    ~Libraries() {
        // TTF_Quit must match a successful TTF_Init, and this also runs after a failed start.
        if (fonts_) {
            TTF_Quit();
        }
        IMG_Quit();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

    bool ready() const { return images_ && fonts_; }

private:
    bool images_ = false;
    bool fonts_ = false;
};

bool generate(const std::string& root) {
    // Declared before fonts so that it is destroyed after it: the fonts are closed while SDL_ttf
    // still runs.
    const Libraries libraries;
    if (!libraries.ready() || !makeFolder(root + "/images") || !makeFolder(root + "/audio")) {
        return false;
    }
    Fonts fonts(root + "/fonts");
    // Filled by writePictures and rendered at the end. healthy() is read after that, so it also
    // covers fonts opened for the sheet, and the sheet is still saved when a font is missing.
    ContactSheet sheet;
    if (!writePictures(fonts, root + "/images", sheet) || !writeSounds(root)) {
        return false;
    }
    // A missing font leaves the words off the pictures; that must not pass unseen.
    return save(sheet.render(fonts), root + "/" + kContactSheetName) && fonts.healthy();
}

} // namespace

// Exits with 2 for a wrong number of arguments, 1 when a step failed and 0 on full success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <resource folder>\n");
        return 2;
    }
    return generate(argv[1]) ? 0 : 1;
}
