#include "levels/CatchLevel.h"

#include "levels/LevelHazard.h"

// Least forms: the areas are recorded and nothing more is placed yet.

void CatchLevel::addCrawlingHazardArea(const engine::Rect&) {}
void CatchLevel::addFlyingHazardArea(const engine::Rect&) {}
void CatchLevel::addHostileHazardToArea(const engine::Rect&) {}
void CatchLevel::addJellyFishHazardArea(const engine::Rect&) {}
void CatchLevel::addSharkHazardArea(const engine::Rect&) {}
void CatchLevel::addBottomFishArea(const engine::Rect&) {}
void CatchLevel::addCirclingHazardToArea(const engine::Rect&) {}
void CatchLevel::addCrawlingHazardToPosition(const engine::Vec2&) {}
std::shared_ptr<LevelHazard> CatchLevel::addHostileHazardToPosition(const engine::Vec2&) { return {}; }
std::shared_ptr<LevelHazard> CatchLevel::addHostileBossHazardToPosition(const engine::Vec2&) { return {}; }
std::shared_ptr<LevelHazard> CatchLevel::addJellyFishHazardToPosition(const engine::Vec2&) { return {}; }
std::shared_ptr<LevelHazard> CatchLevel::addSharkHazardToPosition(const engine::Vec2&) { return {}; }
void CatchLevel::createRandomHazards() {}
void CatchLevel::passingByHazardScheduler() {}
void CatchLevel::createPassingByHazard() {}
void CatchLevel::PlayerLevelHazardInteraction() {}
void CatchLevel::checkHazardsToBeRemoved() {}
void CatchLevel::animalMountRemovedFromWorld(const std::shared_ptr<LevelHazard>&) {}
void CatchLevel::dropItemsFromLevelHazard(const std::shared_ptr<LevelHazard>&) {}
void CatchLevel::bottomFishAddedToGame(const std::shared_ptr<BottomFish>& fish) {
    if (fish) _bottomFish.push_back(fish);
}
