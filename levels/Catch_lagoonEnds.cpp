// The lagoon's wall art at the level ends, its spawn-hole pictures, decorations and branches.

#include "levels/Catch_lagoon.h"

#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/DecorationItemInfo.h"
#include "levels/LevelItemBush.h"
#include "levels/RandomAreaInfo.h"

#include <cmath>

using CatchWorld::unitRandom;

namespace {

// Dresses the lagoon with wall pictures and bushes at the level ends, spawn-hole pictures,
// decorations, branches and hazards. Walls and holes first go through the CatchLevel version of
// the call and then get their pictures here. Pictures go either into _levelObjectsNode or to the
// shared FrontGraphicsHolder; without that holder the front ones are not shown. _waterLevelY picks
// the wall art and the tint of the holes, so it has to be set before these calls, just as
// _decorationAreas must be filled before createDecorationObjects runs.
struct WallArt {
    const char* back;
    const char* front;
    engine::Vec2 offset; // px from the level end at the left end; x negated at the right end
    bool bushes;
    bool underwater;
};

// By the end's height: on dry land, just under the water line, deep under it.
const WallArt& wallArtAtHeight(float y, float waterLine) {
    static const WallArt kDry{"lagoon_border_forest_3_bg.png", "lagoon_border_forest_3_front.png", {-110, -50}, true,
                              false};
    static const WallArt kShallow{"lagoon_border_forest_1_bg.png", "lagoon_border_forest_1.png", {-50, -40}, false,
                                  true};
    static const WallArt kDeep{"lagoon_border_forest_2_bg.png", "lagoon_border_forest_2.png", {-50, -70}, false, true};
    // Each limit belongs to the band above it. With the water line at 400, y 400 is dry, 200 is
    // still shallow and 199 is deep.
    if (y >= waterLine) return kDry;
    return y >= waterLine - 200 ? kShallow : kDeep;
}

struct HoleShape {
    float shift; // px of x; the hole itself moves too
    float debugWidth;
};

HoleShape holeShape(int type) {
    switch (type) {
    case SpawnPositionHoleTwo: return {-4, 100};
    case SpawnPositionHoleThree: return {-15, 150};
    case SpawnPositionHoleFour: return {-8, 200};
    default: return {0, 50};
    }
}

} // namespace

void Catch_lagoon::addWallToPosition(const engine::Vec2& position, bool mirror) {
    CatchLevel::addWallToPosition(position, mirror);
    const WallArt& art = wallArtAtHeight(position.y, _waterLevelY);
    const float side = mirror ? 1 : -1; // the left end's art reaches right, the right end's left
    // On dry land an unmirrored wall at x 0 puts its art at x 110 and flips it, so it runs left
    // from there; a mirrored one starts at -110 and runs right.
    const engine::Vec2 at(position.x + side * art.offset.x, position.y + art.offset.y);
    auto front = FrontGraphicsHolder::sharedHolder();

    auto back = CatchWorld::addSprite(_levelObjectsNode.get(), art.back, at, 1, engine::Vec2(0, 0));
    if (back && !mirror) back->setScaleX(-1);
    if (art.bushes) {
        const struct {
            const char* frame;
            float along;
        } bushes[] = {{"lagoon_border_forest_3_bush_2.png", 200}, {"lagoon_border_forest_3_bush_1.png", 130}};
        for (const auto& bush : bushes) {
            // Measured from the art's corner in the direction the art runs, so a bush keeps its
            // spot on the picture on both sides.
            const engine::Vec2 bushAt(at.x + side * bush.along, at.y + 30);
            auto picture = CatchWorld::addSprite(nullptr, bush.frame, bushAt, 1, engine::Vec2(0.5f, 0));
            if (!picture) continue;
            if (front) front->addLevelBatchNodeItem(picture, 1);
            if (auto item = LevelItemBush::createWithFrontBush(picture, nullptr))
                addBushActionArea(engine::Rect(bushAt.x - 40, bushAt.y - 30, 80, 60), item, 1);
            if (!mirror) picture->setScaleX(-1);
        }
    }
    auto face = CatchWorld::addSprite(nullptr, art.front, at, 1, engine::Vec2(0, 0));
    if (face) {
        if (!mirror) face->setScaleX(-1);
        if (front) front->addLevelBatchNodeItem(face, 1);
    }
    // Dry art keeps its own colours. Either picture can be null from here on.
    if (!art.underwater) return;
    if (back) back->setColour(CatchWorld::kUnderwaterColour);
    if (face) face->setColour(CatchWorld::kUnderwaterColour);
}

std::vector<std::shared_ptr<SpawnPoint>> Catch_lagoon::addSwampToPosition(const engine::Vec2& position, int type,
                                                                         int variant) {
    const HoleShape shape = holeShape(type);
    const engine::Vec2 at(position.x + shape.shift, position.y);
    // The base call gets the shifted position, so the spawn points move with the picture: a
    // type-three hole asked for at x 500 ends up at 485.
    auto points = CatchLevel::addSwampToPosition(at, type, variant);
    const float y = at.y + 5;
    const std::string frame = CatchWorld::holePictureFrame("lagoon_", type);
    // A type without a picture still returns its spawn points.
    if (!frame.empty()) {
        auto sprite = CatchWorld::addSprite(_levelObjectsNode.get(), frame, engine::Vec2(at.x, y), 1,
                                            engine::Vec2(0, 0.75f), -2);
        // Judged by the picture's y, 5 px above the hole, so a hole 3 px under the water line
        // stays untinted.
        if (sprite && y < _waterLevelY) sprite->setColour(CatchWorld::kUnderwaterColour);
    }
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(engine::Vec2(at.x, y - 100), engine::Size(shape.debugWidth, 120),
                                      engine::Color3B(255, 0, 0), "SWAMP");
    return points;
}

void Catch_lagoon::createDecorationObjects() {
    for (const auto& area : _decorationAreas) {
        // Leaves out about a third of the areas. The null test comes first, so a null area uses up
        // no random number.
        if (!area || unitRandom() >= 0.66f) continue;
        if (auto item = randomDecorationItemWithAreaPosition(area->_areaPosition, area->_areaWidth))
            _levelObjectsNode->addChild(item.get());
    }
}

std::shared_ptr<engine::Sprite> Catch_lagoon::randomDecorationItemWithAreaPosition(const engine::Vec2& position,
                                                                                  float width) {
    static const std::vector<CatchWorld::Decoration> kDecorations = {
        {"lagoon_decoration_1.png", 75}, {"lagoon_decoration_2.png", 78}, {"lagoon_decoration_3.png", 50}};
    const auto choice = CatchWorld::fittingDecoration(kDecorations, width);
    if (!choice) return {};
    // The offset runs from 0 to the width the item leaves free: in a 200 px area, a 75 px item and
    // a draw of 0.5 give round(62.5), which is 63.
    const float x = position.x + std::round((width - choice->_itemWidth) * unitRandom());
    auto sprite = CatchWorld::addSprite(nullptr, choice->_frameName, engine::Vec2(x, position.y), 1,
                                        engine::Vec2(0.5f, 0.5f));
    if (!sprite) return sprite;
    // Decorations take the underwater colour at any height, unlike walls and holes, which compare
    // with the water line.
    sprite->setColour(CatchWorld::kUnderwaterColour);
    if (unitRandom() < 0.5f) sprite->setScaleX(-1);
    return sprite;
}

void Catch_lagoon::createRandomBranches() { CatchWorld::addRandomBranches(*this, 15, 14); }

void Catch_lagoon::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName,
                                               bool mirror) {
    CatchWorld::addDecorationPicture(_levelObjectsNode.get(), position, frameName, mirror);
}

void Catch_lagoon::addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName) {
    addDecorationItemToPosition(position, frameName, false);
}

void Catch_lagoon::addHazardArea(const engine::Rect& area) {
    addJellyFishHazardArea(area);
    addSharkHazardArea(area);
}
