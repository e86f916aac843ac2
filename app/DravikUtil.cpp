/*
 * Works out tints per colour channel, swaps sprite frames by name and shrinks labels step by step
 * until they fit a width.
 */
#include "app/DravikUtil.h"

#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {
uint8_t tintChannel(uint8_t base, uint8_t target) {
    if (base == 0) return 255;
    // Base 200 and target 100 give 127; base 100 and target 200 give 510, clamped to 255, since a
    // tint can only darken.
    const int tint = static_cast<int>(static_cast<float>(target) / base * 255);
    return static_cast<uint8_t>(std::clamp(tint, 0, 255));
}
} // namespace

engine::Color3B DravikUtil::colorForTintingColor(const engine::Color3B& base, const engine::Color3B& target) {
    return {tintChannel(base.r, target.r), tintChannel(base.g, target.g), tintChannel(base.b, target.b)};
}

void DravikUtil::changeFrameForSprite(const std::shared_ptr<engine::Sprite>& sprite, const std::string& frameName) {
    if (!sprite) return;
    if (engine::Frame* frame = engine::FrameCache::shared().find(frameName)) sprite->setFrame(frame);
}

void DravikUtil::scaleLabel(const std::shared_ptr<engine::Label>& label, float maxWidth, float startScale) {
    scaleLabels(label, nullptr, maxWidth, startScale);
}

void DravikUtil::scaleLabels(const std::shared_ptr<engine::Label>& first, const std::shared_ptr<engine::Label>& second,
                             float maxWidth, float startScale) {
    if (!first) return;
    constexpr float kSmallestStart = 0.05f, kStep = 0.02f;
    const float limit = std::max(maxWidth, 1.0f);
    float scale = std::max(startScale, kSmallestStart);
    const auto apply = [&] {
        first->setScale(scale);
        if (second) second->setScale(scale);
    };
    apply();
    // The content width is taken unscaled. A label 200 wide with limit 103, starting at 0.55,
    // measures 110, 106, then 102, and stays at 0.51.
    while (first->contentSize().width * scale > limit) {
        scale -= kStep;
        apply();
    }
}
