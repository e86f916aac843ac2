/*
 * Starts the hazard's sounds together with the reactions they belong to: the scare with its jump,
 * and the shark's mouth opening and closing on the overlay sprite. The scare and the bite each
 * hang on a timer, _scareTimer and _mouthTimer, which other methods read to choose speeds and
 * pictures.
 */
#include "app/DebugVariables.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"
#include "levels/LevelHazard.h"

#include <cstdlib>

namespace {
constexpr float kMouthFrameSeconds = 0.02f;

bool coinFlip() {
    return std::rand() % 2 == 0;
}

void play(const char* file) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, 1);
}
} // namespace

// A scare during a running one is ignored, so neither the jump nor the sound repeats until the
// timer has run out.
void LevelHazard::hazardScared() {
    if (_scareTimer > 0) return;
    jump();
    play("pig_hit.ogg");
    _scareTimer = DebugVariables::sharedVariables()->hazardScareTime;
}

// Gives the share of the scare still left: with a scare time of 2 and 0.5 remaining it is 0.25.
// The scare time must not be 0.
float LevelHazard::isScared() const {
    return _scareTimer / DebugVariables::sharedVariables()->hazardScareTime;
}

bool LevelHazard::playerTouchedHazard() {
    // The bite shows only during the time that sharkTargetPassed grants.
    if (_mouthTimer > 0) animateSharkMouthClosed();
    return true;
}

void LevelHazard::animateSharkMouthClosed() {
    _mouthClosed = false;
    if (!_overlaySprite) return;
    // Ends a mouth opening that is still playing, so that two animations do not set frames on the
    // same sprite.
    _overlaySprite->stopAllActions();
    _overlaySprite->run(engine::act::animate(engine::Animation::createWithFrameNames(
        {"lagoon_shark_head_open_1.png", "lagoon_shark_head_closed_2.png", "lagoon_shark_head_closed_1.png"},
        kMouthFrameSeconds)));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("shark_bite.aifc", 1, position());
}

void LevelHazard::animateSharkMouthOpen() {
    if (!_overlaySprite) return;
    _overlaySprite->run(engine::act::animate(engine::Animation::createWithFrameNames(
        {"lagoon_shark_head_open_1.png", "lagoon_shark_head_open_2.png"}, kMouthFrameSeconds)));
}

void LevelHazard::playWolfGrowlingSound() {
    if (_electrocuted || _type == PigBoss) return;
    play(coinFlip() ? "wolf_growl_001.aifc" : "wolf_growl_002.aifc");
}

void LevelHazard::playDeathSound() {
    // Chosen by movement class, not by kind, so all Hostile hazards share one sound.
    if (_movementType == Hostile) {
        play("wolf_hurt_002.aifc");
    } else {
        play(coinFlip() ? "wpn_harpoon_hit_zombie_01.aifc" : "wpn_harpoon_hit_zombie_02.aifc");
    }
}
