#pragma once

// The kind of a level hazard: it chooses the graphics and sounds.
enum LevelHazardTypes : int {
    Bat = 0,
    Snake = 1,
    Pelican = 2,
    Crab = 3,
    Wolf = 4,
    Owl = 5,
    Pigeon = 6,
    JellyFish = 7,
    Shark = 8,
    PigBoss = 9,
};

// The movement class of a level hazard: it chooses the per-frame behaviour.
enum LevelHazardMovementTypes : int {
    Circling = 0,  // flies back and forth between two points
    PassingBy = 1, // flies once from a start to an end point and is removed there
    Crawling = 2,  // walks on the ground, turning at obstacles and cliff edges
    Hostile = 3,   // runs, jumps, charges at the player and carries riders
    Drifting = 4,  // the jellyfish: drifts through the water in strokes
    Swimming = 5,  // the shark: swims along swim targets and bites
};
