/*
 * Makes a coin whose body falls by physics while its sprites spin, glow and bob on a holder node.
 * The two-phase set-up stores the fall settings first, then builds the sprites and their endless
 * actions; update later reads those settings to limit the fall.
 */
#include "weapons/PickableCoin.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/Animation.h"
#include "hud/ChallengeIndicator.h"
#include "state/GameData.h"
#include "weapons/HoveringPickable.h"

#include <string>
#include <vector>

using hovering_pickable::random01;

std::shared_ptr<PickableCoin> PickableCoin::create() {
    auto coin = gn_vantic_allocator<PickableCoin>::alloc();
    if (!coin->init()) return {};
    return coin;
}

std::shared_ptr<PickableCoin> PickableCoin::createWithWorld(b2World* world,
                                                            const std::shared_ptr<PickableItemsInfo>& info,
                                                            const engine::Vec2& position, const b2Vec2& velocity,
                                                            bool limitsFall) {
    auto coin = gn_vantic_allocator<PickableCoin>::alloc();
    // The result is not passed on, so the caller gets a coin even when set-up stops early.
    coin->initWithWorld(world, info, position, velocity, limitsFall);
    return coin;
}

bool PickableCoin::initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                 const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall) {
    auto holder = hovering_pickable::initWithWorld(*this, world, info, position, velocity);
    // Stored before the early return below, so update has the real drop point either way.
    _limitsFall = limitsFall;
    _dropPosition = position;
    auto glow = GNUtils::createSprite("coin_glow_small.png");
    auto coin = GNUtils::createSprite("gameplay_coin_00.png");
    if (!holder || !glow || !coin) return false;
    // Starts between 25 and 35, inside the range that bob sweeps.
    holder->setPosition(0, 25 + 10 * random01());
    glow->setOpacity(140);
    holder->addChild(glow.get());
    holder->addChild(coin.get());
    std::vector<std::string> frames;
    // The 0 belongs to the fixed prefix and is not padding: 3 gives gameplay_coin_03.png, 12 gives
    // gameplay_coin_012.png.
    for (int i = 0; i <= 20; ++i) frames.push_back("gameplay_coin_0" + std::to_string(i) + ".png");
    // From 0.02 to 0.04 s per frame, so that neighbouring coins do not spin in step.
    const float d = 0.03f + 0.01f * (2 * random01() - 1);
    using namespace engine::act;
    if (engine::Animation* spin = engine::Animation::createWithFrameNames(frames, d)) coin->run(forever(animate(spin)));
    hovering_pickable::bob(*holder);
    // Half of one 21-frame spin: at d = 0.03 a spin takes 0.63 s and each half of the glow's pulse
    // 0.315 s.
    const float half = 21 * d / 2;
    glow->run(forever(sequence({sineInOut(scaleTo(half, 0.8f)), sineInOut(scaleTo(half, 1.0f))})));
    if (GameData::sharedData()->shouldAddChallengeIconForCollectCoins()) {
        _challengeIndicatorOffset = engine::Vec2(0, 80);
        addChallengeIndicator(true);
    }
    return true;
}

void PickableCoin::update(float dt) {
    GraphicItem::update(dt);
    hovering_pickable::limitFall(*this, _dropPosition, _limitsFall);
}

void PickableCoin::pickedUp() {
    removeChallengeIndicator();
    GraphicItem::pickedUp();
}
