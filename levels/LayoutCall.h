#pragma once

#include <string>
#include <vector>

// One call of a level's layout script, in the notation the level designers write listings in:
//   F x,y/w   flat ground            Bn x,y / Bnm x,y  ground block (m: mirrored)   En / Enm  fixed prop
//   Tt x,y~s  random prop of a type  H x,y/w  crawling-hazard stretch   Y x,y/w  flying-hazard stretch
//   D x,y/w   decoration (or branch) stretch   DN x,y/w  decoration stretch, never a branch
//   An x,y,w,h (a,b,o)  custom action area    V0 / V1  hunt-completion switch   L x1,y1>x2,y2  debug line
//   DI x,y "frame" / DIm  decoration sprite   SIn x,y  springy branch item   TSn  tutorial start event
//   K x,y  crawling hazard at once   AV x1,y1>x2,y2  area the ship flies over   Pt x,y  spawn hole of a type
//   CL x,y / CR x,y  left / right bank of a pit   W x,y/w  circling flyer over a stretch   O x,y  hostile runner
//   St x,y / Stm  breakable spawn object of a type   N0 / N1  ten-hazards switch
//   DK x,y/w  dock span   JS x,y/w  jellyfish and shark stretch   J x,y/w / S x,y/w  jellyfish or shark stretch alone
//   BF x,y/w  bottom-fish hole   JF x,y  jellyfish at once   WA  water surfaces from the shores   DKS  docks built
//   bld x/w  building   roofT x/w  roof span of a kind   J> x,y/w / J< x,y/w (J>! J<!: far jumpers only)  roof jump
//   L x,y/w (L*: near landing)  roof landing   X x,y (X*: exact)  roof escape point   line x1,y1>x2,y2  debug line
enum class LayoutCode {
    FlatGround,
    GroundBlock,
    Element,
    ElementOfType,
    CrawlingArea,
    FlyingArea,
    DecorationArea,
    DecorationAreaNoBranch,
    Building,
    RoofSpan,
    RoofJumpArea,
    RoofLandingArea,
    RoofEscapePoint,
    ActionArea,
    HuntCompletion,
    DebugLine,
    DecorationItem,
    SceneryItem,
    TutorialStart,
    CrawlingHazard,
    ShipAvoidArea,
    SpawnHole,
    Cliff,
    CirclingHazard,
    HostileHazard,
    BreakableSpawnObject,
    TenHazards,
    DockArea,
    HazardPair,
    JellyFishArea,
    SharkArea,
    BottomFishArea,
    JellyFish,
    WaterAreas,
    Docks,
};

struct LayoutCall {
    LayoutCode code = LayoutCode::FlatGround;
    int id = 0;            // block, prop, type, area, scenery item, tutorial, hole or object type; 0/1 for V and N
    float x = 0, y = 0;    // the position, or a line's start
    float w = 0, h = 0;    // width (and height of an action area); spread of a random prop
    float x2 = 0, y2 = 0;  // a line's end
    bool mirrored = false; // B, E, DI, S; a cliff's left bank (CL)
    bool toRight = false;  // J> (J< false)
    bool variant = false;  // J!: far jumpers only; L*: near landing; X*: an exact escape point
    bool flagA = false, flagB = false, oneShot = true; // action areas
    std::string frame;     // DI
};

using LayoutListing = std::vector<LayoutCall>;
