/*
 * Builds the banner shown for a catch and plays it by itself from creation to end. Initialisation
 * creates the parts hidden or in place, stores the count and starts the animation, so the caller
 * has no separate start to make. The word appears as letter sprites or as one localized label;
 * from two catches on, a glow, a badge and a second sound join in after a short delay. Timing
 * lives wholly in node actions, and one of them reports the end through catchAnimationFinished.
 */
#include "hud/CatchIndicator.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "levels/LevelInfo.h"

#include <algorithm>

namespace act = engine::act;

namespace {

// Must outlast the longest part, the glow: 0.5 s delay plus 1.6 s of turning is 2.1 s. Lengthen an
// animation beyond 3 s and the end is reported while it still runs.
constexpr float kDoneSeconds = 3.0f;
// Shared by glow, sparkle, badge and sound so that they start together.
constexpr float kMultiCatchDelay = 0.5f;

// A pulse after a hold: scale 1.2 and back.
engine::ActionInterval* pulseAfter(float wait) {
    return act::sequence({act::delay(wait), act::sineInOut(act::scaleTo(0.15f, 1.2f)),
                          act::sineInOut(act::scaleTo(0.15f, 1.0f))});
}

engine::ActionInterval* shrinkAway(float seconds) {
    return act::together({act::sineIn(act::scaleTo(seconds, 0.3f)), act::sineIn(act::fadeTo(seconds, 0))});
}

} // namespace

std::shared_ptr<CatchIndicator> CatchIndicator::createWithCount(int count, bool playSound) {
    auto indicator = gn_vantic_allocator<CatchIndicator>::alloc();
    if (!indicator->initWithCount(count, playSound)) return {};
    return indicator;
}

bool CatchIndicator::initWithCount(int count, bool playSound) {
    // Only this failure makes creation return null. Any part whose sprite cannot be made is left
    // out, which is why the members are tested before use.
    if (!initWithFrameName("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _playCatchSound = playSound;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if ((_letters[i] = GNUtils::createSprite(GNUtils::sprintf("catch_letter_%d.png", int(i) + 1))))
            addChild(_letters[i].get());
    }
    auto text = TextManager::sharedManager();
    // Without a label, in English or when it could not be created, the letter sprites are used
    // instead.
    if (!text->isEnglish()) {
        if ((_localizedLabel = TextContainer::create(text->localizedStringForKey("TEXT_GAMEPLAY_ZOMBIE_CATCH"),
                                                     TextStyles(7), 1.0f, true))) {
            addChild(_localizedLabel.get());
            _localizedLabel->setRotation(-10);
        }
    }
    if ((_multiCatchGlow = GNUtils::createSprite("multi_catch_glow.png"))) addChild(_multiCatchGlow.get());
    if ((_multiCatchSparkle = GNUtils::createSprite("multi_catch_sparkle.png"))) addChild(_multiCatchSparkle.get());
    // Index 0 is the badge for two catches, an offset that _addMultiCatchParts relies on.
    const char* badges[] = {"catch_2x.png", "catch_3x.png", "catch_4x.png", "catch_5x.png"};
    for (std::size_t i = 0; i < _multiCatchBadges.size(); ++i) {
        if ((_multiCatchBadges[i] = GNUtils::createSprite(badges[i]))) addChild(_multiCatchBadges[i].get());
    }
    for (auto* part : {&_multiCatchGlow, &_multiCatchSparkle, &_multiCatchBadges[0], &_multiCatchBadges[1],
                       &_multiCatchBadges[2], &_multiCatchBadges[3]}) {
        // Hidden until _addMultiCatchParts shows them, so a single catch never displays them.
        if (*part) (*part)->setVisible(false);
    }
    // Has to be set before the animation starts, which reads it to choose timings and parts.
    _catchCount = count;
    showCatchAnimation();
    return true;
}

void CatchIndicator::showCatchAnimation() {
    if (_playCatchSound) {
        auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
        // An unknown level falls back to the ordinary catch sound.
        const bool boss = level && level->bossLevel == 1;
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(boss ? "boss_zombie_caught.ogg" : "zombie_catch-1.aifc",
                                                             1.0f);
    }
    const bool multi = _catchCount >= 2;
    if (_localizedLabel) {
        for (const auto& letter : _letters)
            if (letter) letter->setVisible(false);
        GNUtils::setCascadeOpacityEnabledForAllChildren(_localizedLabel, true);
        _localizedLabel->setOpacity(0);
        _localizedLabel->setPosition(0, -10);
        // The hold covers the pulse, which takes 0.3 s after its wait, so the hold sets the
        // length: 0.3 + 0.7 + 0.1 = 1.1 s for one catch, 1.6 s for several.
        const float hold = multi ? 1.2f : 0.7f, pulse = multi ? 0.2f : 0.0f;
        _localizedLabel->run(act::sequence(
            {act::together({act::sineOut(act::moveTo(0.3f, engine::Vec2(0, 0))), act::sineOut(act::scaleTo(0.3f, 1.0f)),
                            act::sineOut(act::fadeTo(0.3f, 255))}),
             act::together({act::delay(hold), pulseAfter(pulse)}), shrinkAway(0.1f)}));
    } else {
        // Resting places, one for each letter; adding a letter needs another entry here.
        const engine::Vec2 places[] = {{-75, -10}, {-40, -10}, {-10, -4}, {20, 0}, {51, 4}, {84, 11}};
        for (std::size_t i = 0; i < _letters.size(); ++i) {
            if (!_letters[i]) continue;
            _letters[i]->setPosition(places[i]);
            animateLetter(_letters[i], int(i));
        }
    }
    // Runs on the indicator itself, so the end is reported even if some parts are missing.
    run(act::sequence({act::delay(kDoneSeconds), act::call([this] { catchAnimationFinished(); })}));
    if (multi) _addMultiCatchParts();
}

// Expects the letter at its resting place: it is shifted back by (40, 10) and the slide adds the
// same amount again.
void CatchIndicator::animateLetter(const std::shared_ptr<engine::Sprite>& letter, int index) {
    // Each letter slides in from the lower left, 0.05 s after the one before.
    letter->setPosition(letter->position() + engine::Vec2(-40, -10));
    letter->setOpacity(0);
    letter->setScale(0.8f);
    const float i = static_cast<float>(index);
    // Later letters hold for less, to make up for their later start. With several catches, letter
    // 0 starts to shrink at 0.1 + 1.2 = 1.3 s and letter 5 at 0.25 + 0.1 + 0.9 = 1.25 s, so the
    // word vanishes almost at once.
    const float hold = (_catchCount <= 1 ? 0.8f : 1.2f) * (1 - 0.05f * i);
    letter->run(act::sequence(
        {act::delay(0.05f * i),
         act::together({act::sineOut(act::moveBy(0.1f, engine::Vec2(40, 10))), act::sineOut(act::scaleTo(0.1f, 1.0f)),
                        act::sineOut(act::fadeTo(0.1f, 255))}),
         act::together({act::delay(hold), pulseAfter(0.2f)}), shrinkAway(0.1f)}));
}

// Needs a count of at least 2, which showCatchAnimation checks; a smaller one would make the index
// below negative.
void CatchIndicator::_addMultiCatchParts() {
    if (_multiCatchGlow) {
        _multiCatchGlow->setVisible(true);
        _multiCatchGlow->setScale(0);
        _multiCatchGlow->setPosition(0, -50);
        _multiCatchGlow->setOpacity(255);
        _multiCatchGlow->stopAllActions();
        _multiCatchGlow->run(act::sequence(
            {act::delay(kMultiCatchDelay),
             act::together({act::rotateBy(1.6f, 300), act::sequence({act::sineOut(act::scaleTo(0.4f, 1.0f)),
                                                                     act::delay(0.4f), shrinkAway(0.15f)})})}));
    }
    // Not tied to _playCatchSound, which governs the catch sound alone.
    run(act::sequence({act::delay(kMultiCatchDelay), act::call([this] { playMultiCatchSound(); })}));
    if (_catchCount >= 4 && _multiCatchSparkle) {
        _multiCatchSparkle->setVisible(true);
        _multiCatchSparkle->setScale(0);
        _multiCatchSparkle->setPosition(0, -50);
        _multiCatchSparkle->setOpacity(255);
        _multiCatchSparkle->stopAllActions();
        _multiCatchSparkle->run(act::sequence({act::delay(kMultiCatchDelay), act::backOut(act::scaleTo(0.5f, 1.0f)),
                                               act::delay(0.2f), shrinkAway(0.15f)}));
    }
    // Counts above 5 share the last badge: 2 gives 0, 3 gives 1, and 7 gives 3. The same index
    // picks the glow's tint.
    const int index = std::min(_catchCount, 5) - 2;
    const engine::Color3B glows[] = {{255, 255, 255}, {255, 255, 150}, {255, 70, 70}, {255, 70, 70}};
    if (_multiCatchGlow) _multiCatchGlow->setColour(DravikUtil::colorFromccc3(glows[index]));
    if (const auto& badge = _multiCatchBadges[std::size_t(index)]) {
        badge->setVisible(true);
        badge->setScale(0);
        badge->setOpacity(0);
        badge->setPosition(0, -60);
        // Rises 10 points while growing and fading in; it ends 1.5 s after the start.
        badge->run(act::sequence(
            {act::delay(kMultiCatchDelay),
             act::together({act::backOut(act::moveTo(0.4f, engine::Vec2(0, -50))), act::backOut(act::scaleTo(0.4f, 1.0f)),
                            act::sineOut(act::fadeTo(0.2f, 255))}),
             act::delay(0.4f), shrinkAway(0.2f)}));
    }
}

void CatchIndicator::playMultiCatchSound() {
    const char* sound = _catchCount <= 2   ? "tutorial_task_complete.aifc"
                        : _catchCount == 3 ? "cashreg_counter_bell.aifc"
                                           : "level_up_items.aifc";
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, 1.0f);
}
