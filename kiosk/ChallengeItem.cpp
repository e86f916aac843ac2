/*
 * Builds the challenge card and keeps its texts in step with a challenge record that GameData also
 * works on. The frame update refreshes the texts unless a claim or a change is open;
 * challengeClaimReward and challengeChanged open those states, and refreshAfterRewardClaim and
 * animateChallengeChange close them. The three box areas are not added as children here, so hiding
 * and showing run over the card and each area separately.
 */
#include "kiosk/ChallengeItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "ui/GameplayProgressBar.h"
#include "ui/ScalableBgSprite.h"

namespace {

namespace act = engine::act;
constexpr float kFadeDelay = 0.5f, kFadeSeconds = 0.5f;
constexpr float kTextGap = 4;

} // namespace

std::shared_ptr<ChallengeItem> ChallengeItem::createWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge,
                                                             const std::shared_ptr<ScalableBgSprite>& background,
                                                             const std::shared_ptr<ScalableBgSprite>& gradient,
                                                             const std::shared_ptr<ScalableBgSprite>& border) {
    auto item = gn_vantic_allocator<ChallengeItem>::alloc();
    if (!item->initWithData(challenge, background, gradient, border)) return {};
    return item;
}

bool ChallengeItem::initWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge,
                                 const std::shared_ptr<ScalableBgSprite>& background,
                                 const std::shared_ptr<ScalableBgSprite>& gradient,
                                 const std::shared_ptr<ScalableBgSprite>& border) {
    _challengeData = challenge;
    if (!engine::Node::init()) return false;
    _boxBackground = background;
    _boxGradient = gradient;
    _boxBorder = border;
    // Any area may be empty. Cascading is switched on so that fading an area also fades its
    // contents.
    for (const auto& area : {_boxBackground, _boxGradient, _boxBorder})
        if (area) {
            area->updateDimensionsWithWidth(kWidth, kHeight);
            area->setOpacityCascades(true);
        }
    _progressBar = GameplayProgressBar::createWithChallengeData(challenge, ProgressbarSizeChallengeCard, false);
    if (_progressBar) {
        _progressBar->setPosition(0, -76);
        addChild(_progressBar.get());
    }
    _shine = GNUtils::createSprite("gameplay_end_plutonium_shine.png", {0, 130}, 1.35f);
    if (_shine) addChild(_shine.get());
    _pointerIcon = GNUtils::createSprite("challenge_pointer_icon_big.png", {0, 130});
    if (_pointerIcon) {
        addChild(_pointerIcon.get());
        // Swings for ever between -2 and 2, one second each way.
        _pointerIcon->run(act::forever(
            act::sequence({act::sineInOut(act::rotateTo(1, -2)), act::sineInOut(act::rotateTo(1, 2))})));
    }
    _titleLabel = TextContainer::create("", TextStyleDefault, 0.5f, true, 400, engine::TextHAlign::Center,
                                        engine::TextVAlign::Top);
    if (_titleLabel) {
        _titleLabel->setPosition(0, 114);
        addChild(_titleLabel.get());
    }
    _descriptionLabel = TextContainer::create("", TextStyleGrey, 0.3f, false, 400, 0, engine::TextHAlign::Center,
                                              engine::TextVAlign::Top);
    if (_descriptionLabel) {
        _descriptionLabel->setPosition(0, 76);
        addChild(_descriptionLabel.get());
    }
    // Comes after the children are added, so that fading the card takes them along.
    GNUtils::setCascadeOpacityEnabledForAllChildren(this, true);
    updateAppearance();
    scheduleFrameUpdate();
    return true;
}

void ChallengeItem::updateAppearance() {
    if (!_challengeData || !_titleLabel || !_descriptionLabel) return;
    _titleLabel->updateText(_challengeData->titleString());
    _descriptionLabel->updateText(_challengeData->descriptionString());
    // Title over description, the pair centred on the text centre.
    const float t = _titleLabel->contentHeight(), d = _descriptionLabel->contentHeight();
    // With a title 40 high and a description 60 high, h is (40 + 60 + 4) / 2 = 52. Around a centre
    // y of 30 the title goes to 82 and the description to 82 - 40 - 4 = 38; its lower end is at
    // -22, as far below 30 as 82 is above it.
    const float h = (t + d + kTextGap) / 2;
    _titleLabel->setPosition(_textCentre.x, _textCentre.y + h);
    _descriptionLabel->setPosition(_textCentre.x, _textCentre.y + h - t - kTextGap);
}

void ChallengeItem::update(float) {
    // Only this periodic refresh is held back by the flags; direct calls to updateAppearance still
    // go through.
    if (!_claiming && !_changing && GameState::sharedState()->matchesFrameNumber(5)) updateAppearance();
}

template <typename Fn> void ChallengeItem::_forEachPart(Fn fn) {
    fn(static_cast<engine::Node&>(*this));
    for (const auto& area : {_boxBackground, _boxGradient, _boxBorder})
        if (area) fn(static_cast<engine::Node&>(*area));
}

// The card counts as hidden from the start of the fade, not its end. A second call during the fade
// therefore returns 0 and leaves the running fade alone.
float ChallengeItem::hideItem(bool instantly) {
    if (_hidden) return 0;
    _hidden = true;
    if (instantly) {
        itemHidden();
        return 0;
    }
    // The lambda builds a new sequence for each part, so no action is shared between nodes.
    _forEachPart([](engine::Node& part) {
        part.run(act::sequence({act::delay(kFadeDelay), act::sineIn(act::fadeTo(kFadeSeconds, 0))}));
    });
    // The timer fires after 0.5 + 0.5 = 1 s, when the fades are due to end. Its name lets showItem
    // cancel it.
    after("item_hidden", kFadeDelay + kFadeSeconds, [this](float) { itemHidden(); });
    return kFadeDelay + kFadeSeconds;
}

float ChallengeItem::showItem(bool instantly) {
    if (!_hidden) return 0;
    _hidden = false;
    // Without this, a card shown again during its fade would still be made invisible when the old
    // timer fired.
    cancelTimer("item_hidden");
    _forEachPart([instantly](engine::Node& part) {
        // Ends a fade-out still in progress. The opacity is not reset, so a gradual show starts
        // from whatever level the part had reached.
        part.stopAllActions();
        part.setVisible(true);
        if (instantly)
            part.setOpacity(255);
        else
            part.run(act::sequence({act::delay(kFadeDelay), act::sineIn(act::fadeTo(kFadeSeconds, 255))}));
    });
    return instantly ? 0 : kFadeDelay + kFadeSeconds;
}

// Opacity goes to 0 as well as visibility, so that a gradual show after an instant hide starts
// from nothing.
void ChallengeItem::itemHidden() {
    _forEachPart([](engine::Node& part) {
        part.setVisible(false);
        part.setOpacity(0);
    });
}

void ChallengeItem::challengeAccepted() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_challenge_activation.aifc", 1);
    if (_challengeData) GameData::sharedData()->challengeAcceptedWithData(_challengeData);
    updateAppearance();
}

// The flag is raised before the record is touched and stays up until refreshAfterRewardClaim. The
// bar and texts are brought up to date once here by hand, since the periodic refresh is now
// paused.
void ChallengeItem::challengeClaimReward() {
    _claiming = true;
    if (_challengeData) GameData::sharedData()->challengeRewardClaimedWithData(_challengeData);
    if (_progressBar) _progressBar->updateChallengeItem(_challengeData);
    updateAppearance();
}

void ChallengeItem::refreshAfterRewardClaim() {
    _claiming = false;
    updateAppearance();
}

// The bar and the periodic text refresh are both frozen before the record is rewritten, so the old
// challenge stays on the card in the meantime.
void ChallengeItem::challengeChanged() {
    if (_progressBar) _progressBar->appearanceUpdatesEnabled = false;
    _changing = true;
    if (_challengeData) GameData::sharedData()->challengeChangedWithData(_challengeData);
}

// Swaps in the new contents at once and runs no action itself. The bar's updates are enabled again
// before it is handed the record.
void ChallengeItem::animateChallengeChange() {
    if (_progressBar) {
        _progressBar->appearanceUpdatesEnabled = true;
        _progressBar->updateChallengeItem(_challengeData);
    }
    _changing = false;
    updateAppearance();
}
