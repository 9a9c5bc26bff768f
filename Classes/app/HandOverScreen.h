#pragma once

namespace engine {
class Scene;
}

// The screen the splash screen hands over to once enough of its pictures are in: the home menu,
// or a screen the desktop program was asked to open at once instead.
enum class HandOverScreen { Home, ClassicRound, ArcadeRound };

// A new scene of that screen.
engine::Scene* handOverScene(HandOverScreen screen);
