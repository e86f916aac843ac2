#pragma once

// A customer's car: 0 has a swinging motor under it, 1 and 2 a flame. Any other value builds car 0.
enum VehicleIds : int {
    VehicleIdFirst = 0,
    VehicleIdSecond = 1,
    VehicleIdThird = 2,
};
