// A world's opening (the map glides to it, the mist draws back, its conversation follows) and the particle burst
// of a droid bought or upgraded.
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "worldmap/WorldMap.h"

#include <cmath>
#include <cstdlib>

namespace {

namespace act = engine::act;
using engine::Vec2;

// Indexed directly by world number, so slot 0 only pads the table; unlockWorld turns away worlds
// below 1 and never reads it.
constexpr const char* kOpeningIds[] = {"", "jjdibdsf13", "jjdibdsf22", "jjdibdsf26", "jjdibdsf36"};
constexpr int kFirstOpeningConversation = 12; // 13 beach .. 16 lagoon
constexpr int kParticles = 30;
constexpr float kTwoPi = 6.28318531f;

// A uniform draw in [0, 1) from the C library generator.
float unit() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// A uniform draw in [-1, 1).
float signedUnit() {
    return 2 * unit() - 1;
}

} // namespace

void WorldMap::unlockWorld(int world) {
    // These bounds match the table's usable slots 1 to 4. A world outside them returns before map
    // touching is disabled or any progress is recorded.
    if (world < 1 || world > 4) return;
    disableMapTouching();
    _latestUnlockedWorld = world;
    GameData::sharedData()->updateTutorialAsCompleted(kOpeningIds[world]);
    const float W = _worldWidth;
    _mistStartX = world * W + _mistOffset;
    // Two timelines run side by side. The map waits 1 second and glides for 2, so it arrives at 3
    // seconds; the mist waits 2 and draws back for 2, ending at 4. The mist therefore starts to
    // move while the map is still gliding, and the conversation comes a second after the map's
    // arrival.
    _mapContainer->run(act::sequence({
        act::delay(1.0f),
        act::sineInOut(act::moveTo(2.0f, Vec2(_mapOriginX - world * W, _mapContainer->position().y))),
        act::call([this, world] { mapMoveActionFinishedWithOffset(world); }),
    }));
    run(act::sequence({
        act::delay(2.0f),
        act::sineInOut(act::tween(2.0f, "_mistOffsetX", world * W + _mistOffset, (world + 1) * W + _mistOffset)),
        act::call([this, world] {
            if (_tutorialLayer) _tutorialLayer->showConversationWithId(kFirstOpeningConversation + world);
        }),
    }));
}

void WorldMap::addUpgradeParticleExplosionAtPosition(const Vec2& p) {
    if (!_particleLayer) return;
    for (int i = 0; i < kParticles; ++i) {
        auto particle = GNUtils::createSpriteOrBlank("upgrade_effect_particle.png");
        const float x = p.x + signedUnit() * 6;
        const float y = p.y + signedUnit() * 6;
        particle->setPosition(x, y);
        particle->setRotation(signedUnit() * 20);
        particle->setScale(0);
        particle->setColour(engine::Color3B(100, 255, 100));
        _particleLayer->addChild(particle.get());
        // Life falls in [0.5, 0.8), which keeps the wait of life minus 0.2 positive. At 0.5 the
        // fade runs from 0.3 to 0.4 seconds and the particle is then removed, a tenth of a second
        // before its move would end, so it vanishes while still drifting.
        const float life = 0.5f + 0.3f * unit();
        const float scale = 0.7f + 0.3f * unit();
        const float distance = 30 + 70 * unit();
        const float angle = kTwoPi * unit();
        // The draw lies in [-0.05, 0.05). Negative and zero values mean no wait, so about half the
        // particles start at once and the rest trail by up to a twentieth of a second.
        const float startDelay = signedUnit() * 0.05f;
        const Vec2 target(p.x + std::cos(angle) * distance, p.y + std::sin(angle) * distance);
        auto burst = act::together({
            act::sineInOut(act::scaleTo(0.1f, scale)),
            act::easeOut(act::moveTo(life, target), 3),
            act::sequence({act::delay(life - 0.2f), act::fadeTo(0.1f, 0), act::removeSelf()}),
        });
        if (startDelay > 0)
            particle->run(act::sequence({act::delay(startDelay), burst}));
        else
            particle->run(burst);
    }
}
