#pragma once

// The window style of a city building's facade (its `windowStyle`).
enum WindowTypes : int {
    WindowTypeSmall = 0,
    WindowTypeTall = 1,
    // Never switches its picture.
    WindowTypeWide = 2,
};
