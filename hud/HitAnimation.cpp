/*
 * Picks a frame and tint for a hit type and, for flashes made with a type, moves the sprite each
 * frame to a point stored in the linked actor's coordinates. The link has to be set before
 * calculatePointInsideActor, which does nothing without an actor.
 */
#include "hud/HitAnimation.h"

#include "actors/Actor.h"
#include "app/Allocators.h"

namespace {

struct Look {
    const char* frame;
    bool tinted;
    engine::Color3B tint;
};

Look lookOf(int type) {
    switch (type) {
    case HitAnimationZombie:
    case HitAnimationLevelHazard:
        return {"harpoon_zombie_hit.png", false, {}};
    case HitAnimationZombieHeadShot:
        return {"harpoon_zombie_hit.png", true, engine::Color3B(255, 255, 100)};
    case HitAnimationBoss:
        return {"boss_hit_effect.png", false, {}};
    case HitAnimationBossRing:
        return {"boss_hit_ring.png", true, engine::Color3B(214, 29, 29)};
    // Player hits, balloon pops and unknown numbers share this look.
    default:
        return {"player_hit.png", false, {}};
    }
}

} // namespace

std::shared_ptr<HitAnimation> HitAnimation::createWithType(int type) {
    auto flash = gn_vantic_allocator<HitAnimation>::alloc();
    if (!flash->initWithType(type)) return {};
    return flash;
}

bool HitAnimation::initWithType(int type) {
    const Look look = lookOf(type);
    if (!Sprite::init() || !setFrame(look.frame)) return false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _pointInsideActor = engine::Vec2();
    if (look.tinted) setColour(look.tint);
    // Only typed flashes ask for frame updates; init does not, so a plain one stays put.
    scheduleFrameUpdate();
    return true;
}

std::shared_ptr<HitAnimation> HitAnimation::create() {
    auto flash = gn_vantic_allocator<HitAnimation>::alloc();
    if (!flash->init()) return {};
    return flash;
}

bool HitAnimation::init() {
    if (!Sprite::init() || !setFrame("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void HitAnimation::calculatePointInsideActor(const engine::Vec2& point) {
    if (auto actor = _linkedActor.lock()) _pointInsideActor = actor->worldPointToActorCoordinates(point);
}

void HitAnimation::actorRemoved(const std::shared_ptr<Actor>& actor) {
    auto linked = _linkedActor.lock();
    // Compared first, so the removal of another actor leaves this link alone.
    if (linked && linked == actor) _linkedActor.reset();
}

void HitAnimation::update(float) {
    // The weak link expires with the actor, and the flash then keeps its last position.
    if (auto actor = _linkedActor.lock()) setPosition(actor->actorPointToWorldCoordinates(_pointInsideActor));
}
