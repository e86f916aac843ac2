#pragma once

// The screens a gameplay popup shows.
enum GameplayPopupTypes : int {
    GameplayPopupTypePause = 0,
    // The results of a hunt, normal and boss levels alike.
    GameplayPopupTypeLevelEnd = 1,
    // A level end on which the player reaches the next league rank: the rank-up screen, then the results.
    GameplayPopupTypeLevelEndRankUp = 2,
};
