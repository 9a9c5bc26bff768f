#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
} // namespace engine

// The words a screen shows, for the page's screen-reader mirror: the texts of its labels in the
// order they are drawn, those of its hidden nodes left out, and those drawn before a picture that
// covers the whole screen (a panel's background over the play screen) left out too.
std::vector<std::string> screenText(const engine::Scene& scene);
