#pragma once

// The special solid props of the city and lagoon: flying billboards, the flying water tower, the hanging container
// and three boats. Other values make an invisible obstacle without fixtures.
enum CustomObstacleItemIds : int {
    CustomObstacleBillboardTwoFlames = 0,
    CustomObstacleBillboardOneFlame = 1,
    CustomObstacleWaterTower = 2,
    CustomObstacleHangingContainer = 3,
    CustomObstacleBoatOne = 4,
    CustomObstacleBoatTwo = 5,
    CustomObstacleBoatThree = 6,
};
