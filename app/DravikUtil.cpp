#include "app/DravikUtil.h"

#include <algorithm>

namespace {
uint8_t tintChannel(uint8_t base, uint8_t target) {
    if (base == 0) return 255;
    const int tint = static_cast<int>(static_cast<float>(target) / base * 255);
    return static_cast<uint8_t>(std::clamp(tint, 0, 255));
}
} // namespace

engine::Color3B DravikUtil::colorForTintingColor(const engine::Color3B& base, const engine::Color3B& target) {
    return {tintChannel(base.r, target.r), tintChannel(base.g, target.g), tintChannel(base.b, target.b)};
}
