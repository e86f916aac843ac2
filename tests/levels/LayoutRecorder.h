/*
 * Turns each call of the layout builder interface into one LayoutCall and appends it to a listing,
 * without building anything. The overrides share one private helper that fills the common fields;
 * those with further arguments set the remaining fields on the record it hands back. The listing
 * thus keeps the order in which a script made its calls, and tests read it as text or as counts
 * per kind.
 */
#pragma once

// A layout builder that keeps every call as the designers write it, for comparing a script with its listing.

#include "levels/LayoutBuilder.h"
#include "levels/LayoutCall.h"
#include "levels/LayoutNotation.h"

#include <string>
#include <vector>

class LayoutRecorder : public LayoutBuilder {
public:
    // Public so that a ready listing can be put in without running a script, as
    // expectListingMatchesRow does to use the counters.
    LayoutListing calls;
    std::string log() const { return LayoutNotation::format(calls); }
    int count(LayoutCode code) const {
        int n = 0;
        for (const auto& c : calls) n += c.code == code;
        return n;
    }
    // The code is tested along with the id because other calls keep different numbers in id: a
    // roof span of type 3 must not count as a prop of type 3.
    int countOfType(int type) const {
        int n = 0;
        for (const auto& c : calls) n += c.code == LayoutCode::ElementOfType && c.id == type;
        return n;
    }

    void addFlatGroundToPosition(const engine::Vec2& p, float w) override { add(LayoutCode::FlatGround, 0, p, w); }
    void addGroundBlockWithId(int id, const engine::Vec2& p, bool m) override { add(LayoutCode::GroundBlock, id, p, 0, m); }
    void addGameElementWithId(int id, const engine::Vec2& p, bool m) override { add(LayoutCode::Element, id, p, 0, m); }
    // s goes into w, which groundSamples reads as part of the prop's reach: with x 1000 and s 200
    // it drops flat stretches whose middle lies from 900 to 1800.
    void addGameElementWithType(int type, const engine::Vec2& p, float s) override {
        add(LayoutCode::ElementOfType, type, p, s);
    }
    void addBuildingIdAreaToPositionX(float x, float w) override { add(LayoutCode::Building, 0, {x, 0}, w); }
    void addRoofType(int type, float x, float w) override { add(LayoutCode::RoofSpan, type, {x, 0}, w); }
    void addRoofJumpAreaToPosition(const engine::Vec2& p, float w, bool toRight, bool farOnly) override {
        // The reference points into calls, so the extra fields must be set before the next add,
        // which may move the records.
        LayoutCall& c = add(LayoutCode::RoofJumpArea, 0, p, w);
        c.toRight = toRight, c.variant = farOnly;
    }
    void addRoofLandingAreaToPosition(const engine::Vec2& p, float w, bool near) override {
        add(LayoutCode::RoofLandingArea, 0, p, w).variant = near;
    }
    void addRoofEscapePointToPosition(const engine::Vec2& p, bool exact) override {
        add(LayoutCode::RoofEscapePoint, 0, p).variant = exact;
    }
    // Only the rectangle's origin and width are kept, so two listings that differ just in the
    // height of such an area come out equal.
    void addCrawlingHazardArea(const engine::Rect& r) override { add(LayoutCode::CrawlingArea, 0, r.origin, r.size.width); }
    void addFlyingHazardArea(const engine::Rect& r) override { add(LayoutCode::FlyingArea, 0, r.origin, r.size.width); }
    void addAreaForDecorationObjectsToPosition(const engine::Vec2& p, float w, bool branch) override {
        // The branch argument picks the code instead of setting a flag, so count(DecorationArea)
        // leaves out the areas laid with branch false.
        add(branch ? LayoutCode::DecorationArea : LayoutCode::DecorationAreaNoBranch, 0, p, w);
    }
    void addCustomActionAreaWithId(int id, const engine::Rect& r, bool a, bool b, bool o) override {
        LayoutCall& c = add(LayoutCode::ActionArea, id, r.origin, r.size.width);
        c.h = r.size.height;
        c.flagA = a, c.flagB = b, c.oneShot = o;
    }
    // The switch has no place in the level; its state goes into id as 1 or 0, and switching off is
    // recorded as a call too.
    void setHuntCompletionCheck(bool on) override { add(LayoutCode::HuntCompletion, on ? 1 : 0, {}); }
    void addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to) override {
        LayoutCall& c = add(LayoutCode::DebugLine, 0, from);
        c.x2 = to.x, c.y2 = to.y;
    }
    void addDecorationItemToPosition(const engine::Vec2& p, const std::string& frame, bool m) override {
        add(LayoutCode::DecorationItem, 0, p, 0, m).frame = frame;
    }
    void addSceneryItem(int id, const engine::Vec2& p) override { add(LayoutCode::SceneryItem, id, p); }
    void trackTutorialStart(int id) override { add(LayoutCode::TutorialStart, id, {}); }
    void addCrawlingHazardToPosition(const engine::Vec2& p) override { add(LayoutCode::CrawlingHazard, 0, p); }
    void addAreaForShipToAvoid(const engine::Vec2& from, const engine::Vec2& to) override {
        LayoutCall& c = add(LayoutCode::ShipAvoidArea, 0, from);
        c.x2 = to.x, c.y2 = to.y;
    }
    void addSwampToPosition(const engine::Vec2& p, int type) override { add(LayoutCode::SpawnHole, type, p); }
    // leftBank lands in mirrored, which groundSamples takes as the left edge of a pit: a left bank
    // at x 1000 gives a sample at 1150.
    void addCliffToPosition(const engine::Vec2& p, bool leftBank) override { add(LayoutCode::Cliff, 0, p, 0, leftBank); }
    void addCirclingHazardToArea(const engine::Rect& r) override {
        add(LayoutCode::CirclingHazard, 0, r.origin, r.size.width);
    }
    void addHostileHazardToPosition(const engine::Vec2& p) override { add(LayoutCode::HostileHazard, 0, p); }
    void addBreakableSpawnObjectWithId(int type, const engine::Vec2& p, bool m) override {
        add(LayoutCode::BreakableSpawnObject, type, p, 0, m);
    }
    void setTenHazardsPerLevel(bool on) override { add(LayoutCode::TenHazards, on ? 1 : 0, {}); }
    void addDockArea(const engine::Rect& r) override { add(LayoutCode::DockArea, 0, r.origin, r.size.width); }
    void addHazardArea(const engine::Rect& r) override { add(LayoutCode::HazardPair, 0, r.origin, r.size.width); }
    void addJellyFishHazardArea(const engine::Rect& r) override {
        add(LayoutCode::JellyFishArea, 0, r.origin, r.size.width);
    }
    void addSharkHazardArea(const engine::Rect& r) override { add(LayoutCode::SharkArea, 0, r.origin, r.size.width); }
    void addBottomFishArea(const engine::Rect& r) override { add(LayoutCode::BottomFishArea, 0, r.origin, r.size.width); }
    void addJellyFishHazardToPosition(const engine::Vec2& p) override { add(LayoutCode::JellyFish, 0, p); }
    void addWaterAreasToLevel() override { add(LayoutCode::WaterAreas, 0, {}); }
    void addDocksToLevel() override { add(LayoutCode::Docks, 0, {}); }

private:
    // Returns the stored copy and not the local one, so what a caller sets on it reaches the
    // listing.
    LayoutCall& add(LayoutCode code, int id, const engine::Vec2& p, float w = 0, bool mirrored = false) {
        LayoutCall c;
        c.code = code, c.id = id, c.x = p.x, c.y = p.y, c.w = w, c.mirrored = mirrored;
        calls.push_back(c);
        return calls.back();
    }
};
