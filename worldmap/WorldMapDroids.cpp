// The map's side of the search droids: their areas, free spots, spot requests, touches and finds.
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "worldmap/Droid.h"
#include "worldmap/DroidProgressBar.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/DroidStatusText.h"
#include "worldmap/PopupDroid.h"
#include "worldmap/WorldMap.h"
#include "worldmap/ZombiesOnMap.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Each rejected draw uses up one try. When all are spent, the last candidate is used even if it is
// taken, so the search always ends with a spot.
constexpr int kSpotTries = 200;
constexpr float kSpotClearance = 100;
constexpr float kTouchReach = 90;

bool closerThan(const Vec2& a, const Vec2& b, float distance) {
    return a.distance(b) < distance;
}

// Turns a stored ratio into a map point: an area at (100, 50) sized 540 by 280 with ratio (0.5,
// 0.25) gives (370, 120). Since ratios are kept, the place follows the area when its size changes.
Vec2 storedPlace(const Rect& area, const Vec2& ratio) {
    return Vec2(std::round(area.origin.x + area.size.width * ratio.x),
                std::round(area.origin.y + area.size.height * ratio.y));
}

template <typename Icon>
bool iconNear(const std::vector<std::shared_ptr<Icon>>& icons, int theme, const Vec2& spot) {
    for (const auto& icon : icons)
        if (icon->theme() == theme && closerThan(spot, icon->position(), kSpotClearance)) return true;
    return false;
}

} // namespace

// May run again on a filled map: ids that already have a droid are skipped. While the intro of the
// second droid is pending only the first record gets one, and a later call adds the rest.
void WorldMap::createDroids() {
    auto game = GameData::sharedData();
    const auto records = game->getDroidData();
    const std::size_t handled = _secondDroidIntroPending ? std::min<std::size_t>(1, records.size()) : records.size();
    for (std::size_t i = 0; i < handled; ++i) {
        const auto& record = records[i];
        if (hasDroidWithId(record->droidId)) continue;
        // A droid stored in a world that is still locked is brought back to the last open one.
        // This has to come before the area and the spot are worked out from the record's world.
        if (record->worldTheme > _latestUnlockedWorld) record->updateCurrentTheme(_latestUnlockedWorld);
        const Rect area = moveAreaForWorldTheme(record->worldTheme);
        auto status = DroidStatusText::create();
        if (status) _mapRoot->addChild(status.get());
        auto bar = DroidProgressBar::create();
        auto droid = Droid::createWithState(record, area, bossAreaForWorldTheme(record->worldTheme),
                                            emptySpotForWorldTheme(record->worldTheme), bar, status);
        if (!droid) continue;
        _droidLayer->addChild(droid.get());
        // Joins the list before the next record is handled, so the next droid's empty spot keeps
        // clear of this one.
        _droids.push_back(droid);
        if (bar) _droidLayer->addChild(bar.get());
    }
    // One answer serves every droid of the map.
    if (!_spotRequestListener) {
        // The event's user data is cast without a check, so whoever sends this event must pass a
        // Droid.
        _spotRequestListener = GNUtils::addCustomEventListenerCallWithEventCustom(
            "DROID_REQUEST_NEW_EMPTY_SPACE",
            [this](CustomEvent* event) { droidRequestedEmptySpace(static_cast<Droid*>(event->userData())); });
        _listeners.push_back(_spotRequestListener);
    }
    game->saveDroidData();
}

// Needs the map container to be placed first, as it reads the map scale and the world width. At
// scale 1, a 1024 by 768 window and content scale 1, world 0 gets x 242, y 200, 540 by 280, and
// world 2 starts at x 2290. Any theme outside 1 to 4 counts as world 0.
Rect WorldMap::moveAreaForWorldTheme(int theme) const {
    const float s = mapScale();
    const Size window = HardwareDetection::realWinSize();
    const float cs = HardwareDetection::contentScale();
    const int n = theme >= 1 && theme <= 4 ? theme : 0;
    const float b = 280 * s + 0.2f * (window.height - 768);
    const float width = std::min(540 + s * (window.width - 1024), 700.0f);
    const float height = std::min(b, 280.0f);
    const float x = n * _worldWidth + _worldWidth / 2 - width / 2;
    // Height above the cap of 280 becomes lift: with b at 300 the area stays 280 high and sits 20
    // higher.
    const float y = (b > 280 ? b - 280 : 0) + 200 * cs + 0.2f * (768 - window.height / cs);
    return Rect(x, y, width, height);
}

// Covers the upper right corner of the move area and reaches beyond it: a move area ending at
// (782, 480) gives an origin of (602, 280).
Rect WorldMap::bossAreaForWorldTheme(int theme) const {
    const Rect m = moveAreaForWorldTheme(theme);
    return Rect(m.maxX() - 180, m.maxY() - 200, 300, 300);
}

Vec2 WorldMap::emptySpotForWorldTheme(int theme) const {
    const Rect m = moveAreaForWorldTheme(theme);
    const Rect boss = bossAreaForWorldTheme(theme);
    const auto records = GameData::sharedData()->getDroidData();
    Vec2 candidate;
    for (int attempt = 0; attempt < kSpotTries; ++attempt) {
        const float r1 = DravikMathUtil::randomFloatFrom(0, 1);
        const float r2 = DravikMathUtil::randomFloatFrom(0, 1);
        candidate = Vec2(std::round(m.origin.x + m.size.width * r1), std::round(m.origin.y + m.size.height * r2));
        if (candidate.x > boss.origin.x && candidate.y > boss.origin.y) continue;
        // Hidden free-zombie icons keep their spot: the offer may show there on a later visit.
        bool taken = iconNear(_freeZombieIcons, theme, candidate) || iconNear(_bossIcons, theme, candidate);
        // The droid that asks for a new spot is in this list too, so its present target is also
        // refused and it really moves on.
        for (std::size_t i = 0; !taken && i < _droids.size(); ++i) {
            const auto& droid = _droids[i];
            taken = droid->getDroidData()->worldTheme == theme && closerThan(candidate, droid->targetSpot(), kSpotClearance);
        }
        // Records are checked besides the droids, because a record may have no droid on the map
        // yet.
        for (std::size_t i = 0; !taken && i < records.size(); ++i) {
            const auto& record = records[i];
            taken = record->worldTheme == theme && record->hasFoundZombies &&
                    closerThan(candidate, storedPlace(m, record->positionRatio), kSpotClearance);
        }
        if (!taken) return candidate;
    }
    return candidate;
}

// Reads the world from the record at the time of the request, so a droid that has changed worlds
// gets a spot in its new one.
void WorldMap::droidRequestedEmptySpace(Droid* droid) {
    if (!droid) return;
    droid->updateEmptySpace(emptySpotForWorldTheme(droid->getDroidData()->worldTheme));
}

std::shared_ptr<Droid> WorldMap::droidAtTouchPosition(const Vec2& point) const {
    if (!_droidTouching) return nullptr;
    const Vec2 p = _droidLayer->toLocal(point);
    float best = 10000;
    std::shared_ptr<Droid> chosen;
    for (const auto& droid : _droids) {
        const bool found = droid->getDroidData()->hasFoundZombies;
        // With only the first world open, a droid without a find has nowhere to be sent and
        // ignores the finger. In the transfer step it is the other way round: only droids still
        // searching answer.
        if (_latestUnlockedWorld == 0 && !found) continue;
        if (_droidTransferStep && found) continue;
        const float d = p.distance(Vec2(droid->position().x, droid->position().y + 35));
        if (d < kTouchReach && droid->canBeClicked() && d < best) {
            best = d;
            chosen = droid;
        }
    }
    return chosen;
}

void WorldMap::droidFoundZombies(int droidId) {
    // An open area view of that droid is out of date: it closes.
    if (auto* popup = dynamic_cast<PopupDroid*>(heldPopup(HeldPopup::Droid)))
        if (popup->droidId() == droidId && !popup->isAnimatingOut()) popup->droidFoundZombies();
    if (_firstMapTutorial && _tutorialLayer && !_tutorialLayer->isShowingConversation())
        showArrowToDroid(droidWithDroidId(droidId));
    GameData::sharedData()->saveDroidData();
}

std::shared_ptr<Droid> WorldMap::droidWithDroidId(int droidId) const {
    for (const auto& droid : _droids)
        if (droid->droidId() == droidId) return droid;
    return nullptr;
}
