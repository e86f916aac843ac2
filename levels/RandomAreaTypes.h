#pragma once

// What the catching level may place in a random area. 0 and 1 are not used.
enum RandomAreaTypes : int {
    RandomAreaDecoration = 2,
    RandomAreaBranch = 3,
    RandomAreaEdibleItem = 4,
    RandomAreaCrawlingHazard = 5,
    RandomAreaFlyingHazard = 6,
    RandomAreaHostileHazard = 7,
    RandomAreaJellyfish = 8,
    RandomAreaShark = 9,
    RandomAreaBottomFish = 10,
};
