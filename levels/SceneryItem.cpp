/*
 * Builds hinged scenery from a table of specs and drives each piece back to rest with its joint
 * motor. The factory makes the pictures first, then the body, then the joint, and both later
 * methods rely on the body and joint it stores. After a physics step followBody copies the body's
 * angle to the item; update then reads the angle again, sets the motor speed for the next step and
 * compares the shown rotation with the last one for the twig sound.
 */
#include "levels/SceneryItem.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "platform/GNLOG.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kHalfPi = static_cast<float>(kPi / 2);
constexpr float kDegreesPerRadian = 57.29578f;
// Close to rest with little motion the item snaps to rest and the motor rests.
constexpr float kRestAngleTolerance = 0.05f; // radians
constexpr float kRestSpinTolerance = 0.2f;   // rad/s
// Applied once per update, so a steady offset builds the speed up towards five times the gain
// term: 0.1 rad at strength 1 gives 1, 1.8, 2.44 and so on towards 5 rad/s.
constexpr float kMotorMemory = 0.8f;         // share of the last motor speed kept
constexpr float kMotorGain = 10;             // rad/s per radian from rest
constexpr float kMotorSpeedLimit = 25;       // rad/s at spring strength 1
constexpr float kMaxMotorTorque = 90;
constexpr float kTwigSwingDegrees = 15; // per frame
constexpr float kTwigCooldown = 30;     // frame-time units
constexpr float kTwigVolume = 0.4f;

// Tells which sprite member of the item keeps the picture. It does not set the child order, which
// follows the table.
enum class Slot { Branch, Second, Back };

struct PictureSpec {
    Slot slot;
    const char* frame;
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    float rotation = 0; // degrees
    uint8_t opacity = 255;
    engine::Color3B colour = engine::Color3B::WHITE;
};

// The table fills this by position, so a field added or moved here means changing each row as
// well.
struct ScenerySpec {
    int id;
    const char* emptyFrame;
    PictureSpec pictures[3];
    // Must match the pictures listed: the array has room for three, and an unlisted entry has a
    // null frame name.
    int pictureCount;
    // Rest angle: base + spread x (2r - 1), r drawn for the item when the spread is not 0 (radians).
    float restBase;
    // With 0.35 around a base of pi/2 the item rests somewhere between about 1.22 and 1.92 rad.
    float restSpread;
    float length; // pixels
    float density;
    bool rotatesPictures;
    float springStrength;
    bool silent;
    // Pixels from the pivot whatever the caller passes; negative: the caller's.
    float fixedOffset;
};

const engine::Color3B kLagoonTint(205, 220, 255);
constexpr uint8_t kShadowOpacity = 119;

// Children in the order listed; anchors are the nearest floats of the given fractions.
// clang-format off
const ScenerySpec kScenery[] = {
    {2, "swamp_game_empty.png",
     {{Slot::Back, "swamp_game_ground_branch_1_shadow.png", {0.5f, 0.5f}, {0, 0}, 0, kShadowOpacity},
      {Slot::Branch, "swamp_game_ground_branch_1.png", {3.0f / 74, 3.0f / 13}}},
     2, kHalfPi, 0.35f, 55, 2.2f, false, 1.0f, false, -1},
    {3, "swamp_game_empty.png",
     {{Slot::Back, "swamp_game_ground_branch_2_shadow.png", {0.5f, 0.5f}, {0, 0}, 0, kShadowOpacity},
      {Slot::Branch, "swamp_game_ground_branch_2.png", {1.0f / 50, 14.0f / 23}}},
     2, kHalfPi, 0.35f, 30, 5, false, 1.0f, false, -1},
    {4, "swamp_game_empty.png", {{Slot::Branch, "swamp_game_hunting_hut_branch.png", {2.0f / 21, 4.0f / 13}}}, 1,
     kHalfPi + 0.3f, 0, 30, 5, false, 1.0f, false, -1},
    {5, "swamp_game_empty.png", {{Slot::Branch, "swamp_game_trunk_and_rocks_branch.png", {1.0f / 49, 5.0f / 27}}},
     1, kHalfPi + 0.35f, 0, 36, 4, false, 1.0f, false, -1},
    {6, "swamp_game_empty.png", {{Slot::Branch, "swamp_game_hill_2_branch.png", {4.0f / 41, 16.0f / 25}}}, 1,
     kHalfPi - 0.15f, 0, 30, 5, false, 1.0f, false, -1},
    {7, "beach_game_empty.png",
     {{Slot::Branch, "beach_game_icecream_truck_edible.png", {23.0f / 44, 1.0f / 12}, {0, 0}, 90}}, 1, kHalfPi, 0,
     56, 2.2f, false, 1.0f, false, -1},
    {8, "swamp_game_empty.png",
     {{Slot::Branch, "swamp_game_tree_stump_4_branch.png", {0.5f, 1.0f / 15}, {0, 0}, 90}}, 1, 0.4f, 0, 36, 4,
     false, 1.0f, false, -1},
    {9, "beach_game_empty.png",
     {{Slot::Branch, "beach_game_tree_stump_4_branch.png", {0.5f, 1.0f / 15}, {0, 0}, 90}}, 1, 0.4f, 0, 36, 4,
     false, 1.0f, false, -1},
    {10, "snow_game_empty.png",
     {{Slot::Branch, "snow_game_tree_stump_4_branch.png", {0.5f, 1.0f / 15}, {0, 0}, 90}}, 1, 0.4f, 0, 36, 4, false,
     1.0f, false, -1},
    {11, "snow_game_empty.png",
     {{Slot::Back, "snow_branch_ski_base.png", {0.5f, 29.0f / 100}},
      {Slot::Second, "snow_branch_ski_2.png", {0.5f, 1.0f / 7}, {-2, 6}, 90},
      {Slot::Branch, "snow_branch_ski_1.png", {0.5f, 1.0f / 7}, {3, -2}, 90}},
     3, kHalfPi, 0, 56, 2.2f, true, 1.0f, false, -1},
    {12, "snow_game_empty.png",
     {{Slot::Back, "snow_branch_stick_base.png", {0.5f, 0.25f}},
      {Slot::Branch, "snow_branch_stick_1.png", {0.5f, 0.2f}, {0, 3}, 90}},
     2, kHalfPi, 0.35f, 56, 2.2f, true, 1.0f, false, -1},
    {13, "swamp_game_empty.png",
     {{Slot::Branch, "swamp_game_trailer_house_antenna.png", {0.5f, 27.0f / 100}, {0, 3}, 90}}, 1, kHalfPi, 0.15f,
     50, 2, true, 1.0f, false, -1},
    {14, "lagoon_game_empty.png",
     {{Slot::Back, "lagoon_decoration_branch_2_bg.png", {0.5f, 31.0f / 70}, {0, 0}, 0, 255, kLagoonTint},
      {Slot::Branch, "lagoon_decoration_branch_2.png", {0.5f, 31.0f / 70}, {0, 0}, 90, 255, kLagoonTint}},
     2, kHalfPi, 0.15f, 22, 0.2f, false, 0.3f, true, 5},
    {15, "lagoon_game_empty.png",
     {{Slot::Back, "lagoon_decoration_branch_1_bg.png", {0.5f, 0.25f}, {0, 0}, 0, 255, kLagoonTint},
      {Slot::Branch, "lagoon_decoration_branch_1.png", {0.5f, 19.0f / 68}, {0, 0}, 90, 255, kLagoonTint}},
     2, kHalfPi, 0.15f, 40, 0.2f, false, 0.5f, true, -1},
};
// clang-format on

const ScenerySpec* specOfId(int id) {
    // Returns a pointer into the constant table, so it stays valid for the whole run. The first
    // row with the id wins.
    for (const ScenerySpec& spec : kScenery)
        if (spec.id == id) return &spec;
    return nullptr;
}

} // namespace

std::shared_ptr<SceneryItem> SceneryItem::createWithImageNamed(const std::string& frameName) {
    auto item = gn_vantic_allocator<SceneryItem>::alloc();
    if (!item->initWithFrameName(frameName)) return {};
    return item;
}

// Everything that can fail is done before CreateBody, so an empty result leaves nothing behind in
// the world or the body table.
std::shared_ptr<SceneryItem> SceneryItem::createSceneryItemToWorld(b2World* world, BodyTable* bodies, b2Body* ground,
                                                                   const engine::Vec2& position, int id, float offset,
                                                                   bool mirrored) {
    const ScenerySpec* spec = specOfId(id);
    if (!spec || !world || !ground) {
        // One message serves both failures; the suffix appears when the id was found but the world
        // or ground is null.
        GNLOG::LOG("SceneryItem: no item of id %d%s", id, spec ? " without a world and ground" : "");
        return {};
    }
    auto item = createWithImageNamed(spec->emptyFrame);
    if (!item) return {};
    for (int i = 0; i < spec->pictureCount; ++i) {
        const PictureSpec& picture = spec->pictures[i];
        auto sprite = GNUtils::createSprite(picture.frame);
        if (!sprite) {
            GNLOG::LOG("SceneryItem: id %d misses its picture %s", id, picture.frame);
            return {};
        }
        sprite->setAnchorPoint(picture.anchor);
        sprite->setPosition(picture.position);
        sprite->setOpacity(picture.opacity);
        sprite->setColour(picture.colour);
        sprite->setRotation(picture.rotation);
        item->addChild(sprite);
        // Each slot holds one sprite, so a second picture with the same slot would stay a child
        // but lose its pointer, and update would no longer turn it.
        switch (picture.slot) {
        case Slot::Branch:
            item->_branchSprite = sprite;
            break;
        case Slot::Second:
            item->_secondSprite = sprite;
            break;
        case Slot::Back:
            item->_backSprite = sprite;
            break;
        }
    }
    item->_rotatesPictures = spec->rotatesPictures;
    item->_springStrength = spec->springStrength;
    item->_silent = spec->silent;
    item->setAnchorPoint(engine::Vec2(0, 0));

    float angle = spec->restBase;
    // The draw is mapped from 0..1 to -1..1: a draw of 0.75 with a spread of 0.35 adds 0.175 rad.
    // A spread of 0 takes no draw at all.
    if (spec->restSpread != 0) angle += spec->restSpread * (2 * DravikMathUtil::randomFloatFrom(0, 1) - 1);
    // Pi minus the angle flips the direction left to right and keeps its height: 0.4 rad becomes
    // about 2.74. It comes before the offset and the transform because both use the final angle.
    if (mirrored) angle = static_cast<float>(kPi - angle);
    // Zero would count as a fixed offset; only a negative value leaves the caller's in force.
    if (spec->fixedOffset >= 0) offset = spec->fixedOffset;

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.fixedRotation = false;
    def.gravityScale = 1;
    // The handle's bits travel in the body's user data. They must be in the definition before
    // CreateBody, which copies it.
    if (bodies) def.userData.pointer = bodies->add(item).bits();
    b2Body* body = world->CreateBody(&def);

    // The box is centred half its length along the body's x axis, so the body's origin lies at one
    // end and can serve as the hinge. A length of 56 puts the centre 28 pixels out.
    const float halfLength = spec->length / 2 * kMetersPerPixel;
    b2PolygonShape box;
    Box2dHelper::setAsBox(box, halfLength, kMetersPerPixel, b2Vec2(halfLength, 0), 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0;
    fixture.restitution = 0;
    fixture.density = spec->density;
    fixture.isSensor = false;
    fixture.filter.categoryBits = CollisionFilters::sceneryItem.categoryBits;
    fixture.filter.maskBits = CollisionFilters::sceneryItem.maskBits;
    // Group 0 leaves the decision to the category and mask bits.
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
    item->_body = body;
    item->_restAngle = angle;

    // Only the picture is moved by the offset; the body's pivot stays at the given position. At a
    // rest angle of pi/2 an offset of 5 places the item 5 pixels above the pivot.
    item->setPosition(position + engine::Vec2(std::cos(angle), std::sin(angle)) * offset);
    // Has to come before the joint is initialised, which reads the body's position and angle to
    // fix its anchors and reference angle.
    body->SetTransform(Box2dHelper::toMeters(position), angle);
    // If this were true, followBody would put the item back on the pivot and lose the offset.
    item->_followsBodyPosition = false;

    b2RevoluteJointDef joint;
    // The item is the joint's first body and the ground its second, so a positive motor speed
    // turns the item clockwise, towards smaller angles. The sign of the spring in update depends
    // on this order.
    joint.Initialize(body, ground, body->GetPosition());
    joint.enableMotor = true;
    joint.motorSpeed = 0;
    joint.maxMotorTorque = kMaxMotorTorque;
    joint.enableLimit = false;
    joint.collideConnected = false;
    item->_joint = static_cast<b2RevoluteJoint*>(world->CreateJoint(&joint));
    item->scheduleFrameUpdate();
    return item;
}

// Box2D angles are counterclockwise radians and node rotations clockwise degrees, hence the minus:
// 1 rad shows as about -57.3. Items that turn their pictures themselves keep their own rotation
// here.
void SceneryItem::followBody() {
    if (!_body) return;
    if (!_rotatesPictures) setRotation(-_body->GetAngle() * kDegreesPerRadian);
    if (_followsBodyPosition) setPosition(Box2dHelper::toPixels(_body->GetPosition()));
}

void SceneryItem::update(float) {
    if (!_body || !_joint) return;
    const float angle = _body->GetAngle();
    if (_rotatesPictures) {
        // These pictures are upright at a body angle of pi/2, so 90 degrees is taken as zero: 1.72
        // rad, about 98.5 degrees, shows as -8.5.
        if (_branchSprite) _branchSprite->setRotation(90 - angle * kDegreesPerRadian);
        if (_secondSprite) _secondSprite->setRotation(90 - angle * kDegreesPerRadian);
    }
    const float diff = angle - _restAngle;
    // Both tests are needed: a fast swing through the rest angle passes the first but not the
    // second, and must not be stopped there.
    if (std::fabs(diff) < kRestAngleTolerance && std::fabs(_body->GetAngularVelocity()) < kRestSpinTolerance) {
        _joint->EnableMotor(false);
        _body->SetTransform(_body->GetPosition(), _restAngle);
        if (_body->GetType() != b2_staticBody) _body->SetAngularVelocity(0);
        // Drops the remembered speed, so the next knock starts from the gain term alone. The speed
        // computed below still gets a small value, which does nothing while the motor is off.
        _joint->SetMotorSpeed(0);
    } else {
        _joint->EnableMotor(true);
    }
    // A positive offset gives a positive speed, which turns the item back down. With a last speed
    // of 10, an offset of 0.2 and strength 1 the result is 8 + 2 = 10 rad/s.
    float speed = kMotorMemory * _joint->GetMotorSpeed() + kMotorGain * diff * _springStrength;
    const float limit = kMotorSpeedLimit * _springStrength;
    // Cuts the size and keeps the direction. At strength 0.3 the limit is 7.5 rad/s.
    if (std::fabs(speed) > limit) speed = std::copysign(limit, speed);
    _joint->SetMotorSpeed(speed);

    // The swing is measured on whatever visibly turns: the branch picture or the whole item.
    const auto shownRotation = [this] {
        return _rotatesPictures && _branchSprite ? _branchSprite->rotation() : rotation();
    };
    // The first update only records the rotation. The stored value starts at 0, so an item resting
    // far from 0 would otherwise count as a sudden swing.
    if (_hasUpdated) {
        const float now = shownRotation();
        if (_twigSoundCooldown <= 0 && std::fabs(_lastRotation - now) > kTwigSwingDegrees) {
            // Keeps one long swing from sounding on each frame; at a frame ratio of 1 the pause
            // lasts 30 updates.
            _twigSoundCooldown = kTwigCooldown;
            if (!_silent)
                SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("environment_twig.aifc", kTwigVolume, position());
        }
        if (_twigSoundCooldown > 0) _twigSoundCooldown -= FPSManager::sharedManager()->FPSRatio();
    } else {
        _hasUpdated = true;
    }
    _lastRotation = shownRotation();
    // Cancels the parent's turn, so a shadow or background stays level while the branch swings
    // over it.
    if (!_rotatesPictures && _backSprite) _backSprite->setRotation(-rotation());
}
