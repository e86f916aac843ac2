#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

namespace engine {
class Sprite;
}

// The challenge pointer: a small wobbling icon over whatever counts for the running daily challenge, inactive or
// active. Icons that earned a point go to the front layer's list of icons flying to the HUD's challenge bar, which
// reads their point value.
class ChallengeIndicator : public GNBase<engine::Node> {
public:
    static constexpr int kLookTag = 450;

    // Game style: the icons over things in the world; otherwise the interface icons of the controls and bars.
    static std::shared_ptr<ChallengeIndicator> createWithType(bool gameStyle);
    bool initWithType(bool gameStyle);

    void activateIcon(bool instant);
    void deactivateIcon(bool instant);
    void hideIcon();
    void showIcon();
    // Only the first call acts.
    void animateIn();
    // Shrinks away and leaves its parent; afterwards the look no longer changes. Only the first call acts.
    void hideAndRemoveIcon();
    void iconRemoved();

    bool isActive() const { return _isActive; }
    bool isRemoved() const { return _isRemoved; }
    const std::shared_ptr<engine::Node>& iconContainer() const { return _iconContainer; }
    const std::shared_ptr<engine::Sprite>& activeIcon() const { return _activeIcon; }
    const std::shared_ptr<engine::Sprite>& inactiveIcon() const { return _inactiveIcon; }
    std::string typeName() const override { return "ChallengeIndicator"; }

    // Challenge points the icon brings when it reaches the challenge bar.
    int _challengePoints = 1;

protected:
    ChallengeIndicator() = default;

private:
    void _switchLook(bool active, bool instant, float pulseScale);

    std::shared_ptr<engine::Node> _iconContainer;
    std::shared_ptr<engine::Sprite> _activeIcon;
    std::shared_ptr<engine::Sprite> _inactiveIcon;
    bool _isActive = false;
    bool _isRemoved = false;
    bool _animatedIn = false;
};
