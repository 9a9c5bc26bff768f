/*
 * Builds the pictures and the small scene that the kit tests share. Frames are numbered row by
 * row, both when a picture is written and when a sprite's rectangle is turned back into an index,
 * so the two must change together. A touch that no button claims ends as a note in the journal,
 * which reachedBehind() searches.
 */
#include "tests/game/kit/KitStage.h"

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TestImages.h"

#include <algorithm>
#include <vector>

namespace kit_testing {

using engine::Color4B;
using testing_support::TouchProbe;

namespace {
// Distinct, opaque colours, one per frame.
Color4B frameColor(int index) {
    static constexpr Color4B kColors[] = {
        {220, 40, 40, 255},  {40, 200, 60, 255},  {40, 80, 220, 255},  {230, 200, 30, 255},
        {160, 40, 200, 255}, {30, 200, 200, 255}, {240, 130, 20, 255}, {120, 120, 120, 255}};
    // Colours repeat from the ninth frame on, so frames 0 and 8 of a larger picture would look the
    // same.
    return kColors[index % int(std::size(kColors))];
}
} // namespace

std::string writeTiledPng(const std::string& path, int columns, int rows, float frameWidth,
                          float frameHeight) {
    const int width = int(float(columns) * frameWidth);
    const int height = int(float(rows) * frameHeight);
    std::vector<Color4B> pixels;
    // With 120 × 80 frames in two columns, pixel (130, 90) lies in row 1 and column 1, which is
    // frame 1 * 2 + 1 = 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(
                frameColor(int(float(y) / frameHeight) * columns + int(float(x) / frameWidth)));
    return testing_support::writePng(path, width, height, pixels) ? path : std::string();
}

int frameOnShow(const engine::Sprite& sprite, int columns, float frameWidth, float frameHeight) {
    const engine::Point origin = sprite.getTextureRect().origin;
    // Both divisions round down, so a rectangle that starts part of the way into a frame counts as
    // that frame.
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
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // the empty path goes back to the caller.
    EXPECT_FALSE(path.empty()) << "could not write " << name;
    return path;
}

bool KitStage::reachedBehind(int id) const {
    // The whole note is compared, so touch 1 does not match a note for touch 10. An earlier touch
    // with the same id does match until the journal is cleared.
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
