#pragma once

// The kind of a stretch of city roof, as the layouts record it; it picks the roof's pictures and materials.
enum RoofTypes : int {
    RoofTypeMetal = 0,
    // Also what a roof is where no stretch was recorded.
    RoofTypeBrick = 1,
    // Turned into metal (0.3) or brick when recorded.
    RoofTypeRandom = 2,
    RoofTypeGarden = 3,
};
