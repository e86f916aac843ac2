#pragma once

// How a level chooses its zombies. No level has the value 1.
enum LevelKinds : int {
    // Random zombies within the record's minimum and maximum, chosen by zombie count.
    LevelKindNormal = 0,
    // A tutorial level: it has a tutorial id.
    LevelKindTutorial = 2,
    // Every zombie is given by the row (fixed and initial zombies).
    LevelKindGivenZombies = 3,
};
