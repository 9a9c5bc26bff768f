/*
 * Builds input events and routes each by its kind: touches go to the director's touch dispatcher
 * with their id and location, Back goes to its keypad dispatcher, and text and deletions go to the
 * IME dispatcher. Nothing is queued here; the dispatcher is called before dispatchInput returns.
 */
#include "engine/input/InputEvent.h"

#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"

#include <utility>

namespace engine {

InputEvent InputEvent::touch(Kind kind, int id, const Point& location) {
    InputEvent event;
    event.kind = kind;
    event.id = id;
    event.location = location;
    return event;
}

// The id and location keep their defaults, which dispatchInput does not read for these kinds.
InputEvent InputEvent::plain(Kind kind, std::string text) {
    InputEvent event;
    event.kind = kind;
    event.text = std::move(text);
    return event;
}

void dispatchInput(const InputEvent& event) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    switch (event.kind) {
    case InputEvent::Kind::TouchDown:
        touches.touchBegan(event.id, event.location);
        break;
    case InputEvent::Kind::TouchMove:
        touches.touchMoved(event.id, event.location);
        break;
    case InputEvent::Kind::TouchUp:
        touches.touchEnded(event.id, event.location);
        break;
    case InputEvent::Kind::TouchCancel:
        touches.touchCancelled(event.id, event.location);
        break;
    case InputEvent::Kind::Back:
        Director::instance().getKeypadDispatcher().dispatchBackClicked();
        break;
    case InputEvent::Kind::Text:
        // The size counts bytes, not characters: a typed "é" is two UTF-8 bytes, so 2 is passed.
        IMEDispatcher::instance().dispatchInsertText(event.text.c_str(), event.text.size());
        break;
    case InputEvent::Kind::DeleteBackward:
        IMEDispatcher::instance().dispatchDeleteBackward();
        break;
    }
}

} // namespace engine
