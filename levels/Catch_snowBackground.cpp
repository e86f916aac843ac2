// The snow's layers behind and in front of the actors, and their parallax.

#include "levels/Catch_snow.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelInfo.h"

#include <cmath>

using CatchWorld::addSprite;
using CatchWorld::unitRandom;

namespace {
constexpr const char* kEmptyFrame = "snow_bg_empty.png";
constexpr const char* kFrontEmptyFrame = "snow_game_empty.png";
constexpr float kEndOffset = 220;
constexpr float kTileScale = 4.0f / 3;
// Tied to kTileScale: a picture 1019.5 px wide times 4/3. Changing one without the other opens
// gaps or overlaps between the mountain tiles.
constexpr float kMountainSpacing = 1359.3334f; // px, the pattern's width at its scale
constexpr float kSkyY = 200;
constexpr float kCloudDriftStep = 0.2f;
constexpr int kGroundBalls = 50;
constexpr int kInitialSnowFlakes = 21;
constexpr int kBandItemPictures = 3;

std::shared_ptr<engine::Node> addContainer(engine::Node& level) {
    auto node = gn_vantic_allocator<engine::Node>::alloc();
    node->init();
    level.addChild(node.get());
    return node;
}

// A strip picture stretched over a width of 10 px tiles.
void stretch(engine::Sprite* sprite, float scaleX, float scaleY) {
    if (!sprite) return;
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
}
} // namespace

// The order of the steps matters: the sky holder is requested from _groundNode before the clouds,
// mountains and trees, so that the nearer layers come later. _addSky also needs both its holder
// and _screenSize to be set already.
void Catch_snow::createLevelBackground() {
    _groundNode = addContainer(*this);
    _groundDetailNode = addContainer(*this);
    _endOffsets.left = kEndOffset;
    _endOffsets.right = kEndOffset;
    // The helpers below append to both lists, so entries of an earlier build must go first.
    _snowFlakes.clear();
    _windItems.clear();

    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    const float width = right - left;
    _backgroundSprite4 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _addClouds(left, width);
    _mountainHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _screenSize = HardwareDetection::scaledWinSizeInverted();
    _addSky();
    _addMountains(left, width);
    _addForegroundItems(left, right, _leftBottomBorder.y);
    _addBackgroundTrees(left, right);
    if (!_hasDeepFloor()) _addGroundColour(left, width);
    _addInitialSnowFlakes(left, width, _rightTopBorder.y);
}

void Catch_snow::_addClouds(float left, float width) {
    _cloudHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // One spacing serves the whole row, and the drift period is two spacings because the two
    // pictures alternate: after that distance each picture lands where its twin stood, and the
    // wrap does not show.
    const float spacing = std::round(700 + 100 * unitRandom());
    _cloudPeriod = 2 * spacing;
    // With a spacing of 750, a width of 3000 gives n = 4 and 6 clouds; a width of 3100 gives n = 5
    // and also 6.
    const int n = static_cast<int>(std::ceil(width / spacing));
    // An even count, so the two pictures alternate across the loop's seam.
    const int count = n % 2 == 0 ? n + 2 : n + 1;
    for (int i = 0; i < count; ++i)
        addSprite(_cloudHolder.get(), i % 2 == 0 ? "snow_cloud_1.png" : "snow_cloud_2.png",
                  engine::Vec2(left + spacing * static_cast<float>(i), 0), kTileScale, engine::Vec2(0, 0));
    _cloudDriftOffset = 0;
}

void Catch_snow::_addSky() {
    // The strips are 10 px wide, and the 2 px extra avoid a gap at the edge: a screen of 480 gives
    // a scale of 48.2.
    const float skyScale = (_screenSize.width + 2) / 10;
    auto gradient = addSprite(_backgroundSprite4.get(), "snow_sky_gradient.png", engine::Vec2(0, kSkyY), 1,
                              engine::Vec2(0, 0));
    // The boss level's gradient is five times as wide; updateLayerPositionsWithRatio also shifts
    // the sky one window width further left there.
    if (_isBossLevel())
        stretch(gradient.get(), 5 * skyScale, 1.25f);
    else
        stretch(gradient.get(), skyScale, 1);
    // The anchor at the top edge makes this colour hang down from kSkyY, where the gradient
    // begins, while the top colour starts 350 px higher.
    auto bottom = addSprite(_backgroundSprite4.get(), "snow_sky_color_bottom.png", engine::Vec2(0, kSkyY), 1,
                            engine::Vec2(0, 1));
    stretch(bottom.get(), skyScale, 100);
    if (bottom) bottom->setBlend(engine::BlendFunc::DISABLE);
    auto top = addSprite(_backgroundSprite4.get(), "snow_sky_color_top.png", engine::Vec2(0, kSkyY + 350), 1,
                         engine::Vec2(0, 0));
    stretch(top.get(), skyScale, 50);
    if (top) top->setBlend(engine::BlendFunc::DISABLE);
    // Keeps the moon's centre 100 px from either side: 100 to 380 on a screen 480 wide.
    const float moonX = std::round(100 + unitRandom() * (_screenSize.width - 200));
    addSprite(_backgroundSprite4.get(), "snow_moon.png", engine::Vec2(moonX, 380), 1, engine::Vec2(0.5f, 0.5f));
}

void Catch_snow::_addMountains(float left, float width) {
    const float stripScale = (width + 2) / 10;
    auto gradient = addSprite(_mountainHolder.get(), "snow_mountain_gradient.png", engine::Vec2(left - 1, 4), 1,
                              engine::Vec2(0, 1));
    stretch(gradient.get(), stripScale, 1);
    // Starts 236 px below the gradient's top edge to carry its colour on downwards. Both strips
    // begin 1 px early and are 2 px wider than the level, covering its two ends.
    auto colour = addSprite(_mountainHolder.get(), "snow_mountain_color.png", engine::Vec2(left - 1, 4 - 236), 1,
                            engine::Vec2(0, 1));
    stretch(colour.get(), stripScale, 50);
    const int n = static_cast<int>(std::ceil(width / kMountainSpacing));
    // The inclusive bound adds a tile beyond the level's width: 3000 px gives n = 3 and four
    // tiles.
    for (int i = 0; i <= n; ++i)
        addSprite(_mountainHolder.get(), "snow_mountains_pattern.png",
                  engine::Vec2(left + kMountainSpacing * static_cast<float>(i), 0), kTileScale, engine::Vec2(0, 0));
}

void Catch_snow::_addForegroundItems(float left, float right, float bottom) {
    _backgroundSprite1 = CatchWorld::addLayerHolder(nullptr, kFrontEmptyFrame);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(_backgroundSprite1, 2);
    // The row starts up to 800 px on either side of the left end, and each pass moves x on by at
    // least 400, which ends the loop.
    float x = left + 800 * (2 * unitRandom() - 1);
    int previous = -1;
    while (x < right + 200) {
        previous = CatchWorld::frameNumberOtherThan(previous, kBandItemPictures);
        auto item = LevelBgItem::createWithType(SnowFrontItem, previous);
        if (!item) {
            // A missing picture must not stop the row from reaching the far end.
            x += 400 + 700 * unitRandom();
            continue;
        }
        _backgroundSprite1->addChild(item.get());
        // The layer itself is later placed at the bottom border, so h is how far the picture would
        // rise above 0. With a bottom of -100 and a height of 250, h is 150 and y falls between
        // -150 and -300, which cancels that rise. A negative h needs no lowering.
        const float h = bottom + item->spriteHeight();
        const float y = h < 0 ? 0 : -h - 150 * unitRandom();
        item->setPosition(engine::Vec2(x + 400 + 700 * unitRandom(), y));
        x = item->position().x;
        _windItems.push_back(item);
    }
}

void Catch_snow::_addBackgroundTrees(float left, float right) {
    _backgroundSprite2 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    float x = left + 100 * (2 * unitRandom() - 1);
    int previous = -1;
    while (x < right + 200) {
        previous = CatchWorld::frameNumberOtherThan(previous, kBandItemPictures);
        auto tree = LevelBgItem::createWithType(SnowPalm, previous);
        // Separate statements fix the order of the draws, since C++ leaves the evaluation order of
        // arguments open.
        const float u1 = unitRandom();
        const float u2 = unitRandom();
        const engine::Vec2 at(x + 250 + 600 * u1, -200 * u2);
        // Advances before the null check, so a missing tree leaves a gap instead of repeating the
        // same x.
        x = at.x;
        if (!tree) continue;
        _backgroundSprite2->addChild(tree.get());
        tree->setPosition(at);
        _windItems.push_back(tree);
    }
}

void Catch_snow::_addGroundColour(float left, float width) {
    auto colour = addSprite(_groundNode.get(), "snow_ground_color.png", engine::Vec2(left - 1, -45), 1,
                            engine::Vec2(0, 1));
    // This picture is scaled as 100 px wide, unlike the 10 px strips of the sky and mountains.
    stretch(colour.get(), (width + 2) / 100, 5);
    for (int i = 0; i < kGroundBalls; ++i) {
        auto ball = createGroundDetailSprite();
        const float u1 = unitRandom();
        const float u2 = unitRandom();
        if (ball) ball->setPosition(engine::Vec2(std::round(left + width * u1), std::round(-50 - 200 * u2)));
    }
}

void Catch_snow::_addInitialSnowFlakes(float left, float width, float top) {
    auto front = FrontGraphicsHolder::sharedHolder();
    for (int i = 0; i < kInitialSnowFlakes; ++i) {
        // Drawn before the check for the holder, so the random sequence is the same with or
        // without it.
        const float u1 = unitRandom();
        const float u2 = unitRandom();
        if (!front) continue;
        if (auto flake = front->addSnowFlakeToPosition(engine::Vec2(left + width * u1, top - 600 * u2)))
            _snowFlakes.push_back(flake);
    }
}

std::shared_ptr<engine::Sprite> Catch_snow::createGroundDetailSprite() {
    // The cast gives 0 to 4, so the picture number is 1 to 5.
    const int n = static_cast<int>(5 * unitRandom()) + 1;
    auto ball = GNUtils::createSprite(GNUtils::sprintf("snow_ground_detail_ball_%d.png", n));
    if (!ball) return ball;
    if (_groundDetailNode) _groundDetailNode->addChild(ball.get(), 10);
    ball->setScale(0.7f + 0.3f * unitRandom());
    return ball;
}

// Each layer follows the ratio with its own factor, which gives the parallax; the foreground's x
// factor is negative, so it moves against the others.
void Catch_snow::updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2&) {
    // The sky holder stands for all layers here: the others are used unchecked, so
    // createLevelBackground must go on creating every one of them.
    if (!_backgroundSprite4) return;
    const engine::Node* world = parent();
    const float worldX = world ? world->position().x : 0;
    const float worldScale = world && world->scaleX() != 0 ? world->scaleX() : 1;
    // Cancels the parent's movement and scale so the sky stays fixed on the screen: at world x
    // -600 and scale 1.5 the sky goes to 400, and -600 + 1.5 * 400 = 0.
    float skyX = -worldX / worldScale;
    if (_isBossLevel()) skyX -= HardwareDetection::realWinSize().width;
    _backgroundSprite4->setPosition(engine::Vec2(skyX, 70 * ratio.y));
    _cloudHolder->setPosition(engine::Vec2(_cloudDriftOffset + 400 * ratio.x, 250 + 60 * ratio.y));
    _mountainHolder->setPosition(engine::Vec2(300 * ratio.x, 150 + 50 * ratio.y));
    _backgroundSprite2->setPosition(engine::Vec2(60 * ratio.x, 20 * ratio.y));
    const float bottom = _levelInfo ? _levelInfo->bottomBorder : _leftBottomBorder.y;
    _backgroundSprite1->setPosition(engine::Vec2(-120 * ratio.x, bottom - 30 * ratio.y));
    // Advances after the clouds were placed, so the new offset shows at the next call. The step is
    // per call and not scaled by the frame rate.
    _cloudDriftOffset =
        CatchWorld::driftedOffset(_cloudDriftOffset, _cloudsDriftRight ? kCloudDriftStep : -kCloudDriftStep,
                                  _cloudPeriod, DebugVariables::sharedVariables()->layerPositionSwitch);
}
