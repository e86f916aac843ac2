#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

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

    // Shows that frame of the sprite-frame cache; a name the cache lacks leaves the sprite unchanged.
    static void changeFrameForSprite(const std::shared_ptr<engine::Sprite>& sprite, const std::string& frameName);
    // Starts at startScale (at least 0.05) and lowers the scale by 0.02 while the label is wider than maxWidth
    // (at least 1).
    static void scaleLabel(const std::shared_ptr<engine::Label>& label, float maxWidth, float startScale);
    // Both labels take one scale, lowered until the first fits.
    static void scaleLabels(const std::shared_ptr<engine::Label>& first, const std::shared_ptr<engine::Label>& second,
                            float maxWidth, float startScale);
};
