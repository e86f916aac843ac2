// The lagoon's night backdrop: sky and moon, the water plane to the horizon, three far shore bands, the horizon
// houses with their reflections, a drifting mist, the underwater band with its skeletons, and the ambience pair.

#include "levels/Catch_lagoon.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/HardwareDetection.h"
#include "app/SoundEmitter.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/BgItem.h"
#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

#include <cmath>

using CatchWorld::addSprite;
using CatchWorld::unitRandom;

namespace {

constexpr const char* kEmptyFrame = "lagoon_bg_empty.png";
constexpr float kMistStep = -0.5f;
constexpr float kMistPeriod = 512;
const engine::Color3B kSkeletonColour(200, 200, 200);

std::shared_ptr<engine::Node> addContainer(engine::Node& level) {
    auto node = gn_vantic_allocator<engine::Node>::alloc();
    node->init();
    level.addChild(node.get());
    return node;
}

// Tiles i = 0 .. ceil(width / tile) at left + tile i; none for a negative count.
void addTiles(engine::Node* holder, const char* frame, float left, float width, float tile, float y, float scale) {
    // Rounding up and counting from zero gives at least one tile more than the width needs: 2000
    // px with tiles of 626 makes last = 4, so five tiles cover 3130 px. A width of zero still
    // gives one.
    const int last = static_cast<int>(std::ceil(width / tile));
    for (int i = 0; i <= last; ++i) addSprite(holder, frame, engine::Vec2(left + tile * i, y), scale, engine::Vec2(0, 0));
}

} // namespace

void Catch_lagoon::createLevelBackground() {
    // The two containers are made first because the layers below are attached to the ground node.
    _groundNode = addContainer(*this);
    _groundDetailNode = addContainer(*this);
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x, width = right - left;
    if (_levelInfo) {
        // A wall lower than the water line gets an end offset of 100, one at or above it 140.
        // Without a level record the offsets stay as they were.
        _endOffsets.left = _levelInfo->leftWallHeight < _waterLevelY ? 100 : 140;
        _endOffsets.right = _levelInfo->rightWallHeight < _waterLevelY ? 100 : 140;
    }
    addBackgroundLayers(left, width);
    // The order of these calls matters: the houses are attached to the horizon layer made just
    // before. Their glow layer is created without a parent and joins the ground node only now,
    // after the horizon and before the mist.
    addHorizonHouses(left, right);
    _groundNode->addChild(_windowGlowHolder.get());
    addMistAndUnderwater(left, width);

    // The two emitters sit at equal distances above and below zero, 50 px apart with the default
    // range of 25.
    _surfaceAmbience = createSoundEmitterToPosition(engine::Vec2(0, _ambienceRange), "amb_lagoon_surface.aifc", 0.4f,
                                                    2 * _ambienceRange, _ambienceRange, false);
    _underwaterAmbience = createSoundEmitterToPosition(engine::Vec2(0, -_ambienceRange), "amb_lagoon_underwater.aifc",
                                                       1.0f, 2 * _ambienceRange, _ambienceRange, false);
}

void Catch_lagoon::addBackgroundLayers(float left, float width) {
    auto sky = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _backgroundSprite4 = sky;
    // The screen size has to be known before the sky is stretched and the moon placed.
    _screenSize = HardwareDetection::scaledWinSizeInverted();

    if (auto water = addSprite(_groundNode.get(), "lagoon_water_gradient.png", engine::Vec2(left, _waterLevelY), 1,
                               engine::Vec2(0, 1))) {
        // With a picture 10 px wide, a level of 2998 px gives a scale of 300, which covers the
        // level and 2 px more. The top anchor makes this plane hang down from the water line,
        // while the surface band further on rises from the same line.
        water->setScale((width + 2) / 10, 2);
        water->setBlend(engine::BlendFunc::DISABLE);
    }
    if (auto gradient = addSprite(sky.get(), "lagoon_sky_gradient.png", engine::Vec2(0, 700), 1, engine::Vec2(0, 0))) {
        gradient->setScale((_screenSize.width + 2) / (isBossLevel() ? 3 : 10), 2);
        gradient->setBlend(engine::BlendFunc::DISABLE);
    }

    auto moon = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    _backgroundSprite5 = moon;
    // On a screen 1000 px wide the random part runs from 0 to 300, so the moon stands between 100
    // and 400, within the left half.
    addSprite(moon.get(), "lagoon_moon.png",
              engine::Vec2(std::round(unitRandom() * (_screenSize.width / 2 - 200)) + 100, 0), 1,
              engine::Vec2(0.5f, 0.5f));

    // A frameless stand-in keeps the surface band's scale readable when the picture is missing.
    auto surface = addSprite(_groundNode.get(), "lagoon_water_surface_gradient.png",
                             engine::Vec2(left, _waterLevelY), 1, engine::Vec2(0, 0));
    if (!surface) surface = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    surface->setPosition(engine::Vec2(left, _waterLevelY));
    surface->setScale((width + 2) / 10, 1);
    surface->setBlend(engine::BlendFunc::DISABLE);
    // updateLayerPositionsWithRatio uses this pointer without a test, so it must not be empty.
    _backgroundSprite6 = surface;

    _farHorizonHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    addTiles(_farHorizonHolder.get(), "lagoon_horizon_pattern_2.png", left, width, 626, 0, 1);
    _horizonHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    addTiles(_horizonHolder.get(), "lagoon_horizon_pattern_3.png", left, width, 710, -15, 1);
    addTiles(_horizonHolder.get(), "lagoon_horizon_pattern_1.png", left, width, 1046, 0, 1);
}

// Places houses from left to right in the horizon layer, with at most one sign among them. x is
// the centre of the last item and starts within 100 px of the level's left border.
void Catch_lagoon::addHorizonHouses(float left, float right) {
    _windowGlowHolder = CatchWorld::addLayerHolder(nullptr, kEmptyFrame);
    float x = left + (2 * unitRandom() - 1) * 100;
    // Drawn once for the whole level: about seven levels in ten may have a sign, and there each
    // item has a chance of one in four until the sign is placed.
    const float signChance = unitRandom();
    float previousWidth = 0;
    int previousType = 0;
    bool signPlaced = false;
    // The row ends at a fifth of the level's right side: with right = 9800 no further item is
    // started once x reaches 2000. Each pass moves x on by at least 50 px, which ends the loop.
    while (x < (right + 200) * 0.2f) {
        int type = 0;
        do {
            type = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 5));
        } while (type == previousType);
        // The drawn house type is remembered before a sign may replace it, so the next house
        // differs from the last draw even across a sign. The starting value 0 matches no house.
        previousType = type;
        if (signChance < 0.7f && !signPlaced && unitRandom() < 0.25f) {
            type = BgItemSign;
            signPlaced = true;
        }
        const float width = BgItem::itemWidthWithType(BgItemTypes(type));
        // Drawn in turn: the order of a call's arguments is the compiler's.
        const float gap = 50 * unitRandom();
        const float rise = 7 * unitRandom();
        // The distance is half of both widths plus 50 to 100 px. After an item 100 px wide, one of
        // 200 px is centred 200 to 250 px further on, so neighbours don't overlap.
        const engine::Vec2 at(x + previousWidth / 2 + width / 2 + 50 + gap, 15 + rise);
        auto item = BgItem::createWithItemType(BgItemTypes(type), _windowGlowHolder, at);
        if (item) {
            _horizonHolder->addChild(item.get());
            item->setPosition(at);
        }
        // x moves on even when the item could not be made, which leaves a gap and keeps the
        // spacing of the rest.
        x = at.x;
        previousWidth = width;
    }
}

void Catch_lagoon::addMistAndUnderwater(float left, float width) {
    _mistHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    // The tile distance equals the drift period, so when the offset wraps by 512 px each tile
    // lands where its neighbour was and the jump can't be seen.
    addTiles(_mistHolder.get(), "lagoon_mist.png", left, width, kMistPeriod, 0, 2);
    _mistDriftOffset = 0;

    _frontHolder = CatchWorld::addLayerHolder(nullptr, "lagoon_game_empty.png");
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(_frontHolder, 2);

    _underwaterHolder = CatchWorld::addLayerHolder(_groundNode.get(), kEmptyFrame);
    constexpr float kTile = 1180;
    const int last = static_cast<int>(std::ceil(width / kTile));
    for (int i = 0; i <= last; ++i) {
        const float x = left + kTile * i;
        addSprite(_underwaterHolder.get(), "lagoon_underwater_bg_pattern.png", engine::Vec2(x, 0), 1,
                  engine::Vec2(0, 0));
        // About one tile in four gets a skeleton, at a fixed place within the tile.
        if (unitRandom() >= 0.25f) continue;
        auto skeleton = addSprite(_underwaterHolder.get(), "lagoon_skeleton.png", engine::Vec2(x + 875, 230), 1,
                                  engine::Vec2(0.5f, 0.2f));
        if (!skeleton) continue;
        skeleton->setColour(kSkeletonColour);
        using namespace engine::act;
        // The sway repeats without end, leaning to 2 and then to -2, three seconds each way.
        skeleton->run(forever(sequence({sineInOut(skewTo(3, 2, 0)), sineInOut(skewTo(3, -2, 0))})));
    }
}

void Catch_lagoon::updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) {
    // The horizon layer stands for the whole set: until createLevelBackground has built it, the
    // other layers are empty too and must not be touched.
    if (!_horizonHolder) return;
    const float scale = parent() && parent()->scaleX() != 0 ? parent()->scaleX() : 1;
    // The level's own movement is undone here, divided by the parent's zoom because the layers are
    // scaled with it. A world x of -600 at scale 0.5 gives 1200. A missing parent or a zero scale
    // counts as 1.
    const float still = -worldPosition.x / scale; // stands still on screen
    _backgroundSprite4->setPosition(engine::Vec2(still, 120 * ratio.y));
    _horizonHolder->setPosition(engine::Vec2(420 * ratio.x, 50 * ratio.y + 700));
    _farHorizonHolder->setPosition(engine::Vec2(450 * ratio.x, 40 * ratio.y + 760));
    _backgroundSprite5->setPosition(engine::Vec2(-40 * ratio.x + still, 35 * ratio.y + 1000));
    _underwaterHolder->setPosition(engine::Vec2(280 * ratio.x, 70 * ratio.y - 100));
    const float bottom = _levelInfo ? _levelInfo->bottomBorder : _leftBottomBorder.y;
    _frontHolder->setPosition(engine::Vec2(-200 * ratio.x, bottom - 70 * ratio.y));
    // Stretches the water surface from the water line to just past the horizon, so it must follow
    // the horizon's move above. With the horizon at 700 and the water at 345 the scale is 360 /
    // 120 = 3.
    _backgroundSprite6->setScaleY((_horizonHolder->position().y - _waterLevelY + 5) / 120);
    // The glow shares the horizon's factor of 420 for x, so the lit windows stay with their houses
    // as the view moves sideways.
    _windowGlowHolder->setPosition(engine::Vec2(420 * ratio.x, 60 * ratio.y + 680));
    _mistHolder->setPosition(engine::Vec2(_mistDriftOffset + 300 * ratio.x, 60 * ratio.y + 614));
    // The offset advances after it was used and by a step per call, not per second, so the drift's
    // speed depends on how often this method runs.
    _mistDriftOffset = CatchWorld::driftedOffset(_mistDriftOffset, kMistStep, kMistPeriod,
                                                 DebugVariables::sharedVariables()->layerPositionSwitch);
}
