/*
 * Builds a catching level: loads its record, resets the play state, lays out ground and escape
 * places, adds the ship and hands out zombies to holes, breakable objects and open ground.
 * initWithWorld drives the setup: init loads _levelInfo, which the later steps read, then the
 * borders are set, then the objects and the ship are added. Coordinates are in pixels, and addBox
 * converts them to metres for Box2D. placeLevelZombies works from the fixedZombies list that init
 * has filled, and its counts feed the total reported when the player enters.
 */
#include "levels/CatchLevel.h"

#include "actors/CageShip.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "levels/SpawnPositionInfo.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {

// This level gets no walls or wall bushes, and its ship flies in less far than on other tutorial
// starts.
constexpr int kFirstTutorialLevel = 186;
constexpr float kSpawnSchedulerInterval = 0.3f; // s
// The escape place lies this far beyond its action area (px).
constexpr float kEscapePlaceInset = 100;
// With the inset above, a left border at -1000 puts the escape action area at -1050 and the escape
// place at -1150.
constexpr float kEscapeAreaOutside = 50;
constexpr float kDeepFloorTop = -450;
constexpr float kGroundDepth = 300;
constexpr float kGroundOverhang = 500;
constexpr float kEndBlockWidth = 200;
constexpr int kCliffBottomArea = 1501;
constexpr int kLeftShipArea = 1500;
constexpr int kShipBatchZ = 4;
constexpr int kShipZWithStartArea = 9;
constexpr int kShipZ = 20;
constexpr float kShipStartInset = 400;     // px from the left border
constexpr float kShipFlyInTargetX = 400;   // px from the left border
constexpr float kShipFlyInTargetX186 = 200; // px, the first tutorial's
constexpr float kFreeCameraStartY = -50;
constexpr float kFreeCameraTargetY = 150;
constexpr float kFreeCameraDelay = 1.0f; // s
constexpr float kFreeCameraMove = 0.5f;  // s
constexpr float kShipSoundDelay = 1.5f;  // s
constexpr float kTaskListDelay = 1.0f;   // s
constexpr float kLagoonDeepBreakableDepth = 50; // px under the water line

float randomUnit() { return DravikMathUtil::randomFloatFrom(0, 1); }

// Nearest whole number, halves away from zero.
int roundHalfAway(float value) { return static_cast<int>(std::round(value)); }

// Matches by pointer, not by content, and removes one entry at most. An entry that is not in the
// list changes nothing.
template <typename T> void eraseFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    auto at = std::find(list.begin(), list.end(), entry);
    if (at != list.end()) list.erase(at);
}

// Expects x0 below x1 and y0 below y1, in pixels.
void addBox(CatchLevel& level, float x0, float y0, float x1, float y1) {
    // Clockwise from the top right, as the ground pieces are listed.
    b2Vec2 verts[4] = {{x1 / kPixelsPerMeter, y1 / kPixelsPerMeter},
                       {x0 / kPixelsPerMeter, y1 / kPixelsPerMeter},
                       {x0 / kPixelsPerMeter, y0 / kPixelsPerMeter},
                       {x1 / kPixelsPerMeter, y0 / kPixelsPerMeter}};
    level.createGroundShapeWithVerts(verts, 4, LevelMaterialGround);
}

} // namespace

bool CatchLevel::init() {
    if (!Level::init()) return false;
    auto state = GameState::sharedState();
    _levelInfo = LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(state->currentLevelNumber));
    _baits.clear();
    const auto debug = DebugVariables::sharedVariables();
    if (_levelInfo->levelKind == LevelKindNormal) {
        // Hunted zombies take the place of the random fill: they join the record's fixed ones, and
        // levelZombieCount is left as it is.
        const auto chosen = state->huntZombies;
        auto& fixed = _levelInfo->fixedZombies;
        if (!chosen.empty()) {
            fixed.insert(fixed.end(), chosen.begin(), chosen.end());
        } else {
            // Under a level override the count becomes the middle of the record's range: 5 and 8
            // give 6.5, rounded to 7.
            if (debug->levelNumberOverride != -1)
                state->levelZombieCount =
                    roundHalfAway((_levelInfo->minZombies + _levelInfo->maxZombies) * 0.5f);
            // Fixed and initial zombies already use up part of the count: of 7, with 2 fixed and 1
            // initial, 4 are left to draw. Zero or less draws none.
            const int n = state->levelZombieCount - static_cast<int>(fixed.size()) -
                          static_cast<int>(_levelInfo->initialZombies.size());
            if (n >= 1) {
                const auto randoms = GameData::sharedData()->arrayOfRandomZombiesWithZombieCount(n, _levelInfo->theme);
                fixed.insert(fixed.end(), randoms.begin(), randoms.end());
            }
        }
    }
    if (debug->emptyLevelBackground) {
        if (auto front = FrontGraphicsHolder::sharedHolder()) {
            auto holder = GNUtils::createSpriteOrBlank("empty.png");
            if (engine::Label* label =
                    engine::Label::createWithBMFont("double_font.fnt", GNUtils::sprintf("%d", _levelInfo->levelNumber))) {
                label->setColour(engine::Color3B(255, 0, 0));
                label->setScale(0.5f);
                holder->addChild(label);
            }
            front->addFrontSprite(holder);
            holder->setPosition(0, -80);
        }
    }
    // The containers and counters of a play start from nothing here; placeLevelZombies adds to
    // _totalZombieCount and relies on this zero.
    _zombies.clear();
    _traps.clear();
    _pickableItems.clear();
    _freezerGunBullets.clear();
    _branchAreas.clear();
    _edibleItemAreas.clear();
    _decorationAreas.clear();
    _hazardAreas.clear();
    _bottomFishAreas.clear();
    _cameraFollowsMainCharacter = true;
    _spawningEnabled = true;
    _endOffsets = EndOffsets{};
    _zombieEscapePlaces.clear();
    _roofEscapePlaces.clear();
    _zombieRushStarted = false;
    _totalZombieCount = 0;
    _roofAreas.clear();
    _wallBushAreas.clear();
    _spawnPositions.clear();
    _shipAvoidAreas.clear();
    _bottomFish.clear();
    _branchAreaChance = 0.3f;
    // The same condition as flyIn in addLevelObjectsAndShipToLevel. Change both together, or the
    // intro flag would be set without the flight, or the other way round.
    if (_levelInfo->tutorialStart && !debug->levelIntroOff) _shipIntroRunning = true;
    _baitCounter = 0;
    _drawDebugAreas = false;
    every("enemy_spawn_scheduler", kSpawnSchedulerInterval, [this](float) { enemySpawnScheduler(); });
    return true;
}

bool CatchLevel::initWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                               BodyTable* bodies) {
    // Has to come first, because it loads the _levelInfo that the borders and the asset name are
    // read from. A failure ends the setup before any node is made.
    if (!init()) return false;
    _bodies = bodies;
    if (DebugVariables::sharedVariables()->skipSpawnPositions) {
        _leftBottomBorder = engine::Vec2(-1000, -300);
        _rightTopBorder = engine::Vec2(1000, 600);
    } else {
        _leftBottomBorder = engine::Vec2(_levelInfo->leftBorder, _levelInfo->bottomBorder);
        _rightTopBorder = engine::Vec2(_levelInfo->rightBorder, _levelInfo->topBorder);
    }
    _levelObjectsNode = gn_vantic_allocator<engine::Node>::alloc();
    _levelObjectsNode->init();
    if (auto front = FrontGraphicsHolder::sharedHolder())
        front->configureLevelFrontGraphicsBatchNodeWithFileName(_levelInfo->levelAssets + ".png");
    createLevelBackground();
    addChild(_levelObjectsNode);
    // The borders must be final by now: the escape places here, and the ship and walls later, are
    // measured from them.
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    addZombieEscapePlace(1, engine::Vec2(left - kEscapeAreaOutside, _levelInfo->leftWallHeight), true);
    addZombieEscapePlace(1, engine::Vec2(right + kEscapeAreaOutside, _levelInfo->rightWallHeight), false);
    configureLevelWithWorld(world, middleGraphics);
    addLevelObjectsAndShipToLevel();
    return true;
}

// The ground runs 500 px past both borders, from 0 down to -300, or from -450 down to -750 with a
// deep floor.
void CatchLevel::createWorld() {
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    const float hL = _levelInfo->leftWallHeight, hR = _levelInfo->rightWallHeight;
    const float top = _levelInfo->deepFloor ? kDeepFloorTop : 0;
    addBox(*this, left - kGroundOverhang, top - kGroundDepth, right + kGroundOverhang, top);
    if (!_levelInfo->deepFloor) {
        // A wall height of 200 gives a block from -100 to 200 just outside the border, overlapping
        // the ground below it. A height of 0 needs no block, since it would lie wholly inside the
        // ground.
        if (hL != 0) addBox(*this, left - kEndBlockWidth, hL - kGroundDepth, left, hL);
        if (hR != 0) addBox(*this, right, hR - kGroundDepth, right + kEndBlockWidth, hR);
    } else {
        // A deep floor gets no end blocks, but an action area along its top, from -450 to -400.
        addCustomActionAreaWithId(kCliffBottomArea, engine::Rect(-10000, kDeepFloorTop, 20000, 50), true, false, false);
    }
}

// The action area goes at the given position and the escape place 100 px further out. The area is
// added even when no place could be created.
void CatchLevel::addZombieEscapePlace(int type, const engine::Vec2& position, bool facingLeft) {
    const float x = facingLeft ? position.x - kEscapePlaceInset : position.x + kEscapePlaceInset;
    if (auto place = ZombieEscapePlaceInfo::createWithType(type, engine::Vec2(x, position.y)))
        _zombieEscapePlaces.push_back(place);
    addLevelEscapeActionAreaToPosition(position, facingLeft);
}

engine::Vec2 CatchLevel::playerStartingPosition() {
    // _ship is set in addLevelObjectsAndShipToLevel; without a ship, or without the debug flag,
    // the start is measured from the left border.
    if (DebugVariables::sharedVariables()->playerStartsAtShip && _ship)
        return engine::Vec2(_ship->position().x + 100, _ship->position().y - 200);
    return engine::Vec2(_leftBottomBorder.x + 500, 150);
}

void CatchLevel::shipEnteringSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("ship_enter_level.aifc", 1.0f);
}

void CatchLevel::addLevelObjectsAndShipToLevel() {
    const auto debug = DebugVariables::sharedVariables();
    const auto& info = *_levelInfo;
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    const engine::Vec2 leftEnd(left, info.leftWallHeight), rightEnd(right, info.rightWallHeight);
    const bool flyIn = info.tutorialStart && !debug->levelIntroOff;
    const bool bossLevel = info.bossLevel == 1;
    const int levelNumber = GameState::sharedState()->currentLevelNumber;

    // With the left border at -1000 the ship starts at -600, or out at -1400 when it flies in. A
    // playerStartX other than 0 overrides both; 0 means the record sets none.
    float x = left + kShipStartInset;
    if (flyIn) x = left - kShipStartInset;
    if (info.playerStartX != 0) x = info.playerStartX;
    const float y = info.shipBaseHeight;

    int shipZ = kShipZ;
    if (debug->playerStartsAtShip || info.tutorialStart) {
        // A boss level gets one area, starting 1300 px right of the ship. Other levels get a band
        // starting 350 px below the ship's base height and, outside tutorial starts, a second area
        // from 200 px right of the ship.
        if (bossLevel) {
            addCustomActionAreaWithId(kLeftShipArea, engine::Rect(x + 1300, -1000, 20000, 10000), false, false, true);
        } else {
            addCustomActionAreaWithId(kLeftShipArea, engine::Rect(-10000, y - 350, 20000, 100), false, false, true);
            if (!info.tutorialStart)
                addCustomActionAreaWithId(kLeftShipArea, engine::Rect(x + 200, -1000, 20000, 10000), false, false,
                                          true);
        }
        shipZ = kShipZWithStartArea;
    }

    auto middle = getGameBatchNode();
    // shipZ must be settled before this call: 9 if start areas were added, 20 if not. The code
    // below copes with a null ship.
    _ship = CageShip::createWithWorld(_world, engine::Vec2(x, y), middle ? middle->_batchNode : nullptr, shipZ,
                                      leftEnd, rightEnd);
    if (_ship) {
        if (middle) middle->addBatchNodeItem(_ship, kShipBatchZ);
        if (bossLevel) _ship->updateToBossShip();
        else _ship->_playerAboard = debug->playerStartsAtShip || info.tutorialStart;
        _ship->_shipHeight = info.shipHeight;
        _ship->_depthTintColor = info.backgroundColor;
    }

    if (flyIn) {
        _cameraFollowsMainCharacter = false;
        _freeCameraNode->setPosition(left, kFreeCameraStartY);
        using namespace engine::act;
        // The camera node waits 1 s, then rises from -50 to 150 in 0.5 s, so the ship sound, due
        // after 1.5 s, falls at the end of the move.
        _freeCameraNode->run(
            sequence({delay(kFreeCameraDelay),
                      sineInOut(moveTo(kFreeCameraMove, engine::Vec2(_freeCameraNode->position().x, kFreeCameraTargetY))),
                      call([this] { freeCameraTweenedToTargetPosition(); })}));
        after("ship_entering_sound_delayed", kShipSoundDelay, [](float) { shipEnteringSound(); });
        if (_ship) {
            // From a left border at -1000 the flight ends at -800 on level 186 and at -600 on the
            // others.
            const float targetX = levelNumber == kFirstTutorialLevel ? kShipFlyInTargetX186 : kShipFlyInTargetX;
            _ship->moveToPosition(engine::Vec2(left + targetX, y), engine::Vec2(left, y + 150));
        }
    }

    // A level with a conversation or a tutorial start gets no task list from here, unless the
    // intro is switched off.
    if (info.tutorialTaskList != 0 &&
        (debug->levelIntroOff || (info.tutorialConversationId == 0 && !info.tutorialStart)))
        showCurrentTaskListWithDelay(kTaskListDelay);

    if (levelNumber != kFirstTutorialLevel && info.theme != WorldThemeCity) {
        addWallBushActionAreaToPosition(leftEnd, true);
        addWallBushActionAreaToPosition(rightEnd, false);
        addWallToPosition(leftEnd, true);
        addWallToPosition(rightEnd, false);
    }

    createLevelObjectsToLevelWithLevelNumber(levelNumber);
    if (!debug->skipSpawnPositions) createSpawnPositions();
    // Comes after the level objects and spawn positions, because it hands zombies to the points
    // and breakable objects that the positions hold.
    placeLevelZombies();
    if (!debug->zombieListPrintOff) {
        const auto spawned = GameState::sharedState()->spawnedZombies;
        GameData::sharedData()->printZombieArrayDescription(spawned);
    }
    DravikMathUtil::shuffleArray(_spawnPoints);
    // Counted only after placement, which raises _totalZombieCount and can lengthen
    // initialZombies: 6 placed and 2 initial make 8, plus the debug extra.
    _zombiesInLevelCount = _totalZombieCount + static_cast<int>(info.initialZombies.size()) +
                           debug->extraZombiesPerLevel;
    for (const auto& position : info.spawnPositions) {
        // Placement finds its points and breakable objects through these links, so they can be
        // dropped only once it is done.
        position->_spawnPoints.clear();
        position->_breakableObject.reset();
    }
    createRandomHazards();
    createRandomBottomFish();
    createDecorationObjects();
    createRandomBranches();
    GameData::sharedData()->playerEnteredLevel(_zombiesInLevelCount);

    if (debug->shipHidden) {
        _cameraFollowsMainCharacter = false;
        _freeCameraNode->setPosition(0, 100);
        if (_ship) {
            _ship->setVisible(false);
            if (_ship->_baseSprite) _ship->_baseSprite->setVisible(false);
        }
    }
}

// Works on a copy of the fixed list, so that the record's pinned indices still fit the untouched
// original while zombies leave the copy. Each step takes from what the steps before it left over,
// so their order decides who gets which place.
void CatchLevel::placeLevelZombies() {
    auto& info = *_levelInfo;
    auto state = GameState::sharedState();
    const auto& fixed = info.fixedZombies;
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> zombies = fixed;
    std::vector<std::shared_ptr<SpawnPoint>> points;

    // Counting, recording and removing belong together: a zombie left in the list would be placed
    // again by a later step.
    const auto place = [&](const std::shared_ptr<ZombieInfoForGameplay>& zombie) {
        ++_totalZombieCount;
        state->addSpawnedZombie(zombie);
        eraseFirst(zombies, zombie);
    };
    const auto fill = [](const std::shared_ptr<SpawnPoint>& point, const std::shared_ptr<ZombieInfoForGameplay>& zombie) {
        point->enableSpawnPoint();
        point->updateZombieInfoWithObject(zombie);
    };

    // 1. The free points of every hole.
    for (const auto& position : info.spawnPositions) {
        if (position->_capacity >= 1 && isSpawnHole(position->_spawnPositionType))
            points.insert(points.end(), position->_spawnPoints.begin(), position->_spawnPoints.end());
    }

    // 2. Zombies the record pins to a place.
    const int lastFixed = static_cast<int>(fixed.size()) - 1;
    for (const auto& position : info.spawnPositions) {
        for (const int k : position->_fixedZombieIndices) {
            // Indices outside the list are ignored; with 3 fixed zombies, 0 to 2 are valid.
            if (k > lastFixed || k < 0) continue;
            const auto zombie = fixed[static_cast<size_t>(k)];
            if (!position->_breakableObject) {
                if (position->_spawnPoints.empty()) continue;
                const auto point = position->_spawnPoints.front();
                auto at = std::find(points.begin(), points.end(), point);
                // If the position's first point is not among the free hole points, nothing is
                // filled and the zombie stays in the list for the later steps.
                if (at == points.end()) continue;
                fill(point, zombie);
                points.erase(at);
                // The point leaves both lists: the next index pinned to this position then gets
                // its next point, and step 7 cannot fill this one a second time.
                position->_spawnPoints.erase(position->_spawnPoints.begin());
                place(zombie);
            } else if (static_cast<int>(position->_breakableObject->_zombiesInside.size()) < position->_capacity) {
                position->_breakableObject->addZombieInsideWithZombieInfo(zombie);
                place(zombie);
            }
        }
    }

    // 3.
    DravikMathUtil::shuffleArray(zombies);
    DravikMathUtil::shuffleArray(points);
    DravikMathUtil::shuffleArray(info.spawnPositions);
    DravikMathUtil::shuffleArray(_spawnPositions);

    // 4. Breakable spawn objects, by world.
    int objects = 1;
    bool tryObjects = false;
    bool twoPerObject = false;
    // A world not named here gets no objects from this step unless the debug flag forces them, and
    // then it gets one with a single zombie.
    switch (info.theme) {
    case WorldThemeBeach: tryObjects = randomUnit() < 0.2f; break;
    case WorldThemeSnow: tryObjects = randomUnit() < 0.35f; break;
    case WorldThemeCity:
        objects = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 4));
        tryObjects = true;
        twoPerObject = true;
        break;
    case WorldThemeLagoon:
        tryObjects = randomUnit() < 0.7f;
        twoPerObject = true;
        break;
    default: break;
    }
    if (DebugVariables::sharedVariables()->forceLevelObjects) tryObjects = true;
    if (tryObjects) {
        for (int i = 0; i < objects && !zombies.empty(); ++i) {
            if (i >= static_cast<int>(_spawnPositions.size())) continue;
            const auto position = _spawnPositions[static_cast<size_t>(i)];
            // A position marked only as breakable by world is given its concrete type here, before
            // the object is created from it. The type is written back to the position itself.
            if (position->_spawnPositionType == SpawnPositionBreakableByWorld) {
                switch (info.theme) {
                case WorldThemeBeach: position->_spawnPositionType = SpawnPositionTypes(5707); break;
                case WorldThemeSnow:
                    position->_spawnPositionType = SpawnPositionTypes(randomUnit() < 0.5f ? 5708 : 5709);
                    break;
                case WorldThemeCity: position->_spawnPositionType = SpawnPositionTypes(5710); break;
                case WorldThemeLagoon:
                    // With the water level at 100 the limit is 50: a position at 40 gets 5712, one
                    // at 50 gets 5711.
                    position->_spawnPositionType = SpawnPositionTypes(
                        position->_position.y < info.waterLevel - kLagoonDeepBreakableDepth ? 5712 : 5711);
                    break;
                default: break;
                }
            }
            addBreakableSpawnObjectWithInfo(position);
            // Without an object no zombie is taken, so the list stays whole for the next round.
            if (!position->_breakableObject) continue;
            const int inside = twoPerObject ? static_cast<int>(DravikMathUtil::randomNumberFrom(1, 2)) : 1;
            for (int j = 0; j < inside; ++j) {
                if (zombies.empty()) break;
                const auto zombie = zombies.front();
                position->_breakableObject->addZombieInsideWithZombieInfo(zombie);
                place(zombie);
            }
        }
    }

    // 5. A normal level keeps no more than the play's zombie count.
    if (info.levelKind == LevelKindNormal) {
        // With a count of 8 and 3 already placed there is room for 5, so a list of 7 loses its
        // first 2. The shuffle in step 3 makes that a random pick.
        const int room = state->levelZombieCount - _totalZombieCount;
        if (room >= 0)
            while (static_cast<int>(zombies.size()) > room) zombies.erase(zombies.begin());
    }

    // 6. Initial zombies standing in the level from the start.
    const int e = static_cast<int>(DravikMathUtil::randomNumberFrom(0, info.extraMaxZombies));
    // n starts as the random extra e and grows when the points cannot hold the rest. With 5
    // zombies, 2 points and e = 1, 4 would remain for 2 points, so n becomes 3 and the last 2 fit.
    // If n ends at zero or below, the loop does not run.
    const int z = static_cast<int>(zombies.size()), s = static_cast<int>(points.size());
    int n = e;
    if (s < z - e) n = z - s;
    if (z - e < 0) n = z - s;
    const auto& areas = info.initialZombieAreas;
    // The check for empty areas also protects the index below, where size() - 1 is unsigned and
    // would wrap round. With a single area the factor is 0, which picks index 0.
    while (n >= 1 && !zombies.empty() && !areas.empty()) {
        // The last of two or more areas never gets one.
        const auto index = static_cast<size_t>(std::floor(randomUnit() * static_cast<float>(areas.size() - 1)));
        const auto& area = areas[index];
        const engine::Vec2 at(area->_position.x + randomUnit() * area->_width, area->_position.y);
        // These zombies are not added to _totalZombieCount or to the spawned list; the level's
        // total takes them in through the size of initialZombies.
        info.initialZombies.push_back(InitialZombieInfo::createWithZombieInfo(zombies.front(), at));
        zombies.erase(zombies.begin());
        --n;
    }

    // 7. The rest into free hole points; what is left over stays out of this visit.
    while (!zombies.empty() && !points.empty()) {
        // Does by hand what place does. The erasures come last because the lines before them still
        // read both fronts.
        ++_totalZombieCount;
        fill(points.front(), zombies.front());
        state->addSpawnedZombie(zombies.front());
        zombies.erase(zombies.begin());
        points.erase(points.begin());
    }
}
