#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The head at the screen's edge for a zombie off screen: an arrow swings about it towards the zombie, a notice mark
// and a scared face show a panic, a cross an escape. The controls own the icons, stack them in two columns and
// decide when each shows; the icon keeps its own looks and visibility.
class HudZombieIcon : public GNBase<engine::Sprite> {
public:
    // The two numbers are accepted for the callers' sake: every zombie has the same head images.
    static std::shared_ptr<HudZombieIcon> createWithZombieType(int type, int subtype);
    bool initWithZombieType(int type, int subtype);

    void showIcon();
    void hideIcon();
    // After it the icon never shows again.
    void hideIconPermanently();
    void iconHideTweenComplete() { setVisible(false); }
    // Shrinks and leaves its parent.
    void zombieRemoved();
    void zombieEscaped();
    void gotScared();
    // Upper: the right edge's column; lower: the left edge's. The notice mark sits towards the screen's middle.
    void switcedContainer(bool upperColumn);
    // p in world coordinates.
    void updateArrowRotationWithPosition(const engine::Vec2& p);

    std::string typeName() const override { return "HudZombieIcon"; }

    std::shared_ptr<engine::Sprite> _headIcon, _scaredHeadIcon, _directionArrow, _noticeMark, _escapeCross;
    bool _columnChosen = false;
    bool _hiddenForGood = false;
    bool _isScared = false;
    bool _hasEscaped = false;
    bool _isHidden = true;
    bool _inUpperColumn = true;
    // World position of the zombie, written by the controls every frame for their stacking.
    engine::Vec2 _targetPosition;

protected:
    HudZombieIcon() = default;
};
