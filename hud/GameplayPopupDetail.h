#pragma once

// Helpers the gameplay popup's files share (a detail header of hud/).

#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <climits>
#include <memory>
#include <string>

namespace gameplay_popup {

// A sprite of the frame (a frameless one where the atlas has none, so that the layout keeps its node), added to
// the parent at the point.
inline std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const std::string& frame,
                                                 const engine::Vec2& point) {
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSpriteOrBlank(frame);
    sprite->setPosition(point);
    if (parent) parent->addChild(sprite.get());
    return sprite;
}

// An action built now and run later: the pointer holds one engine reference.
inline std::shared_ptr<engine::ActionInterval> keep(engine::ActionInterval* action) {
    action->retain();
    return std::shared_ptr<engine::ActionInterval>(action, [](engine::ActionInterval* held) { held->release(); });
}

inline void play(const char* sound, float volume = 1.0f) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, volume);
}

// a + b, held at the largest int instead of wrapping.
inline int saturatingSum(int a, int b) {
    if (b > 0 && a > INT_MAX - b) return INT_MAX;
    if (b < 0 && a < INT_MIN - b) return INT_MIN;
    return a + b;
}

// Whether the catch kept the zombie in the kiosk storage: only those the kiosk takes at the player's level, and
// never the training dummy.
inline bool storedByCatch(const ZombieInfoForGameplay& zombie, int playerLevel) {
    return zombie.zombieTemplate != ActorTemplates(8) &&
           playerLevel >= ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(zombie.zombieId);
}

} // namespace gameplay_popup
