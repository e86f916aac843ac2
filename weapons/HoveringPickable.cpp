/*
 * Builds and steers items that float above the spot where they lie. initWithWorld gives a
 * GraphicItem an upright body and an empty holder node under its graphic; callers fill the holder
 * with sprites, then animate it with bob or with their own actions. Physics moves the body while
 * actions move the holder, so the hover does not disturb the simulation. limitFall belongs in the
 * per-frame update, because its damping builds up with each call.
 */
#include "weapons/HoveringPickable.h"

#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "weapons/GraphicItem.h"

#include <cstdlib>

namespace hovering_pickable {
namespace {
constexpr float kSettleAge = 10;      // frames
constexpr float kLandBelowDrop = 40;  // points
constexpr float kSlowBelowDrop = 10;  // points
constexpr float kFallDamping = 0.8f;
constexpr float kMaxRise = 15;        // m/s
} // namespace

float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }

std::shared_ptr<engine::Sprite> initWithWorld(GraphicItem& item, b2World* world,
                                              const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    if (!item.initWithWorld(world, GNUtils::createSprite("empty.png"), engine::Vec2(1, 1), position, 0, velocity, 0,
                            0.95f, 2, true, true, false, 0))
        return {};
    item._pickableInfo = info;
    item._keepsGraphicRotation = true;
    if (item._body) {
        item._body->SetFixedRotation(true);
        // Fixing the rotation recomputes the mass, which a point body does not have.
        Box2dHelper::ensurePositiveMass(item._body);
        item._body->SetLinearDamping(0);
        Box2dHelper::changeBodyFilterBits(item._body, CollisionFilters::pickable.categoryBits,
                                          CollisionFilters::pickable.maskBits);
    }
    if (!item._graphic) return {};
    item._graphic->setAnchorPoint(engine::Vec2(0, 0));
    auto holder = GNUtils::createSprite("empty.png");
    if (!holder) return {};
    holder->setAnchorPoint(engine::Vec2(0, 0));
    // The graphic keeps the holder as a child, and the caller gets a shared pointer to the same
    // node.
    item._graphic->addChild(holder.get());
    return holder;
}

void bob(engine::Sprite& holder) {
    using namespace engine::act;
    // Gives 1.3 to 1.7 s per half; a draw of 0.75 gives 1.6 s. The targets are absolute heights,
    // so the holder's starting height does not shift the range.
    const float duration = 1.5f + 0.2f * (2 * random01() - 1);
    engine::ActionInterval* up = sineInOut(moveTo(duration, engine::Vec2(0, 35)));
    engine::ActionInterval* down = sineInOut(moveTo(duration, engine::Vec2(0, 25)));
    holder.run(forever(random01() < 0.5f ? sequence({up, down}) : sequence({down, up})));
}

void limitFall(GraphicItem& item, const engine::Vec2& dropPosition, bool limitsFall) {
    b2Body* body = item._body;
    if (!limitsFall || !body) return;
    const bool dynamic = body->GetType() != b2_staticBody;
    if (!item._isFinished && frameCountExceeds(item._age, kSettleAge)) {
        // With a drop at y = 300, the item slows below 290 and counts as landed below 260, with or
        // without a contact.
        if (item.position().y < dropPosition.y - kLandBelowDrop) item.groundHit();
        if (item.position().y < dropPosition.y - kSlowBelowDrop && dynamic) {
            const b2Vec2 v = body->GetLinearVelocity();
            // Repeated per call: a fall of -10 m/s becomes -8, then -6.4, before gravity adds its
            // share.
            body->SetLinearVelocity(b2Vec2(v.x, v.y * kFallDamping));
            if (v.LengthSquared() > 0) body->SetAwake(true);
        }
    }
    if (dynamic && body->GetLinearVelocity().y > kMaxRise)
        body->SetLinearVelocity(b2Vec2(body->GetLinearVelocity().x, kMaxRise));
}
} // namespace hovering_pickable
