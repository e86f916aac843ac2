/*
 * Creates the input-blocking listeners of modal nodes and returns a handle for each, which the
 * caller has to keep.
 */
#include "frontend/ModalInput.h"

#include "app/GNUtils.h"
#include "engine/events/EventListener.h"

namespace ModalInput {

EventListenerHandle swallowTouches(engine::Node* node) {
    engine::TouchListener* touches = engine::TouchListener::create();
    // Returning true claims the touch, so its later moves and its end come to the empty handlers
    // below.
    touches->began = [](engine::Touch*, engine::Event*) { return true; };
    touches->moved = touches->ended = touches->cancelled = [](engine::Touch*, engine::Event*) {};
    touches->setSwallow(true);
    return GNUtils::addEventListenerWithSceneGraphPriority(touches, node);
}

EventListenerHandle swallowBackKey(engine::Node* node) {
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [](engine::KeyCode key, engine::Event* event) {
        // Acts on the key's release; a missing event is tolerated.
        if (key == engine::KeyCode::Back && event) event->stop();
    };
    return GNUtils::addEventListenerWithSceneGraphPriority(keys, node);
}

} // namespace ModalInput
