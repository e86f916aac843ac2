#pragma once

// Shared by the hazard's source files: its random draw and its numbered animation frames.

#include "app/DravikMathUtil.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace level_hazard {

// Uniform in [0, 1): the C generator over 2^31.
inline float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// The names of a numbered animation, made once so that a frame change builds no string.
class FrameSeries {
public:
    FrameSeries(const char* pattern, int first, int last) {
        for (int i = first; i <= last; ++i) {
            char name[96];
            std::snprintf(name, sizeof name, pattern, i);
            _names.emplace_back(name);
        }
    }
    // The frame numbered `first + index`; indices outside the series give its ends.
    const std::string& operator[](int index) const {
        if (index < 0) index = 0;
        if (index >= static_cast<int>(_names.size())) index = static_cast<int>(_names.size()) - 1;
        return _names[static_cast<std::size_t>(index)];
    }
    int size() const { return static_cast<int>(_names.size()); }

private:
    std::vector<std::string> _names;
};

} // namespace level_hazard
