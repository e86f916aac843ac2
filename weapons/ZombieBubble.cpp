/*
 * Makes a round body that ignores gravity, pushes it once toward the target and lets damping slow
 * it down. Each `update` compares its height with a line taken from the level's water level.
 * Reaching that line ends in `popBubble`, the same method outside callers use, which plays the
 * effects and marks the item finished.
 */
#include "weapons/ZombieBubble.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelInfo.h"

#include <cmath>

namespace {
constexpr float kRadius = 1.1875f;  // m
constexpr float kStartSpeed = 3;    // m/s
constexpr float kPopBelowLine = 50; // points
} // namespace

std::shared_ptr<ZombieBubble> ZombieBubble::createWithWorld(b2World* world, const engine::Vec2& position,
                                                            const engine::Vec2& target) {
    auto bubble = gn_vantic_allocator<ZombieBubble>::alloc();
    if (!bubble->initWithWorld(world, position, target)) return {};
    return bubble;
}

bool ZombieBubble::initWithWorld(b2World* world, const engine::Vec2& position, const engine::Vec2& target) {
    if (!GraphicItem::init()) return false;
    _world = world;
    _usesBaitCollision = false;
    setPosition(position);
    if (world) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        // With no later push, a start speed of 3 and a damping of 2 carry the bubble about 3 / 2 =
        // 1.5 m before it comes to rest.
        def.linearDamping = 2;
        b2Body* body = world->CreateBody(&def);
        Box2dHelper::addCircleFixture(body, kRadius, b2Vec2(0, 0), 1, 0, 0.4f, CollisionFilters::zombieBubble);
        // `_body` is used only after the body has been adopted.
        if (adoptBody(body, position, 0)) {
            // Only the direction to the target counts, not its distance, so the start speed is the
            // same for near and far targets. A target equal to the position gives angle 0, a push
            // to the right.
            const float a = std::atan2(target.y - position.y, target.x - position.x);
            _body->SetLinearVelocity(kStartSpeed * b2Vec2(std::cos(a), std::sin(a)));
            _body->SetAwake(true);
        }
    }
    _graphic = GNUtils::createSprite("empty.png");
    auto picture = GNUtils::createSprite("air_bubble_big.png");
    if (!_graphic || !picture) return false;
    _graphic->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_graphic);
    picture->setScale(0.2f);
    picture->setOpacity(150);
    _graphic->addChild(picture.get());
    using namespace engine::act;
    // The picture grows from 0.2 to full size while its parent `_graphic` wobbles. Keeping the two
    // scale actions on separate nodes stops them from overwriting each other.
    picture->run(together({backOut(scaleTo(0.5f, 1)), fadeTo(0.1f, 255)}));
    _graphic->run(forever(sequence({sineInOut(scaleTo(0.5f, 0.95f, 1.05f)), sineInOut(scaleTo(0.5f, 1.05f, 0.95f))})));
    const auto info = LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(GameState::sharedState()->currentLevelNumber));
    // Without level info the line is 0, and the bubble then pops as soon as it is above -50.
    _popLine = info ? info->waterLevel : 0;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("big_bubble_appear_1.aifc", 1.0f, position);
    return true;
}

void ZombieBubble::update(float dt) {
    GraphicItem::update(dt);
    // With a water level of 600 the bubble pops once its y exceeds 550.
    if (position().y > _popLine - kPopBelowLine) popBubble();
}

void ZombieBubble::popBubble() {
    // Contact and the height test can both ask for the pop, so the flag keeps the sound and the
    // animation from playing twice.
    if (_isPopped) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("big_bubble_pop.aifc", 1.0f, position());
    _isPopped = true;
    _isFinished = true;
    // Hidden at once, so that the bubble is not seen under the pop animation while the finished
    // item still exists.
    if (_graphic) _graphic->setVisible(false);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addPoppingBigBubbleAnimationToPosition(position());
}
