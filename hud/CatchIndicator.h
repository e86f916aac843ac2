#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TextContainer;

// The catch word over a caught zombie: six letters pop up one after another with the catch sound (a localized text
// in other languages); several zombies caught together add a count badge, a turning glow, a sparkle from four on and
// a multi-catch sound. The zombie carrying it removes it once the animation is done.
class CatchIndicator : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<CatchIndicator> createWithCount(int count) { return createWithCount(count, true); }
    // Already animating; empty when the sprite cannot be made.
    static std::shared_ptr<CatchIndicator> createWithCount(int count, bool playSound);
    bool initWithCount(int count) { return initWithCount(count, true); }
    bool initWithCount(int count, bool playSound);

    void showCatchAnimation();
    void animateLetter(const std::shared_ptr<engine::Sprite>& letter, int index);
    void playMultiCatchSound();
    void catchAnimationFinished() { _catchAnimationDone = true; }

    std::array<std::shared_ptr<engine::Sprite>, 6> _letters;
    std::array<std::shared_ptr<engine::Sprite>, 4> _multiCatchBadges;
    std::shared_ptr<engine::Sprite> _multiCatchGlow, _multiCatchSparkle;
    std::shared_ptr<TextContainer> _localizedLabel;
    // Zombies caught together.
    int32_t _catchCount = 0;
    bool _playCatchSound = true;
    bool _catchAnimationDone = false;

    std::string typeName() const override { return "CatchIndicator"; }

protected:
    CatchIndicator() = default;

private:
    void _addMultiCatchParts();
};
