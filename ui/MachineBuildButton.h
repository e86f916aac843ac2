#pragma once

#include "ui/ButtonGraphics.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class ScalableBgSprite;
class TextContainer;

// The button of a kiosk machine slot and of the droid popup's equipment rows: a face with a row of small upgrade
// stars and an upgrade arrow, a buy text for a machine not built yet, and a locked look with the level that
// unlocks it. Nothing is hidden when it is built: the owner chooses one of the three looks next.
class MachineBuildButton : public ButtonGraphics {
public:
    // The widest a star row grows, in points.
    static constexpr float kMaxStarRowWidth = 142;
    static constexpr float kStarSpacing = 13;

    // Empty when the node or its second phase fails.
    static std::shared_ptr<MachineBuildButton> createWithUpgradeButtonType(ButtonGraphicTypes type, int starCount);
    bool initWithUpgradeButtonType(ButtonGraphicTypes type, int starCount);

    // Rebuilds the row for n stars, narrowed to fit 142 points, and resizes the face around it.
    void updateMaxStarsCount(int count);
    // The first k golden stars show; the empty stars under them stay.
    void updateGoldenStarsToCount(int count);
    // A built machine.
    void updateAsNormal();
    // A machine that can be built.
    void updateAsNotBought();
    // A locked machine.
    void updateAsUnlockedAtLevel(int level);

    std::string typeName() const override { return "MachineBuildButton"; }

    const std::vector<std::shared_ptr<engine::Sprite>>& fullStars() const { return _fullStars; }
    const std::vector<std::shared_ptr<engine::Sprite>>& emptyStars() const { return _emptyStars; }
    const std::shared_ptr<engine::Sprite>& upgradeIcon() const { return _upgradeIcon; }
    const std::shared_ptr<TextContainer>& unlockText() const { return _unlockText; }
    const std::shared_ptr<TextContainer>& buyText() const { return _buyText; }
    const std::shared_ptr<ScalableBgSprite>& lockPlate() const { return _lockPlate; }

    // Kept for the kiosk: the position the button rides the scroll from, and its machine's row.
    engine::Vec2 basePosition;
    int rowNumber = 0;

protected:
    MachineBuildButton() = default;

private:
    // One empty star with its golden star over it, at x, on the icon layer.
    void _addStar(float x, float scaleX);

    ButtonGraphicTypes _upgradeType = ButtonGraphicTypeFirst;
    std::vector<std::shared_ptr<engine::Sprite>> _fullStars;
    std::vector<std::shared_ptr<engine::Sprite>> _emptyStars;
    std::shared_ptr<TextContainer> _unlockText;
    std::shared_ptr<TextContainer> _buyText;
    std::shared_ptr<ScalableBgSprite> _lockPlate;
    std::shared_ptr<engine::Sprite> _upgradeIcon;
    float _starSpacing = kStarSpacing;
    float _starOffsetX = 15;
};
