#pragma once

#include "engine/base/Types.h"

#include <cstdint>

// Colour and sprite helpers.
class DravikUtil {
public:
    DravikUtil() = delete;

    // The colour to set on a sprite for that colour: unchanged.
    static engine::Color3B colorFromccc3(const engine::Color3B& colour) { return colour; }
    // The grey (b, b, b).
    static engine::Color3B colorWithByte(uint8_t b) { return {b, b, b}; }
    // The tint that turns base into target: per channel target / base x 255, within 0..255 (a black channel of
    // the base takes 255).
    static engine::Color3B colorForTintingColor(const engine::Color3B& base, const engine::Color3B& target);
};
