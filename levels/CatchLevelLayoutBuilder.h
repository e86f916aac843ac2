/*
 * Turns the calls of a level layout into calls on a catching level. The first class holds the
 * level and takes what is the same for all worlds; the template below it adds the pieces that
 * depend on the concrete world type. Small detection traits look at that type during compilation,
 * so a call the world has no method for becomes an empty function instead of a compile error. Both
 * classes keep plain references to one and the same level object, which therefore has to outlive
 * the builder.
 */
#pragma once

#include "levels/LayoutBuilder.h"
#include "levels/RoofTypes.h"

#include <type_traits>
#include <utility>

class CatchLevel;

// The calls every world answers the same way, on the catching level: areas and stretches, random props, hazards,
// spawn holes, springy branches, debug lines, the hunt-completion switch and the tutorial start event.
class CatchLevelLayoutBuilder : public LayoutBuilder {
public:
    explicit CatchLevelLayoutBuilder(CatchLevel& level) : _level(level) {}
    void addGameElementWithType(int type, const engine::Vec2& position, float spread) override;
    void addRoofJumpAreaToPosition(const engine::Vec2& position, float width, bool toRight, bool farOnly) override;
    void addRoofLandingAreaToPosition(const engine::Vec2& position, float width, bool near) override;
    void addRoofEscapePointToPosition(const engine::Vec2& position, bool exact) override;
    void addCrawlingHazardArea(const engine::Rect& area) override;
    void addFlyingHazardArea(const engine::Rect& area) override;
    void addAreaForDecorationObjectsToPosition(const engine::Vec2& position, float width, bool allowBranch) override;
    void addCustomActionAreaWithId(int id, const engine::Rect& area, bool flagA, bool flagB, bool oneShot) override;
    void setHuntCompletionCheck(bool on) override;
    void addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to) override;
    void addSceneryItem(int id, const engine::Vec2& position) override;
    void trackTutorialStart(int tutorialId) override;
    void addCrawlingHazardToPosition(const engine::Vec2& position) override;
    void addAreaForShipToAvoid(const engine::Vec2& from, const engine::Vec2& to) override;
    void addSwampToPosition(const engine::Vec2& position, int type) override;
    void addCirclingHazardToArea(const engine::Rect& area) override;
    void addHostileHazardToPosition(const engine::Vec2& position) override;
    void addBreakableSpawnObjectWithId(int type, const engine::Vec2& position, bool mirrored) override;
    void setTenHazardsPerLevel(bool on) override;
    void addJellyFishHazardArea(const engine::Rect& area) override;
    void addSharkHazardArea(const engine::Rect& area) override;
    void addBottomFishArea(const engine::Rect& area) override;
    void addJellyFishHazardToPosition(const engine::Vec2& position) override;

protected:
    // Not owned. It is the same object that WorldLayoutBuilder keeps as _world, seen here through
    // its base type.
    CatchLevel& _level;
};

namespace layout_detail {
// The general template answers false; the specialization wins only if the expression inside
// decltype compiles for W. The default void matters, because void_t yields void and the two must
// match. declval supplies a W& without constructing one, so abstract worlds or worlds without a
// default constructor can be tested too.
template <class W, class = void> struct HasBuildings : std::false_type {};
template <class W>
struct HasBuildings<W, std::void_t<decltype(std::declval<W&>().addBuildingIdAreaToPositionX(0.0f, 0.0f))>>
    : std::true_type {};
// The test is made with the exact argument types written here. If a world changes its signature so
// that they no longer fit, the trait turns false and the layout call is silently dropped, with no
// compile error.
template <class W, class = void> struct HasFlatGround : std::false_type {};
template <class W>
struct HasFlatGround<W, std::void_t<decltype(std::declval<W&>().addFlatGroundToPosition(engine::Vec2(), 0.0f))>>
    : std::true_type {};
template <class W, class = void> struct HasCliffs : std::false_type {};
template <class W>
struct HasCliffs<W, std::void_t<decltype(std::declval<W&>().addCliffToPosition(engine::Vec2(), false))>>
    : std::true_type {};
template <class W, class = void> struct HasDecorationItems : std::false_type {};
template <class W>
struct HasDecorationItems<W, std::void_t<decltype(std::declval<W&>().addDecorationItemToPosition(
                                 engine::Vec2(), std::string(), false))>> : std::true_type {};
// All four calls must compile for the answer to be true. A world with three of them counts as
// having no docks, and the three it has are not called either.
template <class W, class = void> struct HasDocks : std::false_type {};
template <class W>
struct HasDocks<W, std::void_t<decltype(std::declval<W&>().addDockArea(engine::Rect())),
                               decltype(std::declval<W&>().addHazardArea(engine::Rect())),
                               decltype(std::declval<W&>().addWaterAreasToLevel()),
                               decltype(std::declval<W&>().addDocksToLevel())>> : std::true_type {};
} // namespace layout_detail

// A world's own pieces: its ground blocks, flat ground, cliffs and fixed props (a world without a builder ignores the
// call).
template <class World> class WorldLayoutBuilder final : public CatchLevelLayoutBuilder {
public:
    // World must derive publicly from CatchLevel, since the same reference also initializes the
    // base class.
    explicit WorldLayoutBuilder(World& world) : CatchLevelLayoutBuilder(world), _world(world) {}
    void addFlatGroundToPosition(const engine::Vec2& position, float width) override {
        // if constexpr drops the untaken branch before it is compiled for this World. With a plain
        // if, a world without the method would fail to build.
        if constexpr (layout_detail::HasFlatGround<World>::value) _world.addFlatGroundToPosition(position, width);
    }
    // The rooftop world's buildings and roof spans.
    void addBuildingIdAreaToPositionX(float x, float width) override {
        if constexpr (layout_detail::HasBuildings<World>::value) _world.addBuildingIdAreaToPositionX(x, width);
    }
    void addRoofType(int type, float x, float width) override {
        // Guarded by the building trait, which tests addBuildingIdAreaToPositionX only, so a world
        // offering that method must offer addRoofType as well. The int is cast to RoofTypes
        // without a range check.
        if constexpr (layout_detail::HasBuildings<World>::value) _world.addRoofType(RoofTypes(type), x, width);
    }
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirrored) override {
        // No trait here or in addGameElementWithId: these two are required of every World, and
        // leaving one out stops the build.
        _world.addGroundBlockWithId(id, position, mirrored);
    }
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirrored) override {
        _world.addGameElementWithId(id, position, mirrored);
    }
    void addCliffToPosition(const engine::Vec2& position, bool leftBank) override {
        if constexpr (layout_detail::HasCliffs<World>::value) _world.addCliffToPosition(position, leftBank);
    }
    void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frame, bool mirrored) override {
        if constexpr (layout_detail::HasDecorationItems<World>::value)
            _world.addDecorationItemToPosition(position, frame, mirrored);
    }

    // The water world's docks, hazard pairs and closing calls.
    void addDockArea(const engine::Rect& area) override {
        if constexpr (layout_detail::HasDocks<World>::value) _world.addDockArea(area);
    }
    void addHazardArea(const engine::Rect& area) override {
        if constexpr (layout_detail::HasDocks<World>::value) _world.addHazardArea(area);
    }
    void addWaterAreasToLevel() override {
        if constexpr (layout_detail::HasDocks<World>::value) _world.addWaterAreasToLevel();
    }
    void addDocksToLevel() override {
        if constexpr (layout_detail::HasDocks<World>::value) _world.addDocksToLevel();
    }

private:
    // Typed as World so that methods unknown to CatchLevel can be called without a cast.
    World& _world;
};
