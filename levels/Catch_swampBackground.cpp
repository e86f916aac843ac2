// The swamp's bands behind the playing field and their parallax.

#include "levels/Catch_swamp.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <cmath>

using CatchWorld::addSprite;
using CatchWorld::unitRandom;

namespace {
// Builds the swamp's backdrop as a set of holders under _groundNode and shifts most of them on
// later updates. createLevelBackground makes the container first, then fills the holders from the
// sky forward, spreading tiles or randomly spaced pictures from the left border to the right.
// updateLayerPositionsWithRatio then gives each moving holder its own share of the ratio, which
// creates the depth, while the ground pattern, band and grass stay put. It relies on holders made
// by the build. _useWideSky and _fogOffset carry state from the build to the updates.
constexpr const char* kEmptyFrame = "swamp_bg_empty.png";
constexpr int kFirstTutorialLevel = 186;
constexpr int kSecondTutorialLevel = 187;
constexpr float kFogStep = -0.5f;
constexpr float kFogPeriod = 512;

// Counts tiles for a row that starts exactly at the left border, so the range is 0 to width with
// no slack.
int tileCount(float width, float tileWidth) { return CatchWorld::bandTileCount(0, width, 0, tileWidth); }
} // namespace

// Without level info the level counts as an ordinary one.
bool Catch_swamp::_isBossLevel() const { return _levelInfo && _levelInfo->bossLevel == 1; }

void Catch_swamp::createLevelBackground() {
    _groundNode = CatchWorld::addContainer(this);
    _endOffsets.left = 200;
    _endOffsets.right = 200;

    const float left = _leftBottomBorder.x;
    const float width = _rightTopBorder.x - left;
    _addSky();
    _addTreeLine(left, width);
    _addHills(left, width);
    _addGround(left, width);
    _addDetailObjects(left, width);
    _addFog(left, width);

    // The holder is made even in levels that show no arrow, because the position update moves it
    // without a null check.
    _tutorialArrowHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    if (_levelInfo && _levelInfo->levelNumber == kFirstTutorialLevel)
        addSprite(_tutorialArrowHolder.get(), "swamp_bg_tutorial_arrow.png", engine::Vec2(left + 300, 0), 1,
                  engine::Vec2(0.5f, 0.1f));
    else
        _tutorialArrowHolder->setVisible(false);
}

void Catch_swamp::_addSky() {
    _skyHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // Stored at build time so that updates keep placing the sky that was really built, even if the
    // debug variable changes later.
    _useWideSky = DebugVariables::sharedVariables()->secondSkyLayer;
    if (_useWideSky) {
        const float windowWidth = HardwareDetection::realWinSize().width;
        auto sky = addSprite(_skyHolder.get(), "swamp_sky_2.png", engine::Vec2(-0.5f * windowWidth, 0), 1,
                             engine::Vec2(0, 0));
        if (!sky) return;
        if (_isBossLevel()) {
            // A window width of 1000 gives a scale of 60.12 here and 20.04 in the other branch, so
            // the boss sky is three times as wide.
            sky->setScaleX((windowWidth + 2) / 100 * 6);
            sky->setScaleY(1.1f);
        } else {
            sky->setScaleX((windowWidth + 2) / 100 * 2);
        }
        sky->setBlend(engine::BlendFunc::DISABLE);
        return;
    }
    for (int i = 0; i < 5; ++i)
        addSprite(_skyHolder.get(), "swamp_sky_1.png", engine::Vec2(-1324.0f + 512.0f * i, 0), 1,
                  engine::Vec2(0, 0));
}

void Catch_swamp::_addTreeLine(float left, float width) {
    _backgroundSprite2 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // Both numbers are drawn before the level rules below, which may overrule the random spacing.
    // The first tutorial level's rule wins over altSwampBackground.
    const float r1 = unitRandom();
    const float r2 = unitRandom();
    float spacing = 520, extra = 100;
    if (r2 < 0.33f) spacing = 280, extra = 100;
    else if (r2 < 0.66f) spacing = 360, extra = 40;
    const int levelNumber = _levelInfo ? _levelInfo->levelNumber : 0;
    if (levelNumber == kFirstTutorialLevel) spacing = 300, extra = 100;
    else if (_levelInfo && _levelInfo->altSwampBackground) spacing = 500, extra = 100;
    else if (levelNumber == kSecondTutorialLevel) spacing = 600, extra = 100;

    // The divisor is smaller than the smallest step between trees, so the row runs past the right
    // border. With width 4000, spacing 280 and extra 100 this gives ceil(22.2) = 23 trees at least
    // 280 px apart, which is 6440 px.
    const int count = static_cast<int>(std::ceil(width / (spacing - extra)));
    float x = left + (2 * r1 - 1) * 100;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        const int n = CatchWorld::frameNumberOtherThan(previous, 4);
        previous = n;
        const float treeX = x + spacing + extra * unitRandom();
        const float treeY = 30 * unitRandom();
        addSprite(_backgroundSprite2.get(), GNUtils::sprintf("swamp_bg_tree_%d_650px.png", n),
                  engine::Vec2(treeX, treeY), 2, engine::Vec2(0.5f, 0));
        x = treeX;
    }
}

void Catch_swamp::_addHills(float left, float width) {
    _backgroundSprite3 = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    const float r = unitRandom();
    // The row may start up to 200 px left of the border, so the count gets the same 200 as slack.
    const int count = CatchWorld::bandTileCount(left, left + width, 200, 1024);
    for (int i = 0; i < count; ++i)
        addSprite(_backgroundSprite3.get(), "swamp_bg_hills.png", engine::Vec2(left - 200 * r + 1024.0f * i, -1), 2,
                  engine::Vec2(0, 0));
    // Its top edge is at 0 while the hills' bottom is at -1, so the two overlap by 1 px and leave
    // no seam.
    auto solid = addSprite(_backgroundSprite3.get(), "swamp_ground_solid.png", engine::Vec2(left, 0), 2,
                           engine::Vec2(0, 1));
    if (solid) solid->setScaleX(width / 100);
}

void Catch_swamp::_addGround(float left, float width) {
    _groundPatternHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    for (int k = 0; k < tileCount(width, 600); ++k)
        addSprite(_groundPatternHolder.get(), "swamp_ground_pattern_1.png", engine::Vec2(left + 600.0f * k, 0), 2,
                  engine::Vec2(0, 1));

    _groundBandHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _groundBandHolder->setPosition(engine::Vec2(0, -25));
    // The band reaches 5 px past both borders: it starts at left - 5 and is sized for width + 10,
    // so a width of 4000 gives a scale of 40.1.
    auto band = addSprite(_groundBandHolder.get(), "swamp_ground_1.png", engine::Vec2(left - 5, 0), 1,
                          engine::Vec2(0, 0));
    if (band) {
        band->setScaleX((width + 10) / 100);
        band->setBlend(engine::BlendFunc::DISABLE);
    }

    _grassHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _grassHolder->setPosition(engine::Vec2(0, -20));
    int previous = 0;
    for (int k = 0; k < tileCount(width, 200); ++k) {
        previous = CatchWorld::frameNumberOtherThan(previous, 6);
        addSprite(_grassHolder.get(), GNUtils::sprintf("swamp_grass_%d.png", previous),
                  engine::Vec2(left + 200.0f * k, 0), 1, engine::Vec2(0, 1));
    }
}

void Catch_swamp::_addDetailObjects(float left, float width) {
    _detailObjectHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    float x = left + (2 * unitRandom() - 1) * 100;
    int previous = 0;
    for (int k = 0; k < tileCount(width, 600); ++k) {
        previous = CatchWorld::frameNumberOtherThan(previous, 5);
        // Each step is measured from the previous object and is 400 to 600 px long, so the random
        // gaps add up along the row.
        const float objectX = x + 400 + 200 * unitRandom();
        const float objectY = -10 + 30 * unitRandom();
        const float scale = 0.7f + 0.3f * unitRandom();
        addSprite(_detailObjectHolder.get(), GNUtils::sprintf("swamp_bg_detail_object_%d.png", previous),
                  engine::Vec2(objectX, objectY), scale, engine::Vec2(0.5f, 0));
        x = objectX;
    }
}

void Catch_swamp::_addFog(float left, float width) {
    _fogHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    if (!DebugVariables::sharedVariables()->backgroundDetailShown) _fogHolder->setVisible(false);
    // The tiles are one drift period apart, so a shift by a whole period looks unchanged. The
    // extra tile covers the right side while the holder has drifted left.
    for (int k = 0; k < tileCount(width, kFogPeriod) + 1; ++k)
        addSprite(_fogHolder.get(), "swamp_fog_1.png", engine::Vec2(left + kFogPeriod * k, 0), 2,
                  engine::Vec2(0, 0));
    _fogOffset = 0;
}

void Catch_swamp::updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) {
    // The build makes the other holders after this one, so a single check stands for them all.
    if (!_skyHolder) return;
    const float skyY = 50 * ratio.y;
    if (!_useWideSky)
        _skyHolder->setPosition(engine::Vec2(190 * ratio.x, skyY));
    else if (_isBossLevel())
        _skyHolder->setPosition(
            engine::Vec2(-1.25f * HardwareDetection::realWinSize().width - worldPosition.x, skyY));
    else
        _skyHolder->setPosition(engine::Vec2(-worldPosition.x, skyY));
    // The farther the layer, the larger its factor: at ratio.x = 0.5 the trees move 65 px, the
    // hills 50 and the detail objects 35. The added constants are the layers' heights at ratio.y =
    // 0.
    _backgroundSprite2->setPosition(engine::Vec2(130 * ratio.x, 20 * ratio.y + 50));
    _backgroundSprite3->setPosition(engine::Vec2(100 * ratio.x, 8 * ratio.y + 110));
    _detailObjectHolder->setPosition(engine::Vec2(70 * ratio.x, ratio.y + 35));
    _tutorialArrowHolder->setPosition(engine::Vec2(50 * ratio.x, ratio.y + 25));
    _fogHolder->setPosition(engine::Vec2(_fogOffset + 70 * ratio.x, 10 * ratio.y + 10));
    // The drift advances by one step per call, not by elapsed time, and takes effect on the next
    // call.
    _fogOffset = CatchWorld::driftedOffset(_fogOffset, kFogStep, kFogPeriod,
                                           DebugVariables::sharedVariables()->layerPositionSwitch);
}
