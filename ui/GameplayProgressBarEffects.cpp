// The gameplay progress bar's glow, highlight, check mark, expiry and perfect-hunt animation.
#include "ui/GameplayProgressBar.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/ButtonGraphics.h"
#include "ui/detail/CounterMotion.h"
#include "ui/detail/NodeVisibility.h"

#include <cmath>

namespace act = engine::act;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSparkCount = 14;
// Fourteen moves of 0.03 s make the head shake last 0.42 s, the same as the scale and tint that
// run beside it. Change one and the others need changing too.
constexpr int kShakeMoves = 14;
// The three badge times add up to 1.27 + 0.9 + 0.8 = 2.97 s, which is also kPerfectHuntSeconds in
// the header, so keep the two in step. The 1.27 s is the end of the head shake: 0.85 s of delay
// plus 0.42 s of shaking.
constexpr float kBadgeAppearsAfter = 1.27f;
constexpr float kBadgeWaits = 0.9f;
constexpr float kBadgeFlies = 0.8f;
const engine::Color3B kShakenHeadTint{255, 230, 30};
const engine::Color3B kExpiredColour{255, 0, 0};
constexpr uint8_t kExpiredOpacity = 127;

// A fresh uniform draw in 0..1 from the C library generator.
float uniformDraw() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}
// A fresh uniform draw in -1..1.
float signedDraw() {
    return 2 * uniformDraw() - 1;
}

void play(const char* file) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, 1.0f);
}

} // namespace

// The flag makes repeated calls harmless: a second call while glowing does not restart the growth
// from scale 0. A bar without a shine never counts as glowing.
void GameplayProgressBar::activateGlow() {
    if (_isGlowing || !_shine) return;
    _isGlowing = true;
    _shine->setVisible(true);
    _shine->setOpacity(0);
    _shine->setScale(0);
    _shine->run(act::together({act::backOut(act::scaleTo(0.5f, 1.3f)), act::fadeTo(0.5f, 255)}));
}

// The shine fades to opacity 0 but stays a visible node; activateGlow() resets its opacity and
// scale before the next use.
void GameplayProgressBar::removeGlow() {
    if (!_isGlowing || !_shine) return;
    _isGlowing = false;
    _shine->run(act::together({act::scaleTo(1.0f, 0.5f), act::fadeTo(1.0f, 0)}));
}

// One pulse takes 0.6 s, between full size and 0.9. It repeats without end, so it carries a tag by
// which stopButtonHightlight() can find it.
void GameplayProgressBar::startButtonHightlight() {
    if (_isHighlighted || !_button || !_button->buttonNode) return;
    _isHighlighted = true;
    _button->buttonNode
        ->run(act::forever(act::sequence({
            act::sineInOut(act::scaleTo(0.3f, 1.0f)),
            act::sineInOut(act::scaleTo(0.3f, 0.9f)),
        })))
        ->setTag(kHighlightTag);
}

// The flag is cleared even if the button is gone, so a later start is not blocked. The pulse may
// be cut at any scale between 0.9 and 1, hence the short move back to 1 rather than a jump.
void GameplayProgressBar::stopButtonHightlight() {
    if (!_isHighlighted) return;
    _isHighlighted = false;
    if (!_button || !_button->buttonNode) return;
    engine::Node* node = _button->buttonNode.get();
    node->stopActionsWithTag(kHighlightTag);
    node->run(act::sineOut(act::scaleTo(0.05f, 1.0f)))->setTag(kHighlightTag);
}

// The mark's visibility doubles as the "already shown" flag, so calls made while it is visible do
// not replay the animation.
void GameplayProgressBar::animateCheckMarkIn() {
    if (!_checkMark || _checkMark->isVisible()) return;
    _checkMark->setVisible(true);
    _checkMark->setOpacity(0);
    _checkMark->setScale(0);
    _checkMark->run(act::together({act::backOut(act::scaleTo(0.5f, 1.0f)), act::fadeTo(0.2f, 255)}));
}

void GameplayProgressBar::showExpireAnimation() {
    if (_timeText) {
        _timeText->updateColor(kExpiredColour);
        _timeText->updateText("Expired");
        // The pulse is relative to the text's current scale and ends on it, so a text at 0.5 grows
        // to 0.6 and returns to 0.5.
        const float scale = _timeText->scale();
        _timeText->run(act::sequence({
            act::sineOut(act::scaleTo(0.2f, scale * 1.2f)),
            act::sineOut(act::scaleTo(0.2f, scale)),
        }));
    }
    // The finished flag is set after 1 s whether or not there is a time text; the text's own pulse
    // takes 0.4 s of that.
    after("expireAnimationFinished", 1.0f, [this](float) { expireAnimationFinished(); });
    const std::initializer_list<engine::Node*> faded = {_leftEndSprite.get(), _rightEndSprite.get(), _sliceSprite.get(),
                                                        _amountLabel.get()};
    // Parts that were not built are null and are skipped.
    for (engine::Node* node : faded)
        if (node) node->setOpacity(kExpiredOpacity);
}

// --- the perfect hunt --------------------------------------------------------------------------------------------

float GameplayProgressBar::showPerfectHuntAnimationWithEndPosition(const engine::Vec2& endPosition,
                                                                   const std::shared_ptr<engine::Node>& target) {
    // The whole runs on one clock: after 0.2 s the icon and bar fold together until 0.95 s, the
    // head shakes from 0.85 s to 1.27 s, the badge then replaces the bar, waits until 2.17 s and
    // lands at 2.97 s. These delays are separate actions on separate nodes, so a change to one
    // does not shift the others.
    const float fold = 0.75f;
    if (_amountLabel) _amountLabel->run(act::sequence({act::delay(0.2f), act::fadeTo(0.2f, 0)}));
    if (_iconHolder) {
        _iconHolder->run(act::sequence({
            act::delay(0.2f),
            act::call([this] { removeGlow(); }),
            act::sineInOut(act::moveTo(fold, engine::Vec2())),
        }));
    }
    // The bar folds into the head.
    for (engine::Node* part : {_progressBar.get(), _background.get()}) {
        if (!part) continue;
        // Scaling x to 0 while y stays 1 closes the bar sideways, as it slides to just left of the
        // origin where the icon is heading.
        part->run(act::sequence({
            act::delay(0.2f),
            act::together(
                {act::sineInOut(act::moveTo(fold, engine::Vec2(-10, 0))), act::sineInOut(act::scaleTo(fold, 0, 1))}),
        }));
    }

    // Filled in by the call below in the target's coordinates; it stays (0, 0) when there is no
    // target.
    engine::Vec2 start;
    _buildPerfectHuntBadge(target, start);

    if (_icon) {
        std::vector<engine::FiniteTimeAction*> shake;
        // Thirteen random moves, then one back to the origin. The moves are absolute, so the head
        // stays within 5 units of its resting place on both axes and does not drift.
        for (int n = 0; n < kShakeMoves - 1; ++n) {
            // x is drawn before y; two draws in one call would leave the order to the compiler.
            const float x = signedDraw() * 5;
            const float y = signedDraw() * 5;
            shake.push_back(act::moveTo(0.03f, engine::Vec2(x, y)));
        }
        shake.push_back(act::moveTo(0.03f, engine::Vec2()));
        _icon->run(act::sequence({
            act::delay(0.85f),
            act::together({act::sequence(shake), act::scaleTo(0.42f, 0.8f), act::tintTo(0.42f, kShakenHeadTint)}),
        }));
    }

    // Without a target the badge is built but stays hidden, and this method does not start the
    // burst or the flight. The callbacks use the bar through `this` while the actions run on a
    // node under the target, so the sequence must not outlive the bar.
    if (_perfectHuntNode && target) {
        // The badge is a child of the target by now, so the world position has to be converted to
        // the target's coordinates.
        const engine::Vec2 end = target->toLocal(endPosition);
        _perfectHuntNode->run(act::sequence({
            act::delay(kBadgeAppearsAfter),
            act::call([this] { iconTweenStarted(); }),
            act::delay(kBadgeWaits),
            act::sineIn(act::bezierTo(kBadgeFlies, engine::Vec2(end.x + 20, start.y + 5),
                                      engine::Vec2(end.x + 30, start.y + 20), end)),
            act::call([this] { playBadgeTweenSound(); }),
            act::removeSelf(),
        }));
    }
    // The same length is returned when the target or the badge is missing.
    return kBadgeAppearsAfter + kBadgeWaits + kBadgeFlies;
}

void GameplayProgressBar::_buildPerfectHuntBadge(const std::shared_ptr<engine::Node>& target, engine::Vec2& start) {
    // Stops the callbacks of an earlier run from firing on the new badge.
    if (_perfectHuntNode) _perfectHuntNode->stopAllActions();
    _perfectHuntNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_perfectHuntNode) return;
    // The badge is first hung on the bar so that toWorld() gives the bar's origin, then moved
    // under the target at the same place on screen. Converting before it has the bar as parent
    // would lose that position.
    addChild(_perfectHuntNode);
    _perfectHuntNode->setVisible(false);
    if (target) {
        start = target->toLocal(_perfectHuntNode->toWorld(engine::Vec2()));
        _perfectHuntNode->removeFromParent(false);
        target->addChild(_perfectHuntNode.get());
        _perfectHuntNode->setPosition(start);
    }
    _perfectHuntIcon = GNUtils::createSprite("perfect_hunt_icon.png");
    if (_perfectHuntIcon) _perfectHuntNode->addChild(_perfectHuntIcon.get());
    _perfectHuntLabel = ui_detail::bitmapNumberLabel("number_font.fnt", "1");
    if (_perfectHuntLabel) {
        _perfectHuntLabel->setAnchorPoint(engine::Vec2(0.5f, 0.46f));
        _perfectHuntLabel->setScale(1);
        _perfectHuntLabel->setPosition(-30, -1);
        // The number starts transparent and is faded in by iconTweenStarted().
        _perfectHuntLabel->setOpacity(0);
        _perfectHuntNode->addChild(_perfectHuntLabel.get());
    }
}

void GameplayProgressBar::iconTweenStarted() {
    if (_perfectHuntNode) _perfectHuntNode->setVisible(true);
    play("_badge_shatter.aifc");
    if (_perfectHuntIcon) {
        _perfectHuntIcon->setScale(1.08f);
        _perfectHuntIcon->run(act::sequence({
            act::sineOut(act::scaleTo(0.2f, 1.35f)),
            act::sineInOut(act::scaleTo(0.4f, 0.9f)),
        }));
    }
    if (_perfectHuntLabel) _perfectHuntLabel->run(act::sequence({act::delay(0.4f), act::fadeTo(0.2f, 255)}));
    ui_detail::setNodesVisible({_amountLabel.get(), _iconHolder.get(), _progressBar.get(), _background.get()}, false);
    particleExplosionAtPosition(engine::Vec2());
    iconExplosionAtPosition(engine::Vec2());
}

void GameplayProgressBar::playBadgeTweenSound() {
    play("_badge_tween_complete.aifc");
}

void GameplayProgressBar::particleExplosionAtPosition(const engine::Vec2& offset) {
    engine::Node* parent = this->parent();
    if (!parent) return;
    // Sparks are children of the bar's parent, so their positions start from the bar's own
    // position there. A bar without a parent gives no sparks.
    const engine::Vec2 centre = position() + offset;
    for (int n = 0; n < kSparkCount; ++n) {
        std::shared_ptr<engine::Sprite> spark = GNUtils::createSprite("upgrade_effect_particle.png");
        if (!spark) continue;
        const float dx = signedDraw() * 6, dy = signedDraw() * 6;
        spark->setPosition(centre + engine::Vec2(dx, dy));
        spark->setRotation(signedDraw() * 20);
        spark->setScale(0);
        // The ranges are red 215 to 255, green 180 to 220 and blue 20 to 40, a spread of golds
        // that stays within a byte.
        const auto red = static_cast<uint8_t>(std::round(255 - 40 * uniformDraw()));
        const auto green = static_cast<uint8_t>(std::round(220 - 40 * uniformDraw()));
        const auto blue = static_cast<uint8_t>(std::round(40 - 20 * uniformDraw()));
        spark->setColour(engine::Color3B(red, green, blue));
        const float d = 0.5f + 0.3f * uniformDraw();
        const float distance = 20 + 60 * uniformDraw();
        const float angle = 2 * kPi * uniformDraw();
        const float grown = 0.5f + 0.5f * uniformDraw();
        const float startDelay = signedDraw() * 0.05f;
        parent->addChild(spark.get());
        // A spark flies 20 to 80 units and fades over the second half of its flight: with d = 0.6
        // it starts fading at 0.3 s and removes itself at 0.6 s.
        spark->run(act::sequence({
            act::delay(startDelay),
            act::together({
                act::sineInOut(act::scaleTo(0.1f, grown)),
                act::easeOut(act::moveTo(d, centre + engine::Vec2(std::cos(angle), std::sin(angle)) * distance), 3),
                act::sequence({act::delay(d / 2), act::fadeTo(d / 2, 0), act::removeSelf()}),
            }),
        }));
    }
}

void GameplayProgressBar::iconExplosionAtPosition(const engine::Vec2& offset) {
    const engine::Vec2 c = position() + offset;
    struct Piece {
        const char* frame;
        engine::Vec2 from, to;
    };
    // Offsets from the centre, mirrored left and right: the pieces start 5 units out and land 40
    // below the centre, 50 or 60 to the side.
    const Piece pieces[] = {
        {"objective_zombie_head_particle_1.png", {5, 5}, {60, -40}},
        {"objective_zombie_head_particle_2.png", {-5, 5}, {-60, -40}},
        {"objective_zombie_head_particle_3.png", {5, -5}, {50, -40}},
        {"objective_zombie_head_particle_4.png", {-5, -5}, {-50, -40}},
    };
    for (const Piece& piece : pieces)
        iconParticleTweenFromPosition(c + piece.from, c + piece.to, 50, piece.frame);
}

// Both points are in the coordinates of the bar's parent, which owns the piece until it removes
// itself.
void GameplayProgressBar::iconParticleTweenFromPosition(const engine::Vec2& from, const engine::Vec2& to, float height,
                                                        const std::string& frameName) {
    engine::Node* parent = this->parent();
    if (!parent) return;
    std::shared_ptr<engine::Sprite> piece = GNUtils::createSprite(frameName);
    if (!piece) return;
    const float dx = signedDraw() * 10, dy = signedDraw() * 10;
    piece->setPosition(from + engine::Vec2(dx, dy));
    const float tx = signedDraw() * 20, ty = signedDraw() * 20;
    const engine::Vec2 end = to + engine::Vec2(tx, ty);
    piece->setRotation(signedDraw() * 360);
    piece->setScale(0.6f + 0.2f * uniformDraw());
    const float h = height + signedDraw() * 20;
    const float d = 0.4f + 0.4f * uniformDraw();
    const float spin = signedDraw() * 200;
    const engine::Vec2 at = piece->position();
    // One point serves as both Bezier controls, halfway across and h above the start, which gives
    // an arch. From (5, 5) to (60, -40) with h = 50 it is (32.5, 55); the curve is pulled towards
    // it but peaks lower, at about 37 halfway through.
    const engine::Vec2 control(at.x + (end.x - at.x) / 2, at.y + h);
    parent->addChild(piece.get());
    // Movement, spin and growth share the duration d, and the fade fills its last 30 %: with d =
    // 0.5 it runs from 0.35 s to 0.5 s. Removal comes after the group, so the fade is complete by
    // then.
    piece->run(act::sequence({
        act::together({
            act::bezierTo(d, control, control, end),
            act::rotateBy(d, spin),
            act::scaleTo(d, 1),
            act::sequence({act::delay(0.7f * d), act::fadeTo(0.3f * d, 0)}),
        }),
        act::removeSelf(),
    }));
}
