/*
 * Holds the parts common to the hazard kinds: the bare sprite setup, the challenge icon, the
 * making of bodies and fixtures, and the final removal. Init leaves the world and both bodies
 * unset, so a body can be made only once the world has been assigned. Removal undoes it all in a
 * fixed order, ending with the node itself.
 */
#include "levels/LevelHazard.h"

#include "actors/Bait.h"
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"

#include <cstdio>

std::vector<std::string> LevelHazard::tentacleFrames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "level_hazard_lagoon_jellyfish_tentacle_%d.png", i);
        names.emplace_back(name);
    }
    return names;
}

std::shared_ptr<LevelHazard> LevelHazard::create() {
    auto hazard = gn_vantic_allocator<LevelHazard>::alloc();
    if (!hazard->init()) return {};
    return hazard;
}

bool LevelHazard::init() {
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    _facingRight = true;
    _jumpStrength = 1.0f;
    _active = true;
    scheduleFrameUpdate(priority());
    _runAnimationOn = true;

    _electricSprite = GNUtils::createSprite("empty.png");
    if (_electricSprite) {
        _electricSprite->setAnchorPoint(engine::Vec2(0, 0));
        addChild(_electricSprite.get(), 1);
    }
    _challengeIndicator = ChallengeIndicator::createWithType(true);
    if (_challengeIndicator) {
        _challengeIndicator->setScale(1);
        _challengeIndicator->setVisible(false);
        // The icon hangs in the front layer, not under the hazard, so it does not leave with the
        // hazard's node and must be removed or handed over separately.
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(_challengeIndicator);
    }
    return true;
}

void LevelHazard::challengeIconStep() {
    if (GameData::sharedData()->shouldAddChallengeIconForHazard()) {
        showActiveChallengeIcon();
    } else {
        // This releases the icon for good: a later step that wants it shown finds none and does
        // nothing.
        removeChallengeIndicator();
    }
}

void LevelHazard::showActiveChallengeIcon() {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->activateIcon(true);
    _challengeIndicator->animateIn();
}

void LevelHazard::removeChallengeIndicator() {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(false);
    _challengeIndicator->removeFromParent();
    _challengeIndicator.reset();
}

void LevelHazard::addPossibleChallengeAnimationToHud() {
    if (!_challengeIndicator) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChallengeIndicatorForHud(_challengeIndicator);
    _challengeIndicator.reset();
}

b2Body* LevelHazard::makeBody(const engine::Vec2& position) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.bullet = false;
    def.angle = 0;
    def.position = Box2dHelper::toMeters(position);
    // Must be set before CreateBody, which reads the definition. The table entry needs
    // shared_from_this, so a shared pointer must already own the hazard when this runs.
    if (BodyTable* table = BodyTable::ofWorld(_world)) def.userData.pointer = table->add(shared_from_this()).bits();
    return _world->CreateBody(&def);
}

void LevelHazard::addCircle(b2Body* body, float radius, const b2Vec2& centre, float friction, float density) {
    // Density goes before friction here, the reverse of this method's own parameters; both are
    // floats, so a swap would compile unnoticed.
    Box2dHelper::addCircleFixture(body, radius, centre, density, friction, 0, CollisionFilters::levelHazard);
}

void LevelHazard::removeFromWorld() {
    if (_removedFromWorld) return;
    // Set before the work starts, so a repeated or nested call neither destroys a body twice nor
    // scores twice.
    _removedFromWorld = true;
    // A carried bait falls free again.
    baitRemoved();
    BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    // Going through the fields' addresses lets the loop null the members themselves; a hazard
    // without a second body just skips it.
    for (b2Body** body : {&_body, &_bobBody}) {
        if (!*body) continue;
        // The handle is read from the body, so the entry has to go while the body still exists.
        if (table) table->remove(BodyHandle::of(*body));
        BodyTable::destroyBody(*body);
        *body = nullptr;
    }
    addPossibleChallengeAnimationToHud();
    // Getting rid of an animal is what a wild-animals challenge counts.
    GameData::sharedData()->increaseChallengeScoreBy(1, ChallengeTypeWildAnimals, ChallengeSubTypes(0));
    // The pig's front part, drawn over its rider in another layer, goes with it.
    if (_frontSprite && _frontSprite->parent() != this) _frontSprite->removeFromParent();
    // Comes last because leaving the parent may drop the last reference to the hazard; no member
    // is touched after it.
    removeFromParent();
}
