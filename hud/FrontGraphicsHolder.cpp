#include "hud/FrontGraphicsHolder.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "hud/ChallengeIndicator.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"

std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::_sharedHolder;

std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::createWithWorld(b2World* world) {
    auto holder = gn_vantic_allocator<FrontGraphicsHolder>::alloc();
    if (!holder->init()) return {};
    holder->_world = world;
    _sharedHolder = holder;
    ResetRegistry::addHolder("FrontGraphicsHolder", _sharedHolder);
    return holder;
}

void FrontGraphicsHolder::bulletHit(int, const std::shared_ptr<Bullet>&, const engine::Vec2&, float,
                                    const std::shared_ptr<Actor>&) {}

void FrontGraphicsHolder::addSparklesAtPosition(const engine::Vec2&, float) {}

void FrontGraphicsHolder::addWoodSplintersAtPosition(const engine::Vec2&, float) {}

void FrontGraphicsHolder::addSurfboardHitAnimationToPoint(const engine::Vec2&) {}

void FrontGraphicsHolder::addBalloonPopToPosition(const engine::Vec2& position) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("balloon_pop.aifc", 1.0f, position);
}

void FrontGraphicsHolder::addPoppingBigBubbleAnimationToPosition(const engine::Vec2&) {}

std::shared_ptr<Bullet> FrontGraphicsHolder::shootBulletType(int, const engine::Vec2&, float, int) {
    return {};
}

void FrontGraphicsHolder::addGraphicItem(const std::shared_ptr<GraphicItem>& item) {
    if (item) addChild(item);
}

void FrontGraphicsHolder::addFrontUIItem(const std::shared_ptr<engine::Node>& item) {
    addChild(item);
}

void FrontGraphicsHolder::addZombieSpawnAreaSplashToPoint(const engine::Vec2&, int) {}

void FrontGraphicsHolder::addWalkSplashToPosition(const engine::Vec2&, float, int, int) {}

void FrontGraphicsHolder::addLandingSplashToPosition(const engine::Vec2&, float, int, int) {}

void FrontGraphicsHolder::addChallengeIndicatorForHud(const std::shared_ptr<ChallengeIndicator>& icon) {
    if (icon) _hudChallengeIndicators.push_back(icon);
}
