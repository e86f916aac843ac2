#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The roadside kiosk building: pieces whose look follows the player's level (the stage) and the winter look, the
// mascot rocking behind the counter beside the cash register, the products waiting on the counter, and the
// level-up invitation (a turning glow, a tap-to-level-up arrow, star sparkles, a breathing building). After a
// level-up every new piece pops in and reports its world position as a point DataNode with "KIOSK_UPGRADE_ANIMATION".
class KioskGraphics : public GNBase<engine::Sprite> {
public:
    static constexpr const char* kUpgradeAnimationEvent = "KIOSK_UPGRADE_ANIMATION";
    // The action of the building node's breathing and of its return to rest.
    static constexpr int kBreathingTag = 866;
    // The stage shown whatever the level while the showcase switch is on.
    static constexpr int kShowcaseStage = 14;

    // Empty when the node cannot be made.
    static std::shared_ptr<KioskGraphics> create();

    // Swaps in the pieces of the current stage and look; pieces whose frame stays are left alone.
    void updateGraphics();
    // Starts the mascot's next tilt; it goes on for ever.
    void rotateBexo();
    // Each ignored in the state it would produce.
    void showLevelUpGraphics();
    void hideLevelUpGraphics();
    void showLevelupParticle();
    // The sale: the mascot stretches and smiles, the register plays once; ignored while it plays.
    void pullCashRegisterHandle();
    void cashRegisterAnimationFinished();
    void addProductToCounter(const std::shared_ptr<engine::Sprite>& product);
    void removeProductFromCounter(const std::shared_ptr<engine::Sprite>& product);
    void updateLastProduct() {}

    // Keeps, replaces or removes one building piece; returns the piece now in the slot (empty for no frame).
    std::shared_ptr<engine::Sprite> createSpriteWithFrameName(const std::string& frameName,
                                                              std::shared_ptr<engine::Sprite> current, int z,
                                                              bool replaceInPlace, bool mirrored);
    void animateSpriteIn(const std::shared_ptr<engine::Sprite>& sprite, bool replaceInPlace, bool mirrored);
    void showUpgradeAnimation(const std::shared_ptr<engine::Sprite>& sprite);
    // The sprite shows the frame cached under the name: the same rectangle of the same texture.
    static bool spriteFrameMatchesFrameName(const std::shared_ptr<engine::Sprite>& sprite,
                                            const std::string& frameName);

    // The parts, for the scene and for inspection; absent pieces are empty.
    const std::shared_ptr<engine::Sprite>& buildingNode() const { return _buildingNode; }
    const std::shared_ptr<engine::Sprite>& backSprite() const { return _backSprite; }
    const std::shared_ptr<engine::Sprite>& frontSprite() const { return _frontSprite; }
    const std::shared_ptr<engine::Sprite>& topLeftSprite() const { return _topLeftSprite; }
    const std::shared_ptr<engine::Sprite>& topRightSprite() const { return _topRightSprite; }
    const std::shared_ptr<engine::Sprite>& signSprite() const { return _signSprite; }
    const std::shared_ptr<engine::Sprite>& middleLeftSprite() const { return _middleLeftSprite; }
    const std::shared_ptr<engine::Sprite>& middleRightSprite() const { return _middleRightSprite; }
    const std::shared_ptr<engine::Sprite>& bexoHolder() const { return _bexoHolder; }
    const std::shared_ptr<engine::Sprite>& bexoHappySprite() const { return _bexoHappySprite; }
    const std::shared_ptr<engine::Sprite>& bexoNormalSprite() const { return _bexoNormalSprite; }
    const std::shared_ptr<engine::Sprite>& cashRegisterSprite() const { return _cashRegisterSprite; }
    const std::shared_ptr<engine::Sprite>& levelUpGlow() const { return _levelUpGlow; }
    const std::shared_ptr<engine::Sprite>& levelUpArrow() const { return _levelUpArrow; }
    bool isCashRegisterAnimating() const { return _isCashRegisterAnimating; }
    bool levelUpGraphicsHidden() const { return _levelUpGraphicsHidden; }

    void update(float dt) override;
    std::string typeName() const override { return "KioskGraphics"; }

protected:
    KioskGraphics() = default;

private:
    void _init();
    void _buildLevelUpArrow();
    void _setBreathing(bool breathing);
    // The member holding a piece, by its rebuild order (back, front, top left, top right, sign, middle left,
    // middle right).
    std::shared_ptr<engine::Sprite>& _pieceSlot(int piece);

    std::shared_ptr<engine::Sprite> _buildingNode;
    std::shared_ptr<engine::Sprite> _backSprite;
    std::shared_ptr<engine::Sprite> _frontSprite;
    std::shared_ptr<engine::Sprite> _topLeftSprite;
    std::shared_ptr<engine::Sprite> _topRightSprite;
    std::shared_ptr<engine::Sprite> _signSprite;
    std::shared_ptr<engine::Sprite> _middleLeftSprite;
    std::shared_ptr<engine::Sprite> _middleRightSprite;
    std::shared_ptr<engine::Sprite> _bexoHolder;
    std::shared_ptr<engine::Sprite> _bexoHappySprite;
    std::shared_ptr<engine::Sprite> _bexoNormalSprite;
    std::shared_ptr<engine::Sprite> _cashRegisterSprite;
    std::shared_ptr<engine::Sprite> _levelUpGlow;
    std::shared_ptr<engine::Sprite> _levelUpArrow;
    bool _isFirstBuild = false;
    bool _isCashRegisterAnimating = false;
    bool _nextTiltNegative = false;
    bool _levelUpGraphicsHidden = false;
    // Frames (ratio units: 1 a frame at 60 fps) until the next level-up star.
    float _particleTimer = 0;
};
