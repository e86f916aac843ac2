#pragma once

#include "actors/ActorTemplates.h"

#include <box2d/box2d.h>

// The body sizes of one template (pixels unless marked).
struct HumanoidTemplateGeometry {
    float halfWidth = 10;
    // Centre of the foot circle below the actor's position (negative).
    float footCenterY = -30;
    // A per-template length the animation reads.
    float length = 23;
    float torsoHeight = 30;
    // Some bosses carry one more torso circle (metres).
    bool hasExtraCircle = false;
    float extraCircleRadius = 0;
    b2Vec2 extraCircleCentre{0, 0};
};

// Template 9's torso height follows the worn accessory (`AccessoryIds`, 0 none).
HumanoidTemplateGeometry humanoidTemplateGeometry(ActorTemplates actorTemplate, int wornAccessory);
