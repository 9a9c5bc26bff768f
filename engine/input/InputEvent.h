#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

// One thing the player did, in the engine's terms: a touch by id in design units, the back key,
// typed text, or a deletion in the text being typed. Window input and replayed input look alike.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Back, Text, DeleteBackward };

    Kind kind = Kind::Back;
    int id = 0;       // touches only
    Point location;   // touches only
    std::string text; // Text only, UTF-8

    // A touch of `kind` by finger `id` at `location`.
    static InputEvent touch(Kind kind, int id, const Point& location);
    // The back key, typed text or a deletion.
    static InputEvent plain(Kind kind, std::string text = {});

    bool operator==(const InputEvent&) const = default;
};

// Hands the event to the director's touch or keypad dispatcher, or to the soft keyboard.
void dispatchInput(const InputEvent& event);

} // namespace engine
