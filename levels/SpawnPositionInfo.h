#pragma once

#include "engine/base/Types.h"
#include "levels/SpawnPositionTypes.h"

#include <memory>
#include <vector>

class BreakableSpawnObject;
class SpawnPoint;

// One place of a level record where zombies come out: a hole or a breakable container. The catching level fills
// the spawn points and the object while it builds the level and clears them at the end of the build.
class SpawnPositionInfo {
public:
    // A capacity of -1 becomes the hole type's own (one to four zombies; the hatch three); other types keep -1.
    static std::shared_ptr<SpawnPositionInfo> createWithPosition(const engine::Vec2& position, SpawnPositionTypes type,
                                                                 int variant, int capacity, float width = 0);
    bool initWithPosition(const engine::Vec2& position, SpawnPositionTypes type, int variant, int capacity,
                          float width);

    // The capacity a hole type holds; -1 for any other type.
    static int defaultCapacityWithType(SpawnPositionTypes type);

    engine::Vec2 _position; // level pixels
    SpawnPositionTypes _spawnPositionType = SpawnPositionHoleOne;
    // Bit flags for the builders (bit 0: zombies do not jump out; bit 1: mirrored).
    int _variant = 0;
    int _capacity = 0;
    float _width = 0; // pixels
    bool _isDisabled = false;
    std::vector<std::shared_ptr<SpawnPoint>> _spawnPoints;
    std::shared_ptr<BreakableSpawnObject> _breakableObject;
    // Indices into the record's fixed zombies that this place releases.
    std::vector<int> _fixedZombieIndices;
};
