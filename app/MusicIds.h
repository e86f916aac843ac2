#pragma once

// Background music, one file and one default volume each.
enum MusicIds : int {
    MusicIdNone = 0,
    MusicIdGameplay = 1,  // swamp hunts (and any world outside the others)
    MusicIdDrivethru = 2, // kiosk
    MusicIdMap = 3,       // world map and main menu
    MusicIdBeach = 4,
    MusicIdSnow = 5,
    MusicIdCity = 6,
    MusicIdLagoon = 7,
    MusicIdBoss = 8,
};
