// The boss icons of the open worlds and the free-zombie offer: where they stand, which one a finger hits, and the
// popups they open.
#include "app/DravikMathUtil.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/PopupBossZombiesOnMap.h"
#include "worldmap/PopupZombiesOnMap.h"
#include "worldmap/WorldMap.h"
#include "worldmap/ZombiesOnMap.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {

// Below this player level no boss icon is made at all, not even for the world that is open from
// the start.
constexpr int kBossIconsLevel = 5;
constexpr float kIconReach = 90;

Vec2 rounded(float x, float y) {
    return Vec2(std::round(x), std::round(y));
}

// The first icon within reach of p, measured 30 points above its foot; a later one only when strictly nearer.
template <typename Icon>
std::shared_ptr<Icon> nearestIcon(const std::vector<std::shared_ptr<Icon>>& icons, const Vec2& p) {
    // Starts far above the reach, so the first icon that passes the reach test is taken.
    float best = 10000;
    std::shared_ptr<Icon> chosen;
    for (const auto& icon : icons) {
        const float d = p.distance(Vec2(icon->position().x, icon->position().y + 30));
        if (d < kIconReach && icon->canBeClicked() && d < best) {
            best = d;
            chosen = icon;
        }
    }
    return chosen;
}

} // namespace

void WorldMap::createBossZombiesOnMap() {
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    if (level < kBossIconsLevel) return;
    for (int world = 0; world < kWorlds; ++world) {
        if (game->levelWhenThemeUnlocks(world) > level) continue;
        const Rect area = moveAreaForWorldTheme(world);
        // Stands 60 points inside the upper right corner of the move area: an area at (242, 200)
        // sized 540 by 280 puts it at (722, 420). That is within the boss area, which the search
        // for empty spots leaves out.
        auto icon = BossZombiesOnMap::createWithPosition(
            rounded(area.origin.x + area.size.width - 60, area.origin.y + area.size.height - 60), world);
        if (!icon) continue;
        _droidLayer->addChild(icon.get());
        _bossIcons.push_back(icon);
    }
}

// Every world gets an icon, but only the one with the offer shows. Below the needed level, or once
// the video limit is reached, no world has the offer and all icons hide; a pending offer stays
// stored for a later visit.
void WorldMap::createZombiesOnMap() {
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    const auto misc = game->getMiscData();
    int offerWorld = kNoWorld;
    if (level >= game->levelWhenCanWatchVideosForFreeZombies() &&
        !IronSourceHelper::sharedHelper()->limitReachedWithPlacementId(FAVideoPlacementFreeZombies)) {
        // A pending offer keeps its world and place, so returning to the map does not move it.
        if (misc->freeZombiesPending) {
            offerWorld = misc->freeZombieOfferWorld;
        } else {
            // Counts the open worlds after the first and uses that as the upper bound of the draw.
            // This relies on the worlds opening in the order of their numbers.
            int open = 0;
            for (int unlock : {game->levelWhenBeachUnlocks(), game->levelWhenSnowUnlocks(), game->levelWhenCityUnlocks(),
                               game->levelWhenLagoonUnlocks()})
                open += unlock <= level;
            offerWorld = int(DravikMathUtil::randomNumberFrom(0, open));
            // One more draw makes the same world twice in a row less likely, but it can still
            // happen.
            if (offerWorld == misc->freeZombieOfferWorld) offerWorld = int(DravikMathUtil::randomNumberFrom(0, open));
            misc->freeZombieOfferWorld = offerWorld;
            misc->freeZombiesPending = true;
            const Rect area = moveAreaForWorldTheme(offerWorld);
            const Vec2 spot = emptySpotForWorldTheme(offerWorld);
            // Kept as a fraction of the area so that it fits another window size: x 512 in an area
            // from 242 with width 540 is stored as 0.5. Spots are rounded to whole points and may
            // fall just past an edge, hence the clamp.
            misc->freeZombieOfferX = std::clamp((spot.x - area.origin.x) / area.size.width, 0.0f, 1.0f);
            misc->freeZombieOfferY = std::clamp((spot.y - area.origin.y) / area.size.height, 0.0f, 1.0f);
            game->saveMiscData();
        }
    }
    for (int world = 0; world < kWorlds; ++world) {
        const Rect area = moveAreaForWorldTheme(world);
        const Rect boss = bossAreaForWorldTheme(world);
        auto icon = ZombiesOnMap::createWithPosition(emptySpotForWorldTheme(world), world);
        if (!icon) continue;
        _droidLayer->addChild(icon.get());
        _freeZombieIcons.push_back(icon);
        // A stored fraction can land in the boss corner when the area has changed size, since that
        // corner is a fixed 180 points wide. 0.7 of a width of 700 is 490, left of the corner at
        // 520; 0.7 of 540 is 378, right of the corner at 360. The check below therefore runs after
        // the icon is placed.
        if (world == offerWorld)
            icon->setPosition(rounded(area.origin.x + area.size.width * misc->freeZombieOfferX,
                                      area.origin.y + area.size.height * misc->freeZombieOfferY));
        else
            icon->hideItem();
        // Out of the boss icon's corner.
        if (icon->position().x > boss.origin.x && icon->position().y > boss.origin.y)
            icon->setPositionX(boss.origin.x - 100);
    }
}

// Refreshes the icons already made and adds none, so a world that opens while the map is shown
// gets no icon from this call.
void WorldMap::updateBossZombiesOnMap() {
    for (const auto& icon : _bossIcons) icon->refreshContent();
}

// The icons are hidden, not removed: they stay in the list and go on blocking their spots.
void WorldMap::hideAndDisableZombiesOnMap() {
    for (const auto& icon : _freeZombieIcons) icon->hideItem();
}

// During the transfer step the icons ignore the finger, so that only a droid can be picked.
std::shared_ptr<BossZombiesOnMap> WorldMap::bossZombieAtTouchPosition(const Vec2& point) const {
    if (!_mapTouching || _droidTransferStep) return nullptr;
    return nearestIcon(_bossIcons, _droidLayer->toLocal(point));
}

std::shared_ptr<ZombiesOnMap> WorldMap::zombieAtTouchPosition(const Vec2& point) const {
    if (!_mapTouching || _droidTransferStep) return nullptr;
    return nearestIcon(_freeZombieIcons, _droidLayer->toLocal(point));
}

namespace {

// Grows from the icon, or opens centred without one.
void openFromIcon(WorldMap& map, WorldMap::HeldPopup slot, const std::shared_ptr<PopupController>& popup,
                  const engine::Node* icon) {
    // If no popup could be made, the slot is left as it was.
    if (!popup) return;
    map.holdPopup(slot, popup);
    if (icon)
        map.openPopupWithPopupController(popup, icon->toWorld(Vec2(0, 0)));
    else
        map.openPopupWithPopupController(popup);
}

} // namespace

// The icon may be empty: its raw pointer is then null and the popup opens centred.
void WorldMap::openBossZombiePopupWithTheme(int world, const std::shared_ptr<BossZombiesOnMap>& icon) {
    openFromIcon(*this, HeldPopup::Boss, PopupBossZombiesOnMap::createWithTheme(world, _tutorialLayer), icon.get());
}

void WorldMap::openZombiePopupWithTheme(int world, const std::shared_ptr<ZombiesOnMap>& icon) {
    openFromIcon(*this, HeldPopup::FreeZombies, PopupZombiesOnMap::createWithTheme(world), icon.get());
}
