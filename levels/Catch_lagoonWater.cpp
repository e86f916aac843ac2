// The lagoon's water: surfaces between the recorded borders, splashes, ripples, geyser bubbles and the ambience
// that fades between the surface and the underwater sound.

#include "levels/Catch_lagoon.h"

#include "actors/Player.h"
#include "app/DataNode.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/SoundEmitter.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/WaterArea.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kOpenWaterOverhang = 50; // px past a level end when the water reaches it
constexpr float kNarrowestWater = 20;    // px: two columns of the surface
constexpr float kSplashReach = 50;       // px past the ends of the nearest surface
constexpr float kRippleMargin = 50;      // px inside the surface, times the size factor
constexpr float kFastFall = -15;         // px per step: the louder sound below it
constexpr float kSplashVolume = 0.7f;
const engine::Color3B kRippleColour(150, 180, 230);

// One row of tuning for a splash. Strength multiplies the vertical speed before limit caps it,
// while size scales the ripple pictures and the margin that keeps them inside the surface.
struct SplashKind {
    float strength;
    float size;
    // Cap on the absolute strength after scaling. With strength 1 and limit 25, a fall reaches it
    // at a speed of about 16.7 (factor 1.5), a rise at about 11.1 (factor 2.25).
    float limit;
    const char* fastSound; // entering faster than kFastFall
    const char* slowSound;
};

// Used for a type without a row: ripples and waves still appear, but the null names mean no sound.
const SplashKind kDefaultSplash{1, 1, 25, nullptr, nullptr};

// By `WaterSplashTypes`.
const SplashKind kSplashKinds[] = {
    {1, 1, 25, "water_splash_03.aifc", "water_splash_02.aifc"},
    {0.5f, 1, 25, "water_splash_04.aifc", "water_splash_02.aifc"},
    {0.2f, 0.75f, 12, "water_splash_01.aifc", "water_splash_01.aifc"},
    {1, 1, 25, "water_splash_04.aifc", "water_splash_02.aifc"},
    {0.4f, 1, 15, "water_splash_04.aifc", "water_splash_02.aifc"},
    {0.2f, 0.75f, 12, "water_splash_01.aifc", "water_splash_01.aifc"},
};

// The enum value is used directly as the row index, so the rows must stay in the order of the
// enum.
const SplashKind& splashKind(WaterSplashTypes type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kSplashKinds))) return kDefaultSplash;
    return kSplashKinds[index];
}

} // namespace

// A false flag on the first border means the water comes in from beyond the left end; after that,
// borders are paired by position and their flags are not read. With ends 0 and 2000 and borders
// 300 (false), 800 and 1200, the surfaces are -50 to 300 and 800 to 1200. The borders must be in
// ascending x order, since a reversed pair is dropped.
void Catch_lagoon::addWaterAreasToLevel() {
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    if (_waterBorders.empty()) {
        addWaterToPositionX(left, right - left);
        return;
    }
    // Pairs narrower than two columns, reversed ones included, would make a surface without columns.
    const auto addWaterBetween = [this](float from, float to) {
        if (to - from >= kNarrowestWater) addWaterToPositionX(from, to - from);
    };
    const std::size_t count = _waterBorders.size();
    std::size_t i = 0;
    if (!_waterBorders[0]->flag) {
        addWaterBetween(left - kOpenWaterOverhang, _waterBorders[0]->point.x);
        i = 1;
    }
    while (i < count) {
        const float from = _waterBorders[i]->point.x;
        // A border left without a partner starts water that runs out past the right end.
        if (i + 1 == count) {
            addWaterBetween(from, right + kOpenWaterOverhang);
            break;
        }
        addWaterBetween(from, _waterBorders[i + 1]->point.x);
        i += 2;
    }
}

void Catch_lagoon::addWaterToPositionX(float x, float width) {
    auto area = WaterArea::create();
    if (!area) return;
    area->surfaceX = x;
    area->surfaceWidth = width;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(area, 2);
    // Splashes look for surfaces in this list, so an area is recorded even when there is no front
    // holder to draw it.
    _waterAreas.push_back(area);
}

void Catch_lagoon::makeWaterSplashToPosition(WaterSplashTypes type, const engine::Vec2& position,
                                             const b2Vec2& velocity, bool silent) {
    // Both speeds must be low to skip the splash: a body drifting sideways at 5 with almost no
    // vertical speed still makes one.
    if (std::fabs(velocity.y) < 1.5f && std::fabs(velocity.x) < 4) return;
    const SplashKind& kind = splashKind(type);
    const float strengthFactor = (velocity.y > 0 ? 2.25f : 1.5f) * kind.strength;
    const float size = kind.size;
    const char* sound = silent ? nullptr : (velocity.y < kFastFall ? kind.fastSound : kind.slowSound);

    WaterArea* nearest = nullptr;
    float best = 100000;
    // Measuring to the two ends is enough while surfaces do not overlap: for a point inside one,
    // the ends of any other lie farther away than its own.
    for (const auto& area : _waterAreas) {
        const float toStart = std::fabs(position.x - area->surfaceX);
        if (toStart < best) best = toStart, nearest = area.get();
        const float toEnd = std::fabs(position.x - (area->surfaceX + area->surfaceWidth));
        if (toEnd < best) best = toEnd, nearest = area.get();
    }
    if (!nearest) return;
    const float start = nearest->surfaceX, end = start + nearest->surfaceWidth;
    if (position.x < start - kSplashReach || position.x > end + kSplashReach) return;

    // With size 1 and a surface from 0 to 400 the limits are 50 and 350, so a splash at 380 moves
    // to 350. The if chain also accepts limits that cross on a very narrow surface, where
    // std::clamp would be undefined.
    const float leftLimit = start + kRippleMargin * size, rightLimit = end - kRippleMargin * size;
    float x = position.x;
    if (x < leftLimit) x = leftLimit;
    else if (x > rightLimit) x = rightLimit;

    if (sound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, kSplashVolume, engine::Vec2(x, position.y));

    auto front = FrontGraphicsHolder::sharedHolder();
    const engine::Vec2 surface(x, _waterLevelY);
    // Makes one half of the ring without a parent; the caller attaches it. The anchors put the
    // lower half under the water line and the upper half above it, in different layers.
    const auto ripple = [&](const char* frame, const engine::Vec2& anchor) {
        auto sprite = CatchWorld::addSprite(nullptr, frame, surface, 0.5f * size, anchor);
        if (!sprite) return sprite;
        sprite->setOpacity(200);
        sprite->setColour(kRippleColour);
        return sprite;
    };
    auto bottom = ripple("water_circle_bottom.png", engine::Vec2(0.5f, 1));
    auto top = ripple("water_circle_top.png", engine::Vec2(0.5f, 0));
    if (bottom && front) front->addLevelBatchNodeItem(bottom, 2);
    if (top && _groundDetailNode) _groundDetailNode->addChild(top.get(), 1);
    if (bottom) waterCircleAnimation(bottom, velocity, size, leftLimit, rightLimit);
    if (top) waterCircleAnimation(top, velocity, size, leftLimit, rightLimit);

    // The sign survives, so falling and rising bodies push the surface in opposite directions. For
    // the first kind at speed -20, 1.5 * -20 = -30 is capped to -25, and the three calls get
    // -8.25, -10 and -8.25.
    const float strength = std::clamp(strengthFactor * velocity.y, -kind.limit, kind.limit);
    // Every surface receives the calls, not just the nearest, so Splash must cope with an x
    // outside its own range.
    for (const auto& area : _waterAreas) {
        area->Splash(x - 20, 0.33f * strength);
        area->Splash(x, 0.4f * strength);
        area->Splash(x + 20, 0.33f * strength);
    }
    if (!silent && front) front->addWaterSplashParticles(surface, std::min(std::fabs(strength / 5), 1.0f));
}

// Both halves get the same velocity and limits, so they drift together while growing from 0.5 to
// 1.3 times the size factor and fading out. A sideways speed of 10 moves them 16 px unless a limit
// stops them.
void Catch_lagoon::waterCircleAnimation(const std::shared_ptr<engine::Sprite>& sprite, const b2Vec2& velocity,
                                        float sizeFactor, float leftLimit, float rightLimit) {
    if (!sprite) return;
    float targetX = sprite->position().x + 1.6f * velocity.x;
    if (targetX < leftLimit) targetX = leftLimit;
    else if (targetX > rightLimit) targetX = rightLimit;
    using namespace engine::act;
    constexpr float kRippleTime = 0.4f;
    sprite->run(sequence({together({sineOut(scaleTo(kRippleTime, 1.3f * sizeFactor)), sineOut(fadeTo(kRippleTime, 0)),
                                    moveTo(kRippleTime, engine::Vec2(targetX, sprite->position().y))}),
                          removeSelf()}));
}

void Catch_lagoon::addBubbleEmitterToPosition(const engine::Vec2& position) {
    auto emitter = DataNode::dataWithPoint(position);
    if (!emitter) return;
    // floatValue is the emitter's countdown in ratio units; the short first wait of 1 to 3 makes a
    // new emitter bubble soon.
    emitter->floatValue = 1 + 2 * CatchWorld::unitRandom();
    _bubbleEmitters.push_back(emitter);
}

void Catch_lagoon::bubbleTick() {
    if (_bubbleEmitters.empty()) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    auto front = FrontGraphicsHolder::sharedHolder();
    for (const auto& emitter : _bubbleEmitters) {
        emitter->floatValue -= ratio;
        if (emitter->floatValue > 0) continue;
        // The wait starts afresh at 1 to 41 instead of carrying over the overshoot, so an emitter
        // gives at most one bubble per tick.
        emitter->floatValue = 1 + 40 * CatchWorld::unitRandom();
        if (front) front->addBreathingBubble(emitter->point);
    }
}

void Catch_lagoon::ambienceTick() {
    if (!GameState::sharedState()->matchesFrameNumber(2)) return;
    const auto player = getMainCharacter();
    if (!player) return;
    // The sounds hear a listener that moves only vertically, by the player's height over the water
    // line. With a range of 300, a player 500 px under the surface counts as -300. The range must
    // not be negative, or the clamp is undefined.
    const float depth = std::clamp(player->position().y - _waterLevelY, -_ambienceRange, _ambienceRange);
    const engine::Vec2 listener(0, depth);
    if (_surfaceAmbience) _surfaceAmbience->updatePlayerPosition(listener);
    if (_underwaterAmbience) _underwaterAmbience->updatePlayerPosition(listener);
}
