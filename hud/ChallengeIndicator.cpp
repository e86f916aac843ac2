/*
 * Stacks an inactive and an active sprite in one container node and shows the one that matches the
 * state. The endless wobble, the pulse of a switch and the hiding run on the container, while the
 * entrance scales the two sprites themselves, so the two kinds of scaling don't overwrite each
 * other. The pulse has a tag of its own and can be cut short without ending the wobble. Once
 * removal has begun, activating and deactivating do nothing.
 */
#include "hud/ChallengeIndicator.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace act = engine::act;

namespace {

// One swing from side to side; a full cycle takes two of them, 1.2 s.
constexpr float kWobbleHalfSeconds = 0.6f;
constexpr float kGameWobbleDegrees = 2;
constexpr float kInterfaceWobbleDegrees = 6;

} // namespace

std::shared_ptr<ChallengeIndicator> ChallengeIndicator::createWithType(bool gameStyle) {
    auto indicator = gn_vantic_allocator<ChallengeIndicator>::alloc();
    if (!indicator->initWithType(gameStyle)) return {};
    return indicator;
}

bool ChallengeIndicator::initWithType(bool gameStyle) {
    if (!init()) return false;
    _challengePoints = 1;
    _iconContainer = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_iconContainer) return false;
    addChild(_iconContainer);
    _inactiveIcon = GNUtils::createSprite(gameStyle ? "challenge_pointer_icon_game_deactive.png"
                                                    : "challenge_pointer_icon_deactive.png");
    _activeIcon = GNUtils::createSprite(gameStyle ? "challenge_pointer_icon_game.png" : "challenge_pointer_icon.png");
    if (_inactiveIcon) _iconContainer->addChild(_inactiveIcon.get());
    if (_activeIcon) {
        _iconContainer->addChild(_activeIcon.get());
        _activeIcon->setVisible(false);
    }
    _isActive = false;
    _iconContainer->setScale(1.0f);

    // The angles are absolute: a game icon swings between -2 and 2 degrees, an interface icon
    // between -6 and 6. The action carries no tag, so stopping kLookTag leaves it running.
    const float amplitude = gameStyle ? kGameWobbleDegrees : kInterfaceWobbleDegrees;
    _iconContainer->run(act::forever(act::sequence({
        act::sineInOut(act::rotateTo(kWobbleHalfSeconds, -amplitude)),
        act::delay(0),
        act::sineInOut(act::rotateTo(kWobbleHalfSeconds, amplitude)),
        act::delay(0),
    })));
    return true;
}

void ChallengeIndicator::_switchLook(bool active, bool instant, float pulseScale) {
    _isActive = active;
    if (_inactiveIcon) _inactiveIcon->setVisible(!active);
    if (_activeIcon) _activeIcon->setVisible(active);
    _iconContainer->stopActionsWithTag(kLookTag);
    if (instant) {
        // The pulse stopped above may have left the scale anywhere between its ends, so it is set
        // back.
        _iconContainer->setScale(1.0f);
        return;
    }
    _iconContainer
        ->run(act::sequence({
            act::sineOut(act::scaleTo(0.08f, pulseScale)),
            act::sineInOut(act::scaleTo(0.1f, 1.0f)),
        }))
        ->setTag(kLookTag);
}

void ChallengeIndicator::activateIcon(bool instant) {
    if (_isRemoved || _isActive) return;
    _switchLook(true, instant, 1.2f);
}

void ChallengeIndicator::deactivateIcon(bool instant) {
    if (_isRemoved || !_isActive) return;
    _switchLook(false, instant, 0.8f);
}

void ChallengeIndicator::hideIcon() {
    // A pulse left running would end by scaling the icon back to 1.
    _iconContainer->stopActionsWithTag(kLookTag);
    _iconContainer->run(act::sineIn(act::scaleTo(0.05f, 0)));
}

void ChallengeIndicator::showIcon() {
    _iconContainer->stopActionsWithTag(kLookTag);
    _iconContainer->run(act::sineIn(act::scaleTo(0.1f, 1.0f)));
}

void ChallengeIndicator::animateIn() {
    if (_animatedIn) return;
    _animatedIn = true;
    // The invisible sprite grows too, so a later switch finds it at full size.
    for (engine::Sprite* icon : {_inactiveIcon.get(), _activeIcon.get()}) {
        if (!icon) continue;
        icon->setScale(0);
        icon->run(act::sineOut(act::scaleTo(0.05f, 1.0f)));
    }
}

void ChallengeIndicator::hideAndRemoveIcon() {
    if (_isRemoved) return;
    // Set before the shrinking starts, so a second call within those 0.05 s cannot queue another
    // removal.
    _isRemoved = true;
    _iconContainer->stopActionsWithTag(kLookTag);
    _iconContainer->run(act::sequence({
        act::sineIn(act::scaleTo(0.05f, 0)),
        act::call([this] { iconRemoved(); }),
    }));
}

void ChallengeIndicator::iconRemoved() {
    removeFromParent();
}
