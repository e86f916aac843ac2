#pragma once

#include "levels/CatchLevel.h"

#include <memory>
#include <string>
#include <vector>

class DataNode;
class DockInfo;
class SoundEmitter;
class WaterArea;

// The lagoon world: islands and docks in a lagoon at night. Open water lies between the landing blocks, whose
// borders pair up into live water surfaces; whatever crosses the water line splashes, geysers breathe bubbles,
// bottom fish lurk in holes under the water and the ambience fades from the surface sound to the underwater one as
// the player dives. Positions are level pixels, y up; the water line is the level's `_waterLevelY`.
class Catch_lagoon : public CatchLevel {
public:
    static std::shared_ptr<Catch_lagoon>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);

    // --- class and water (Catch_lagoon.cpp, Catch_lagoonWater.cpp) ------------------------------------------------
    // The record's water line and the lagoon's own lists and numbers.
    bool init() override;
    void levelTick(float dt) override;
    void registerCamera(const std::shared_ptr<CameraHelper>& camera) override;
    void gamePaused() override;
    void gameResumed() override;
    void updateDebugVariables() override;
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;
    // Then the ship flies over the water line and fills the gaps between its areas.
    void addLevelObjectsAndShipToLevel() override;
    // One fish in a masked hole per bottom-fish area.
    void createRandomBottomFish() override;

    // Ripples, a sound, surface kicks and spray where something crossed the water line; velocity in px per step.
    void makeWaterSplashToPosition(WaterSplashTypes type, const engine::Vec2& position, const b2Vec2& velocity,
                                   bool silent) override;
    // The water surfaces from the recorded borders, paired in layout order (no borders: the whole level).
    void addWaterAreasToLevel();
    void addWaterToPositionX(float x, float width);
    void addBubbleEmitterToPosition(const engine::Vec2& position);
    // A ripple sprite grows, fades and drifts with the splash, kept within the limits, then goes.
    void waterCircleAnimation(const std::shared_ptr<engine::Sprite>& sprite, const b2Vec2& velocity,
                              float sizeFactor, float leftLimit, float rightLimit);

    // --- background (Catch_lagoonBackground.cpp) ------------------------------------------------------------------
    void createLevelBackground() override;
    void createLevelObjectsToLevelWithLevelNumber(int level) override;
    void updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) override;

    // --- ground (Catch_lagoonGround.cpp) --------------------------------------------------------------------------
    // Blocks 0 to 19 with their footprint from pos to pos + (W, H); 19 is the landing block beside the water, which
    // records a water border and a landing area. Other ids build nothing.
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror);
    void addGroundBlockWithId(int id, const engine::Vec2& position);
    // A strip whose top edge runs from pos over the width; palms grow on it above the water line.
    void addFlatGroundToPosition(const engine::Vec2& position, float width);
    // The lagoon has no cliffs.
    void addCliffToPosition(const engine::Vec2&, bool) {}

    // --- props and docks (Catch_lagoonProps.cpp) ------------------------------------------------------------------
    // pos is the bottom-left corner of the prop's footprint; dock furniture stands on a dock declared before it.
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirror);
    void addGameElementWithId(int id, const engine::Vec2& position);
    void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) override;
    // About three declared areas in four become a dock along y = area.y.
    void addDockArea(const engine::Rect& area);
    // Planks and stairs for every declared dock; the stairs by a landing area differ.
    void addDocksToLevel();
    bool hasDockInPositionX(float x) const;

    // --- level ends, holes and decorations (Catch_lagoonEnds.cpp) -------------------------------------------------
    // The forest at a level end (mirror: the left end), chosen by its height against the water line.
    void addWallToPosition(const engine::Vec2& position, bool mirror) override;
    std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                int variant) override;
    using CatchLevel::addSwampToPosition;
    void createDecorationObjects() override;
    // One of the three decorations that fits the width, placed at random inside it; empty when none fits.
    std::shared_ptr<engine::Sprite> randomDecorationItemWithAreaPosition(const engine::Vec2& position, float width);
    void createRandomBranches() override;
    void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName, bool mirror);
    void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName);
    // Jellyfish and sharks in one area.
    void addHazardArea(const engine::Rect& area);

    std::string typeName() const override { return "Catch_lagoon"; }

    // --- members ---------------------------------------------------------------------------------------------------
    std::shared_ptr<SoundEmitter> _underwaterAmbience;
    std::shared_ptr<SoundEmitter> _surfaceAmbience;
    float _ambienceRange = 25; // px, half the cross-fade band of the two ambiences
    std::vector<std::shared_ptr<WaterArea>> _waterAreas;
    // Point: the border; flag: the landing block's mirror flag (false: the water lies to the border's left).
    std::vector<std::shared_ptr<DataNode>> _waterBorders;
    // Point: the emitter; float value: ratio units until its next bubble.
    std::vector<std::shared_ptr<DataNode>> _bubbleEmitters;
    std::shared_ptr<engine::Sprite> _horizonHolder, _farHorizonHolder, _windowGlowHolder, _mistHolder,
        _underwaterHolder, _frontHolder;
    engine::Size _screenSize;
    // Moved by `updateDebugVariables` when set; nothing sets it.
    std::shared_ptr<engine::Node> _debugMarker;
    float _groundSpriteLift = 0; // px the surface pictures sit above their ground line
    float _mistDriftOffset = 0;  // px, in [-512, 0]
    std::vector<std::shared_ptr<DockInfo>> _docks;

private:
    void bubbleTick();
    void ambienceTick();
    bool isBossLevel() const;
    void addBackgroundLayers(float left, float width);
    void addHorizonHouses(float left, float right);
    void addMistAndUnderwater(float left, float width);
    void addPalms(const engine::Vec2& position, float width);
    void addHouse(int id, const engine::Vec2& position, bool mirror);
    // The stairs kind of a dock end: by a landing area or elsewhere.
    int stairsAtDockEnd(const engine::Vec2& end) const;
};
