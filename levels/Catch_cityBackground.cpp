// The city's night sky with twinkling stars, the far horizon, the middle band of buildings with its drifting mist,
// the lanterns and the dark front band, and their parallax.

#include "levels/Catch_city.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelInfo.h"

#include <cmath>

using CatchWorld::addSprite;
using CatchWorld::unitRandom;

namespace {
constexpr const char* kEmptyFrame = "city_bg_empty.png";
constexpr const char* kFrontEmptyFrame = "city_game_empty.png";
constexpr float kEndOffset = 220; // px of the wall-bush areas at both ends
constexpr int kStarCount = 40;
constexpr float kHorizonTileWidth = 700;
constexpr float kFrontMistTileWidth = 608;
constexpr float kLanternTileWidth = 732.55f;
constexpr float kMistStep = -1; // px per call
constexpr float kRoofEscapeInset = 150;
constexpr int kObjectVariants = 5;

float rounded(float value) { return std::round(value); }
// Measures the band from 0, so the count depends on its length alone; callers add their own spare
// tiles for the layer's movement.
int tilesOver(float length, float tileWidth) { return CatchWorld::bandTileCount(0, length, 0, tileWidth); }

// Breathes forever: scale up and down and fade in and out around its scale, both over `duration` each way.
void twinkle(engine::Sprite& star, float duration) {
    // The scales are read once, sign included, so a mirrored star stays mirrored: a scaleX of -0.8
    // swings between -0.92 and -0.72. Any flip must therefore be applied before this call.
    const float sx = star.scaleX(), sy = star.scaleY();
    star.run(engine::act::forever(engine::act::sequence(
        {engine::act::sineInOut(engine::act::scaleTo(duration, 1.15f * sx, 1.15f * sy)),
         engine::act::sineInOut(engine::act::scaleTo(duration, 0.9f * sx, 0.9f * sy))})));
    // Fading runs as a second endless action beside the scaling, with the same duration, so a star
    // is largest when it is brightest.
    star.run(engine::act::forever(engine::act::sequence({engine::act::sineInOut(engine::act::fadeTo(duration, 255)),
                                                         engine::act::sineInOut(engine::act::fadeTo(duration, 178))})));
}
} // namespace

// Builds the layers from back to front in a fixed order of dependence. The two ground nodes come
// first because the layers attach to them, the sky sets the window size and holder the stars use,
// and the mist needs the middle band as its parent.
void Catch_city::createLevelBackground() {
    _groundNode = gn_vantic_allocator<engine::Node>::alloc();
    _groundNode->init();
    addChild(_groundNode.get());
    _groundDetailNode = gn_vantic_allocator<engine::Node>::alloc();
    _groundDetailNode->init();
    addChild(_groundDetailNode.get());
    _pickableFlag = true;
    _endOffsets.left = kEndOffset;
    _endOffsets.right = kEndOffset;

    const float left = _leftBottomBorder.x, bottom = _leftBottomBorder.y, right = _rightTopBorder.x;
    addSky();
    addStars();
    addHorizon(left, right);
    addFrontBand(left, right, bottom);
    addMiddleBand(left, right);
    addMist(left, right);
    addLanterns(left, right);

    // The two escape points lie 150 px inside the left and right borders, at the wall heights of
    // the level, or at height 0 when there is no level info.
    addRoofEscapePointToPosition(
        engine::Vec2(left + kRoofEscapeInset, _levelInfo ? _levelInfo->leftWallHeight : 0));
    addRoofEscapePointToPosition(
        engine::Vec2(right - kRoofEscapeInset, _levelInfo ? _levelInfo->rightWallHeight : 0));
}

void Catch_city::addSky() {
    _backgroundSprite4 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // Stored in the member because the star placement reads it right afterwards.
    _winSize = HardwareDetection::scaledWinSizeInverted();
    auto colour = addSprite(_backgroundSprite4.get(), "city_bg_color.png", engine::Vec2(0, -2000), 1,
                            engine::Vec2(0, 0));
    if (!colour) return;
    // The width follows the window, with a factor of five in boss levels: a 1000 px window gives a
    // scale of 50.1, or 250.5 for a boss.
    colour->setScaleX((_winSize.width + 2) / 20 * (isBossLevel() ? 5 : 1));
    colour->setScaleY(200);
    colour->setBlend(engine::BlendFunc::DISABLE);
}

void Catch_city::addStars() {
    // Stars are spread over the window's width, not the level's, because their holder is kept in
    // step with the view. Boss levels stretch the range by a quarter.
    const float spread = isBossLevel() ? 1.25f : 1;
    for (int i = 0; i < kStarCount; ++i) {
        const int n = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 2));
        const float x = rounded(spread * unitRandom() * _winSize.width);
        const float y = rounded(unitRandom() * 800 + 200);
        auto star = addSprite(_backgroundSprite4.get(), GNUtils::sprintf("city_star_%d.png", n), engine::Vec2(x, y),
                              unitRandom() * 0.5f + 0.5f, engine::Vec2(0.5f, 0.5f));
        // Flip and duration are drawn before the null check, so a missing picture does not change
        // how many random numbers a star uses.
        const bool flipped = unitRandom() < 0.5f;
        const float duration = unitRandom() * 0.4f + 0.4f;
        if (!star) continue;
        if (flipped) star->setScaleX(-star->scaleX());
        twinkle(*star, duration);
    }
}

void Catch_city::addHorizon(float left, float right) {
    const float length = right - left;
    _horizonLayer = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // One tile beyond the computed count covers the right side as the layer shifts.
    for (int i = 0; i < tilesOver(length, kHorizonTileWidth) + 1; ++i)
        addSprite(_horizonLayer.get(), "city_horizon_pattern.png", engine::Vec2(left + kHorizonTileWidth * i, 0), 1,
                  engine::Vec2(0, 0));
    auto mist = addSprite(_horizonLayer.get(), "city_mist_back.png", engine::Vec2(left, -520), 1, engine::Vec2(0, 0));
    if (mist) mist->setScaleX(length / 50);
}

void Catch_city::addFrontBand(float left, float right, float bottom) {
    // The layer is created without a parent and handed to the front graphics holder, which is what
    // puts it over the actors. The member still refers to it, so the parallax update can move it
    // even when no holder took it.
    _frontLayer = CatchWorld::addLayerHolder(nullptr, kFrontEmptyFrame);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(_frontLayer, 2);
    // Tiles start two widths left of the border, which uses two of the four spare ones; the rest
    // extend the right end. With left at 0 the first tile lies at -1216.
    const int tiles = tilesOver(right - left, kFrontMistTileWidth) + 4 + (isBossLevel() ? 3 : 0);
    for (int i = 0; i < tiles; ++i)
        addSprite(_frontLayer.get(), "city_mist_front.png",
                  engine::Vec2(left + static_cast<float>(i - 2) * kFrontMistTileWidth, -260), 2, engine::Vec2(0, 0));

    // The start varies by up to 800 px either way, so the first silhouette stands between 200 and
    // 1900 px right of the left border. Later ones follow 1000 to 1100 px apart.
    float x = left + (2 * unitRandom() - 1) * 800;
    // Starting at 0, which is outside the range 1 to 5, leaves the first pick unrestricted; after
    // that a variant does not directly follow itself.
    int previous = 0;
    while (x < right + 200) {
        previous = CatchWorld::randomNumberOtherThan(previous, 1, kObjectVariants);
        auto item = LevelBgItem::createWithType(CityObjectShaded, previous);
        // With a border at -100 the item stands between -250 and -100; a border above 0 puts it at
        // exactly 0.
        const float y = bottom > 0 ? 0 : bottom - 150 * unitRandom();
        const float itemX = x + 1000 + 100 * unitRandom();
        if (item) {
            _frontLayer->addChild(item.get());
            item->setPosition(engine::Vec2(itemX, y));
        }
        // Advances even when no item was created, otherwise a missing picture would keep the loop
        // from ending.
        x = itemX;
    }
}

void Catch_city::addMiddleBand(float left, float right) {
    _backgroundObjectLayer = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    float x = left + (2 * unitRandom() - 1) * 100;
    int previous = 0;
    while (x < right + 200) {
        previous = CatchWorld::randomNumberOtherThan(previous, 1, kObjectVariants);
        auto item = LevelBgItem::createWithType(CityObject, previous);
        // Without its picture the band still moves on by an empty object's width.
        const float halfWidth = item ? item->itemWidth() / 2 : 50;
        // x is the right edge of the previous item. For one 300 px wide the centre lands 200 to
        // 400 px further on, which leaves a gap of 50 to 250 px between neighbours.
        const float itemX = x + halfWidth + 50 + 200 * unitRandom();
        if (item) {
            _backgroundObjectLayer->addChild(item.get());
            item->setPosition(engine::Vec2(itemX, -140));
        }
        x = itemX + halfWidth;
    }
}

void Catch_city::addMist(float left, float right) {
    _mistLayer = CatchWorld::addLayerHolder(nullptr, kEmptyFrame);
    // As a child of the middle band the mist inherits that band's parallax, and its own position
    // only has to carry the drift.
    _backgroundObjectLayer->addChild(_mistLayer.get(), 1);
    _mistLayer->setPosition(engine::Vec2(left, -550));
    _mistTileWidth = 2230;
    // Taken after the layer is placed, since the update adds the scroll offset to this fixed base
    // instead of accumulating positions.
    _mistBasePosition = _mistLayer->position();
    _mistScrollOffset = 0;
    // The spare tiles cover the drift, which pulls the row left by up to one tile width before it
    // wraps.
    for (int i = 0; i < tilesOver(right - left, _mistTileWidth) + 2; ++i)
        addSprite(_mistLayer.get(), "city_mist_middle.png", engine::Vec2(_mistTileWidth * i, 0), 2,
                  engine::Vec2(0, 0));
}

void Catch_city::addLanterns(float left, float right) {
    _lanternLayer = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    const int tiles = tilesOver(right - left, kLanternTileWidth) + 2;
    for (int i = 0; i < tiles; ++i) {
        addSprite(_lanternLayer.get(), "city_bg_laterns.png", engine::Vec2(left + kLanternTileWidth * i, 0), 1.15f,
                  engine::Vec2(0, 0));
        // Each lamp stands on the seam between tile i and the next one: with left at 0 the first
        // is at 732.55, where the second tile begins.
        auto lamp = addSprite(nullptr, "city_bg_lamp.png", engine::Vec2(left + kLanternTileWidth * (i + 1), -59.8f),
                              1.15f, engine::Vec2(0.6333333f, 0));
        if (lamp) _lanternLayer->addChild(lamp.get(), 1);
    }
}

void Catch_city::updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2&) {
    // Stands for all the layers, which are created in the same call as the sky; before that call
    // there is nothing to move.
    if (!_backgroundSprite4) return;
    const engine::Node* world = parent();
    const float worldX = world ? world->position().x : 0;
    const float worldScale = world && world->scaleX() != 0 ? world->scaleX() : 1;
    // Cancels the world's horizontal offset so the sky keeps its place on screen. With the world
    // at -500 and scale 0.5 the sky goes to 1000, and -500 + 0.5 * 1000 is 0. A zero scale is
    // replaced by 1 above to avoid dividing by it.
    _backgroundSprite4->setPosition(engine::Vec2(-worldX / worldScale, 120 * ratio.y));
    // The shift shrinks from the horizon to the lanterns and turns negative for the front band,
    // which gives the depth. At a ratio of 0.5 the x shifts are 250, 140, 105 and -100 px.
    _horizonLayer->setPosition(engine::Vec2(500 * ratio.x, 110 * ratio.y + 40));
    _backgroundObjectLayer->setPosition(engine::Vec2(280 * ratio.x, 70 * ratio.y + 110));
    _lanternLayer->setPosition(engine::Vec2(210 * ratio.x, 56 * ratio.y - 160));
    const float bottom = _levelInfo ? _levelInfo->bottomBorder : _leftBottomBorder.y;
    _frontLayer->setPosition(engine::Vec2(-200 * ratio.x, bottom - 70 * ratio.y));
    _mistLayer->setPosition(engine::Vec2(_mistBasePosition.x + _mistScrollOffset, _mistLayer->position().y));
    // The offset moves one step per call and not by elapsed time, so the drift speed follows how
    // often this runs. The new value takes effect on the next call.
    _mistScrollOffset = CatchWorld::driftedOffset(_mistScrollOffset, kMistStep, _mistTileWidth, false);
}
