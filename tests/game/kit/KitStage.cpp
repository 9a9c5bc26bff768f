#include "game/kit/KitStage.h"

#include "base/Color.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace kit_testing {

using engine::Color4B;
using testing_support::TouchProbe;

namespace {
// Distinct, opaque colours, one per frame.
Color4B frameColour(int index) {
    static constexpr Color4B colours[] = {
        {220, 40, 40, 255},  {40, 200, 60, 255},  {40, 80, 220, 255},  {230, 200, 30, 255},
        {160, 40, 200, 255}, {30, 200, 200, 255}, {240, 130, 20, 255}, {120, 120, 120, 255}};
    return colours[index % int(std::size(colours))];
}
} // namespace

std::string writeTiledPng(const std::string& path, int columns, int rows, float frameWidth,
                          float frameHeight) {
    const int width = int(float(columns) * frameWidth);
    const int height = int(float(rows) * frameHeight);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return {};
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        auto* line = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const int frame = int(float(y) / frameHeight) * columns + int(float(x) / frameWidth);
            const Color4B c = frameColour(frame);
            const Uint32 value = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            std::memcpy(line + x * 4, &value, sizeof value);
        }
    }
    SDL_UnlockSurface(surface);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved ? path : std::string();
}

int frameOnShow(const engine::Sprite& sprite, int columns, float frameWidth, float frameHeight) {
    const engine::Point origin = sprite.getTextureRect().origin;
    return int(origin.y / frameHeight) * columns + int(origin.x / frameWidth);
}

KitStage::KitStage() {
    scene = engine::Scene::create();
    panel = engine::Node::create();
    scene->addChild(panel);
    TouchProbe* behind = TouchProbe::create("behind", &journal, true);
    behind->setTouchEnabled(true);
    scene->addChild(behind);
    harness.run(scene);
}

std::string KitStage::image(const std::string& name, int columns, int rows) {
    const std::string path = writeTiledPng(harness.rootDir() + "/pictures/" + name, columns, rows);
    EXPECT_FALSE(path.empty()) << "could not write " << name;
    return path;
}

bool KitStage::reachedBehind(int id) const {
    const std::string note = "behind:began:" + std::to_string(id);
    return std::find(journal.begin(), journal.end(), note) != journal.end();
}

void KitStage::placeNode(engine::Node* node, const engine::Point& at) {
    if (!node) {
        ADD_FAILURE() << "no button to place";
        return;
    }
    node->setPosition(at);
    panel->addChild(node);
}

} // namespace kit_testing
