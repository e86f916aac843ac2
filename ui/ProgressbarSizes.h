#pragma once

// Size classes of the gameplay progress bar: 0 world map (bar 120 wide), 1 kiosk scene, hunt and zombie counter
// (150), 2 the challenge popup's card (180). Any other value behaves as 1.
enum ProgressbarSizes : int {
    ProgressbarSizeWorldMap = 0,
    ProgressbarSizeDefault = 1,
    ProgressbarSizeChallengeCard = 2,
};
