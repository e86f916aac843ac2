// The beach's bands behind and in front of the playing field, their parallax and the castaway ship.

#include "levels/Catch_beach.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <cmath>
#include <utility>

using CatchWorld::addSprite;
using CatchWorld::unitRandom;

namespace {
constexpr const char* kEmptyFrame = "beach_bg_empty.png";
constexpr const char* kFrontEmptyFrame = "beach_game_empty.png";
// Sky and sea strips are 10 px wide, cloud tiles 1024 px.
constexpr float kStripWidth = 10;
// Both the spacing of the cloud tiles and the length after which the drift starts over; the two
// must stay equal or the jump back would show.
constexpr float kCloudPeriod = 1024;
// Handed over once per call of updateLayerPositionsWithRatio without a time step, so the drift's
// speed follows how often that method is called.
constexpr float kCloudStep = -0.15f;
constexpr int kBackgroundPebbles = 40;
constexpr float kCastAwayChance = 0.15f;
constexpr float kCastAwayLatestStart = 30; // s
constexpr float kCastAwaySpeed = 30;       // px a second
constexpr float kCastAwayY = -130;

std::shared_ptr<engine::Sprite> addStretched(engine::Node* parent, const char* frame, const engine::Vec2& at,
                                             const engine::Vec2& anchor, float scaleX, float scaleY) {
    // The sprite is added at scale 1 and then stretched per axis. A null sprite is passed on, so
    // callers check the result before using it.
    auto sprite = addSprite(parent, frame, at, 1, anchor);
    if (sprite) sprite->setScale(scaleX, scaleY);
    return sprite;
}

} // namespace

bool Catch_beach::_hasDeepFloor() const {
    // A level without a record counts as having no deep floor.
    return _levelInfo && _levelInfo->deepFloor;
}

float Catch_beach::_recordBottom() const {
    return _levelInfo ? _levelInfo->bottomBorder : _leftBottomBorder.y;
}

void Catch_beach::createLevelBackground() {
    // Both containers come first: sky, palms and sand colour hang on the ground node, and
    // createSandDetailSprite adds to the detail node without checking it.
    _groundNode = CatchWorld::addContainer(this);
    _endOffsets.left = 160;
    _endOffsets.right = 160;
    _groundDetailNode = CatchWorld::addContainer(this);

    const float left = _leftBottomBorder.x;
    const float right = _rightTopBorder.x;
    _skyHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _addSky(left, right - left);
    _addIslands(left, right);
    _addFrontPlants(left, right);
    _addPalms(left, right);
    // A deep-floor level gets neither the sand colour nor the background pebbles strewn over it.
    if (!_hasDeepFloor()) _addSandColour(left, right - left);

    // Two separate draws: the first decides whether a ship comes at all, the second when. A second
    // draw of 0.5 starts it after 15 s.
    if (unitRandom() < kCastAwayChance)
        after("CreateCastAway", kCastAwayLatestStart * unitRandom(), [this](float) { createCastAway(); });
}

void Catch_beach::_addSky(float left, float width) {
    // The strips start 1 px left of the border and end 1 px past the right one: a width of 2000
    // gives a scale of 200.2, which is 2002 px.
    const float stripScale = (width + 2) / kStripWidth;
    auto sky = addStretched(_skyHolder.get(), "beach_sky_gradient.png", engine::Vec2(left - 1, -5), engine::Vec2(0, 0),
                            stripScale, 1);
    // The plain colour continues the gradient from y = -5 + 348 = 343 upwards. If the gradient is
    // missing, its intended y stands in, so the colour keeps its place.
    auto skyColour =
        addStretched(_skyHolder.get(), "beach_sky_color.png",
                     engine::Vec2(left - 1, (sky ? sky->position().y : -5) + 348), engine::Vec2(0, 0), stripScale, 50);
    if (skyColour) skyColour->setBlend(engine::BlendFunc::DISABLE);

    _cloudHolder = CatchWorld::addLayerHolder(_skyHolder.get(), kEmptyFrame);
    // The clouds are hidden, not left out, because updateLayerPositionsWithRatio moves the holder
    // without a null check.
    if (!DebugVariables::sharedVariables()->backgroundDetailShown) _cloudHolder->setVisible(false);
    const int clouds = static_cast<int>(std::ceil(width / kCloudPeriod));
    // The loop adds one tile more than the width needs, to cover the drift. A width of 2000 gives
    // 3 tiles, 3072 px, and at the full drift of -1024 px 2048 px of them still lie right of the
    // left border.
    for (int i = 0; i <= clouds; ++i)
        addSprite(_cloudHolder.get(), "beach_clouds.png", engine::Vec2(left + kCloudPeriod * i, 60), 1,
                  engine::Vec2(0, 0));
    _cloudDriftOffset = 0;

    // Hung from its top edge at y = 4, the sea overlaps the sky, which starts at y = -5, by 9 px,
    // so no gap opens at the horizon.
    auto sea = addStretched(_skyHolder.get(), "beach_water_gradient.png", engine::Vec2(left - 1, 4), engine::Vec2(0, 1),
                            stripScale, 1);
    auto seaColour =
        addStretched(_skyHolder.get(), "beach_water_color.png",
                     engine::Vec2(left - 1, (sea ? sea->position().y : 4) - 154), engine::Vec2(0, 1), stripScale, 50);
    if (seaColour) seaColour->setBlend(engine::BlendFunc::DISABLE);
}

void Catch_beach::_addIslands(float left, float right) {
    float x = left + 300 * (2 * unitRandom() - 1);
    int previous = 0;
    // Each island moves x on by 400 to 900 px, so the loop ends. The border is tested before the
    // step, so the last island may stand well beyond it.
    while (x < right + 400) {
        previous = CatchWorld::frameNumberOtherThan(previous, 3);
        auto island = CatchWorld::addLayerHolder(_skyHolder.get(), kEmptyFrame);
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        // Higher islands lie farther away, so they are smaller.
        island->setPosition(engine::Vec2(x + 400 + 500 * r2, -90 + 60 * r1));
        // The draw that sets the height also sets the size: r1 = 0 gives y = -90 and scale 0.8, r1
        // = 1 gives y = -30 and scale 0.4.
        island->setScale(0.8f - 0.4f * r1);
        x = island->position().x;
        if (auto water = addSprite(island.get(), GNUtils::sprintf("beach_island_%d_water.png", previous),
                                   engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0)))
            CatchWorld::breathe(*water, 2, engine::Vec2(1.05f, 1.05f), engine::Vec2(0.98f, 0.98f));
        if (auto rock = addSprite(island.get(), GNUtils::sprintf("beach_island_%d.png", previous), engine::Vec2(0, 0),
                                  1, engine::Vec2(0.5f, 0)))
            CatchWorld::sway(*rock, 3, 1);
    }
}

void Catch_beach::_addFrontPlants(float left, float right) {
    // The layer has no parent here; the front holder takes it in. The member keeps it alive even
    // without a front holder, so the parallax code can still move it.
    _backgroundSprite1 = CatchWorld::addLayerHolder(nullptr, kFrontEmptyFrame);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(_backgroundSprite1, 2);
    const float bottom = _leftBottomBorder.y;
    float x = left + 800 * (2 * unitRandom() - 1);
    int previous = 0;
    while (x < right + 200) {
        previous = CatchWorld::frameNumberOtherThan(previous, 2);
        auto holder = CatchWorld::addLayerHolder(_backgroundSprite1.get(), kFrontEmptyFrame);
        holder->setPosition(engine::Vec2(x + 600 + 800 * unitRandom(), 0));
        x = holder->position().x;
        const bool flipped = unitRandom() < 0.5f;
        // The flip goes on the holder and the size on the sprite inside, so neither overwrites the
        // other.
        if (flipped) holder->setScaleX(-1);
        const float scale = 1.2f + 0.5f * unitRandom();
        addSprite(holder.get(), GNUtils::sprintf("beach_front_item_%d.png", previous), engine::Vec2(0, 0), scale,
                  engine::Vec2(0.5f, 0));
        // Plants that would reach above the screen's bottom edge sink by their height and a little more.
        const float reach = bottom + 238 * scale;
        // With a bottom of -320, scale 1.2 gives a reach of -34.4 and the plant stays at 0; scale
        // 1.5 gives 37, and it sinks to between -37 and -187.
        holder->setPositionY(reach < 0 ? 0 : -reach - 150 * unitRandom());
        CatchWorld::sway(*holder, 3, flipped ? -2 : 2);
    }
}

void Catch_beach::_addPalms(float left, float right) {
    _backgroundSprite2 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    float x = left + 100 * (2 * unitRandom() - 1);
    int previous = 0;
    while (x < right + 200) {
        previous = CatchWorld::frameNumberOtherThan(previous, 3);
        auto palm = CatchWorld::addLayerHolder(_backgroundSprite2.get(), kEmptyFrame);
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        palm->setPosition(engine::Vec2(x + 250 + 500 * r1, -200 * r2));
        x = palm->position().x;
        const bool flipped = unitRandom() < 0.5f;
        if (flipped) palm->setScaleX(-1);
        addSprite(palm.get(), GNUtils::sprintf("beach_palm_top_%d.png", previous), engine::Vec2(0, 200), 1,
                  engine::Vec2(0.5f, 0));
        // The crown stands on y = 200 and the trunk hangs from the same point, so stretching the
        // trunk threefold only lengthens it downwards and the joint stays closed.
        addStretched(palm.get(), "beach_palm_bottom.png", engine::Vec2(0, 200), engine::Vec2(0.375f, 1), 1, 3);
        CatchWorld::sway(*palm, 3, flipped ? -2 : 2);
    }
}

void Catch_beach::_addSandColour(float left, float width) {
    addStretched(_groundNode.get(), "beach_ground_color.png", engine::Vec2(left - 1, -45), engine::Vec2(0, 1),
                 (width + 2) / 100, 5);
    for (int i = 0; i < kBackgroundPebbles; ++i) {
        auto pebble = createSandDetailSprite();
        const float r1 = unitRandom();
        const float r2 = unitRandom();
        // From 50 to 250 px below zero, so the pebbles start 5 px under the sand colour's top edge
        // at -45.
        if (pebble) pebble->setPosition(engine::Vec2(std::round(left + width * r1), std::round(-50 - 200 * r2)));
    }
}

std::shared_ptr<engine::Sprite> Catch_beach::createSandDetailSprite() {
    auto pebble = GNUtils::createSprite("ground_detail_ball.png");
    if (!pebble) return pebble;
    _groundDetailNode->addChild(pebble.get(), 10);
    // Six in ten pebbles keep their proportions at 0.3 to 1 times their size; the others are
    // squashed to 80 % of their height.
    if (unitRandom() < 0.6f) {
        pebble->setScale(0.3f + 0.7f * unitRandom()); // round
    } else {
        const float scale = 0.5f + 0.5f * unitRandom(); // flat
        pebble->setScale(scale, 0.8f * scale);
    }
    return pebble;
}

void Catch_beach::updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2&) {
    // Nothing can be moved before createLevelBackground has run. It sets all four holders, so
    // testing this one is enough.
    if (!_skyHolder) return;
    // The factors make the depth: at a ratio of (0.5, 1) the sky stands at (150, 350) and the
    // palms at (30, 20), while the front plants shift the other way, to x = -60.
    _skyHolder->setPosition(engine::Vec2(300 * ratio.x, 50 * ratio.y + 300));
    _backgroundSprite2->setPosition(engine::Vec2(60 * ratio.x, 20 * ratio.y));
    _backgroundSprite1->setPosition(engine::Vec2(-120 * ratio.x, _recordBottom() - 30 * ratio.y));
    // The offset is shown first and advanced afterwards, so the first call still shows the clouds
    // undrifted.
    _cloudHolder->setPositionX(_cloudDriftOffset);
    _cloudDriftOffset = CatchWorld::driftedOffset(_cloudDriftOffset, kCloudStep, kCloudPeriod,
                                                  DebugVariables::sharedVariables()->layerPositionSwitch);
}

void Catch_beach::createCastAway() {
    auto ship = CatchWorld::addLayerHolder(_skyHolder.get(), kEmptyFrame);
    const float left = _levelInfo ? _levelInfo->leftBorder : _leftBottomBorder.x;
    const float right = _levelInfo ? _levelInfo->rightBorder : _rightTopBorder.x;
    // The trip covers the middle 70 % of the level: borders at -1000 and 1000 give -700 to 700,
    // 1400 px or about 47 s.
    engine::Vec2 start(0.7f * left, kCastAwayY), end(0.7f * right, kCastAwayY);
    if (unitRandom() < 0.3f) {
        std::swap(start, end);
        ship->setScaleX(-1);
    }
    ship->setPosition(start);
    // Hull and water share an origin 37/140 of the way up the picture, so they line up on the
    // holder.
    const engine::Vec2 anchor(0.5f, 37.0f / 140.0f);
    auto water = addSprite(ship.get(), "castaway_ship_water.png", engine::Vec2(0, 0), 1, anchor);
    auto hull = addSprite(ship.get(), "castaway_ship.png", engine::Vec2(0, 0), 1, anchor);
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    ship->run(engine::act::moveTo(distance / kCastAwaySpeed, end));
    // Rocking and rippling run on the two sprites, which leaves the holder's position to the move
    // across the sea.
    if (hull) CatchWorld::sway(*hull, 2, 2.5f);
    if (water) CatchWorld::breathe(*water, 2, engine::Vec2(1.1f, 1.05f), engine::Vec2(0.98f, 1));
}
