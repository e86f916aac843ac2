/*
 * Plays a scripted tutorial conversation on the layer, one step at a time. showConversationWithId
 * resets the counter and shows the first step; each accepted call of skipToNextStep then shows the
 * next one or, on the last, starts the closing. A step reads its script row into members, sends
 * off the old bubble, adjusts the portraits and shows a new bubble, or none on a silent step,
 * which may present a machine instead. Clicks are refused until a delayed callback opens them
 * again, so the animations pace the conversation. Closing has two stages: everything slides out,
 * then characterBubblesHidden clears the state and notifies listeners.
 */
#include "frontend/TutorialLayer.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextManager.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "frontend/ConversationScripts.h"
#include "frontend/TutorialBubble.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/detail/BlankSprite.h"

#include <cmath>
#include <cstdlib>

namespace {

const char* const kBlankFrame = "empty_general_hud.png";

// Takes the place of kDefaultDimOpacity on steps that present a machine.
constexpr float kMachineDimOpacity = 0.4f;
constexpr float kBubbleOutSeconds = 0.15f;
constexpr float kBubbleOutScale = 0.3f;
constexpr float kBubbleSideOffset = 350; // from the safe edge to a bubble's anchor point
constexpr float kBubbleHeightFactor = 0.5f;
constexpr float kQuixBubbleHeightFactor = 0.3f; // QUIX stands lower
// Delays before a step can be clicked, seconds.
constexpr float kFirstBubbleDelay = 0.8f;
constexpr float kBubbleDelay = 0.2f;
constexpr float kFirstSilentDelay = 0.5f;
constexpr float kSilentDelay = 0.1f;
constexpr float kBubblePopSeconds = 0.45f;
constexpr float kBubbleSettleSeconds = 0.1f;
// Has to outlast the 0.3 s exit in _removeMachinePresentation, or the next bubble would pop up
// over the old machine.
constexpr float kAfterPresentationDelay = 0.4f; // an old machine presentation leaves first
constexpr float kPresentationDelay = 0.2f;       // a new one without an old one

constexpr float kPortraitSlideSeconds = 1.0f;
constexpr float kPortraitStartOffset = 500; // off screen
constexpr float kPortraitStartY = -100;
constexpr float kPortraitSideOffset = 150;
constexpr float kSwaySkew = 1.5f; // degrees
// Closing uses this value for the slides and for the wait before characterBubblesHidden, so
// listeners are told just as the slides end.
constexpr float kHideSeconds = 0.35f;

constexpr float kTitleY = 90;
constexpr float kProductY = -90;
constexpr float kPresentationScale = 1.5f;
constexpr uint8_t kGlowOpacity = 178;
constexpr float kGlowTurnSeconds = 4;

constexpr int kStarCount = 12;
constexpr float kTwoPi = 6.28318530718f;

// A draw in [0, 1) from the C library generator.
float unitRandom() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

} // namespace

// --- starting and stepping -----------------------------------------------------------------------------------------

void TutorialLayer::showConversationWithId(ConversationId id) {
    setVisible(true);
    _inputDisabled = false;
    // The flag pairs this call with the one in characterBubblesHidden, so a conversation started
    // while another is open does not enable interaction a second time.
    if (!_listenersResumed) {
        _listenersResumed = true;
        GNUtils::setUserInteractionEnabled(this, true);
    }
    // These must be set before showNextCharacterBubble, which looks up the script with them.
    // _applyScriptStep only ever raises _isLastStep, so a value left from the previous
    // conversation would end this one at its first click.
    _conversationStep = 0;
    _isLastStep = false;
    _conversationId = id;
    showNextCharacterBubble();
    _isShowingConversation = true;
}

// Moves on only while a conversation is active and the current step has been opened for clicks.
// The flag is cleared before the next step is shown, so a quick double tap advances by one step;
// characterBubbleCanBeClicked sets it again when that step is ready.
void TutorialLayer::skipToNextStep() {
    if (!_conversationActive || !_bubbleCanBeClicked) return;
    if (_isLastStep) {
        hideCharacterBubbles();
        _bubbleCanBeClicked = false;
        return;
    }
    _bubbleCanBeClicked = false;
    _conversationStep += 1;
    showNextCharacterBubble();
}

void TutorialLayer::characterBubbleCanBeClicked() {
    _bubbleCanBeClicked = true;
}

// Copies the script row of the current step into the members that showNextCharacterBubble draws
// from. The caller has to reset them first: an empty script text, for one, leaves _bubbleText as
// it was.
void TutorialLayer::_applyScriptStep() {
    const bool english = TextManager::sharedManager()->isEnglish();
    const ConversationStep* step = &ConversationScripts::stepFor(_conversationId, _conversationStep, english);
    if (step->skippedWhenFirstMachineUpgraded) {
        auto machine = GameData::sharedData()->machineDataWithIdNumber(MachineIdFirst);
        auto record = MachineInfo::infoWithMachineId(MachineIdFirst);
        // Passes over the flagged step once the first machine is at its maximum level; without
        // machine data or a record the step is shown as usual. The counter itself moves, so later
        // clicks carry on from the right place: a flagged step 2 shows step 3, and the next click
        // asks for step 4. The flag of the replacement step is not looked at.
        if (machine && record && machine->productLevel >= record->maxUpgradeLevel) {
            _conversationStep += 1;
            step = &ConversationScripts::stepFor(_conversationId, _conversationStep, english);
        }
    }
    if (!step->text.empty())
        _bubbleText = step->literal ? step->text : TextManager::sharedManager()->localizedStringForKey(step->text);
    _leftCharacter = step->left;
    _rightCharacter = step->right;
    _bubbleOnLeft = step->bubbleOnLeft;
    _silentStep = step->silent;
    _stepMachine = step->machine;
    _stepShowsDim = step->showDim;
    if (step->last) _isLastStep = true;
    // The machine is shown in the middle of the window, so the portraits named by the script row
    // are dropped for this step.
    if (_stepMachine != 0) {
        _dimOpacity = kMachineDimOpacity;
        _leftCharacter = TutorialCharacterNone;
        _rightCharacter = TutorialCharacterNone;
    }
}

// Builds one step: members are reset, the script is read, then come the dim, the old bubbles, the
// portraits and the new content. Each path ends by scheduling characterBubbleCanBeClicked; without
// that call skipToNextStep would refuse every click and the conversation would be stuck here.
void TutorialLayer::showNextCharacterBubble() {
    using namespace engine::act;
    _bubbleTitle.clear();
    _bubbleText.clear();
    _bubbleOnLeft = true;
    _silentStep = false;
    _leftCharacter = TutorialCharacterNone;
    _rightCharacter = TutorialCharacterNone;
    _dimOpacity = kDefaultDimOpacity;
    _applyScriptStep();

    if (!_stepShowsDim) {
        hideDim();
    } else if (!_dimShown) {
        showDim();
    }
    _conversationActive = true;

    // Old bubbles shrink and remove themselves while their slots are emptied at once for the new
    // one. Stopping their actions also cancels a pop, sound or clickable callback still pending.
    // This comes before the portraits, because the hide methods called from there would slide out
    // a bubble that was still in its slot.
    for (auto* bubble : {&_rightBubble, &_leftBubble}) {
        if (!*bubble) continue;
        (*bubble)->stopAllActions();
        (*bubble)->run(sequence({sineIn(scaleTo(kBubbleOutSeconds, kBubbleOutScale)), removeSelf()}));
        bubble->reset();
    }

    _portraitsForSide(true);
    _portraitsForSide(false);

    // The height depends on who the step names for that side: in a window 1000 units high the
    // anchor is at 500, or at 300 for QUIX. A portrait kept from an earlier step does not count
    // here.
    const engine::Vec2 leftAnchor(_safeLeft + kBubbleSideOffset,
                                  _winSize.height * (_leftCharacter == TutorialCharacterQuix ? kQuixBubbleHeightFactor
                                                                                              : kBubbleHeightFactor));
    const engine::Vec2 rightAnchor(_safeRight - kBubbleSideOffset,
                                   _winSize.height * (_rightCharacter == TutorialCharacterQuix ? kQuixBubbleHeightFactor
                                                                                                : kBubbleHeightFactor));

    // The old presentation must be sent off before _buildMachinePresentation reuses
    // _machineRevealHolder. The extra wait is 0.4 s if one is leaving, 0.2 s if a machine appears
    // with none before it, and 0 otherwise.
    float extraDelay = _removeMachinePresentation();
    if (extraDelay == 0 && _stepMachine != 0) extraDelay = kPresentationDelay;

    // Held weakly, so a callback that fires after the layer has been destroyed does nothing.
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    auto clickable = [weak] {
        if (auto layer = weak.lock()) layer->characterBubbleCanBeClicked();
    };
    // Tested after the script was read, so a conversation whose step 0 was passed over starts with
    // the shorter delays.
    const bool firstStep = _conversationStep == 0;
    if (_silentStep) {
        if (_stepMachine != 0) _buildMachinePresentation(_stepMachine);
        // With no bubble to animate, the layer runs the wait itself: 0.5 s on the first step and
        // 0.1 s later, or 0.2 + 0.1 = 0.3 s for a later step whose machine has none before it.
        run(sequence({delay(extraDelay + (firstStep ? kFirstSilentDelay : kSilentDelay)), call(clickable)}));
    } else {
        auto bubble = TutorialBubble::createWithType(_bubbleOnLeft ? BubbleTypeLeft : BubbleTypeRight);
        if (bubble) {
            addChild(bubble);
            bubble->setPosition(_bubbleOnLeft ? leftAnchor : rightAnchor);
            bubble->setScale(0);
            bubble->updateTitleText(_bubbleTitle, _bubbleText);
            std::shared_ptr<TutorialBubble>& other = _bubbleOnLeft ? _rightBubble : _leftBubble;
            if (other) {
                other->removeFromParent();
                other.reset();
            }
            // Clicks open only after the wait, the pop and the settling: 0.8 + 0.45 + 0.1 = 1.35 s
            // on the first step, 0.2 + 0.45 + 0.1 = 0.75 s on later ones, plus extraDelay. backOut
            // overshoots full size slightly before it comes to rest.
            bubble->run(sequence({delay(extraDelay + (firstStep ? kFirstBubbleDelay : kBubbleDelay)), call([weak] {
                                      if (auto layer = weak.lock()) layer->playBubbleShowSound();
                                  }),
                                  backOut(scaleTo(kBubblePopSeconds, 1.0f)), delay(kBubbleSettleSeconds),
                                  call(clickable)}));
            (_bubbleOnLeft ? _leftBubble : _rightBubble) = bubble;
        } else {
            // Without a bubble the step still has to be clickable.
            run(sequence({delay(extraDelay + (firstStep ? kFirstBubbleDelay : kBubbleDelay)), call(clickable)}));
        }
    }
    // Sent once for each step shown, with the members already describing it; the step itself is
    // not open for clicks yet.
    GNUtils::dispatchCustomEvent("TUTORIAL_STEP_CHANGED", this);
}

// --- portraits -----------------------------------------------------------------------------------------------------

void TutorialLayer::_portraitsForSide(bool left) {
    const TutorialCharacters character = left ? _leftCharacter : _rightCharacter;
    const std::shared_ptr<engine::Sprite>& holder = left ? _leftCharacterHolder : _rightCharacterHolder;
    // With nobody named for this side, a portrait from an earlier step slides out.
    // showNextCharacterBubble has emptied the bubble slots by now, so the hide call moves the
    // portrait alone.
    if (character == TutorialCharacterNone) {
        if (!holder) return;
        if (left)
            hideCharacterBubbleLeft(kHideSeconds);
        else
            hideCharacterBubbleRight(kHideSeconds);
        return;
    }
    // A portrait on show stays, even when the step names someone else for its side.
    if (!holder) _showPortrait(left, character);
}

// Builds a portrait from two nested holders so that its animations stay apart: the outer one
// slides into place, the inner one carries the mirroring and the sway.
void TutorialLayer::_showPortrait(bool left, TutorialCharacters character) {
    using namespace engine::act;
    auto outer = _createHolder(_container.get());
    auto inner = _createHolder(outer.get());
    if (!left) inner->setScaleX(-1); // mirrored

    const char* frames[2] = {nullptr, nullptr};
    // The first frame is the body, the second, if set, a face added after it. Dobb and DobbSecond
    // share a body and differ only in the face.
    switch (character) {
    case TutorialCharacterDobb: frames[0] = "tutorial_character_1.png", frames[1] = "tutorial_character_1_face_1.png"; break;
    case TutorialCharacterDobbSecond:
        frames[0] = "tutorial_character_1.png", frames[1] = "tutorial_character_1_face_2.png";
        break;
    case TutorialCharacterQuix: frames[0] = "tutorial_character_2.png"; break;
    case TutorialCharacterPemba: frames[0] = "tutorial_character_3.png"; break;
    default: break;
    }
    for (const char* frame : frames) {
        if (!frame) continue;
        auto portrait = ui_detail::framedSprite(frame);
        // Anchored at the bottom centre, so the holder's position is the spot where the figure
        // stands.
        portrait->setAnchorPoint(engine::Vec2(0.5f, 0));
        inner->addChild(portrait.get());
    }

    outer->setPosition(left ? engine::Vec2(-kPortraitStartOffset, kPortraitStartY)
                            : engine::Vec2(_winSize.width + kPortraitStartOffset, kPortraitStartY));
    outer->run(sineInOut(moveTo(kPortraitSlideSeconds, left ? engine::Vec2(_safeLeft + kPortraitSideOffset, 0)
                                                             : engine::Vec2(_safeRight - kPortraitSideOffset, 0))));
    if (character != TutorialCharacterPemba) {
        // One draw sets the pace of both half swings: 4 to 5 s on the left, 3.5 to 5.5 s on the
        // right. A draw of 0.25 gives 4.25 s on the left or 4 s on the right. The variation helps
        // to keep two portraits from swaying in step.
        const float u = unitRandom();
        const float seconds = left ? 4 + u : 3.5f + 2 * u;
        inner->run(forever(sequence({sineInOut(skewTo(seconds, kSwaySkew, 0)), sineInOut(skewTo(seconds, -kSwaySkew, 0))})));
    }
    (left ? _leftCharacterHolder : _rightCharacterHolder) = outer;
}

// Slides out the portrait and the bubble on the left, each if present. The members are emptied at
// once while the nodes remove themselves at the end of the move, so a new portrait can come in
// while the old one is still leaving.
void TutorialLayer::hideCharacterBubbleLeft(float duration) {
    using namespace engine::act;
    if (_leftCharacterHolder) {
        _leftCharacterHolder->stopAllActions();
        _leftCharacterHolder->run(sequence({sineIn(moveTo(duration, engine::Vec2(-800, -200))), removeSelf()}));
        _leftCharacterHolder.reset();
    }
    if (_leftBubble) {
        const float y = _leftBubble->position().y;
        // Besides ending the pop, this drops the bubble's pending clickable callback, so a bubble
        // on its way out cannot open the step for clicks.
        _leftBubble->stopAllActions();
        _leftBubble->run(sequence({sineIn(moveTo(duration, engine::Vec2(-500, y - 100))), removeSelf()}));
        _leftBubble.reset();
    }
}

// Counterpart of hideCharacterBubbleLeft. Targets are counted from the window width, so they lie
// as far beyond the right edge as the others lie beyond the left.
void TutorialLayer::hideCharacterBubbleRight(float duration) {
    using namespace engine::act;
    if (_rightCharacterHolder) {
        _rightCharacterHolder->stopAllActions();
        _rightCharacterHolder->run(
            sequence({sineIn(moveTo(duration, engine::Vec2(_winSize.width + 800, -200))), removeSelf()}));
        _rightCharacterHolder.reset();
    }
    if (_rightBubble) {
        const float y = _rightBubble->position().y;
        _rightBubble->stopAllActions();
        _rightBubble->run(sequence({sineIn(moveTo(duration, engine::Vec2(_winSize.width + 500, y - 100))), removeSelf()}));
        _rightBubble.reset();
    }
}

// --- closing -------------------------------------------------------------------------------------------------------

void TutorialLayer::hideCharacterBubbles() {
    using namespace engine::act;
    hideDim();
    hideCharacterBubbleLeft(kHideSeconds);
    hideCharacterBubbleRight(kHideSeconds);
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    run(sequence({delay(kHideSeconds), call([weak] {
                      if (auto layer = weak.lock()) layer->characterBubblesHidden();
                  })}));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_popup_close-1.aifc", 1.0f);
    // Drops at once, while _conversationActive stays true until characterBubblesHidden runs. In
    // between, hideConversation returns early and cannot start the closing twice.
    _isShowingConversation = false;
}

// Closes the conversation from whatever step is showing. Clicks are shut first, so a tap during
// the slide out does not bring up another step.
void TutorialLayer::hideConversation() {
    if (!_isShowingConversation) return;
    _bubbleCanBeClicked = false;
    hideCharacterBubbles();
}

// Second stage of closing, 0.35 s after the first. checkIfEverythingIsHidden comes last, when the
// conversation no longer counts as active.
void TutorialLayer::characterBubblesHidden() {
    _conversationActive = false;
    GNUtils::dispatchCustomEvent("TUTORIAL_BUBBLE_HIDDEN", this);
    for (auto* node : {&_leftCharacterHolder, &_rightCharacterHolder}) {
        if (*node) (*node)->removeFromParent();
        node->reset();
    }
    for (auto* bubble : {&_leftBubble, &_rightBubble}) {
        if (*bubble) (*bubble)->removeFromParent();
        bubble->reset();
    }
    if (_listenersResumed) {
        _listenersResumed = false;
        GNUtils::setUserInteractionEnabled(this, false);
    }
    checkIfEverythingIsHidden();
}

void TutorialLayer::playBubbleShowSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("tutorial_bubble_show_02.aifc", 0.6f);
}

// --- machine presentation ------------------------------------------------------------------------------------------

float TutorialLayer::_removeMachinePresentation() {
    using namespace engine::act;
    // An exact 0 tells showNextCharacterBubble that nothing had to leave.
    if (!_machineRevealHolder) return 0;
    // Without the cascade the fade on the holder would not reach the title and the product icon
    // below it.
    GNUtils::setCascadeOpacityEnabledForAllChildren(_machineRevealHolder.get(), true);
    // Swells to 1.1 within 0.1 s, then shrinks and fades together for 0.2 s and is removed at 0.3
    // s. The node outlives the member, which is emptied right away to make room for the next
    // machine.
    _machineRevealHolder->run(together({sequence({delay(0.1f), fadeTo(0.2f, 0)}),
                                        sequence({sineOut(scaleTo(0.1f, 1.1f)), sineIn(scaleTo(0.2f, 0.5f)), removeSelf()})}));
    _machineRevealHolder.reset();
    return kAfterPresentationDelay;
}

// Pops in the machine's title with its product icon below. It overwrites _machineRevealHolder, so
// an earlier presentation must have been sent off through _removeMachinePresentation first.
void TutorialLayer::_buildMachinePresentation(int machineId) {
    using namespace engine::act;
    auto record = MachineInfo::infoWithMachineId(MachineIds(machineId));
    _machineRevealHolder = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_machineRevealHolder || !record) return;
    addChild(_machineRevealHolder);
    _machineRevealHolder->setPosition(engine::Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f));

    auto title = ui_detail::framedSprite(record->titleSpriteName, engine::Vec2(0, kTitleY));
    title->setScale(kPresentationScale);
    _machineRevealHolder->addChild(title.get());

    auto product = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    product->setPosition(engine::Vec2(0, kProductY));
    _machineRevealHolder->addChild(product.get());
    auto info = ProductsInfo::infoWithProductId(ProductsInfo::productIdWithProductType(record->productType, 1));
    auto icon = ui_detail::framedSprite(info ? info->iconSpriteName : std::string());
    icon->setScale(kPresentationScale);
    product->addChild(icon.get());
    auto glow = ui_detail::framedSprite("big_icon_glow.png");
    glow->setOpacity(kGlowOpacity);
    // The negative order puts the glow behind the icon; as a child of the product node it pops in
    // along with it.
    product->addChild(glow.get(), -1);
    glow->run(forever(rotateBy(kGlowTurnSeconds, 360)));

    // The resting scale has to be read before it is set to 0. From 1.5 the title grows to 1.8 and
    // is back at 1.5 after 0.4 + 0.2 + 0.3 = 0.9 s.
    const float titleScale = title->scale();
    title->setScale(0);
    title->run(sequence({delay(0.4f), sineOut(scaleTo(0.2f, 1.2f * titleScale)), sineInOut(scaleTo(0.3f, titleScale))}));

    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    // Also weak, as the presentation may be gone before the burst is due at 0.6 s. The stars go
    // into the holder rather than the product node, whose scale is still 0 at that moment.
    std::weak_ptr<engine::Node> holder = _machineRevealHolder;
    const engine::Vec2 productPosition = product->position();
    product->setScale(0);
    product->run(sequence({delay(0.6f), call([weak, holder, productPosition] {
                               auto layer = weak.lock();
                               auto container = holder.lock();
                               if (layer && container) layer->addParticleExplosionToContainer(container, productPosition);
                           }),
                           sineOut(scaleTo(0.2f, 1.2f)), sineInOut(scaleTo(0.3f, 1.0f))}));
}

// Throws stars out from a point given in the container's coordinates. Each star removes itself, so
// the caller has nothing to clean up.
void TutorialLayer::addParticleExplosionToContainer(const std::shared_ptr<engine::Node>& container,
                                                    const engine::Vec2& position) {
    using namespace engine::act;
    if (!container) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("level_up_items.aifc", 1.0f);
    for (int i = 0; i < kStarCount; ++i) {
        auto star = ui_detail::framedSprite("levelup_star_particle.png");
        container->addChild(star.get());
        // 2 * u - 1 maps a draw from [0, 1) to [-1, 1), so the start is shifted by at most 6 units
        // on each axis; the rotation below gets up to 20 degrees either way in the same manner.
        const float dx = (2 * unitRandom() - 1) * 6;
        const float dy = (2 * unitRandom() - 1) * 6;
        star->setPosition(position + engine::Vec2(dx, dy));
        star->setRotation((2 * unitRandom() - 1) * 20);
        star->setScale(0);
        const float a = unitRandom();
        const float b = unitRandom();
        // Between 0.8 and 1.1 s. The fade begins 0.2 s before this time is up and the star is
        // removed 0.1 s before: for a = 0.5 the flight is set to 0.95 s, the fade runs from 0.75
        // to 0.85 s, and the star vanishes while still moving.
        const float life = 0.8f + 0.3f * a;
        engine::ActionInterval* grow = sineInOut(scaleTo(0.1f, 0.5f + 0.5f * b));
        engine::ActionInterval* fade = sequence({delay(life - 0.2f), fadeTo(0.1f, 0), removeSelf()});
        // Distance and angle are drawn separately, so stars land 100 to 200 units away in any
        // direction; a distance of 150 at a quarter turn ends at (0, 150) from the centre.
        const float distance = 100 + 100 * unitRandom();
        const float angle = kTwoPi * unitRandom();
        engine::ActionInterval* fly =
            easeOut(moveTo(life, position + engine::Vec2(distance * std::cos(angle), distance * std::sin(angle))), 3);
        star->run(sequence({delay((2 * unitRandom() - 1) * 0.1f), together({grow, fly, fade})}));
    }
}
