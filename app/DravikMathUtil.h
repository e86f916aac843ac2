#pragma once

#include "engine/base/Types.h"

#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Random draws, shuffles, curves, rectangles and number texts. Draws use the C library generators, which the
// launch seeds (and tests seed for repeatable runs).
class DravikMathUtil {
public:
    DravikMathUtil() = delete;

    // A whole number from a to b, both included, each equally likely (one rand() draw), as a float.
    static float randomNumberFrom(int a, int b);
    // A float in [a, b) (one rand() draw).
    static float randomFloatFrom(float a, float b);

    // Four passes; in each, every position in turn swaps with a random position.
    template <typename T> static void shuffleArray(std::vector<T>& list) {
        const std::size_t n = list.size();
        if (n == 0) return;
        for (int pass = 0; pass < 4; ++pass) {
            for (std::size_t j = 0; j < n; ++j)
                std::swap(list[j], list[static_cast<std::size_t>(randomIndexDraw()) % n]);
        }
    }
    // Shared entries, also when the entry type is named.
    template <typename T> static void shuffleArray(std::vector<std::shared_ptr<T>>& list) {
        shuffleArray<std::shared_ptr<T>>(list);
    }

    // The cubic Bezier curve through a, b, c, d at t in [0, 1].
    static float bezierValAt(float a, float b, float c, float d, float t);

    // The rectangle of that size centred on the origin.
    static engine::Rect centeredRectFromWidth(float width, float height);

    // Numbers with "," between groups of three digits (1234567 gives 1,234,567); a text comes back unchanged.
    template <typename T> static std::string numberFormatWithCommas(const T& value) {
        std::ostringstream stream;
        stream.imbue(std::locale(std::locale::classic(), new ThousandsSeparators));
        stream.setf(std::ios::fixed);
        stream.precision(2);
        stream << value;
        return stream.str();
    }

private:
    struct ThousandsSeparators : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };

    // The shuffle's generator: random(), seeded beside rand() at launch.
    static long randomIndexDraw();
};
