// The map's geometry: UI edges, the background strip and the layers that scroll with it at their own speeds.
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "worldmap/LockedWorldItem.h"
#include "worldmap/DroidShopElement.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapSearchProgress.h"

#include <algorithm>

#include <cmath>

using namespace engine;

namespace {

// Size of one world's picture before scaling. The strip is laid out in these units and the
// container's scale turns them into screen points.
constexpr float kWorldPiece = 1024;
constexpr float kStripHeight = 768;
constexpr int kMistTiles = 9;

// Never returns null: an image that cannot be loaded is replaced by a blank sprite, so callers can
// add children without a check. Position, anchor and scale are set again because the blank sprite
// was made without them.
std::shared_ptr<Sprite> frameSprite(const std::string& frame, const Vec2& position, const Vec2& anchor, float scale = 1) {
    std::shared_ptr<Sprite> sprite = GNUtils::createSprite(frame, position, scale, anchor);
    if (!sprite) sprite = GNUtils::createSprite();
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale);
    return sprite;
}

} // namespace

// Answers 1 until the map container exists. Areas computed before then would not match the scaled
// map.
float WorldMap::mapScale() const {
    return _mapContainer ? _mapContainer->scale() : 1.0f;
}

// The margins are distances from the window's edges, so right and top are subtracted: a window
// 1024 wide with a right margin of 20 gives a right edge at 1004.
void WorldMap::computeUIMetrics() {
    const float u = HardwareDetection::UIScale();
    _uiSpacing = (HardwareDetection::platformType() == HardwareDetection::kPhone ? 4 : 10) * u;
    const Size window = HardwareDetection::realWinSize();
    const auto margins = HardwareDetection::UIMargins(); // left, right, top, bottom
    _uiRightX = window.width - margins[1];
    _uiLeftX = margins[0];
    _uiTopY = window.height - margins[2];
    _uiBottomY = margins[3];
}

void WorldMap::buildBackgroundStrip() {
    const float W = kWorldPiece;
    struct Piece {
        const char* file;
        float x;
        float anchorX;
        bool mirrored;
    };
    // A negative x scale flips a sprite about its anchor. The first piece, anchored at its left
    // edge at -256, thus extends left from there and meets the next piece with the same image
    // edge, which hides the seam. The last piece does the same on the right, from 5.25 * 1024 =
    // 5376 onward.
    const Piece pieces[] = {
        {"world_map_home_left.jpg", -256, 0, true},   {"world_map_home_left.jpg", 0, 1, false},
        {"world_map_swamp.jpg", 0, 0, false},         {"world_map_beach.jpg", W, 0, false},
        {"world_map_snow.jpg", 2 * W, 0, false},      {"world_map_city.jpg", 3 * W, 0, false},
        {"world_map_lagoon.jpg", 4 * W, 0, false},    {"world_map_lagoon_right.jpg", 5 * W, 0, false},
        {"world_map_lagoon_right.jpg", 5.25f * W, 1, true},
    };
    for (const Piece& piece : pieces) {
        std::shared_ptr<Sprite> sprite =
            GNUtils::createSprite(piece.file, Vec2(piece.x, 0), 1.0f, Vec2(piece.anchorX, 0), true);
        // A missing picture leaves a gap in the strip but does not stop the others, as each piece
        // has its own fixed x.
        if (!sprite) continue;
        if (piece.mirrored)
            sprite->setScaleX(-1);
        else
            sprite->setBlend(BlendFunc::DISABLE);
        _mapContainer->addChild(sprite.get());
    }
}

// Must run before the front items, mist, lock badges and move areas are worked out, since they use
// the world width set here.
void WorldMap::placeMapContainer() {
    const Size window = HardwareDetection::realWinSize();
    // The scale follows the window height at half strength. With content scale 1 and a window of
    // 1366 by 1024 it is (1.333 + 1) / 2 = 1.167; a world is then about 1195 wide, the origin
    // about 86, and the strip sits at y 128 so that its top meets the window's top.
    const float s = HardwareDetection::contentScale() * (window.height / kStripHeight + 1) * 0.5f;
    _mapContainer->setScale(s);
    _mapOriginX = (window.width - kWorldPiece * s) * 0.5f;
    _worldWidth = kWorldPiece * s;
    _mapContainer->setPosition(_mapOriginX - _worldWidth * _currentWorld, window.height - kStripHeight * s);
}

void WorldMap::buildFrontItems() {
    _frontLayer = GNUtils::createSprite();
    _frontLayer->setAnchorPoint(Vec2(0, 0));
    _mapRoot->addChild(_frontLayer.get());
    const float winW = HardwareDetection::realWinSize().width;
    auto add = [&](const std::string& frame, const Vec2& position) {
        // Anchored at the foot, so the skew below sways the top while the base stays put.
        std::shared_ptr<Sprite> item = frameSprite(frame, position, Vec2(0.5f, 0), 2.0f);
        item->run(act::forever(act::sequence(
            {act::sineInOut(act::skewTo(2.0f, 5, 0)), act::sineInOut(act::skewTo(2.0f, -5, 0))})));
        _frontLayer->addChild(item.get());
    };
    add("world_map_swamp_front_item_1.png", Vec2(160, -30));
    add("world_map_swamp_front_item_2.png", Vec2(winW - 90, -30));
    const std::pair<int, const char*> worlds[] = {{1, "beach"}, {2, "snow"}, {4, "lagoon"}};
    for (const auto& [n, name] : worlds) {
        // The front layer scrolls _frontFactor times as far as the map. With a factor of 1.5 and
        // worlds 1024 wide, reaching world 2 moves the layer by -3072, and k is 3072, so the item
        // at k + 90 appears at x 90. The factor must be the one used in followScrolling.
        const float k = _frontFactor * n * _worldWidth;
        add(std::string("world_map_") + name + "_front_item_1.png", Vec2(k + 90, -10));
        add(std::string("world_map_") + name + "_front_item_2.png", Vec2(k + winW - 80, -35));
    }
}

void WorldMap::buildMist() {
    // The mist begins at the right edge of the last open world, shifted by the offset: with world
    // 1 open and worlds 1024 wide, at 2048 plus the offset.
    _mistStartX = (_latestUnlockedWorld + 1) * _worldWidth + _mistOffset;
    _mistHolder = GNUtils::createSprite();
    _mistHolder->setAnchorPoint(Vec2(0, 0));
    _mistHolder->setPosition(_mistStartX, 0);
    _mapRoot->addChild(_mistHolder.get());
    struct Layer {
        const char* border;
        const char* pattern;
        float y, anchorY, scaleX, scaleY, x;
    };
    // Built in the order back, centre, front, whole; the whole mist is added first.
    const Layer layers[] = {
        {"mist_back_border_small.png", "mist_back_pattern_small.png", 768, 1, 2, 2, 0},
        {"mist_center_border_small.png", "mist_center_pattern_small.png", 384, 0.5f, 2, 2, 0},
        {"mist_front_border_small.png", "mist_front_pattern_small.png", 0, 0, 2, 2, 0},
        {"mist_whole_border_small.png", "mist_whole_pattern_small.png", 0, 0, 2, 4, 150},
    };
    for (int i = 0; i < 4; ++i) {
        std::shared_ptr<Sprite> layer = frameSprite("mist_empty.png", Vec2(0, 0), Vec2(0.5f, 0.5f));
        const Layer& l = layers[i];
        std::shared_ptr<Sprite> border = frameSprite(l.border, Vec2(l.x, l.y), Vec2(0, l.anchorY));
        border->setScale(l.scaleX, l.scaleY);
        layer->addChild(border.get());
        // The pattern starts 512 points after the border and repeats every 1024, so the ninth tile
        // begins 8704 points from the border. All of them hang on the layer and move with it.
        for (int t = 0; t < kMistTiles; ++t) {
            std::shared_ptr<Sprite> tile =
                frameSprite(l.pattern, Vec2(border->position().x + 512 + t * 1024, l.y), Vec2(0, l.anchorY));
            tile->setScale(l.scaleX, l.scaleY);
            layer->addChild(tile.get());
        }
        // The index matters: followScrolling moves layers 0 to 2 by the factor of the same index,
        // while layer 3 stays fixed to the holder.
        _mistLayers[i] = layer;
    }
    for (int i : {3, 0, 1, 2}) _mistHolder->addChild(_mistLayers[i].get());
}

void WorldMap::buildLockBadges() {
    _lockLayer = frameSprite("world_map_empty.png", Vec2(0, 0), Vec2(0, 0));
    _mapRoot->addChild(_lockLayer.get());
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    const float winH = HardwareDetection::realWinSize().height;
    for (int n = 1; n <= 4; ++n) {
        const int unlock = game->levelWhenThemeUnlocks(n);
        // A world opened at exactly the player's level counts as open and gets no badge.
        if (unlock <= level) continue;
        std::shared_ptr<LockedWorldItem> badge = gn_vantic_allocator<LockedWorldItem>::alloc();
        badge->initWithLevel(unlock);
        const float W = _worldWidth;
        // The sum comes down to origin + W / 2 + _lockFactor * n * W. When world n is in view the
        // lock layer has moved by -_lockFactor * n * W, which leaves the badge in the middle of
        // that world. With a factor of 0.8, n = 2 and W = 1024, the 1638.4 cancels out.
        badge->setPosition(_mapOriginX + (n + 0.5f) * W + (_lockFactor * n * W - n * W), std::round(winH / 2.12f));
        _lockLayer->addChild(badge.get());
        _lockBadges.push_back(badge);
    }
}

// Places every layer from the container's position alone and adds nothing up, so the layers cannot
// drift apart, however the container was moved.
void WorldMap::followScrolling() {
    const Vec2 at = _mapContainer->position();
    // Zero at world 0 and one world width lower for each world further right.
    const float d = at.x - _mapOriginX;
    _droidLayer->setPosition(at);
    _frontLayer->setPositionX(_frontFactor * d);
    _lockLayer->setPositionX(_lockFactor * d);
    _parallaxNode->setPositionX(_lockFactor * d);
    // Adds the map's origin, which buildMist leaves out, so the mist is only in its right place
    // after the first call.
    _mistHolder->setPositionX(d + _mistStartX + _mapOriginX);
    // A fifth of the distance from the first world's position to the start of the mist. With the
    // mist starting at 2048 it is 409.6 at world 0 and 0 at world 2, so the three layers spread by
    // their factors and close up as the player nears the mist.
    const float m = (d + _mistStartX) * 0.2f;
    _mistLayers[2]->setPositionX(_mistFactors[2] * m);
    _mistLayers[1]->setPositionX(_mistFactors[1] * m);
    _mistLayers[0]->setPositionX(_mistFactors[0] * m);
}

void WorldMap::update(float) {
    restartIfRequested();
    // The arrow follows the droid to move while it flies.
    if ((_secondBeachStepPending || _droidTransferTutorialPending) && !_popupOpen) moveArrowToSearchingDroidLocation();
    // Runs before the panels and bars are placed, so that everything in this frame is taken from
    // the same scroll position.
    followScrolling();
    // The panels and bars of the worlds off screen, and all of them while the UI is hidden, stand below their base.
    const float p = std::min(std::max(-(_mapContainer->position().x - _mapOriginX) / _worldWidth, 0.0f),
                             float(_lastScrollableWorld));
    placeAvailableZombieIcons(p);
    // p is the scroll position in worlds, held between the first and last scrollable one so that
    // pulling past an end does not lower the bars. Halfway between worlds 1 and 2 it is 1.5, and
    // both bars stand 200 below their base; a fully hidden UI adds 270. The index of a bar must be
    // its world.
    for (std::size_t i = 0; i < _searchBars.size(); ++i)
        if (_searchBars[i])
            _searchBars[i]->setPosition(Vec2(_searchBarBase.x, _searchBarBase.y - 400 * std::fabs(p - float(i)) -
                                                                   270 * _uiHideRatio));
    // Leaves sideways instead, up to 300 points to the right of its home when the UI is fully
    // hidden.
    if (_droidShopElement) _droidShopElement->setPosition(_droidShopHome.x + 300 * _uiHideRatio, _droidShopHome.y);
    IronSourceHelper::sharedHelper()->update();
    // Advances by one frame per update, whatever time has passed, so update must run once a frame.
    GameState::sharedState()->advanceOneFrame();
}
