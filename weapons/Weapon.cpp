/*
 * Keeps every gun in one node, each in its own hidden container, and runs the firing cycle of the
 * selected one. init builds the containers and per-gun states; switchToWeapon shows one and loads
 * its numbers, and must come before pullTrigger can succeed. A pull fires at once and starts named
 * timers that end the shot. The flags _ready, _shooting, _shootingDelayRunning and _shootingPaused
 * are shared by these steps and together decide whether the next pull is accepted. Ammunition and
 * reload delay live in the per-gun state, so they survive a switch.
 */
#include "weapons/Weapon.h"

#include "actors/AnimationPoint.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "content/ItemsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/nodes/Animation.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {

// Names under which timers are started and cancelled; a start and its cancel must use the same
// one.
const char* const kShootingDelayTimer = "perform_shooting_delay_finished";
const char* const kShootingPauseTimer = "perform_shooting_pause_ended";
const char* const kWeaponFiredTimer = "weapon_fired";
const char* const kWeaponLoadedTimer = "perform_send_weapon_loaded";

// Seconds of the pauses after adding ammunition (the net gun and the boss tranquilizer, the rest) and after the
// last shot.
constexpr float kAmmoPauseLong = 0.5f;
constexpr float kAmmoPauseShort = 0.1f;
constexpr float kLastShotPause = 1.0f;
// Scales both delays of a pull: a 0.5 second delay becomes 0.3 seconds for a charged shot.
constexpr float kChargedTimeFactor = 0.6f;
constexpr float kPlainTimeFactor = 1.0f;
constexpr float kFlameFrameSeconds = 0.02f;

struct GunGraphics {
    const char* gun;
    const char* loaded; // none for the tesla gun
    engine::Vec2 loadedAnchor;
    engine::Vec2 loadedPosition;
    int loadedZ;
};

// Gun sprites sit with anchor (0, 0) at (-11, -17); the boss harpoon's has its own anchor at (0, 0). The freezer's
// dart takes the gun sprite's anchor and place.
const engine::Vec2 kGunAnchor(0, 0);
const engine::Vec2 kGunPosition(-11, -17);
const engine::Vec2 kBossGunAnchor(37.0f / 112.0f, 0.26f);

// Indexed by gun id, so the row order must follow the ids, as it must in kValues.
const GunGraphics kGraphics[Weapon::kGunCount] = {
    {"harpoon_gun_v1.png", "harpoon_on_gun_v1.png", {0, 0.5f}, {28, 0}, 0},
    {"harpoon_gun_v2.png", "harpoon_on_gun_v2.png", {0, 0.5f}, {28, 0}, 0},
    {"harpoon_gun_v3.png", "harpoon_on_gun_v3.png", {0, 0.5f}, {28, 0}, 0},
    {"harpoon_gun.png", "harpoon_on_gun.png", {0, 0.5f}, {28, 0}, 0},
    {"net_gun.png", "net_on_gun.png", {0, 0.5f}, {18, -2}, 1},
    {"tranquilizer_gun.png", "tranquilizer_arrow_on_gun.png", {0, 0.5f}, {24, -1}, -1},
    {"bomb_gun.png", "bomb_gun_bomb_on_gun.png", {0, 0.5f}, {20, 0}, -1},
    {"tesla_gun.png", nullptr, {}, {}, 0},
    {"freezer_gun.png", "freezer_arrow_on_gun.png", kGunAnchor, kGunPosition, 0},
    {"tranquilizer_gun.png", "tranquilizer_arrow_on_gun.png", {0, 0.5f}, {24, -1}, -1},
    {"harpoon_gun_boss.png", "harpoon_on_gun_boss.png", {0, 0.5f}, {31, 7}, 0},
};

// The order in which the guns' containers are added to the weapon.
const int kBuildOrder[Weapon::kGunCount] = {0, 1, 2, 10, 3, 4, 5, 9, 6, 7, 8};

// The guns whose reload delay comes from the harpoon table; every other gun has none.
bool isReloadDelayedHarpoon(int id) {
    return id == EquipmentIdHarpoon1 || id == EquipmentIdHarpoon2 || id == EquipmentIdHarpoon3 ||
           id == EquipmentIdBossHarpoon;
}

// Copied field by field into the weapon's recoil members when a gun is selected.
struct Recoil {
    float pushBack, bodyRotation, bodyDuration, kickBack, kickDuration;
};

struct GunValues {
    // Multiplied by the pull's time factor before use.
    float delay; // seconds, shooting and re-fire
    engine::Vec2 barrel;
    engine::Vec2 leftGrip;
    float compensationAmount, compensationStart;
    Recoil recoil;
};

constexpr Recoil kPlainRecoil{1.0f, 5.0f, 0.75f, 5.0f, 0.2f};
constexpr Recoil kLightRecoil{0.1f, 5.0f, 0.75f, 5.0f, 0.2f};

// Row number is the gun id. Row 4 holds 1.5 seconds, so a plain pull of that gun blocks the next
// one for 1.5 seconds and a charged pull for 0.9.
const GunValues kValues[Weapon::kGunCount] = {
    {0.5f, {29, 0}, {16, 0}, 60, 110, kPlainRecoil},
    {0.5f, {29, 0}, {16, 0}, 60, 110, kPlainRecoil},
    {0.5f, {29, 0}, {16, 0}, 60, 110, kPlainRecoil},
    {0.5f, {29, 0}, {16, 0}, 60, 110, kPlainRecoil},
    {1.5f, {29, 0}, {18, -6}, 250, 150, {0.3f, 5.0f, 0.75f, 5.0f, 0.2f}},
    {0.05f, {28, 0}, {10, 4}, 60, 150, kLightRecoil},
    {2.0f, {23, 0}, {12, 2}, 0, 100, kPlainRecoil},
    {0.5f, {28, 0}, {10, 0}, 60, 150, {1.5f, 10.0f, 0.75f, 7.0f, 0.3f}},
    {0.5f, {24, 0}, {10, 4}, 60, 150, kLightRecoil},
    {0.5f, {28, 0}, {10, 4}, 60, 150, kLightRecoil},
    {0.5f, {30, 7}, {-9, 7}, 60, 110, {0, 0, 0, 3.0f, 0.2f}},
};

const engine::Vec2 kRightHandGrip(0, -6);
const engine::Vec2 kBossRightHandGrip(-9, 7);
const engine::Vec2 kRopeStart(16, 0);
const engine::Vec2 kShellExit(10, 2);
const engine::Vec2 kBarrelNodePosition(42, 4);
constexpr float kBarrelNodeScale = 1.5f;
constexpr float kBombShotAngleOffset = 5.0f; // degrees
constexpr float kLaserDotOffset = 2;         // px beyond the beam
constexpr float kLaserDotPerRatio = 50;      // px
constexpr float kLaserDotTurn = 45;          // degrees

// Guards the arrays indexed by gun id; equipment ids outside this range are not guns.
bool validGun(int id) {
    return id >= 0 && id < Weapon::kGunCount;
}

bool isHarpoonShot(int id) {
    return id == EquipmentIdHarpoon1 || id == EquipmentIdHarpoon2 || id == EquipmentIdHarpoon3 ||
           id == EquipmentIdDefaultHarpoon || id == EquipmentIdBossHarpoon;
}

// The guns whose refill shows the loaded projectile when a pause ends, and those that show it when set.
bool showsLoadedAfterPause(int id) {
    return isHarpoonShot(id) || id == EquipmentIdNetGun;
}

// May return null, so callers test the result.
std::shared_ptr<engine::Sprite> emptySprite(const engine::Vec2& anchor) {
    auto sprite = GNUtils::createSprite("empty.png");
    if (sprite) sprite->setAnchorPoint(anchor);
    return sprite;
}

} // namespace

std::shared_ptr<Weapon> Weapon::create() {
    auto weapon = gn_vantic_allocator<Weapon>::alloc();
    if (!weapon->initWithFrameName("empty.png")) return {};
    return weapon;
}

// Gives back the reference taken by retain in init.
Weapon::~Weapon() {
    if (_flameAction) _flameAction->release();
}

// Fails only when the base sprite, a container, the barrel node or the flame sprite cannot be
// made. Missing gun, projectile or laser pictures are tolerated and stay null, which is why later
// code tests them.
bool Weapon::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _ready = true;
    _reloading = false;
    _laserRange = 60;
    _timeFactor = 0.75f;
    _laserShown = _laserOwned = false;
    _shooting = false;

    for (int id : kBuildOrder) {
        auto container = emptySprite(engine::Vec2(0, 0));
        if (!container) return false;
        container->setVisible(false);
        addChild(container);
        const GunGraphics& g = kGraphics[id];
        auto gun = GNUtils::createSprite(g.gun);
        if (gun) {
            const bool boss = id == EquipmentIdBossHarpoon;
            gun->setAnchorPoint(boss ? kBossGunAnchor : kGunAnchor);
            gun->setPosition(boss ? engine::Vec2(0, 0) : kGunPosition);
            container->addChild(gun.get());
        }
        // Stored even when null, so that the slot matches the id.
        _gunSprites[id] = gun;
        if (g.loaded) {
            auto loaded = GNUtils::createSprite(g.loaded);
            if (loaded) {
                loaded->setAnchorPoint(g.loadedAnchor);
                loaded->setPosition(g.loadedPosition);
                container->addChild(loaded.get(), g.loadedZ);
            }
            _loadedSprites[id] = loaded;
        }
        _states[id] = WeaponStateInfo::createWithWeaponSpriteContainer(container);
        // The length is in FPSRatio units, because update counts it down by that ratio.
        if (_states[id] && isReloadDelayedHarpoon(id))
            _states[id]->_reloadDelayLength = ItemsInfo::harpoonInfoWithId(EquipmentIds(id), 0, 0)->spareInt;
    }

    _handAnimator = AnimationPoint::createWithDefaultPosition(engine::Vec2(0, 0), false, 0);
    if (_handAnimator) {
        addChild(_handAnimator);
        _handAnimator->setVisible(false);
    }

    _barrelNode = emptySprite(engine::Vec2(0, 0));
    _flameSprite = emptySprite(engine::Vec2(0, 0.5f));
    if (!_barrelNode || !_flameSprite) return false;
    _barrelNode->setPosition(kBarrelNodePosition);
    _barrelNode->setVisible(false);
    _barrelNode->setScale(kBarrelNodeScale);
    addChild(_barrelNode);
    _barrelNode->addChild(_flameSprite.get());
    std::vector<std::string> frames;
    // The last picture is listed twice to hold it longer: eight frames of 0.02 seconds make 0.16
    // seconds, after which the barrel node is hidden.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 7})
        frames.push_back(GNUtils::sprintf("gunflame_%d.png", n));
    // The callback keeps a plain pointer, relying on the weapon to hold the barrel node for as
    // long as the action can run.
    engine::Node* barrel = _barrelNode.get();
    _flameAction = engine::act::sequence(
        {engine::act::animate(engine::Animation::createWithFrameNames(frames, kFlameFrameSeconds)),
         engine::act::call([barrel] { barrel->setVisible(false); })});
    // One action object is reused for all shots. This reference keeps it alive between them.
    _flameAction->retain();

    _laserBeam = GNUtils::createSprite("laser_thick.png");
    _laserDot = GNUtils::createSprite("laser_dot.png");
    if (_laserBeam) {
        _laserBeam->setVisible(false);
        _laserBeam->setAnchorPoint(engine::Vec2(0, 0.5f));
        // 60 percent of 255; the dot below has 80 percent.
        _laserBeam->setOpacity(153);
        addChild(_laserBeam);
    }
    if (_laserDot) {
        _laserDot->setVisible(false);
        _laserDot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _laserDot->setOpacity(204);
        addChild(_laserDot);
    }
    scheduleFrameUpdate();
    return true;
}

// Null for an id that is not a gun, which callers use as their range check.
std::shared_ptr<WeaponStateInfo> Weapon::stateOf(int id) const {
    return validGun(id) ? _states[static_cast<std::size_t>(id)] : nullptr;
}

engine::Sprite* Weapon::loadedSpriteShownBy(int id) const {
    return validGun(id) ? _loadedSprites[static_cast<std::size_t>(id)].get() : nullptr;
}

// An id without a state leaves the current gun in place. Timers and firing flags are not reset, so
// a shooting delay or pause begun with the old gun still blocks the new one.
void Weapon::switchToWeapon(EquipmentIds id) {
    auto next = stateOf(id);
    if (!next) return;
    if (_currentState && _currentState->_container) _currentState->_container->setVisible(false);
    if (next->_container) next->_container->setVisible(true);
    _currentState = next;
    // Points into the state object, which _currentState keeps alive; the two must change together.
    // Firing through this pointer therefore lowers the gun's own stored count.
    _currentAmmo = &next->_ammo;

    // Everything a previous gun may have changed goes back to defaults first, so that the switch
    // below needs to name only the exceptions.
    _previewDrop = _previewStep = _previewFactorX = _previewFactorY = 1.0f;
    _previewLaunchSpeed = 1.0f;
    _previewDotOffsetY = 0;
    _previewShown = _previewSmallRedDots = _autoAim = false;
    _laserOwned = _laserShown = false;
    if (_laserDot) _laserDot->setVisible(false);
    if (_laserBeam) _laserBeam->setVisible(false);
    _aimDistanceCompensationAmount = 0;
    _aimDistanceCompensationStartDistance = 100;
    _laserRange = 60;
    _holdThreshold = 5;
    _shotAngleOffset = kBombShotAngleOffset;
    _rightHandGrip = kRightHandGrip;
    _currentGun = id;

    if (_handAnimator) {
        // Each list has one entry per waypoint. This gun's hand stays at one point; the others
        // rest at (8, 28) until 0.4 of the way and then move down to (3, -6).
        if (id == EquipmentIdTeslaGun) {
            _handAnimator->updateWaypointsArray({{40, 22}, {40, 22}});
            _handAnimator->updateWaypointTimesArray({0, 1.0f});
            _handAnimator->updateBezierArray({false, false});
        } else {
            _handAnimator->updateWaypointsArray({{8, 28}, {8, 28}, {10, 22}, {15, 10}, {3, -6}});
            _handAnimator->updateWaypointTimesArray({0, 0.4f, 0.75f, 0.85f, 1.0f});
            _handAnimator->updateBezierArray({false, false, false, false, false});
        }
    }

    const GunValues& v = kValues[id];
    _shootingDelay = _refireDelay = v.delay;
    _leftHandGrip = v.leftGrip;
    _aimDistanceCompensationAmount = v.compensationAmount;
    _aimDistanceCompensationStartDistance = v.compensationStart;
    _pushBackSpeed = v.recoil.pushBack;
    _bodyRecoilRotation = v.recoil.bodyRotation;
    _bodyRecoilDuration = v.recoil.bodyDuration;
    _kickBackAmount = v.recoil.kickBack;
    _kickBackDuration = v.recoil.kickDuration;
    _bodyRecoilDistance = 0;
    // With one shot per pull, the timer set by weaponFired finds the count used up and only resets
    // it.
    _shotsPerPull = 1;
    _restingPosition = engine::Vec2(0, 0);
    _restingRotation = -15;
    switch (id) {
    case EquipmentIdDefaultHarpoon:
        _holdThreshold = 1;
        break;
    case EquipmentIdNetGun:
        _autoAim = true;
        _previewShown = true;
        _previewDrop = 23;
        _previewStep = 0.15f;
        _previewLaunchSpeed = 700;
        break;
    case EquipmentIdTranquilizer:
        _previewShown = true;
        _previewDrop = 0;
        _previewStep = 0.07f;
        _previewLaunchSpeed = 700;
        _previewSmallRedDots = true;
        break;
    case EquipmentIdTeslaGun:
        _previewDotOffsetY = 6;
        _previewDrop = 0;
        _previewStep = 0.07f;
        _previewLaunchSpeed = 700;
        _previewSmallRedDots = true;
        break;
    case EquipmentIdFreezerGun:
        _previewDrop = 0;
        _previewStep = 0.07f;
        _previewLaunchSpeed = 700;
        break;
    case EquipmentIdBossTranquilizer:
        _previewDrop = 10;
        _previewStep = 0.07f;
        _previewLaunchSpeed = 700;
        break;
    case EquipmentIdBossHarpoon:
        _rightHandGrip = kBossRightHandGrip;
        break;
    default:
        break;
    }
    if (_barrelNode) _barrelNode->setPosition(v.barrel);
    // The bomb gun keeps the fixed 5 degrees set above; the other guns take their angle from the
    // game data.
    if (id != EquipmentIdBombGun) _shotAngleOffset = GameData::sharedData()->weaponDefaultAngleWithId(id);
    // The beam starts at the same point as the muzzle flame.
    if (_laserBeam) _laserBeam->setPosition(v.barrel);
}

// Comparing with exactly 0 works because update clamps the counter to 0. pullTrigger does not look
// at the reload delay, so a caller that wants it respected has to ask here first.
bool Weapon::canShootOrReload() const {
    if (!_ready || _shootingPaused || _shooting || _shootingDelayRunning) return false;
    return reloadDelayRatio() == 0.0f;
}

float Weapon::reloadDelayRatio() const {
    // A length of 0 means the gun has no reload delay, and returning early avoids dividing by it.
    if (!_currentState || _currentState->_reloadDelayLength == 0) return 0.0f;
    // Falls from 1 to 0: a counter of 15 with a length of 60 gives 0.25.
    return _currentState->_reloadDelayCounter / static_cast<float>(_currentState->_reloadDelayLength);
}

// Sets the counter to its full length; update counts it down.
void Weapon::activateReloadDelay() {
    if (_currentState) _currentState->_reloadDelayCounter = static_cast<float>(_currentState->_reloadDelayLength);
}

// Returns 1 when a shot went off, -1 when no gun is selected or the weapon is busy, and -2 when it
// is empty. Busy is tested first, so an empty gun that is still in its pause gives -1.
int Weapon::pullTrigger(bool charged) {
    if (!_currentState || !_currentAmmo) return -1;
    if (!_ready || _shooting || _shootingDelayRunning || _shootingPaused) return -1;
    if (*_currentAmmo < 1) return -2;
    // The flags are set before weaponFired sends its event, so a listener that pulls again is
    // refused.
    _ready = false;
    _chargedShot = charged;
    _shootingDelayRunning = true;
    _shooting = true;
    _timeFactor = charged ? kChargedTimeFactor : kPlainTimeFactor;
    _shotsFiredInPull = 0;
    weaponFired(_currentGun);
    cancelTimer(kShootingDelayTimer);
    // Runs from the moment of the shot, since weaponFired above has already fired the first one.
    after(kShootingDelayTimer, _shootingDelay * _timeFactor, [this](float) { shootingDelayFinished(); });
    return 1;
}

// Fires one shot and schedules itself for the next until the pull's shots or the ammunition run
// out. With 5 rounds and one shot per pull, the first call leaves 4 and a count of 1; the timed
// call sees 1 < 1 fail and resets the count to 0. An id other than the selected gun's does
// nothing.
void Weapon::weaponFired(int id) {
    if (id != _currentGun || !_currentAmmo) return;
    if (*_currentAmmo >= 1 && _shotsFiredInPull < _shotsPerPull) {
        --*_currentAmmo;
        ++_shotsFiredInPull;
        // The value lives only for the length of this call.
        engine::Value gun(id);
        GNUtils::dispatchCustomEvent("EVENT_WEAPON_FIRED", &gun);
        runShotAnimation();
        after(kWeaponFiredTimer, _refireDelay * _timeFactor, [this](float) { weaponFired(_currentGun); });
    } else {
        _shotsFiredInPull = 0;
    }
}

void Weapon::runShotAnimation() {
    // The shared flame action may still be running from the last shot, so it is stopped before it
    // is started again. The flash then begins from its first picture.
    if (_barrelNode) _barrelNode->stopAllActions();
    if (_flameSprite) _flameSprite->stopAllActions();
    stopActionsWithTag(kLoadingActionTag1);
    stopActionsWithTag(kLoadingActionTag2);
    if (_barrelNode) _barrelNode->setVisible(true);
    if (_flameSprite && _flameAction) _flameSprite->run(_flameAction);
    // The projectile has left the gun; shootingFinished or the end of a pause shows it again.
    if (engine::Sprite* loaded = loadedSpriteShownBy(_currentGun)) loaded->setVisible(false);
}

void Weapon::shootingDelayFinished() {
    _shootingDelayRunning = false;
    // During a pause the weapon stays unready, and shootingPauseEnded makes it ready instead.
    if (!_shootingPaused) _ready = true;
    // Relies on the numeric order of the ids. For a gun outside this range _shooting stays set
    // until shootingFinished is called from elsewhere, so its next pull waits for that call.
    if (_currentGun >= EquipmentIdNetGun && _currentGun <= EquipmentIdBossTranquilizer) shootingFinished();
}

// Ends the shot. With rounds left the next projectile appears at once; after the last round an
// event goes out and the weapon pauses for a second.
void Weapon::shootingFinished() {
    _shooting = false;
    if (!_currentAmmo) return;
    if (*_currentAmmo >= 1) {
        if (engine::Sprite* loaded = loadedSpriteShownBy(_currentGun)) loaded->setVisible(true);
        return;
    }
    GNUtils::dispatchCustomEvent("EVENT_LAST_BULLET_FIRED", this);
    shootingPauseForTime(kLastShotPause);
}

void Weapon::shootingPauseForTime(float seconds) {
    // A new pause replaces the running one and can shorten it. If ammunition arrives 0.2 seconds
    // into the one-second pause after the last shot, a 0.1 second pause starts and ends at 0.3
    // seconds.
    cancelTimer(kShootingPauseTimer);
    after(kShootingPauseTimer, seconds, [this](float) { shootingPauseEnded(); });
    _ready = false;
    _shootingPaused = true;
}

void Weapon::shootingPauseEnded() {
    _shootingPaused = false;
    // A shooting delay that is still running keeps blocking pulls through its own flag.
    _ready = true;
    if (!_shooting && _currentAmmo && *_currentAmmo >= 1 && showsLoadedAfterPause(_currentGun)) {
        if (engine::Sprite* loaded = loadedSpriteShownBy(_currentGun)) loaded->setVisible(true);
    }
}

void Weapon::resetLoadingPose() {
    _loadingAnimationRotation = 0;
    _loadingAnimationPoint = _leftHandLoadingOffset = _rightHandLoadingOffset = engine::Vec2(0, 0);
}

void Weapon::weaponLoaded() {
    if (_currentState) _currentState->_graphicUnloaded = false;
    _ready = true;
    _reloading = false;
    resetLoadingPose();
}

// Does nothing unless a reload is under way, so it cannot make a weapon ready in the middle of a
// shot. Unlike weaponLoaded it leaves the unloaded graphic flag as it was.
void Weapon::stopPossibleReloading() {
    if (!_reloading) return;
    cancelTimer(kWeaponLoadedTimer);
    stopActionsWithTag(kLoadingActionTag1);
    stopActionsWithTag(kLoadingActionTag2);
    resetLoadingPose();
    _ready = true;
    _reloading = false;
}

void Weapon::addAmmoToWeapon(EquipmentIds id, int count) {
    auto state = stateOf(id);
    if (!state) return;
    // Limited to the gun's maximum: 6 rounds plus 5 with a maximum of 8 gives 8.
    state->_ammo = std::min(state->_maxAmmo, state->_ammo + count);
    const bool slowReload = id == EquipmentIdNetGun || id == EquipmentIdBossTranquilizer;
    // The pause holds the whole weapon, even when the ammunition is for a gun that is not
    // selected.
    shootingPauseForTime(slowReload ? kAmmoPauseLong : kAmmoPauseShort);
}

void Weapon::setAmmoToWeapon(EquipmentIds id, int count) {
    auto state = stateOf(id);
    if (!state) return;
    // The count also becomes the maximum that addAmmoToWeapon respects. Setting 0 therefore means
    // that later additions leave the gun empty.
    state->_ammo = state->_maxAmmo = count;
    if (count > 0 && showsLoadedAfterPause(id)) {
        // The sprite sits in its gun's container, so for a gun not selected it is seen only after
        // the switch.
        if (engine::Sprite* loaded = loadedSpriteShownBy(id)) loaded->setVisible(true);
    }
}

int Weapon::weaponTotalAmmoWith(EquipmentIds id) const {
    auto state = stateOf(id);
    return state ? state->_ammo : 0;
}

std::string Weapon::formatedWeaponAmmoString() const {
    return GNUtils::sprintf("Ammo:, %d", _currentAmmo ? *_currentAmmo : 0);
}

bool Weapon::isWeaponGraphicUnloaded() const {
    // The flag belongs to the gun's state, so each gun remembers it across switches.
    return _currentState && _currentState->_graphicUnloaded;
}

void Weapon::showUnloadedWeapon() {
    if (_currentState) _currentState->_graphicUnloaded = true;
}

void Weapon::showLoadedWeapon() {
    if (_currentState) _currentState->_graphicUnloaded = false;
}

engine::Vec2 Weapon::getLocalBarrelPosition() const {
    return _barrelNode ? _barrelNode->position() : engine::Vec2(0, 0);
}

engine::Vec2 Weapon::getBarrelPositionToNode(const engine::Node* node) const {
    // Goes through world space, so the weapon's own position, rotation and scale count. The node
    // must not be null; the same holds for the methods below.
    return node->toLocal(toWorld(getLocalBarrelPosition()));
}

engine::Vec2 Weapon::harpoonRopeStartingPositionToNode(const engine::Node* node) const {
    return node->toLocal(toWorld(kRopeStart));
}

engine::Vec2 Weapon::currentRightHandPositionToNode(const engine::Node* node) const {
    return node->toLocal(toWorld(_rightHandLoadingOffset + _rightHandGrip));
}

engine::Vec2 Weapon::currentLeftHandPositionToNode(const engine::Node* node) const {
    // The offset counts only during a reload, while the right hand's is added always and relies on
    // resetLoadingPose to return it to zero.
    const engine::Vec2 grip = _reloading ? _leftHandLoadingOffset + _leftHandGrip : _leftHandGrip;
    return node->toLocal(toWorld(grip));
}

engine::Vec2 Weapon::getBulletShellExitPositionToNode(const engine::Node* node) const {
    return node->toLocal(toWorld(kShellExit));
}

engine::Vec2 Weapon::getClipPositionToNode(const engine::Node* node) const {
    return node->toLocal(toWorld(engine::Vec2(0, 0)));
}

// Walks a circle of radius 15 once as r goes from 0 to 1: 0 gives (15, 0) and 0.25 gives about (0,
// 15).
engine::Vec2 Weapon::getPositionWithRatio(float r) {
    constexpr float kTurn = 6.28318531f;
    return engine::Vec2(15 * std::cos(kTurn * r), 15 * std::sin(kTurn * r));
}

void Weapon::laserSightScale(float ratio) {
    if (!_laserBeam) return;
    _laserBeam->setScaleX(ratio);
    if (_laserDot) {
        // Keeps the dot just past the beam's end: a ratio of 2 puts it 2 * 50 + 2 = 102 px from
        // the beam's start.
        _laserDot->setPosition(_laserBeam->position() + engine::Vec2(ratio * kLaserDotPerRatio + kLaserDotOffset, 0));
    }
}

// The next update sets the visibility again from the same two flags.
void Weapon::showLaserSightDot() {
    if (_laserDot && _laserOwned && _laserShown) _laserDot->setVisible(true);
}

// Lasts only until the next update if both laser flags are still set.
void Weapon::hideLaserSightDot() {
    if (_laserDot) _laserDot->setVisible(false);
}

void Weapon::playGunSound(const std::string& sound) {
    engine::Value name(sound);
    GNUtils::dispatchCustomEvent("EVENT_PLAY_GUN_SOUND_EFFECT", &name);
}

void Weapon::sendWeaponLoadedEvent() {
    GNUtils::dispatchCustomEvent("EVENT_WEAPON_LOADED", this);
}

void Weapon::update(float) {
    // The reload delay runs down only while the weapon is idle; shots and pauses freeze it. At
    // ratio 1 a length of 60 takes 60 idle updates.
    if (_currentState && _currentState->_reloadDelayCounter > 0 && _ready && !_shooting && !_shootingDelayRunning &&
        !_shootingPaused) {
        _currentState->_reloadDelayCounter =
            std::max(0.0f, _currentState->_reloadDelayCounter - FPSManager::sharedManager()->FPSRatio());
    }
    const bool laser = _laserOwned && _laserShown;
    if (_laserDot) {
        _laserDot->setVisible(laser);
        // Cancels the weapon's own rotation, so the dot keeps the same tilt while aiming: at 30
        // degrees it gets 15, which adds up to 45 again.
        if (laser) _laserDot->setRotation(kLaserDotTurn - rotation());
    }
    if (_laserBeam) _laserBeam->setVisible(laser);
}
