/*
 * Gathers the button rectangles of the running hunt's controls, after checking that the scene, its
 * controls and their ancestors are in a state to be touched. Once install has registered
 * ofRunningHunt as the source, each call works from the scene running at that moment; no result is
 * kept here.
 */
#include "host/native/HuntTouchAreas.h"

#include "engine/director/Director.h"
#include "gameplay/GameScene.h"
#include "host/native/ScriptedHuntTouches.h"
#include "hud/Controls.h"

namespace HuntTouchAreas {

std::vector<engine::TouchArea> ofRunningHunt() {
    std::vector<engine::TouchArea> areas;
    engine::Director& director = engine::Director::shared();
    engine::Scene* running = director.runningScene();
    // The type name must be checked before the static_cast below, which does no runtime check of
    // its own.
    if (!running || running->typeName() != "GameScene") return areas;
    const auto& hunt = static_cast<const GameScene&>(*running);
    if (!ScriptedHuntTouches::controlsTakeTouches(hunt)) return areas;
    const Controls& controls = *hunt._controls;
    // Walks from the controls up to the root: one hidden ancestor is enough for an empty result.
    for (const engine::Node* node = &controls; node; node = node->parent())
        if (!node->isVisible()) return areas;
    if (controls._everythingHidden) return areas;
    const engine::Rect screen(engine::Vec2(), director.windowSize());
    const std::pair<const char*, const engine::Rect*> named[] = {
        {"left", &controls._leftButtonRect},
        {"right", &controls._rightButtonRect},
        {"jump", &controls._jumpButtonRect},
        {"shoot", &controls._shootButtonRect},
        {"bait", &controls._baitButtonRect},
        {"trap", &controls._trapButtonRect},
        {"trap pick-up", &controls._trapPickUpRect},
        {"weapon", &controls._weaponChangeButtonRect},
        {"pause", &controls._pauseButtonRect},
        {"rank", &controls._rankButtonRect},
        {"challenge", &controls._challengeButtonRect},
        {"debug", &controls._debugButtonRect},
    };
    for (const auto& [name, rect] : named) {
        // Overlapping the screen in part is enough, and such a button is listed with its whole
        // rectangle, not clipped to the screen.
        if (rect->size.width <= 0 || rect->size.height <= 0 || !rect->intersects(screen)) continue;
        areas.push_back({name, *rect});
    }
    return areas;
}

void install() {
    engine::setTouchAreaSource(&ofRunningHunt);
}

} // namespace HuntTouchAreas
