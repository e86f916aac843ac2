// The beach's forest edges at the level ends and its spawn-hole pictures.

#include "levels/Catch_beach.h"

#include "levels/CatchWorld.h"

void Catch_beach::addWallToPosition(const engine::Vec2& position, bool mirror) {
    CatchLevel::addWallToPosition(position, mirror);
    const float side = mirror ? 1 : -1; // the left end's art reaches right, the right end's left
    const engine::Vec2 at(position.x - 2 * side, position.y - 40);
    auto forest = CatchWorld::addSprite(_levelObjectsNode.get(), "beach_border_forest.png", at, 1, engine::Vec2(0, 0));
    // The picture is anchored at its bottom-left corner, so flipping it at the right end makes it
    // reach left from the same point.
    if (forest && !mirror) forest->setScaleX(-1);

    const char* bushes[] = {"beach_border_bush_1.png", "beach_border_bush_2.png"};
    const float offsets[] = {30, 110};
    for (int i = 0; i < 2; ++i) {
        // A right end at x = 1000 has at.x = 1002 and bushes at 972 and 892; a left end at 0 has
        // -2, 28 and 108.
        auto bush = CatchWorld::addHidingBush(*this, bushes[i], engine::Vec2(at.x + side * offsets[i], at.y + 30),
                                              engine::Vec2(0.5f, 0));
        if (bush && !mirror) bush->setScaleX(-1);
    }
}

std::vector<std::shared_ptr<SpawnPoint>> Catch_beach::addSwampToPosition(const engine::Vec2& position, int type,
                                                                         int variant) {
    auto points = CatchLevel::addSwampToPosition(position, type, variant);
    const std::string frame = CatchWorld::holePictureFrame("beach_", type);
    // Types without a picture give an empty frame name and are skipped. The anchor puts three
    // quarters of the picture below the position.
    if (!frame.empty()) CatchWorld::addSprite(_levelObjectsNode.get(), frame, position, 1, engine::Vec2(0, 0.75f));
    return points;
}
