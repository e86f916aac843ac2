#pragma once

// The kind of a spawn point's hole.
enum GroundSpawnTypes : int {
    // Shows its area indicator; bubbles, mud sounds and splashes give it away.
    GroundSpawnHole = 0,
    // The city's roof hatch: no area indicator, no bubbles.
    GroundSpawnCityHatch = 1,
};
