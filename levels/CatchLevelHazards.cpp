/*
 * Records where hazards may appear, creates them, sends flyers across the level and settles what
 * happens between hazards and the player. The area methods fill _hazardAreas, from which
 * createRandomHazards picks, so areas have to be recorded before it runs. It also sets
 * _hazardLimit and raises _hazardCount, which passingByHazardScheduler compares, so the scheduler
 * depends on it having run. New hazards enter _hazards through addHazard;
 * PlayerLevelHazardInteraction and checkHazardsToBeRemoved then work on that list, and the latter
 * takes entries out.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DravikMathUtil.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelInfo.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"
#include "levels/RandomAreaInfo.h"
#include "services/GameCenterHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"

namespace {
constexpr int kHazardZ = 100;
constexpr float kDebugAreaHeight = 40;
const engine::Color3B kDebugAreaColour(255, 0, 0);
// The first snow hunt always meets a wolf; later ones by chance.
const char* const kFirstWolfTutorial = "jjdibdsf24";
constexpr float kLaterWolfChance = 0.3f;
// The lagoon walks this many areas whatever the hazard limit.
constexpr int kLagoonHazardAreas = 20;
constexpr float kTwoSharksChance = 0.15f, kOneSharkChance = 0.6f;
constexpr int kLeastJellyFish = 2, kMostJellyFish = 4;
// A circling flyer keeps up to this share of its area's width clear at each end.
constexpr float kCirclingMargin = 0.2f;
// Passing-by flyers: at most this many, never while the level has this many hazards; they fly this high above
// the higher wall and start and end this far beyond the borders (px); the wait before one (s).
constexpr int kMostPassingFlyers = 2;
constexpr std::size_t kMostHazardsForPassing = 5;
constexpr float kPassingHeight = 150, kPassingBeyondBorder = 70;
constexpr float kPassingToRightChance = 0.2f;
constexpr float kPassingWait = 5, kPassingWaitSpread = 3;
constexpr float kChallengePassingWait = 2.5f, kChallengePassingWaitSpread = 2.5f;
// A hazard hits only once it has lived this many frames.
constexpr float kHazardGraceFrames = 5;
constexpr float kHazardPush = 10, kHazardLift = 10; // m/s

float unitDraw() { return DravikMathUtil::randomFloatFrom(0, 1); }

// Types whose removal has to be reported to the zombies before the hazard leaves the world.
bool isMount(const LevelHazard& hazard) {
    return hazard._type == Wolf || hazard._type == Shark || hazard._type == PigBoss;
}

// A point of the area's stretch: x uniform over its width.
engine::Vec2 pointIn(const RandomAreaInfo& area) {
    return engine::Vec2(area._areaPosition.x + area._areaWidth * unitDraw(), area._areaPosition.y);
}
} // namespace

// Without level info the swamp theme stands in, so callers can pass the result on unchecked.
WorldThemes CatchLevel::worldTheme() const { return _levelInfo ? _levelInfo->theme : WorldThemeSwamp; }

// Of the rectangle only the origin and width are kept; its height is dropped. The label is used
// for the debug drawing alone.
void CatchLevel::recordHazardArea(std::vector<std::shared_ptr<RandomAreaInfo>>& list, RandomAreaTypes type,
                                  const engine::Rect& area, const char* label) {
    if (auto info = RandomAreaInfo::createWithRandomAreaType(type, area.origin, area.size.width))
        list.push_back(info);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (_drawDebugAreas && front)
        front->addDebugAreaToPosition(area.origin, engine::Size(area.size.width, kDebugAreaHeight), kDebugAreaColour,
                                      label);
}

// Crawling, flying, hostile, jellyfish and shark areas share one list, so the stored type is what
// tells them apart later.
void CatchLevel::addCrawlingHazardArea(const engine::Rect& area) {
    recordHazardArea(_hazardAreas, RandomAreaCrawlingHazard, area, "Hazard");
}
void CatchLevel::addFlyingHazardArea(const engine::Rect& area) {
    recordHazardArea(_hazardAreas, RandomAreaFlyingHazard, area, "FlyHazard");
}
// These areas bring a hazard only in the snow theme; in the other themes createRandomHazards
// passes over this type.
void CatchLevel::addHostileHazardToArea(const engine::Rect& area) {
    recordHazardArea(_hazardAreas, RandomAreaHostileHazard, area, "HostileHazard");
}
void CatchLevel::addJellyFishHazardArea(const engine::Rect& area) {
    recordHazardArea(_hazardAreas, RandomAreaJellyfish, area, "JellyFishHazard");
}
void CatchLevel::addSharkHazardArea(const engine::Rect& area) {
    recordHazardArea(_hazardAreas, RandomAreaShark, area, "SharkHazard");
}
// Kept in a list of its own, so these areas do not use up any of the random hazard walks.
void CatchLevel::addBottomFishArea(const engine::Rect& area) {
    recordHazardArea(_bottomFishAreas, RandomAreaBottomFish, area, "BottomFish");
}

// Builds a new list on each call and leaves out null entries and areas that are not cliffs. The
// cast relies on the asCliff test made just before it.
std::vector<std::shared_ptr<ActionAreaCliff>> CatchLevel::cliffAreas() const {
    std::vector<std::shared_ptr<ActionAreaCliff>> cliffs;
    for (const auto& area : _actionAreas)
        if (area && area->asCliff()) cliffs.push_back(std::static_pointer_cast<ActionAreaCliff>(area));
    return cliffs;
}

// Accepts a null from a factory and hands it back without listing it, which lets the creators
// below pass results straight in. The hazard is listed even when there is no graphics holder to
// show it.
std::shared_ptr<LevelHazard> CatchLevel::addHazard(const std::shared_ptr<LevelHazard>& hazard) {
    if (!hazard) return nullptr;
    _hazards.push_back(hazard);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBatchNodeItem(hazard, kHazardZ);
    return hazard;
}

void CatchLevel::addCirclingHazardToArea(const engine::Rect& area) {
    addHazard(LevelHazard::createCirclingFlyingHazardWithWorld(_world, area, worldTheme()));
}

// The cliffs are gathered at this moment, so cliff areas must be in _actionAreas before the hazard
// is created; later ones do not reach it. The same holds for the hostile and boss hazards.
void CatchLevel::addCrawlingHazardToPosition(const engine::Vec2& position) {
    addHazard(LevelHazard::createCrawlingHazardWithWorld(_world, position, worldTheme(), cliffAreas()));
}

std::shared_ptr<LevelHazard> CatchLevel::addHostileHazardToPosition(const engine::Vec2& position) {
    return addHazard(LevelHazard::createHostileHazardWithWorld(_world, position, worldTheme(), cliffAreas()));
}

std::shared_ptr<LevelHazard> CatchLevel::addHostileBossHazardToPosition(const engine::Vec2& position) {
    return addHazard(LevelHazard::createHostileBossHazardWithWorld(_world, position, worldTheme(), cliffAreas()));
}

std::shared_ptr<LevelHazard> CatchLevel::addJellyFishHazardToPosition(const engine::Vec2& position) {
    return addHazard(LevelHazard::createJellyFishHazardWithWorld(_world, position, worldTheme(), _waterLevelY));
}

std::shared_ptr<LevelHazard> CatchLevel::addSharkHazardToPosition(const engine::Vec2& position) {
    return addHazard(LevelHazard::createSharkHazardWithWorld(_world, position, worldTheme(), _waterLevelY));
}

// Walks a random choice of the recorded areas and tries to fill each. An area that yields nothing,
// for instance because the shark limit is reached, still uses up its walk.
void CatchLevel::createRandomHazards() {
    auto data = GameData::sharedData();
    _hazardLimit = data->numberOfHazardsOnLevel();
    const WorldThemes theme = worldTheme();
    int walks = theme == WorldThemeLagoon ? kLagoonHazardAreas : _hazardLimit;
    // Keeps the index inside the list. A limit of 3 with 8 areas walks 3; a lagoon with 12 areas
    // walks all 12, since its own limit is 20.
    walks = std::min(walks, static_cast<int>(_hazardAreas.size()));
    // The shark and jellyfish limits are drawn once for the whole level, not per area.
    const float sharkDraw = unitDraw();
    const int sharkLimit = sharkDraw < kTwoSharksChance ? 2 : sharkDraw < kOneSharkChance ? 1 : 0;
    const int jellyFishLimit = static_cast<int>(DravikMathUtil::randomNumberFrom(kLeastJellyFish, kMostJellyFish));
    if (walks > 0) {
        // Shuffling and then taking the first entries chooses areas at random without using one
        // twice.
        DravikMathUtil::shuffleArray(_hazardAreas);
        int sharks = 0, jellyFish = 0;
        for (int i = 0; i < walks; ++i) {
            const RandomAreaInfo& area = *_hazardAreas[static_cast<std::size_t>(i)];
            // In the snow theme the area's type is ignored and its exact position is used. As long
            // as the tutorial is not completed the first area gets the hazard for certain;
            // afterwards each area has a 30% chance, so three walks give one in about 66% of
            // cases.
            if (theme == WorldThemeSnow) {
                if (unitDraw() >= kLaterWolfChance && data->isTutorialCompleted(kFirstWolfTutorial)) continue;
                data->updateTutorialAsCompleted(kFirstWolfTutorial);
                addHostileHazardToPosition(area._areaPosition);
                ++_hazardCount;
                // Leaves the whole loop, not just this area, so a snow level gets at most one
                // hazard here.
                break;
            }
            switch (area._randomAreaType) {
            case RandomAreaCrawlingHazard:
                addCrawlingHazardToPosition(pointIn(area));
                ++_hazardCount;
                break;
            case RandomAreaFlyingHazard: {
                // An area 500 px wide with draws of 0.5 and 1 loses 50 px on the left and 100 px
                // on the right, leaving 350 px. At least 60% of the width is left in any case.
                const float w = area._areaWidth, r1 = unitDraw(), r2 = unitDraw();
                const float left = kCirclingMargin * w * r1, right = kCirclingMargin * w * r2;
                addCirclingHazardToArea(engine::Rect(area._areaPosition.x + left, area._areaPosition.y,
                                                     w - left - right, 0));
                ++_hazardCount;
                break;
            }
            case RandomAreaJellyfish:
                if (jellyFish < jellyFishLimit) {
                    addJellyFishHazardToPosition(pointIn(area));
                    ++jellyFish;
                    ++_hazardCount;
                }
                break;
            case RandomAreaShark:
                if (sharks < sharkLimit) {
                    addSharkHazardToPosition(pointIn(area));
                    ++sharks;
                    ++_hazardCount;
                }
                break;
            default:
                break;
            }
        }
    }
    // Reports the count after the walk, also when it is zero. Passing flyers report themselves one
    // by one in createPassingByHazard.
    data->increaseOpportunityCountBy(_hazardCount, ChallengeTypeWildAnimals, ChallengeSubTypes(0));
}

// Keeps itself going: wait, try to create a flyer, then call this method again. The chain ends as
// soon as one of the two checks at the top fails, and nothing in it starts it anew.
void CatchLevel::passingByHazardScheduler() {
    if (!_levelInfo || _levelInfo->bossLevel == 1 || worldTheme() == WorldThemeLagoon) return;
    // Flyers fill only what the random hazards left over: with a limit of 3 and 2 already counted,
    // one flyer can still come.
    if (_hazardCount >= _hazardLimit || _passingHazardCount >= kMostPassingFlyers) return;
    // Looked up again in every round, so a challenge that starts or ends affects the next wait.
    auto challenge = GameData::sharedData()->getCurrentChallengeDataInProgress();
    const bool hazardChallenge = challenge && challenge->type == ChallengeTypeWildAnimals;
    const float r = unitDraw();
    // Gives 5 to 8 s normally and 2.5 to 5 s during a wild animal challenge.
    const float wait = hazardChallenge ? kChallengePassingWait + kChallengePassingWaitSpread * r
                                       : kPassingWait + kPassingWaitSpread * r;
    using namespace engine::act;
    run(sequence({delay(wait), call([this] { createPassingByHazard(); }), call([this] { passingByHazardScheduler(); })}));
}

void CatchLevel::createPassingByHazard() {
    // Returning here raises no counter, so the scheduler simply tries again after another wait.
    if (_hazards.size() >= kMostHazardsForPassing || !_levelInfo) return;
    // Read before the counter goes up: false for the first flyer, true for the second.
    const bool laterPass = _passingHazardCount > 0;
    ++_hazardCount;
    ++_passingHazardCount;
    GameData::sharedData()->increaseOpportunityCountBy(1, ChallengeTypeWildAnimals, ChallengeSubTypes(0));
    // With walls of 300 and 420 px the flight height is 570 px.
    const float h = kPassingHeight + std::max(_levelInfo->leftWallHeight, _levelInfo->rightWallHeight);
    const engine::Vec2 left(_levelInfo->leftBorder - kPassingBeyondBorder, h);
    const engine::Vec2 right(_levelInfo->rightBorder + kPassingBeyondBorder, h);
    // True for draws above 0.8, so about one flyer in five starts on the left.
    const bool toRight = unitDraw() > 1 - kPassingToRightChance;
    addHazard(LevelHazard::createPassingByFlyingHazardWithWorld(_world, toRight ? left : right, toRight ? right : left,
                                                                worldTheme(), laterPass));
}

// Updates each hazard's knowledge of the player and then tests for a hit. Without a body the
// player has no place or speed to work from, so nothing is updated.
void CatchLevel::PlayerLevelHazardInteraction() {
    auto player = getMainCharacter();
    if (!player || !player->_body) return;
    const b2Vec2 body = player->_body->GetPosition();
    // A copy of the hit rectangle, which is relative to the body, moved to the body's place in
    // pixels. It and the velocity are read once before the loop, so a knock-back from one hazard
    // does not change what the next ones see.
    engine::Rect playerRect = player->_hitRect;
    playerRect.origin += engine::Vec2(body.x * kPixelsPerMeter, body.y * kPixelsPerMeter);
    const b2Vec2 velocity = player->_body->GetLinearVelocity();
    for (std::size_t i = 0; i < _hazards.size(); ++i) {
        // Holding a copy of the pointer keeps the hazard alive through the calls below, and the
        // index stays usable even if the list grows meanwhile.
        const std::shared_ptr<LevelHazard> hazard = _hazards[i];
        if (!hazard) continue;
        // Comes before the checks for age and removal, so hazards that cannot hit yet still follow
        // the player.
        hazard->updatePlayerPosition(player->position());
        if (hazard->_movementType == Hostile || hazard->_movementType == Swimming)
            hazard->updateProjectedPlayerPosition(
                engine::Vec2(velocity.x * kPixelsPerMeter, velocity.y * kPixelsPerMeter));
        if (hazard->_ageFrames < kHazardGraceFrames || hazard->_killed || hazard->_toBeRemoved ||
            hazard->_removedFromWorld)
            continue;
        engine::Rect hazardRect = hazard->_hitRect;
        hazardRect.origin += hazard->position();
        // A player who is stunned or still in the cooldown cannot be hit again.
        if (!hazardRect.intersects(playerRect) || player->_isStunned || player->_stunCooldownFrames > 0) continue;
        // Asked last, once the hit would really count. The hazard can refuse by returning false,
        // and the player then goes unharmed.
        if (!hazard->playerTouchedHazard()) continue;
        if (auto front = FrontGraphicsHolder::sharedHolder())
            front->addPlayerHitAnimationToPosition(player->position(), player);
        player->stunActor(StunReasonLevelHazard);
        // Pushes the player away from the hazard; at equal x he goes right.
        knockPlayerBack(*player, hazard->position().x - player->position().x > 0 ? -kHazardPush : kHazardPush,
                        kHazardLift);
    }
}

// Removes killed hazards with a reward and the others marked for removal without one.
void CatchLevel::checkHazardsToBeRemoved() {
    const engine::Vec2 low = leftBottomBorder(), high = rightTopBorder();
    // The index moves on only past entries that stay, because erasing shifts the next hazard into
    // the current place.
    for (std::size_t i = 0; i < _hazards.size();) {
        const std::shared_ptr<LevelHazard> hazard = _hazards[i];
        if (!hazard || hazard->_removedFromWorld) {
            ++i;
            continue;
        }
        const engine::Vec2 at = hazard->position();
        // The top border is not tested, so a hazard may fly above the level and come back.
        if (hazard->_removeWhenOutside && (at.x < low.x || at.x > high.x || at.y < low.y)) hazard->_toBeRemoved = true;
        // An electrocuted hazard goes only once its electrocution has ended.
        if ((!hazard->_toBeRemoved && !hazard->_killed) || hazard->_electrocuted) {
            ++i;
            continue;
        }
        // A hazard that is both killed and marked, for example one that died outside the borders,
        // counts as merely removed: no kill is reported and no coin drops.
        if (!hazard->_toBeRemoved) {
            if (auto centre = GameCenterHelper::sharedHelper()) centre->animalKilled();
            dropItemsFromLevelHazard(hazard);
            if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelHazardHitAnimation(0, at);
        }
        // The zombies hear of it before the hazard is taken out of the world.
        if (isMount(*hazard)) animalMountRemovedFromWorld(hazard);
        hazard->removeFromWorld();
        // The local pointer still holds the hazard, so erasing the entry cannot destroy it in the
        // middle of this step.
        _hazards.erase(_hazards.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CatchLevel::animalMountRemovedFromWorld(const std::shared_ptr<LevelHazard>& hazard) {
    for (const auto& zombie : _zombies)
        if (zombie) zombie->animalMountRemovedFromWorld(hazard);
}

// A swamp hazard is worth 10, a beach one 20 and those of the other themes 30; boss levels give
// nothing.
void CatchLevel::dropItemsFromLevelHazard(const std::shared_ptr<LevelHazard>& hazard) {
    if (!hazard || !_levelInfo || _levelInfo->bossLevel == 1) return;
    const WorldThemes theme = worldTheme();
    const int value = theme == WorldThemeSwamp ? 10 : theme == WorldThemeBeach ? 20 : 30;
    dropCoinAtPosition(hazard->position(), value);
}

void CatchLevel::bottomFishAddedToGame(const std::shared_ptr<BottomFish>& fish) {
    if (fish) _bottomFish.push_back(fish);
}
