// The snow's ground blocks, flat ground, cliffs, end walls and spawn-hole pictures.

#include "levels/Catch_snow.h"

#include "app/GNUtils.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/CatchWorldGround.h"
#include "levels/LevelItemBush.h"
#include "platform/GNLOG.h"

namespace {
constexpr const char* kPrefix = "snow_";
constexpr float kForestInset = 90;   // px beyond the level end
constexpr float kForestDrop = 42;    // px below the end's height
constexpr float kForestScale = 50.0f / 43;
constexpr float kBushRise = 14;      // px above the forest's foot
constexpr float kBushAreaSize = 100; // px, square from the end's height up
constexpr float kHoleLift = 5;
} // namespace

void Catch_snow::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    // Any other id builds nothing: even a ship line of no length would reach the ship's look-ahead.
    if (const auto* block = CatchWorld::slopeBlock(id))
        CatchWorld::addSlopeBlock(*this, kPrefix, *block, position, mirror, _surfaceLift);
}

void Catch_snow::addFlatGroundToPosition(const engine::Vec2& position, float width) {
    // Snow colour 150 px below the line (350 on a deep floor), a snow ball per 100 px (50 on a deep floor).
    const CatchWorld::FlatGroundLook look{150, 350, 100, 50, _surfaceLift};
    CatchWorld::addFlatGround(*this, kPrefix, position, width, look, [this] { return createGroundDetailSprite(); });
}

void Catch_snow::addCliffToPosition(const engine::Vec2& position, bool facing) {
    CatchWorld::addCliff(*this, kPrefix, position, facing, _surfaceLift);
}

void Catch_snow::addWallToPosition(const engine::Vec2& position, bool mirror) {
    CatchLevel::addWallToPosition(position, mirror);
    const float side = mirror ? 1 : -1; // the left end's art reaches right, the right end's left
    const engine::Vec2 foot(position.x - side * kForestInset, position.y - kForestDrop);
    auto forest = CatchWorld::addSprite(_levelObjectsNode.get(), "snow_border_forest.png", foot, kForestScale,
                                        engine::Vec2(0, 0));
    if (forest && !mirror) forest->setScaleX(-kForestScale);

    auto front = FrontGraphicsHolder::sharedHolder();
    const char* bushes[] = {"snow_border_bush_2.png", "snow_border_bush_1.png"};
    const float offsets[] = {110, 250};
    for (int i = 0; i < 2; ++i) {
        const engine::Vec2 at(foot.x + side * offsets[i], foot.y + kBushRise);
        auto bush = GNUtils::createSprite(bushes[i], at, 1, engine::Vec2(0.5f, 0));
        if (!bush) {
            GNLOG::LOG("Catch_snow: picture %s missing; no bush", bushes[i]);
            continue;
        }
        if (front) front->addLevelBatchNodeItem(bush, 1);
        if (auto item = LevelItemBush::createWithFrontBush(bush, nullptr))
            addBushActionArea(engine::Rect(at.x - kBushAreaSize / 2, position.y, kBushAreaSize, kBushAreaSize), item,
                              1);
        if (!mirror) bush->setScaleX(-1);
    }

    auto forestFront = GNUtils::createSprite("snow_border_forest_front.png", foot, 1, engine::Vec2(0, 0));
    if (!forestFront) return;
    if (!mirror) forestFront->setScaleX(-1);
    if (front) front->addLevelBatchNodeItem(forestFront, 1);
}

std::vector<std::shared_ptr<SpawnPoint>> Catch_snow::addSwampToPosition(const engine::Vec2& position, int type,
                                                                       int variant) {
    auto points = CatchLevel::addSwampToPosition(position, type, variant);
    const std::string frame = CatchWorld::holePictureFrame(kPrefix, type);
    if (!frame.empty())
        CatchWorld::addSprite(_levelObjectsNode.get(), frame, engine::Vec2(position.x, position.y + kHoleLift), 1,
                              engine::Vec2(0, 0.75f));
    return points;
}
