/*
 * Creates the player, gives it its starting values and takes it down again. The gun holder's init
 * runs first, then the jetpack model and the costume number are settled, because buildBody reads
 * both. Indicators, body, laser beam, challenge icon and crosshair follow, and init returns false
 * when the gun holder's part or the body fails. An endless tween feeds the costume's swing speed
 * back through updateTweenAction.
 */
#include "actors/Player.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"
#include "hud/Crosshair.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/PickUpIndicator.h"
#include "hud/WeaponChangeIndicator.h"
#include "levels/LevelInfo.h"
#include "platform/SoundSource.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"

namespace {

// Names the value in both swing tweens and in updateTweenAction; with differing keys the swing
// speed would stay at 0.
const char* const kSwingSpeedKey = "_accessorySwingSpeed";

void addToFrontUI(const std::shared_ptr<engine::Node>& node, const engine::Vec2& position) {
    if (!node) return;
    node->setPosition(position);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(node);
}

} // namespace

std::shared_ptr<Player> Player::createWithWorld(b2World* world, const engine::Vec2& position, int team,
                                                ActorTemplates actorTemplate, ActorSubTypes subType) {
    auto player = gn_vantic_allocator<Player>::alloc();
    // A failed set-up gives an empty pointer, so a caller must test the result before using it.
    if (!player->initWithWorld(world, position, team, actorTemplate, subType, 0)) return {};
    return player;
}

Player::~Player() {
    if (_chargeSound) {
        _chargeSound->stop();
        _chargeSound.reset();
        _chargeSoundDelay = 0;
    }
    // Sent from the destructor's body, while the Player members still exist; they are destroyed
    // only after it returns.
    GNUtils::dispatchCustomEvent("EVENT_PLAYER_DEALLOCATED", this);
}

bool Player::init() {
    if (!HumanoidWithGuns::init()) return false;
    setMaximumHitPoints(1);
    // Counts as a rocket that stopped 1000 frames ago, so a new player does not start just after a
    // burn.
    _cityJetpackTimer = 1000;
    _legFriction = _actorTemplate == ActorTemplateRobotPlayer ? 5.0f : 1.35f;
    // A melee hit does not cancel the player's own swing.
    _meleeHitAbortsAttack = false;

    auto gameData = GameData::sharedData();
    _levelInfo = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    const auto cityJetpack = gameData->equipmentDataWithId(EquipmentIdCityJetpack);
    // Takes all three: the equipment entry exists, it is owned and the game state has it switched
    // on.
    _usesCityJetpack = cityJetpack && cityJetpack->isOwned && GameState::sharedState()->useCityJetpack;

    using namespace engine::act;
    // Half a second up from -1 to 1 and half a second back, so each round ends where the next
    // begins and the value never jumps.
    run(forever(sequence({sineInOut(tween(0.5f, kSwingSpeedKey, -1, 1)), sineInOut(tween(0.5f, kSwingSpeedKey, 1, -1))})));
    _aimAngle = -1;
    // Zombies look for the hunter 5 px below its position, where the level's sight tests look too.
    _eyeHeight = -5;

    _jetpackMaxFlyTime = 20;
    _jetpackPower = _usesCityJetpack ? 0.2f : 0.5f;
    _jetpackFuelCapacity = _usesCityJetpack ? 300.0f : 60.0f;

    const bool bossLevel = _levelInfo->bossLevel == 1;
    _levelTopBorder = static_cast<int32_t>(_levelInfo->topBorder);
    // No costume row has number 0, so a boss level leaves the hunter in its plain look.
    _accessoryId = bossLevel ? 0 : gameData->getMiscData()->selectedAccessoryId;
    _winSize = HardwareDetection::realWinSize();
    _speedOverride = 0;
    _fullChargeFrames = chargeFramesForWeapon(EquipmentIdNone);
    _walkSpeedFactor = 0.85f;
    _recentPositions.clear();

    // The process may be killed while away: coins still waiting over the player go to the counter, which credits
    // them at once.
    _eventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [this] { handOverCoins(); }));

    _pickUpIndicator = PickUpIndicator::create();
    _weaponChangeIndicator = WeaponChangeIndicator::create();
    addToFrontUI(_pickUpIndicator, position());
    addToFrontUI(_weaponChangeIndicator, position());

    // Must come after the jetpack choice and the costume number above, which pick the pictures.
    if (!buildBody()) return false;

    updateMovementSpeed(0);
    _decayDelay = 2.0f;
    _tickEnabled = true;

    _laserSprite = GNUtils::createSprite("laser.png");
    if (_laserSprite) {
        _laserSprite->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Zero length hides the beam; anchored at the middle of its left edge, it grows away from
        // its origin when stretched.
        _laserSprite->setScale(0, 3);
        addChild(_laserSprite.get(), 100);
    }

    _challengeIndicator = ChallengeIndicator::createWithType(true);
    if (_challengeIndicator) {
        _challengeIndicator->setScale(1);
        _challengeIndicator->setVisible(false);
        addToFrontUI(_challengeIndicator, position());
        if (gameData->shouldAddChallengeIconForStunnedByZombie()) showDeactiveChallengeIcon(true);
    }

    const auto& tuning = *DebugVariables::sharedVariables();
    if (auto front = FrontGraphicsHolder::sharedHolder()) _crosshair = front->createCrosshair(tuning.alternativeCrosshair);
    // Needs the face frames that buildBody made.
    changeDefaultFace(kFaceNormal);
    if (tuning.crosshairHidden && _crosshair) _crosshair->hideCrosshair(false);
    return true;
}

void Player::updateTweenAction(float value, const std::string& key) {
    // The base class sees every key first, since it may run tweens of its own.
    HumanoidWithGuns::updateTweenAction(value, key);
    if (key == kSwingSpeedKey) _accessorySwingSpeed = value;
}
