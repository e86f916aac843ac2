/*
 * Creates a scene that takes the director's window size once, in init, so that size must be known
 * before create is called.
 */
#include "engine/nodes/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchor(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().windowSize());
    return true;
}

} // namespace engine
