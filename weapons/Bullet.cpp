/*
 * Builds one Box2D body per shot, with fixtures, gravity and sprites chosen by weapon id, then
 * runs the shot's own rules each frame until it is spent and torn down. Creation registers the
 * shot in the world's body table before the body exists, because the body definition carries the
 * handle. After that the frame update drives water, life limit, countdowns and the fading life
 * ratio, while the hit functions cut the same state short. Life ratio, spent flag and fixture
 * masks are the shared state: the ratio steers harpoon flight, the flag ends the life limit, and
 * the masks decide what the shot still collides with.
 */
#include "weapons/Bullet.h"

#include "actors/Actor.h"
#include "actors/Humanoid.h"
#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "content/ItemsInfo.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelInfo.h"
#include "weapons/RopeDrawData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// A cap on the age counter: update stops adding once it is reached.
constexpr float kMaxFramesAlive = 1000;
// A tesla trap's shot flies at this speed (m/s) instead of the gun's.
constexpr float kTeslaTrapShotSpeed = 20;
// Applied once to the launch speed, so a dart fired from above the water line keeps its full speed
// after it enters.
constexpr float kUnderwaterDartFactor = 0.75f;
// Below the water line the tint reaches this colour over this depth (px).
const engine::Color3B kUnderwaterColour(205, 220, 255);
constexpr float kTintDepthPx = 70;
// Bodies: harpoons' main box, half sizes and centre (m); the mass of a harpoon.
constexpr float kHarpoonHalfLength = 0.8125f;
constexpr float kHarpoonHalfThickness = 0.0625f;
// With the half length this spans x from -1.59375 to 0.03125 m, that is -51 to 1 px at 32 px a
// metre, so the body's origin sits almost at the front end and the shaft trails behind it.
constexpr float kHarpoonCentreX = -0.78125f;
constexpr float kHeavyHarpoonMass = 1.0f;
constexpr float kLightHarpoonMass = 0.75f;
// For harpoons this density hardly matters, since their mass is set explicitly once the fixtures
// exist.
constexpr float kDefaultDensity = 0.02f;
constexpr float kBulletFriction = 0.8f;
// Life limits: slow speeds (m/s), slow frames in a row and frames alive after which a shot hits by itself.
constexpr float kHeavySlowSpeed = 2.0f;
constexpr float kSlowSpeed = 1.5f;
constexpr float kHeavySlowFrames = 15;
constexpr float kSlowFrames = 40;
constexpr float kHeavyLifeFrames = 90;
constexpr float kLifeFrames = 120;
// Replaces the ordinary life limit in the city theme; the two harpoons that updateLifeLimit calls
// heavy keep their own.
constexpr float kCityLifeFrames = 180;
constexpr int kCityTheme = 3;
// The life ratio fades by this much a frame.
constexpr float kLifeRatioStep = 0.05f;
constexpr float kBossWaterSlowdown = 0.7f;
// Bounces below this speed (px/s) make the shot spent after the spent timer (frames).
constexpr float kSpentBounceSpeedPx = 100;
// At a frame ratio of 1 this runs 1.9, 0.9, -0.1 and so ends on the third update.
constexpr float kSpentTimerFrames = 2.9f;
constexpr float kUnstuckFrames = 1.9f;
constexpr float kSpriteStretchPerSpeed = 0.04f;

// Made once: a frame change allocates nothing.
const std::string kNetFrames[7] = {"net_frame_0.png", "net_frame_1.png", "net_frame_2.png", "net_frame_3.png",
                                   "net_frame_4.png", "net_frame_5.png", "net_frame_6.png"};

// Brings a difference of angles to the shorter way round: 1.5 pi becomes -0.5 pi. It loops because
// a body's angle keeps growing over full turns and can be several of them away.
float wrapAngle(float a) {
    while (a > kPi)
        a -= 2 * kPi;
    while (a < -kPi)
        a += 2 * kPi;
    return a;
}

b2Vec2 direction(float radians) {
    return b2Vec2(std::cos(radians), std::sin(radians));
}

// A static body is left alone, and a zero velocity does not wake a sleeping one.
void setVelocity(b2Body* body, const b2Vec2& v) {
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetLinearVelocity(v);
    if (v.x != 0.0f || v.y != 0.0f) body->SetAwake(true);
}

// Box2D clones the shape, so callers may pass one from their stack. The returned fixture belongs
// to the body and dies with it.
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, float density, const CollisionFilter& filter) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = density;
    def.friction = kBulletFriction;
    def.restitution = 0;
    def.filter.categoryBits = filter.categoryBits;
    def.filter.maskBits = filter.maskBits;
    return body->CreateFixture(&def);
}

b2Fixture* addCircle(b2Body* body, float radius, const CollisionFilter& filter) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return addFixture(body, circle, kDefaultDensity, filter);
}

void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->setFrame(name);
}

} // namespace

bool Bullet::isHarpoonKind(int weaponId) {
    return weaponId == EquipmentIdHarpoon1 || weaponId == EquipmentIdHarpoon2 || weaponId == EquipmentIdHarpoon3 ||
           weaponId == EquipmentIdDefaultHarpoon || weaponId == EquipmentIdBossHarpoon;
}

std::shared_ptr<Bullet> Bullet::createWithWorld(b2World* world, int weaponId, float charge,
                                                const engine::Vec2& position, float angle,
                                                const std::shared_ptr<Actor>& shooter, bool levelHasWater,
                                                float waterLine) {
    // Nothing is put into the world until the sprite itself has been set up.
    auto bullet = gn_vantic_allocator<Bullet>::alloc();
    if (!world || !bullet->initWithFrameName("empty.png")) return {};
    // The handle goes into the body definition: Box2D takes user data only there.
    BodyTable* table = BodyTable::ofWorld(world);
    // Without a table the handle keeps its default value, and the body carries that instead.
    if (table) bullet->_bodyHandle = table->add(bullet);
    if (!bullet->initWithWorld(world, weaponId, charge, position, angle, shooter, levelHasWater, waterLine)) {
        bullet->removeBodies();
        if (table) table->remove(bullet->_bodyHandle);
        return {};
    }
    return bullet;
}

bool Bullet::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _unitValue = _teslaChargeFactor = 1;
    _damage = 1;
    _stretchWithSpeed = true;
    _spent = false;
    _framesAlive = 0;
    _linkedActors.clear();
    _electrocuteTargets.clear();
    _ropeDrawData.clear();
    // The containers are made before the frame update is scheduled, so an init that fails here
    // leaves no update running.
    _piecesPerSegment = 4;
    _lightningContainer = GNUtils::createSprite("empty.png");
    _sparkContainer = GNUtils::createSprite("empty.png");
    if (!_lightningContainer || !_sparkContainer) return false;
    _lightningContainer->setAnchorPoint(engine::Vec2(0, 0));
    _sparkContainer->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_lightningContainer);
    // The negative order puts the sparks behind the shot's other children.
    addChild(_sparkContainer, -1);
    scheduleFrameUpdate();
    return true;
}

bool Bullet::initWithWorld(b2World* world, int weaponId, float charge, const engine::Vec2& position, float angle,
                           const std::shared_ptr<Actor>& shooter, bool levelHasWater, float waterLine) {
    if (!world) return false;
    // The trap's id is swapped for the tesla gun's before any lookup, so item record, fixture and
    // sparks are the gun's; the flag remains to pick the trap's own speed.
    if (weaponId == kTeslaTrapShot) {
        weaponId = EquipmentIdTeslaGun;
        _fromTeslaTrap = true;
    }
    _weaponId = weaponId;
    _world = world;
    _levelHasWater = levelHasWater;
    _waterLine = waterLine;
    _launchAngle = angle;

    const auto info = ItemsInfo::weaponInfoById(static_cast<EquipmentIds>(weaponId), false);
    float speed = _fromTeslaTrap ? kTeslaTrapShotSpeed : info->speed;
    _damage = info->secondValue;
    _stretchWithSpeed = info->stretch;
    _net = info->isNet;
    _unitValue = info->furtherValue1;
    _scaleStart = _scaleEnd = 1;
    _bulletSprite = GNUtils::createSprite(info->bulletFrame);
    // This exit comes before the body is made, so the world holds nothing of the shot yet.
    if (!_bulletSprite) return false;
    GNUtils::setCascadeColorEnabledForAllChildren(_bulletSprite, true);
    addChild(_bulletSprite);
    if (shooter) {
        // The aliasing constructor points at the Humanoid but shares the actor's ownership count.
        // Held weakly, it does not keep the shooter alive; a shooter that is no humanoid leaves it
        // empty.
        if (Humanoid* humanoid = shooter->asHumanoid()) _shooter = std::shared_ptr<Humanoid>(shooter, humanoid);
    }
    if (weaponId == EquipmentIdFreezerGun) {
        _homingLight = GNUtils::createSprite("freezer_arrow_light.png");
        if (_homingLight) {
            _homingLight->setAnchorPoint(engine::Vec2(0, 0));
            // As a child of the bullet sprite the light follows its stretch, tint and visibility.
            _bulletSprite->addChild(_homingLight.get());
        }
    }
    // Both start equal, so a later difference tells that the net has caught something.
    if (_net) _netHitsLeft = _netHitsAtStart = 3;
    const bool tranquilizer = weaponId == EquipmentIdTranquilizer || weaponId == EquipmentIdBossTranquilizer;
    // Heights grow upwards, so a smaller y is below the water line. A dart speed of 20 would
    // become 15.
    if (tranquilizer && levelHasWater && position.y < waterLine) speed *= kUnderwaterDartFactor;
    // Stored after the underwater factor, because the harpoon flight rules steer the speed back
    // towards this value.
    _launchSpeed = speed;
    if (auto level = LevelInfo::levelInfoForLevelNumber(
            static_cast<LevelNumbers>(GameState::sharedState()->currentLevelNumber))) {
        _bossLevel = level->bossLevel != 0;
    }

    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Turns on continuous collision against moving bodies too, so a fast shot does not pass
    // through a thin one between two steps.
    def.bullet = true;
    def.position = Box2dHelper::toMeters(position);
    def.angle = -angle;
    def.linearVelocity = speed * direction(angle);
    def.userData.pointer = _bodyHandle.bits();
    _body = world->CreateBody(&def);
    _harpoonKind = isHarpoonKind(weaponId);
    if (_harpoonKind) {
        b2PolygonShape box;
        Box2dHelper::setAsBox(box, kHarpoonHalfLength, kHarpoonHalfThickness, b2Vec2(kHarpoonCentreX, 0), 0);
        // Kept by pointer because Box2D puts new fixtures at the head of its list: the square
        // added next would otherwise be found first.
        _mainFixture = addFixture(_body, box, kDefaultDensity, CollisionFilters::bullet);
        b2PolygonShape square;
        Box2dHelper::setAsBox(square, kHarpoonHalfThickness, kHarpoonHalfThickness);
        addFixture(_body, square, 1.0f, CollisionFilters::switchedOff);
        const bool light = weaponId == EquipmentIdHarpoon3 || weaponId == EquipmentIdBossHarpoon;
        // Must follow both fixtures: adding a fixture with density makes Box2D recompute the mass
        // and would undo this. The two ids called light here are the ones updateLifeLimit calls
        // heavy.
        Box2dHelper::changeBodyMass(_body, light ? kLightHarpoonMass : kHeavyHarpoonMass);
    } else {
        switch (weaponId) {
        case EquipmentIdTranquilizer:
        case EquipmentIdBossTranquilizer:
            _mainFixture = addCircle(_body, 0.1f, CollisionFilters::bullet);
            _body->SetGravityScale(weaponId == EquipmentIdTranquilizer ? 0.1f : 1.0f);
            break;
        case EquipmentIdNetGun:
            // The smallest circle is both main fixture and first net fixture. The two larger ones
            // start closed and are opened in turn by bulletAdvanceFrame, so any mask change to the
            // main fixture also hits the first net circle.
            _netFixtures[0] = _mainFixture = addCircle(_body, 0.3f, CollisionFilters::bullet);
            _netFixtures[1] = addCircle(_body, 0.8f, CollisionFilters::netProjectileClosed);
            _netFixtures[2] = addCircle(_body, 1.2f, CollisionFilters::netProjectileClosed);
            _body->SetGravityScale(1.2f);
            break;
        case EquipmentIdBombGun:
            _mainFixture = addCircle(_body, 0.3f, CollisionFilters::bullet);
            _body->SetAngularDamping(30);
            break;
        case EquipmentIdTeslaGun:
            _mainFixture = addCircle(_body, 0.6f, CollisionFilters::teslaShot);
            // The shot flies level and unturned: no rotation, and no gravity below.
            _body->SetFixedRotation(true);
            _body->SetGravityScale(0);
            _scaleStart = 0.3f;
            _scaleEnd = 0.9f;
            break;
        default: // the freezer gun and anything unknown
            _mainFixture = addCircle(_body, 0.1f, CollisionFilters::bullet);
            _body->SetGravityScale(1.0f);
            break;
        }
    }
    Box2dHelper::ensurePositiveMass(_body);

    _bulletSprite->setAnchorPoint(engine::Vec2(info->size1, info->size2));
    if (_harpoonKind) {
        _harpoon = ItemsInfo::harpoonInfoWithId(static_cast<EquipmentIds>(weaponId), 0, 0)->isHarpoon;
        auto debug = DebugVariables::sharedVariables();
        // Two ways of rounding the charge, chosen by a debug switch. With base 2, factor 2 and
        // charge 0.25 the rounded sum gives round(0.75) + 1 = 2, the other 2 + round(0.5) = 3. At
        // charge 0 they give 1 and the base; at full charge they agree for whole values.
        const float b = debug->harpoonValueBase;
        const float e = debug->harpoonValuePowerFactor;
        // std::round takes halves away from zero.
        _damage = debug->harpoonValueRoundedSum ? std::round((b + e - 1) * charge) + 1 : b + std::round(e * charge);
    }
    // Comes after the harpoon formula so that it overrides it, and before the remaining damage is
    // copied from the result.
    if (weaponId == EquipmentIdBossTranquilizer || weaponId == EquipmentIdBossHarpoon) _damage = 1.0f;
    _damageLeft = _damage;

    setPosition(Box2dHelper::toPixels(_body->GetPosition()));
    setRotation(_body->GetAngle() * kRadiansToEngineDegrees);
    // Starts the fade for every kind of shot, though only harpoon kinds react to it.
    _lifeRatio = 1.0f;
    setScale(_scaleStart);
    return true;
}

// The fallback takes the head of Box2D's list, which is the fixture added last; it suits a body
// with a single fixture.
b2Fixture* Bullet::mainFixture() const {
    if (_mainFixture) return _mainFixture;
    return _body ? _body->GetFixtureList() : nullptr;
}

// --- flight ---------------------------------------------------------------------------------------------------------

void Bullet::updateInitialSpeed(float speed, float angle) {
    // The launch speed has to change along with the body's velocity: a young harpoon is pulled
    // back towards the stored speed each frame.
    _launchSpeed = speed;
    _launchAngle = angle;
    if (_body && _body->GetType() != b2_staticBody) _body->SetLinearVelocity(speed * direction(angle));
}

void Bullet::transformBullet() {
    if (_stretchWithSpeed && _body && _bulletSprite) {
        // The length follows the speed: 25 m/s shows the frame at its natural width, 12.5 m/s at
        // half.
        _bulletSprite->setScaleX(_body->GetLinearVelocity().Length() * kSpriteStretchPerSpeed);
    }
}

void Bullet::updateHarpoonGravityScale() {
    // Flight and water each own one factor, so neither overwrites the other. At life ratio 0.4
    // under water the scale is 0.6 x 0.5 = 0.3.
    if (_body) _body->SetGravityScale(_gravityBase * _waterGravityFactor);
}

void Bullet::updatePropertiesWithLifeTimeRatio(float ratio) {
    if (!_harpoonKind || !_body) return;
    // A spent harpoon is no longer steered; whatever ratio comes in, it gets its spent mass and
    // damping instead.
    if (_spent) {
        applySpentProperties();
        return;
    }
    _body->SetAngularDamping(30 * ratio);
    // Gravity grows as steering fades: none at ratio 1, full at ratio 0. A call with 0 therefore
    // gives no push, no spin and no angular damping, which is how the hit functions end the
    // straight flight.
    _gravityBase = 1 - ratio;
    updateHarpoonGravityScale();
    const b2Vec2 v = _body->GetLinearVelocity();
    const float a = std::atan2(v.y, v.x);
    const float d = wrapAngle(a - _body->GetAngle());
    // Closes 30% of the gap to the launch speed at ratio 1: launched at 30 and now at 20 m/s, the
    // harpoon gains 3 m/s along its path, at ratio 0.5 only 1.5. Above launch speed the push turns
    // negative and brakes.
    const b2Vec2 push = ((_launchSpeed - v.Length()) * 0.3f * ratio) * direction(a);
    setVelocity(_body, v + push);
    // At ratio 1 this spin would close the whole angle in 1/60 s: 0.1 rad off the path gives 6
    // rad/s. It keeps the harpoon pointing where it flies.
    const float spin = d * 60 * ratio;
    _body->SetAngularVelocity(spin);
    if (spin != 0.0f) _body->SetAwake(true);
}

void Bullet::applySpentProperties() {
    // The caller has checked the body. Done once, so links are looked at only at that moment and
    // an actor linked later does not change the damping.
    if (_spentPropertiesApplied) return;
    _spentPropertiesApplied = true;
    const bool light = _weaponId == EquipmentIdHarpoon3 || _weaponId == EquipmentIdBossHarpoon;
    Box2dHelper::changeBodyMass(_body, light ? 0.1f : 0.2f);
    if (light) _body->SetLinearDamping(0.75f);
    _body->SetAngularDamping(3.0f);
    // Comes last because a harpoon with someone on it overrides both dampings set above.
    if (!_linkedActors.empty()) {
        _body->SetLinearDamping(3.0f);
        _body->SetAngularDamping(4.0f);
    }
}

void Bullet::bulletAdvanceFrame() {
    if (!_net) return;
    // The timer is tested before it is advanced, so at frame ratio 1 the net opens on the seventh
    // call and again on the thirteenth. The chain of else branches allows one stage per call.
    if (_netFrameStage == 0 && _netFrameTimer >= 6) {
        _netFrameStage = 1;
        showFrame(_bulletSprite.get(), kNetFrames[1]);
        // Each stage closes one circle as it opens the next, so the net grows from 0.3 to 0.8 to
        // 1.2 m with a single circle catching at a time.
        Box2dHelper::changeFixtureMaskBits(_netFixtures[0], 0);
        Box2dHelper::changeFixtureMaskBits(_netFixtures[1], CollisionFilters::kBulletMask);
    } else if (_netFrameStage == 1 && _netFrameTimer >= 12) {
        _netFrameStage = 2;
        showFrame(_bulletSprite.get(), kNetFrames[2]);
        Box2dHelper::changeFixtureMaskBits(_netFixtures[1], 0);
        Box2dHelper::changeFixtureMaskBits(_netFixtures[2], CollisionFilters::kBulletMask);
    } else if (_netFrameStage >= 2 && _netFrameTimer >= 16) {
        // Every fourth call from here on.
        if (_netFrameStage % 4 == 2) {
            showFrame(_bulletSprite.get(), kNetFrames[static_cast<int>(DravikMathUtil::randomNumberFrom(3, 6))]);
        }
        // Past stage 2 this is just a call counter: the frame changes at 2, 6, 10 and so on.
        ++_netFrameStage;
    }
    _netFrameTimer += FPSManager::sharedManager()->FPSRatio();
}

// --- hits -----------------------------------------------------------------------------------------------------------

void Bullet::bulletHit() {
    const bool tranquilizer = _weaponId == EquipmentIdTranquilizer || _weaponId == EquipmentIdBossTranquilizer;
    // Sound and notices go out only while the shot is live. One already spent by a slow bounce or
    // by sticking gently in an actor ends silently here.
    if (!_spent) {
        if (tranquilizer) {
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_dartgun_generic_impact.aifc", 0.7f, position());
        } else if (_weaponId != EquipmentIdFreezerGun) {
            for (const auto& linked : _linkedActors) {
                // Links are weak, so actors that are gone are skipped.
                if (auto actor = linked.lock())
                    actor->linkedEquipmentWasMadeIneffective(static_cast<EquipmentIds>(_weaponId));
            }
        }
    }
    _lifeRatio = 0;
    // Runs before the spent flag is set, so it takes the flying branch and leaves a harpoon with
    // plain gravity; the spent mass and damping come with a later call.
    updatePropertiesWithLifeTimeRatio(0);
    makeBulletIneffective();
    _spent = true;
    if (_net) {
        // Must follow makeBulletIneffective: the first circle is the net's main fixture, so this
        // replaces the spent mask just given to it. The net falls back to its smallest circle.
        Box2dHelper::changeFixtureMaskBits(_netFixtures[0], CollisionFilters::kBulletMask);
        Box2dHelper::changeFixtureMaskBits(_netFixtures[1], 0);
        Box2dHelper::changeFixtureMaskBits(_netFixtures[2], 0);
    }
    // Written on every call, so a repeated hit moves it.
    _firstHitTime = _framesAlive;
}

void Bullet::bulletHitFirstObject() {
    // Ends the steered flight but leaves spent flag and masks alone, so the shot can still hit
    // something else.
    if (_firstHitDone) return;
    _firstHitDone = true;
    _lifeRatio = 0;
    updatePropertiesWithLifeTimeRatio(0);
}

void Bullet::bounceFromSurface() {
    if (_spent || _spentTimerRunning) return;
    _lifeRatio = 0;
    updatePropertiesWithLifeTimeRatio(0);
    // 100 px/s is 3.125 m/s. A faster bounce leaves the shot live, merely falling freely from now
    // on.
    if (_body && _body->GetLinearVelocity().Length() * kPixelsPerMeter < kSpentBounceSpeedPx) {
        // Spent at once, which stops the life limit, while the collision mask stays until update
        // has run the timer down.
        _spent = true;
        _spentTimerRunning = true;
        _spentTimer = kSpentTimerFrames;
    }
}

void Bullet::makeBulletIneffective() {
    // Only the mask changes: the body stays in the world and goes on moving.
    Box2dHelper::changeFixtureMaskBits(mainFixture(), CollisionFilters::kSpentBulletMask);
}

void Bullet::stuckGentlyToActor() {
    if (_body) {
        _body->SetLinearVelocity(b2Vec2(0, 0));
        _body->SetAngularVelocity(0);
    }
    _spent = true;
    _stuckGently = true;
    // Forgets the joint without destroying it, so the new joint has to be stored after this call,
    // not before.
    _stickJoint = nullptr;
    _stickTimer = DravikMathUtil::randomNumberFrom(15, 50);
}

void Bullet::unstuckFromActor() {
    _stuckGently = false;
    // Needs an unlocked world: Box2D does not allow a joint to be destroyed during its step. The
    // shot stays spent after it comes loose.
    if (_stickJoint && _world) _world->DestroyJoint(_stickJoint);
    _stickJoint = nullptr;
}

void Bullet::harpoonStuck() {
    // Made on the first stick and reused afterwards; later calls just swap visibility and tell the
    // linked actors again.
    if (!_stuckSprite) {
        const auto info = ItemsInfo::weaponInfoById(static_cast<EquipmentIds>(_weaponId), false);
        _stuckSprite = GNUtils::createSprite(info->stuckFrame);
        if (_stuckSprite) {
            _stuckSprite->setAnchorPoint(engine::Vec2(1, 0.5f));
            addChild(_stuckSprite);
        }
    }
    if (_stuckSprite) _stuckSprite->setVisible(true);
    if (_bulletSprite) _bulletSprite->setVisible(false);
    for (const auto& linked : _linkedActors) {
        if (auto actor = linked.lock()) actor->wasStuckOnGroundWithHarpoon();
    }
}

void Bullet::harpoonUnstuck() {
    // The flying sprite returns only when update has run this down, on the second frame at ratio
    // 1.
    _unstuckTimer = kUnstuckFrames;
}

// --- per frame ------------------------------------------------------------------------------------------------------

void Bullet::tintForDepth() {
    if (!_bulletSprite || !_body) return;
    const float y = _body->GetPosition().y * kPixelsPerMeter;
    // 0 at the water line and above, 1 from 70 px below it.
    const float t = std::min(1.0f, std::max(0.0f, (_waterLine - y) / kTintDepthPx));
    // Blends from white to the underwater colour. For red, 205: 255 at the surface, 230 at half
    // depth, 205 at full depth.
    auto channel = [t](uint8_t c) { return static_cast<uint8_t>((1 - t) * float(255 - c) + float(c)); };
    _bulletSprite->setColour(
        engine::Color3B(channel(kUnderwaterColour.r), channel(kUnderwaterColour.g), channel(kUnderwaterColour.b)));
}

void Bullet::updateWater() {
    if (!_levelHasWater || !_body) return;
    const bool below = _body->GetPosition().y * kPixelsPerMeter < _waterLine;
    // The first call only notes the side, so a shot fired under water does not count as crossing.
    if (!_waterStateKnown) {
        _waterStateKnown = true;
        _underWater = below;
    } else if (below != _underWater) {
        _underWater = below;
        // Taken before the slowdown below, so it holds the speed at which the shot met the
        // surface.
        _crossingVelocity = _body->GetLinearVelocity();
        _splashRequested = true;
        if (below && _bossLevel) {
            // The flight rules must end first, or they would pull the speed back up to launch
            // speed. A harpoon entering at 20 m/s goes on at 14.
            _lifeRatio = 0;
            updatePropertiesWithLifeTimeRatio(0);
            setVelocity(_body, kBossWaterSlowdown * _body->GetLinearVelocity());
        }
    }
    tintForDepth();
}

void Bullet::updateLifeLimit() {
    // Applies to every kind of shot; bulletHit sets the spent flag, so the limit fires once.
    if (_spent || !_body) return;
    const bool heavy = _weaponId == EquipmentIdHarpoon3 || _weaponId == EquipmentIdBossHarpoon;
    const float slowSpeed = heavy ? kHeavySlowSpeed : kSlowSpeed;
    const float slowLimit = heavy ? kHeavySlowFrames : kSlowFrames;
    float life = heavy ? kHeavyLifeFrames : kLifeFrames;
    if (!heavy && GameState::sharedState()->currentWorldTheme == kCityTheme) life = kCityLifeFrames;
    if (_body->GetLinearVelocity().Length() < slowSpeed) {
        _slowFrames += FPSManager::sharedManager()->FPSRatio();
    } else {
        // One fast frame starts the count again, so the slow frames have to come in a row.
        _slowFrames = 0;
    }
    if (frameCountExceeds(_slowFrames, slowLimit) || frameCountExceeds(_framesAlive, life)) bulletHit();
}

// The passed time is unused; the countdowns here run in frame ratio units.
void Bullet::update(float) {
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_framesAlive < kMaxFramesAlive) _framesAlive += ratio;
    updateWater();
    // Sparks go on while the chain is drawn (their container is hidden then): their draws do not hang on it.
    if (_weaponId == EquipmentIdTeslaGun) updateTeslaSparks(ratio);
    if (_harpoonKind && _levelHasWater && _body) {
        // Set before the life ratio step so that its gravity uses this frame's side of the water.
        // It keeps running after the ratio reaches 0, so a falling harpoon still sinks more
        // slowly.
        _waterGravityFactor = _body->GetPosition().y * kPixelsPerMeter < _waterLine ? 0.5f : 1.0f;
        updateHarpoonGravityScale();
    }
    // May end the shot by a hit, which zeroes the life ratio and so skips the fade further down in
    // the same frame.
    updateLifeLimit();
    if (_chainHoldTimer > 0) _chainHoldTimer -= ratio;
    if (_electrocuting) updateLightning(ratio);
    if (_stuckGently) {
        _stickTimer -= ratio;
        if (_stickTimer <= 0) unstuckFromActor();
    }
    if (_unstuckTimer > 0) {
        _unstuckTimer -= ratio;
        if (_unstuckTimer <= 0) {
            if (_bulletSprite) _bulletSprite->setVisible(true);
            if (_stuckSprite) _stuckSprite->setVisible(false);
        }
    }
    if (_lifeRatio > 0) {
        // From 1 to 0 in about 20 frames at ratio 1. On a boss level the step is fixed per update,
        // whatever the frame ratio. The clamp makes the last call pass exactly 0, which restores
        // plain gravity.
        _lifeRatio = std::max(0.0f, _lifeRatio - (_bossLevel ? kLifeRatioStep : kLifeRatioStep * ratio));
        updatePropertiesWithLifeTimeRatio(_lifeRatio);
    }
    if (_spentTimerRunning) {
        _spentTimer -= ratio;
        if (_spentTimer <= 0) {
            _spentTimerRunning = false;
            makeBulletIneffective();
        }
    }
    if (_reelStartDelay > 0) {
        _reelStartDelay -= ratio;
        if (_reelStartDelay <= 0) _reelIn = true;
    }
    // Counts only while not yet released; the flag is raised once and not cleared here.
    if (_releasedTimer > 0 && !_released) {
        _releasedTimer -= ratio;
        if (_releasedTimer <= 0) _released = true;
    }
    updateRope();
}

// --- removal --------------------------------------------------------------------------------------------------------

void Bullet::removeBodies() {
    // Call it outside the physics step, since Box2D cannot destroy bodies or joints while it is
    // stepping.
    BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    // Before the bodies: destroying a body also frees its joints, and this pointer would then
    // dangle.
    if (_stickJoint && _world) _world->DestroyJoint(_stickJoint);
    _stickJoint = nullptr;
    _stuckGently = false;
    // The weld goes with the body.
    _weldJoint = nullptr;
    for (const auto& data : _ropeDrawData) {
        if (!data->_ropeBody || !_world) continue;
        // The handle is read from the body, so the entry has to go while the body still exists.
        // The drawing records stay; just their pointers are cleared.
        if (table) table->remove(BodyHandle::of(data->_ropeBody));
        BodyTable::destroyBody(data->_ropeBody);
        data->_ropeBody = nullptr;
        data->_joint = nullptr;
        data->_reelJoint = nullptr;
    }
    if (_body && _world) {
        if (table) table->remove(_bodyHandle);
        BodyTable::destroyBody(_body);
    }
    // With pointers and handle cleared a second call finds nothing to do, and the update steps
    // that test the body skip themselves.
    _body = nullptr;
    _mainFixture = nullptr;
    _netFixtures[0] = _netFixtures[1] = _netFixtures[2] = nullptr;
    _bodyHandle = BodyHandle();
}
