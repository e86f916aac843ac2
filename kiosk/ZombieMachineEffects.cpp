// Pump cycle, sounds, juice splashes, particles and the product-ready look of ZombieMachine.
#include "kiosk/ZombieMachine.h"

#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/labels/Label.h"
#include "kiosk/KioskZombieGraphics.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cmath>

namespace act = engine::act;

namespace {

// Traced through tryToStartPumpAnimation, a 0.3 s stroke is 0.05 s down, 0.1 s held, 0.05 s up and
// 0.1 s of rest.
constexpr float kManualStrokeSeconds = 0.3f;
constexpr float kAudibleRows = 0.8f;     // sounds fade to silence this many rows from the shown one
constexpr float kBehindPopupVolume = 0.15f;
constexpr float kShineFrames = 60;

// A uniform draw in [0, 1) from the C library generator.
float uniform() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

} // namespace

// --- pump -----------------------------------------------------------------------------------------------------------

void ZombieMachine::tryToStartPumpAnimation() {
    // Leaves a cycle already under way untouched. The automatic loop ends here: the last callback
    // of a cycle finds the batch finished and starts no new one, with the press back at phase 0.
    if (!_machineData->isRunning) return;
    _pumpCycling = false;
    // Stopping by tag keeps two sequences from driving _animationPhase at the same time.
    stopActionsWithTag(kPumpTag);
    const float s = _manualPump ? kManualStrokeSeconds : _pumpingSpeed;
    // Slow cycles (3 s or more) rest longer at the top.
    const bool slow = s >= 3;
    // The strokes give up half the pause and 0.05 s each, so a full cycle from phase 0 lasts s
    // seconds. For s = 3 that is 0.6 down, 0.1 held, 1.2 up and 1.1 of rest.
    const float pause = slow ? 1.1f : 0.1f, down = slow ? 0.4f : 0.5f, up = slow ? 0.6f : 0.5f;
    _pumpCycling = true;
    // The press starts from the current phase, so a cycle restarted halfway down goes on without a
    // jump. The max keeps very short cycles from giving a negative duration.
    engine::Action* cycle = act::sequence({
        act::sineInOut(act::tween(std::max(s * down - pause / 2 - 0.05f, 0.0f), "_animationPhase", _animationPhase, 1)),
        act::delay(0.1f),
        act::sineInOut(act::tween(std::max(s * up - pause / 2 - 0.05f, 0.0f), "_animationPhase", 1, 0)),
        act::delay(pause),
        act::call([this] {
            // A manual stroke lasts one cycle. Clearing the flag before the restart makes the next
            // cycle read _pumpingSpeed again, which is also when a changed speed takes effect.
            _manualPump = false;
            tryToStartPumpAnimation();
        }),
    });
    cycle->setTag(kPumpTag);
    run(cycle);
}

// Lifts the press to phase 0 from wherever it is, then enters the normal cycle if the batch still
// runs.
void ZombieMachine::resetPumpAnimation(bool quick) {
    _pumpCycling = false;
    stopActionsWithTag(kPumpTag);
    _pumpCycling = true;
    // The quick lift takes time in proportion to the height left: phase 0.5 takes 0.05 s. The
    // normal one takes half a cycle, at most 1 s.
    const float duration = quick ? _animationPhase * 0.1f : std::min(_pumpingSpeed * 0.5f, 1.0f);
    engine::Action* rest = act::sequence({
        act::sineInOut(act::tween(duration, "_animationPhase", _animationPhase, 0)),
        act::call([this] {
            // Cleared first, because tryToStartPumpAnimation returns early on an idle machine and
            // the pump must then count as resting.
            _pumpCycling = false;
            tryToStartPumpAnimation();
        }),
    });
    rest->setTag(kPumpTag);
    run(rest);
}

void ZombieMachine::resetPumpAnimation() {
    resetPumpAnimation(false);
}

void ZombieMachine::pumpAnimationReset() {
    _pumpCycling = false;
    tryToStartPumpAnimation();
}

void ZombieMachine::pumpAnimationFinished() {
    _manualPump = false;
    tryToStartPumpAnimation();
}

// Does not touch _animationPhase, so the press stays at the height it had reached;
// resetPumpAnimation is what lifts it.
void ZombieMachine::stopAutomaticPumpAnimation() {
    _pumpCycling = false;
    stopActionsWithTag(kPumpTag);
}

// --- sounds ---------------------------------------------------------------------------------------------------------

void ZombieMachine::playSoundWithSoundName(const std::string& file, float volume) {
    const float offset = _screenOffset;
    // Written as a negated range test, so an offset that is not a number is rejected as well.
    if (!(offset > -kAudibleRows && offset < kAudibleRows)) return;
    // Volume falls linearly with distance: 0.4 rows away gives a share of 0.5, and 0.075 behind a
    // popup, before the sound's own volume is applied.
    float share = std::min(1 - std::fabs(offset) / kAudibleRows, 1.0f);
    if (_isPopupOpen) share *= kBehindPopupVolume;
    if (share > 0) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, share * volume);
}

// --- juice ----------------------------------------------------------------------------------------------------------

bool ZombieMachine::canUpdateJuiceStatus() const {
    const auto& slots = _machineData->slotZombies;
    if (slots[0].empty() && slots[1].empty() && slots[2].empty()) return false;
    // These checks come before the query below because the query uses up the figure's report; an
    // idle machine must not consume it.
    if (!_machineData->isRunning || _figures.empty()) return false;
    return _figures.front()->tryExtractJuice();
}

void ZombieMachine::addJuiceSplashToGlass() {
    if (!isVisible()) return;
    // About four calls in ten add no splash, which keeps the drops irregular.
    if (uniform() < 0.4f) return;
    const int n = int(DravikMathUtil::randomNumberFrom(1, 3));
    const float flip = uniform() < 0.5f ? -1.0f : 1.0f;
    std::shared_ptr<engine::Sprite> splash = GNUtils::createSprite(GNUtils::sprintf("juice_splash_%d.png", n));
    if (!splash) return;
    _splashGroup->addChild(splash.get());
    splash->setScale(0.2f);
    // The mirrored x scale has to follow the uniform setScale, which would overwrite it. Each
    // scaleTo below repeats the sign, or the splash would turn over in mid-animation.
    splash->setScaleX(flip * 0.2f);
    const float u1 = uniform(), u2 = uniform();
    // The spread follows the machine's width: 30 to either side at ratio 0, 55 at ratio 0.5.
    splash->setPosition((2 * u1 - 1) * (50 * _machineSizeRatio + 30), 40 - 20 * u2);
    splash->setColour(DravikUtil::colorFromccc3(_juiceColor));
    splash->setOpacity(204);
    const float grown = 0.75f + 0.25f * uniform();
    const float life = 0.2f + 0.8f * uniform();
    const float drop = -10 - 10 * uniform();
    splash->run(act::sequence({
        act::scaleTo(0.1f, flip * grown, grown),
        act::together({act::scaleTo(life, flip * 0.3f, grown + 0.1f), act::moveBy(life, engine::Vec2(0, drop)),
                       act::sineIn(act::fadeTo(life, 0))}),
        act::removeSelf(),
    }));
}

// A burst of 6 to 8 particles flying out of `from` in the parent's space; the boss look keeps the juice colour and
// fades out slower.
void ZombieMachine::burstParticles(engine::Node* parent, const engine::Vec2& from, bool bossLook) {
    if (!isVisible()) return;
    const int count = int(DravikMathUtil::randomNumberFrom(6, 8));
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<engine::Sprite> particle = GNUtils::createSprite("product_ready_particle.png");
        if (!particle) return;
        parent->addChild(particle.get());
        if (bossLook) particle->setColour(_juiceColor);
        particle->setPosition(from);
        particle->setRotation((2 * uniform() - 1) * 20);
        particle->setScale(0);
        const float life = 0.3f + 0.3f * uniform();
        const float size = 0.7f + 0.3f * uniform();
        const float distance = 50 + 20 * uniform();
        const float angle = 2 * float(M_PI) * uniform();
        const engine::Vec2 to = from + engine::Vec2(std::cos(angle), std::sin(angle)) * distance;
        engine::ActionInterval* fade = bossLook ? act::sineOut(act::fadeTo(0.25f, 0)) : act::fadeTo(0.1f, 0);
        // The fade starts 0.2 s before the flight ends, and life is at least 0.3 s, so the delay
        // stays positive. The plain particle is removed 0.1 s before its flight would end, the
        // boss one 0.05 s after.
        particle->run(act::together({
            act::sineInOut(act::scaleTo(0.1f, size)),
            act::easeOut(act::moveTo(life, to), 3),
            act::sequence({act::delay(life - 0.2f), fade, act::removeSelf()}),
        }));
    }
}

void ZombieMachine::showParticleExplosion() {
    burstParticles(this, _productReadyPoint, false);
}

void ZombieMachine::addBossParticles() {
    burstParticles(_figureGroup.get(), engine::Vec2(0, 40), true);
}

void ZombieMachine::showProductReadyAnimation() {
    if (!isVisible()) return;
    _shineActive = true;
    // Visibility is tested again when the delay is over, inside burstParticles, so a machine
    // hidden meanwhile shows no burst.
    run(act::sequence({act::delay(0.1f), act::call([this] { showParticleExplosion(); })}));

    // A second product may arrive during the bounce; without the stop both scale actions would
    // work on the pump together.
    _productPump->stopAllActions();
    _productPump->run(act::sequence({act::sineInOut(act::scaleTo(0.15f, 1.2f, 0.55f)),
                                     act::elasticOut(act::scaleTo(0.5f, 1, 1), 0.3f)}));

    // The shine turns for the first product after hideProductReadyAnimation has reset the count;
    // later ones do not restart it.
    if (_readyCount++ == 0) {
        _readyShine->stopAllActions();
        _readyShine->run(act::together({act::rotateBy(1, 100), act::sequence({act::sineOut(act::scaleTo(0.4f, 1.4f)),
                                                                               act::sineIn(act::scaleTo(0.4f, 0))})}));
    }

    if (_amountLabel) {
        // The pulse is measured from the scale stored at construction, not the current one, so
        // interrupted pulses cannot shrink the label step by step.
        _amountLabel->stopAllActions();
        _amountLabel->run(act::sequence({act::delay(0.05f),
                                         act::sineOut(act::scaleTo(0.07f, 0.8f * _amountLabelScale)),
                                         act::sineInOut(act::scaleTo(0.12f, _amountLabelScale))}));
    }
    // Each product restarts the full count, so products in quick succession prolong the shine
    // period.
    _shineTimer = kShineFrames;
}

void ZombieMachine::hideProductReadyAnimation() {
    // Resets the state without stopping running actions; the zeroed count lets the next product
    // start the shine again.
    _shineActive = false;
    _readyCount = 0;
}

void ZombieMachine::showNonBoostedGraphics() {
    // A white tint shows the frames in their own colours. While _isBoosted is set, the next
    // updateCurrentColor puts the green back.
    setBodyColour(engine::Color3B(255, 255, 255));
}
