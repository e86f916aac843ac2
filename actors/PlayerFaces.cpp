// The player's faces (a default face and short expressions over it) and the challenge icon that floats with it.

#include "actors/Player.h"

#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"

#include <cstdlib>

namespace {

// How long a made face shows, seconds.
float holdTime(int type) {
    // A repeat of the face already showing is turned away by makeFace, so these times are not
    // extended: shots fired 0.1 s apart do not hold the aiming face past its first 0.15 s.
    switch (type) {
    case Player::kFaceAiming: case Player::kFaceStunned: return 0.15f;
    case Player::kFaceSurprised: return 2.5f;
    case Player::kFaceHappy: return 1.5f;
    default: return 1.0f;
    }
}

bool coinFlip() { return static_cast<double>(std::rand()) / 2147483648.0 < 0.5; }

} // namespace

// The default face is the one the head falls back to. While a made face covers it, only the choice
// is stored here, and finishedMakingFace brings it into view later. An unlisted type keeps the
// present sprite but is still recorded as the default.
void Player::changeDefaultFace(int type) {
    if (type == _defaultFaceType) return;
    std::shared_ptr<engine::Sprite> frame = _faceSprite;
    switch (type) {
    case kFaceNormal: frame = _headA1; break;
    case kFaceWalking: frame = _headB1; break;
    case kFaceAiming: frame = _headC1; break;
    case kFaceSpecial: frame = _headD3; break;
    case kFaceStunned: frame = _headG1; break;
    default: break;
    }
    if (!_makingFace) {
        if (_faceSprite) _faceSprite->setVisible(false);
        if (frame) frame->setVisible(true);
    }
    _faceSprite = frame;
    _defaultFaceType = type;
}

void Player::makeFace(int type) {
    // A stunned face, made or default, blocks every other face until it is gone.
    if (type == _currentFaceType || _currentFaceType == kFaceStunned || _defaultFaceType == kFaceStunned) return;
    _currentFaceType = type;
    // Without this the earlier face's pending end would fire during the new one and bring the
    // default back too soon.
    if (_headHolder) _headHolder->stopActionsWithTag(kMadeFaceTag);
    _makingFace = true;
    // All frames are hidden, not just the default, because a face cut short has lost the action
    // that would have hidden its own frame.
    for (engine::Sprite* frame : {_headA1.get(), _headB1.get(), _headC1.get(), _headD3.get(), _headD1.get(),
                                  _headD2.get(), _headE1.get(), _headE2.get(), _headG1.get()}) {
        if (frame) frame->setVisible(false);
    }
    std::shared_ptr<engine::Sprite> shown;
    switch (type) {
    case kFaceAiming: shown = _headC1; break;
    case kFaceSurprised: shown = coinFlip() ? _headD1 : _headD2; break;
    case kFaceHappy: shown = coinFlip() ? _headE1 : _headE2; break;
    case kFaceStunned: shown = _headG1; break;
    default: break;
    }
    if (shown) shown->setVisible(true);
    if (!_headHolder) return;
    using namespace engine::act;
    // The chosen frame is captured, so the one the coin flip picked is the one hidden again.
    _headHolder->run(sequence({delay(holdTime(type)), call([this, shown] { finishedMakingFace(shown); })}))
        ->setTag(kMadeFaceTag);
}

void Player::finishedMakingFace(const std::shared_ptr<engine::Sprite>& frame) {
    // Hiding comes before showing because both can be the same sprite: a stun makes _headG1 and
    // the default may have become _headG1 meanwhile. The other order would leave the head blank.
    if (frame) frame->setVisible(false);
    _currentFaceType = 0;
    _makingFace = false;
    if (_faceSprite) _faceSprite->setVisible(true);
}

void Player::showActiveChallengeIcon(bool instant) {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->animateIn();
    _challengeIndicator->activateIcon(instant);
}

void Player::showDeactiveChallengeIcon(bool instant) {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->animateIn();
    _challengeIndicator->deactivateIcon(instant);
}

void Player::removeChallengeIndicator() {
    if (!_challengeIndicator) return;
    _challengeIndicator->hideAndRemoveIcon();
    _challengeIndicator.reset();
}

void Player::addPossibleChallengeAnimationToHud() {
    if (!_challengeIndicator) return;
    _challengeIndicator->setVisible(true);
    _challengeIndicator->animateIn();
    _challengeIndicator->activateIcon(false);
    // The holder must receive the icon before the player lets go of its pointer below; after that
    // the other icon methods do nothing.
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChallengeIndicatorForHud(_challengeIndicator);
    _challengeIndicator.reset();
}

void Player::sendDuplicateChallengeIconToHud() {
    if (!_challengeIndicator) return;
    auto copy = ChallengeIndicator::createWithType(true);
    if (copy) {
        copy->setScale(1);
        copy->setPosition(_challengeIndicator->position());
        auto front = FrontGraphicsHolder::sharedHolder();
        if (front) front->addFrontUIItem(copy);
        copy->activateIcon(true);
        if (front) front->addChallengeIndicatorForHud(copy);
    }
    // The player's own icon is only hidden, not released, so that stunEnded can show it again.
    _challengeIndicator->hideIcon();
}
