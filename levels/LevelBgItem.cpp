/*
 * Builds one background prop and, for the swaying kinds, works out its skew each frame. The kind
 * chosen at creation sets the child pictures, the reported size and whether the item moves. The
 * frame update then sums two motions: an idle cosine and a damped spring that chases a gust curve.
 * A call for wind just records the gust; the update plays it, ends it and starts the cooldown that
 * blocks the next one.
 */
#include "levels/LevelBgItem.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDefaultWidth = 100; // pixels
constexpr float kObjectScale = 1.2f;
constexpr float kShadedScale = 2;
constexpr float kObjectAnchorY = 1.0f / 18;
constexpr float kTrunkScaleY = 6;
constexpr float kNominalHeight = 160; // pixels of a main picture at scale 1
constexpr float kNoPictureHeight = 200;
constexpr float kGustStep = 0.025f;    // gust phase per frame...
constexpr float kGustLateStep = 0.01f; // ...and this much more in its second half
constexpr float kGustCooldown = 200;   // frame-time units
constexpr float kWindPull = 0.04f;
constexpr float kWindKeep = 0.97f;
constexpr float kWindLeanDegrees = 3;
constexpr float kSwayStep = 0.005f; // a full idle cycle in 400 frames
const engine::Color3B kShade(150, 150, 150);

// A fresh C library draw in [0, 1).
float r() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

std::shared_ptr<engine::Sprite> picture(const std::string& name, const engine::Vec2& anchor) {
    auto sprite = GNUtils::createSpriteOrBlank(name);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

float objectWidth(int variant) {
    // Variants count from 1, so variant 3 reads index 2 and gives 410; anything outside 1 to 5
    // gets 100 instead of reading past the table.
    static const float widths[] = {370, 420, 410, 450, 220};
    return variant >= 1 && variant <= 5 ? widths[variant - 1] : kDefaultWidth;
}

float shadedDrop(int variant) {
    if (variant == 1 || variant == 2) return 110;
    if (variant == 4) return 130;
    return 250;
}
} // namespace

std::shared_ptr<LevelBgItem> LevelBgItem::createWithType(LevelBgItemTypes kind, int variant) {
    auto item = gn_vantic_allocator<LevelBgItem>::alloc();
    if (!item->initWithType(kind, variant)) return {};
    return item;
}

bool LevelBgItem::initWithType(LevelBgItemTypes kind, int variant) {
    _swaying = true;
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    if (r() < 0.5f) setScaleX(-1);
    // A random start within the 0 to 2 cycle keeps props made together from swaying in step.
    _swayPhase = 2 * r();
    _baseWidth = kDefaultWidth;
    _widthScale = 1;

    switch (kind) {
    case SnowPalm: {
        auto top = picture(GNUtils::sprintf("snow_palm_top_%d.png", variant), engine::Vec2(0.5f, 0));
        addChild(top.get());
        const bool upward = variant == 3;
        // Both cases run from the origin to -6 picture heights: anchor 1 with scale 6, or anchor 0
        // with scale -6, which also flips the picture for variant 3.
        auto trunk = picture("snow_palm_bottom.png", engine::Vec2(0.5f, upward ? 0.0f : 1.0f));
        trunk->setScaleY(upward ? -kTrunkScaleY : kTrunkScaleY);
        addChild(trunk.get());
        break;
    }
    case SnowFrontItem:
        _mainSprite = picture(GNUtils::sprintf("snow_front_item_%d.png", variant), engine::Vec2(0.5f, 0));
        addChild(_mainSprite.get());
        _mainSprite->setScale(1.5f + r());
        break;
    case CityObject:
    case LagoonObject: {
        _swaying = false;
        _baseWidth = objectWidth(variant);
        auto object =
            picture(GNUtils::sprintf(kind == CityObject ? "city_bg_object_%d.png" : "lagoon_bg_object_%d.png", variant),
                    engine::Vec2(0.5f, kObjectAnchorY));
        object->setScale(kObjectScale);
        addChild(object.get());
        // Variant 1 thus reports a width of 370 * 1.2 = 444.
        _widthScale = object->scale();
        break;
    }
    case CityObjectShaded:
    case LagoonObjectShaded:
        _swaying = false;
        _mainSprite = picture(
            GNUtils::sprintf(kind == CityObjectShaded ? "city_bg_object_%d.png" : "lagoon_bg_object_%d.png", variant),
            engine::Vec2(0.5f, kObjectAnchorY));
        addChild(_mainSprite.get());
        _mainSprite->setScale(kShadedScale);
        _mainSprite->setPosition(0, -shadedDrop(variant));
        _mainSprite->setColour(kShade);
        break;
    }
    scheduleFrameUpdate();
    return true;
}

void LevelBgItem::addWindWithRatio(float strength, bool rightward) {
    if (_gustActive || _gustCooldown > 0) return;
    _gustStrength = strength;
    _gustPhase = 0;
    _gustRightward = rightward;
    _gustActive = true;
}

float LevelBgItem::spriteHeight() const {
    return _mainSprite ? _mainSprite->scaleY() * kNominalHeight : kNoPictureHeight;
}

void LevelBgItem::update(float) {
    if (!_swaying) return;
    if (_gustCooldown > 0) _gustCooldown -= FPSManager::sharedManager()->FPSRatio();

    float target = 0;
    if (_gustActive) {
        _gustPhase += kGustStep;
        // The curve takes about 40 frames to its peak and under 30 back.
        if (_gustPhase > 1) _gustPhase += kGustLateStep;
        if (_gustPhase > 2) {
            _gustActive = false;
            _gustCooldown = kGustCooldown;
        }
        const float c = std::cos(_gustPhase * kPi);
        // Rises from 0 to 1 at phase 1 and is back near 0 at phase 2, so a gust ends without a
        // jump; leftward is the same curve negated.
        target = _gustRightward ? (1 - c) / 2 : (c - 1) / 2;
    }
    // A damped spring: from rest with target 1, the first frame gives speed 0.04 and offset 0.04.
    // Without a gust the target is 0 and the lean swings out.
    _windSpeed = (target - _windOffset) * kWindPull + _windSpeed * kWindKeep;
    _windOffset += _windSpeed;

    _swayPhase += kSwayStep;
    if (_swayPhase > 2) _swayPhase -= 2;
    const float idle = -std::cos(_swayPhase * kPi);
    const float skew = _windOffset * kWindLeanDegrees * _gustStrength + idle;
    // Mirroring reverses the skew as well, so a mirrored item needs the opposite sign to lean the
    // same way on screen.
    setSkewX(scaleX() < 0 ? -skew : skew);
}
