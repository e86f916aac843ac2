/*
 * Plays parsed listings against a `LayoutBuilder` and composes longer levels from them. `run` is
 * the base: it walks a listing in order and makes one builder call for each entry, shifted
 * sideways by an offset. `layBossSegments` runs shuffled segment listings one behind the other,
 * and `layBossLevelOnFlatGround` adds flat ground before, between and behind them. `Listings`
 * parses its texts once, on construction, and then serves them by level number.
 */
#include "levels/LayoutScript.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "levels/LayoutBuilder.h"
#include "levels/LayoutNotation.h"

namespace LayoutScript {

void run(const LayoutListing& calls, LayoutBuilder& b, float dx) {
    for (const LayoutCall& c : calls) {
        // Only x is shifted; heights stay as written. With dx -5000 an entry at x 200 lands at
        // -4800, which lets one segment listing be laid at different places.
        const engine::Vec2 at(c.x + dx, c.y);
        switch (c.code) {
        case LayoutCode::FlatGround: b.addFlatGroundToPosition(at, c.w); break;
        case LayoutCode::GroundBlock: b.addGroundBlockWithId(c.id, at, c.mirrored); break;
        case LayoutCode::Element: b.addGameElementWithId(c.id, at, c.mirrored); break;
        case LayoutCode::ElementOfType: b.addGameElementWithType(c.id, at, c.w); break;
        // A stretch has no height in the notation, so its rectangle is a flat one at the entry's
        // y.
        case LayoutCode::CrawlingArea: b.addCrawlingHazardArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::FlyingArea: b.addFlyingHazardArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::DecorationArea: b.addAreaForDecorationObjectsToPosition(at, c.w, true); break;
        case LayoutCode::DecorationAreaNoBranch: b.addAreaForDecorationObjectsToPosition(at, c.w, false); break;
        case LayoutCode::Building: b.addBuildingIdAreaToPositionX(at.x, c.w); break;
        case LayoutCode::RoofSpan: b.addRoofType(c.id, at.x, c.w); break;
        case LayoutCode::RoofJumpArea: b.addRoofJumpAreaToPosition(at, c.w, c.toRight, c.variant); break;
        case LayoutCode::RoofLandingArea: b.addRoofLandingAreaToPosition(at, c.w, c.variant); break;
        case LayoutCode::RoofEscapePoint: b.addRoofEscapePointToPosition(at, c.variant); break;
        case LayoutCode::ActionArea:
            b.addCustomActionAreaWithId(c.id, engine::Rect(at.x, at.y, c.w, c.h), c.flagA, c.flagB, c.oneShot);
            break;
        case LayoutCode::HuntCompletion: b.setHuntCompletionCheck(c.id != 0); break;
        // The second point needs the same shift as the first, or the line would stretch with the
        // offset.
        case LayoutCode::DebugLine: b.addDebugLineFromPosition(at, engine::Vec2(c.x2 + dx, c.y2)); break;
        case LayoutCode::DecorationItem: b.addDecorationItemToPosition(at, c.frame, c.mirrored); break;
        case LayoutCode::SceneryItem: b.addSceneryItem(c.id, at); break;
        case LayoutCode::TutorialStart: b.trackTutorialStart(c.id); break;
        case LayoutCode::CrawlingHazard: b.addCrawlingHazardToPosition(at); break;
        case LayoutCode::ShipAvoidArea: b.addAreaForShipToAvoid(at, engine::Vec2(c.x2 + dx, c.y2)); break;
        case LayoutCode::SpawnHole: b.addSwampToPosition(at, c.id); break;
        case LayoutCode::Cliff: b.addCliffToPosition(at, c.mirrored); break;
        case LayoutCode::CirclingHazard: b.addCirclingHazardToArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::HostileHazard: b.addHostileHazardToPosition(at); break;
        case LayoutCode::BreakableSpawnObject: b.addBreakableSpawnObjectWithId(c.id, at, c.mirrored); break;
        case LayoutCode::TenHazards: b.setTenHazardsPerLevel(c.id != 0); break;
        case LayoutCode::DockArea: b.addDockArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::HazardPair: b.addHazardArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::JellyFishArea: b.addJellyFishHazardArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::SharkArea: b.addSharkHazardArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::BottomFishArea: b.addBottomFishArea(engine::Rect(at.x, at.y, c.w, 0)); break;
        case LayoutCode::JellyFish: b.addJellyFishHazardToPosition(at); break;
        case LayoutCode::WaterAreas: b.addWaterAreasToLevel(); break;
        case LayoutCode::Docks: b.addDocksToLevel(); break;
        }
    }
}

Listings::Listings(std::map<int, const char*> notation) {
    // Unreadable calls are therefore logged here, when the table is built, and not when a level is
    // looked up.
    for (const auto& [level, text] : notation) _byLevel[level] = LayoutNotation::parse(text);
}

const LayoutListing* Listings::find(int level) const {
    auto it = _byLevel.find(level);
    // Points into the table itself, so it must not be used after this object is gone. Null means
    // that the level has no listing.
    return it == _byLevel.end() ? nullptr : &it->second;
}

std::vector<int> Listings::levels() const {
    std::vector<int> out;
    for (const auto& entry : _byLevel) out.push_back(entry.first);
    return out;
}

float layBossSegments(LayoutBuilder& builder, const std::vector<LayoutListing>& kinds, int firstValue, int laid,
                      float startX, const std::function<float(float x)>& gap) {
    std::vector<int> order;
    // Holds one value for each kind, counted from `firstValue`, so after shuffling no kind comes
    // up twice.
    for (std::size_t i = 0; i < kinds.size(); ++i) order.push_back(firstValue + int(i));
    RandomShuffle::shuffle(order);
    float x = startX;
    // The second condition caps the count when more segments are asked for than there are kinds.
    for (int i = 0; i < laid && std::size_t(i) < order.size(); ++i) {
        // Subtracting `firstValue` turns the shuffled value back into an index: with `firstValue`
        // 1, the value 3 picks `kinds[2]`.
        run(kinds[std::size_t(order[std::size_t(i)] - firstValue)], builder, x);
        x += kBossSegmentWidth;
        // `gap` gets the x right behind the segment and returns the width it used; it may be empty
        // for segments without gaps. With `laid` 6 and at least six kinds it is called five times.
        if (i < laid - 1 && gap) x += gap(x);
    }
    return x;
}

float layBossLevelOnFlatGround(LayoutBuilder& builder, const std::vector<LayoutListing>& kinds, float y) {
    constexpr float kLeadX = -8800, kLeadWidth = 3800, kStartX = -5000, kGapWidth = 500, kClosingWidth = 2500;
    constexpr int kLaid = 6;
    // The lead ground runs from -8800 for 3800, so it ends at -5000, exactly where the first
    // segment starts.
    builder.addFlatGroundToPosition(engine::Vec2(kLeadX, y), kLeadWidth);
    // The callback both lays the connecting ground and returns its width, so the next segment
    // starts where that ground ends.
    const float end = layBossSegments(builder, kinds, 0, kLaid, kStartX, [&](float x) {
        builder.addFlatGroundToPosition(engine::Vec2(x, y), kGapWidth);
        return kGapWidth;
    });
    builder.addFlatGroundToPosition(engine::Vec2(end, y), kClosingWidth);
    // This is the x where the closing ground starts, behind the last segment; the ground itself
    // reaches 2500 further.
    return end;
}

bool layFlatTestGround(LayoutBuilder& builder, float leftBorder, float rightBorder) {
    const auto debug = DebugVariables::sharedVariables();
    // Either switch is enough. When both are off the builder is left untouched, and false lets the
    // caller lay its normal level.
    if (!debug->skipSpawnPositions && !debug->flatTestGround) return false;
    // One piece at height 0 covers the whole width: borders -3000 and 5000 give a ground 8000
    // wide.
    builder.addFlatGroundToPosition(engine::Vec2(leftBorder, 0), rightBorder - leftBorder);
    return true;
}

} // namespace LayoutScript
