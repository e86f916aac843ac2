// The swamp's wall art at the level ends and its spawn-hole pictures.

#include "levels/Catch_swamp.h"

#include "levels/CatchWorld.h"
#include "levels/LevelInfo.h"

// Adds swamp pictures to what the base class builds at the level ends and spawn holes. Both
// methods call the base version first and then add sprites to _levelObjectsNode, so that node must
// exist. The wall's bushes are placed from the forest sprite and are left out if it could not be
// made.
void Catch_swamp::addWallToPosition(const engine::Vec2& position, bool mirror) {
    CatchLevel::addWallToPosition(position, mirror);
    const float inset = _isBossLevel() ? 5 : 80;
    const float side = mirror ? 1 : -1; // the left end's art reaches right, the right end's left
    // A left end at -2000 in an ordinary level puts the forest at -2080 and the bushes at -1960
    // and -1860; a right end at 2000 gives 2080, 1960 and 1860.
    auto forest = CatchWorld::addSprite(_levelObjectsNode.get(), "swamp_border_forest.png",
                                        engine::Vec2(position.x - side * inset, position.y - 20), 1,
                                        engine::Vec2(0, 0));
    if (!forest) return;
    if (!mirror) forest->setScaleX(-1);

    const char* bushes[] = {"swamp_border_bush_1.png", "swamp_border_bush_2.png"};
    const float offsets[] = {120, 220};
    for (int i = 0; i < 2; ++i) {
        const engine::Vec2 at(forest->position().x + side * offsets[i], forest->position().y + 25);
        auto bush = CatchWorld::addHidingBush(*this, bushes[i], at, engine::Vec2(0.5f, 0.2f));
        if (bush && !mirror) bush->setScaleX(-1);
    }
}

// The spawn points come unchanged from the base class. A type without a frame gets its points but
// no picture.
std::vector<std::shared_ptr<SpawnPoint>> Catch_swamp::addSwampToPosition(const engine::Vec2& position, int type,
                                                                        int variant) {
    auto points = CatchLevel::addSwampToPosition(position, type, variant);
    const char* frame = nullptr;
    switch (type) {
    case SpawnPositionHoleOne: frame = "swamp_game_swamp_4.png"; break;
    case SpawnPositionHoleTwo: frame = "swamp_game_swamp_3.png"; break;
    case SpawnPositionHoleThree: frame = "swamp_game_swamp_1.png"; break;
    case SpawnPositionHoleFour: frame = "swamp_game_swamp_2.png"; break;
    default: break;
    }
    if (frame)
        CatchWorld::addSprite(_levelObjectsNode.get(), frame, engine::Vec2(position.x, position.y + 20), 1,
                              engine::Vec2(0, 1));
    return points;
}
