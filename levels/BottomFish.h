#pragma once

#include "app/GNBase.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <memory>

class MaskedActorContainer;
class Zombie;

// The lagoon's monster in a hole in the ground. Its body and mouth move inside a masked container, so it rises out
// of the hole and sinks back; the hole's front is its own child and the hole's background lies in a level node.
// Idle, it leans towards a nearby zombie with its mouth half open and ducks from the player; a zombie that comes
// within reach above the hole is swallowed, and the fish dives, burps and comes out again (6.85 s in all).
// Positions in level pixels; idle steps are per frame, the mouth's timer in frame-time units.
class BottomFish : public GNBase<engine::Sprite>, public std::enable_shared_from_this<BottomFish> {
public:
    // Empty when the fish's own sprite cannot be made. Not yet added to a parent.
    static std::shared_ptr<BottomFish> createWithPosition(const engine::Vec2& position,
                                                          const std::shared_ptr<engine::Node>& backgroundParent,
                                                          const std::shared_ptr<MaskedActorContainer>& container);
    bool initWithPosition(const engine::Vec2& position, const std::shared_ptr<engine::Node>& backgroundParent,
                          const std::shared_ptr<MaskedActorContainer>& container);
    // Builds the holders, mouth, body, front and animations (the container must be set).
    bool init() override;

    void updatePlayerPosition(const engine::Vec2& position);
    // The zombie nearest to the fish, or null; swallows it when it is within reach and the fish is at rest.
    void updateClosestZombie(Zombie* zombie);
    // The attack: rises by `height` pixels, bites, dives and runs the timed steps below.
    void animateFish(float height);
    void fishWentUnderground();
    void burpIfCaughtZombie();
    void comeOutOfHole();
    void readyToEatAgain();
    void update(float dt) override;
    void gamePaused();
    void gameResumed();

    std::string typeName() const override { return "BottomFish"; }

    bool _hasClosestZombie = false;
    engine::Vec2 _closestZombiePosition;
    std::shared_ptr<engine::Sprite> _front;
    std::shared_ptr<engine::Sprite> _background;
    std::shared_ptr<engine::Sprite> _bodySprite;
    std::shared_ptr<engine::Sprite> _mouthFront;
    std::shared_ptr<engine::Sprite> _mouthBack;
    std::shared_ptr<engine::Sprite> _backHolder;  // carries `_mouthBack`
    std::shared_ptr<engine::Sprite> _frontHolder; // carries `_bodySprite` and `_mouthFront`
    // Handed to a zombie being swallowed; placed so that its coordinates are those of the fish's parent.
    std::shared_ptr<engine::Sprite> _eatTarget;
    std::shared_ptr<engine::FiniteTimeAction> _mouthFrontAttack;
    std::shared_ptr<engine::FiniteTimeAction> _mouthBackAttack;
    std::shared_ptr<engine::FiniteTimeAction> _mouthFrontWindUp;
    std::shared_ptr<engine::FiniteTimeAction> _mouthBackWindUp;
    std::shared_ptr<engine::FiniteTimeAction> _bodyAttack;
    bool _busy = false; // from a swallow until the fish is back at rest
    int _mouthTargetFrame = 5;
    int _mouthFrame = 5;
    float _mouthFrameTimer = 0;
    float _swayTarget = 0; // degrees of skew
    float _restY = -122;   // holders' rest height in the container
    float _hiddenY = -250; // holders' height hidden in the hole
    engine::Vec2 _playerPosition;
    std::shared_ptr<MaskedActorContainer> _container;

private:
    // The fish and its parts, in the order they pause and resume.
    std::array<engine::Node*, 8> pausableParts();
};
