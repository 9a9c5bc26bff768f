#pragma once

#include "engine/base/Geometry.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KdAbstractButton;

namespace engine {
class Node;
class Scene;
class Sprite;
} // namespace engine

namespace kit_testing {

// Frames of the fixture pictures, in texture points.
inline constexpr float kFrameWidth = 120;
inline constexpr float kFrameHeight = 80;
// Where buttons stand unless a test says otherwise: their box is 260..380 × 440..520.
inline const engine::Point kCentre{320, 480};

// Writes a picture of columns × rows frames of `frameWidth` × `frameHeight`, each frame in its
// own colour, and returns its full path (empty when it cannot be written).
std::string writeTiledPng(const std::string& path, int columns, int rows,
                          float frameWidth = kFrameWidth, float frameHeight = kFrameHeight);

// The index of the frame a sprite shows, read from its texture rectangle.
int frameOnShow(const engine::Sprite& sprite, int columns, float frameWidth = kFrameWidth,
                float frameHeight = kFrameHeight);

// A running scene with a panel node for buttons, and behind every button a delegate that
// claims whatever reaches it and notes it in `journal` ("behind:began:<id>").
class KitStage : public ::testing::Test {
protected:
    KitStage();

    // A fixture picture of that grid in the run's own folder.
    std::string image(const std::string& name, int columns, int rows);
    // Adds the button to the panel at `at`; returns it.
    template <class B> B* place(B* button, const engine::Point& at = kCentre) {
        placeNode(button, at);
        return button;
    }
    // Whether the delegate behind the buttons received the start of touch `id`.
    bool reachedBehind(int id) const;

    testing_support::GameHarness harness;
    std::vector<std::string> journal;
    engine::Scene* scene = nullptr;
    engine::Node* panel = nullptr;

private:
    void placeNode(engine::Node* node, const engine::Point& at);
};

// The owner of a button's listeners: writes every call into `calls`.
class ClickRecorder {
public:
    void clicked() { calls.push_back("clicked"); }
    void clickedBy(KdAbstractButton* sender) {
        calls.push_back("sender");
        senders.push_back(sender);
    }
    void clickedWithData(KdAbstractButton*, void*) { calls.push_back("data"); }

    std::vector<std::string> calls;
    std::vector<KdAbstractButton*> senders;
};

} // namespace kit_testing
