#pragma once

// A humanoid dressed in limb sprites as the body builders dress it (placeholder pictures of a size), for the
// ragdoll, which makes a body of each visible one.

#include "actors/Humanoid.h"
#include "app/GNUtils.h"

#include <memory>

inline std::shared_ptr<engine::Sprite> limbSprite(engine::Node* parent, const engine::Vec2& at, float width,
                                                  float height) {
    auto sprite = GNUtils::createSprite("empty.png");
    sprite->setContentSize(engine::Size(width, height));
    sprite->setPosition(at);
    parent->addChild(sprite.get());
    return sprite;
}

// Every limb, the head's picture the first child of its holder; `size` scales the figure.
inline void dressInLimbs(Humanoid& h, float size = 1) {
    engine::Node* upper = h._upperBodyContainer.get();
    auto limb = [size](engine::Node* parent, float x, float y, float w, float height) {
        return limbSprite(parent, engine::Vec2(x, y) * size, w * size, height * size);
    };
    h._torsoSprite = limb(upper, 0, 20, 24, 40);
    h._headHolder = limbSprite(upper, engine::Vec2(0, 50) * size, 1, 1);
    limb(h._headHolder.get(), 0, 0, 24, 24);
    h._legSprite1 = limb(&h, -5, -15, 8, 24);
    h._legSprite2 = limb(&h, 5, -15, 8, 24);
    h._footSprite1 = limb(&h, -5, -32, 10, 8);
    h._footSprite2 = limb(&h, 5, -32, 10, 8);
    h._upperArmSprite1 = limb(upper, 8, 30, 6, 18);
    h._forearmSprite1 = limb(upper, 12, 15, 6, 16);
    h._upperArmSprite2 = limb(upper, -8, 30, 6, 18);
    h._forearmSprite2 = limb(upper, -12, 15, 6, 16);
}
