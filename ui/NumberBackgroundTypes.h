#pragma once

// Styles of the number plate: the atlas and the frames it is drawn from, and whether a width given to it counts
// the two caps. 1 and any value above 13 draw as 0.
enum NumberBackgroundTypes : int {
    NumberBackgroundTypeHud = 0,
    NumberBackgroundTypeHudUnused = 1,
    NumberBackgroundTypeWorldMap = 2,
    NumberBackgroundTypeSmall = 3,
    NumberBackgroundTypeSmallWithCaps = 4,
    NumberBackgroundTypeMediumWithCaps = 5,
    NumberBackgroundTypeKioskCapacity = 6,
    NumberBackgroundTypeSpecialOrderReward = 7,
    NumberBackgroundTypePopupSmall = 8,
    NumberBackgroundTypePopupSmallWithCaps = 9,
    NumberBackgroundTypeMachineCapacity = 10,
    NumberBackgroundTypeMachineCapacityUnused = 11,
    NumberBackgroundTypeMachineSmall = 12,
    NumberBackgroundTypeMachineMedium = 13,
};
