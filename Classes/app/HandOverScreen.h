#pragma once

namespace engine {
class Scene;
}

// The screen the splash screen hands over to once enough of its pictures are in: the home menu,
// or a screen the desktop program was asked to open at once instead (a round, or the high scores,
// which no screen of the game leads to).
enum class HandOverScreen { Home, ClassicRound, ArcadeRound, HighScores };

// A new scene of that screen.
engine::Scene* handOverScene(HandOverScreen screen);
