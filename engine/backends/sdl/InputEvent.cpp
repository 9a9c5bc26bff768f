/*
 * Turns one InputEvent into a single call on the dispatcher for its kind: touches and Back go
 * through the Director, text and deletion to the IMEDispatcher. Touch kinds use id and location,
 * Text uses text, and the other two need only the kind.
 */
#include "backends/sdl/InputEvent.h"

#include "director/Director.h"
#include "input/IMEDispatcher.h"

namespace engine::backends {

void dispatchInput(const InputEvent& event) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    // There is no default case, so a kind without a case here does nothing.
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
        IMEDispatcher::instance().dispatchInsertText(event.text.c_str(), event.text.size());
        break;
    case InputEvent::Kind::DeleteBackward:
        IMEDispatcher::instance().dispatchDeleteBackward();
        break;
    }
}

} // namespace engine::backends
