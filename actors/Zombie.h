#pragma once

#include "actors/FaceTypes.h"
#include "actors/Humanoid.h"
#include "engine/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class ChallengeIndicator;
class GameDataForMiscData;
class LevelInfo;
class ZombieHead;
class ZombieInfoForGameplay;

// A zombie of a hunt.
class Zombie : public Humanoid {
public:
    // The second phase of creation, called by Humanoid::initWithWorld once both bodies exist: the gameplay
    // defaults, the head, the body of the template, its armour and the limbs (ZombieBody.cpp). False only when the
    // humanoid's own second phase fails. The zombie must already be held by a shared pointer.
    bool init() override;

    // Behaviour the assembly calls; the zombie behaviour fills them.
    void resetZombieEvadeJumpDelay() {}
    void updateWalkAnimationForWalking(bool) {}
    void updateChallengeIconForEquipment() {}
    void decideWhatToDoNext() {}
    void wingFlapped() {}
    void changeDefaultFace(FaceTypes face);

    std::string typeName() const override { return "Zombie"; }

    // --- extra body pieces of some templates ---
    std::shared_ptr<engine::Sprite> _extraPart1; // the back item (bag, box, pizza, boombox)
    std::shared_ptr<engine::Sprite> _hairStrand1, _hairStrand2, _hairStrand3, _hairStrand4;
    std::shared_ptr<engine::Sprite> _hairStrand5, _hairStrand6, _hairStrand7, _hairStrand8;
    std::shared_ptr<engine::Sprite> _ballSprite; // holder of the rolling ball, hidden until the ball mode
    // Tail pieces between the leg and the foot slot; the per-frame update keeps them the lengths apart.
    std::shared_ptr<engine::Sprite> _chainSegment1, _chainSegment2, _chainSegment3;
    float _chainSegmentLength1 = 1.0f, _chainSegmentLength2 = 1.0f, _chainSegmentLength3 = 1.0f;
    std::shared_ptr<engine::Sprite> _carriedPropSprite; // the air bubble of the diver
    std::shared_ptr<engine::Sprite> _handItemSprite;    // the umbrella
    std::shared_ptr<engine::Sprite> _debugSymbol1, _debugSymbol2;
    // The mark above the head, the aware mark's holder and its inner sprite (front layer).
    std::shared_ptr<engine::Sprite> _awareMarkSprite1, _awareMarkSprite2, _awareMarkSprite3;
    int _debugTemplate = 0;
    float _roofJumpThreshold = 0;
    bool _canSurf = false;
    bool _canHaveBalloon = false;
    float _catchHelperTextOffsetY = 0, _catchIndicatorOffsetY = 0, _healthBarOffsetY = 0;
    float _riseHideGraceSeconds = 0;
    bool _halveNextEvadeDelay = false;
    float _soundTimer = 0; // frames to the next idle sound
    std::shared_ptr<ZombieHead> _head;
    bool _hasUmbrella = false;
    bool _timid = false;
    bool _zombieTickEnabled = false;
    // Left wing, right wing, closed wings.
    std::shared_ptr<engine::Sprite> _wingSprite1, _wingSprite2, _wingSprite3;
    bool _hasWings = false;
    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    bool _showsEquipmentChallengeIcon = false;
    int _challengeEquipmentId = -2; // EquipmentIds
    engine::Vec2 _walkAnimationScale{1.0f, 1.0f};
    std::shared_ptr<LevelInfo> _levelInfo;
    bool _cannotEscape = false;
    std::shared_ptr<ZombieInfoForGameplay> _zombieInfo;

    // --- set by the body assembly ---
    std::shared_ptr<GameDataForMiscData> _miscData;
    float _randomSeedA = 0, _randomSeedB = 0;
    std::vector<int> _baitsBitten;
    float _landingSearchDistance = 0;
    bool _firstRollPending = false;
    float _tranquilizerRate = 1.0f;
    float _movementRatio = 0;
    int _targetIndex = 0;
    float _alertRatio = 0;
    float _riseDuration = 0;
    float _wanderRange = 0;
    int _armsAnimationType = 0;
    float _overheadOffsetY = 0;
    float _walkDirectionLimit = 0;
    float _walkSpeed = 0, _runSpeed = 0; // m/s
    float _ragdollFactor = 1.0f;
    // ThrownWeaponTypes of what the zombie holds (0 hammer ... 6 bubble).
    int _throwWeaponType = 0;
    bool _holdsThrowable = false;
    bool _isWeaponThrower = false;
    int _weaponThrowSpeed = 0; // ZombieWeaponThrowSpeed
    // Frame of the throwing arm without its weapon.
    std::string _emptyHandFrameName;
    bool _canGlide = false;
    int _glidesLeft = 0;
    bool _stealsBait = false;
    bool _isPlutoniumZombie = false;
    bool _isHeavy = false;
    bool _noGroundRise = false;
    bool _jetpackFlies = false;
    float _jetpackFlameMaxScale = 1.0f;
    std::shared_ptr<engine::Sprite> _jetpackSprite, _jetpackFlame;
    std::shared_ptr<engine::Sprite> _plutoniumShine;
    std::shared_ptr<engine::Sprite> _hintCrosshair;
    bool _showsHintCrosshair = false;
    float _swimDepth = 40; // px below the water line of the swim paths
    bool _isDummy = false;
    bool _inMeleeHitReaction = false;
};
