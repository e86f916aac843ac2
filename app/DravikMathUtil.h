#pragma once

// Random helpers over the C library generator.
class DravikMathUtil {
public:
    // A whole number from a to b inclusive, each equally likely, as a float.
    static float randomNumberFrom(int a, int b);
};
