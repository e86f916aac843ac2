// The beach's sand: ground blocks, flat stretches and cliff edges.

#include "levels/Catch_beach.h"

#include "levels/CatchWorld.h"
#include "levels/CatchWorldGround.h"

namespace {
constexpr const char* kPrefix = "beach_";
// The beach knows the shared slope blocks up to this id.
constexpr int kLastBlockId = 14;
constexpr float kBlockFillBottom = 320; // px below y = 0
const CatchWorld::FlatGroundLook kFlatLook{100, 300, 150, 80, 0};
} // namespace

void Catch_beach::addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror) {
    if (const CatchWorld::SlopeBlock* block = id <= kLastBlockId ? CatchWorld::slopeBlock(id) : nullptr) {
        CatchWorld::addSlopeBlock(*this, kPrefix, *block, position, mirror, 0);
        return;
    }
    // An unknown id keeps its place: an empty picture, a fill of no width and a ship line of no length.
    CatchWorld::addSprite(_groundDetailNode.get(), "beach_bg_empty.png", position, 1, engine::Vec2(0, 0));
    auto fill = CatchWorld::addSprite(_groundNode.get(), "beach_ground_color.png", position, 1, engine::Vec2(0, 1));
    if (fill) fill->setScale(0, (position.y + kBlockFillBottom) / 100);
    addAreaForShipToAvoid(position, position, false);
}

void Catch_beach::addGroundBlockWithId(int id, const engine::Vec2& position) {
    addGroundBlockWithId(id, position, false);
}

void Catch_beach::addFlatGroundToPosition(const engine::Vec2& position, float width) {
    CatchWorld::addFlatGround(*this, kPrefix, position, width, kFlatLook, [this] { return createSandDetailSprite(); });
}

void Catch_beach::addCliffToPosition(const engine::Vec2& position, bool facing) {
    CatchWorld::addCliff(*this, kPrefix, position, facing, 0);
}
