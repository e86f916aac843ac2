/*
 * Animates the marks over a zombie's head: the aware mark, which pops in and out, changes its
 * picture and shrinks away, and the z marks of a sleeper. Each aware animation stops the earlier
 * ones on its sprite first, so opposite moves do not fight over scale and opacity. Sleep marks are
 * separate nodes handed to the front graphics layer, where they climb and remove themselves.
 */
#include "actors/Zombie.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float kMarkPopSeconds = 0.15f;
// Digging in, the mark over the head waits a moment and then shrinks away.
constexpr float kMarkAwayDelaySeconds = 0.5f;
constexpr float kMarkAwaySeconds = 0.2f;
// A sleeping zombie raises a mark at these frames asleep.
constexpr float kSleepMarkFrames[Zombie::kSleepMarks] = {1, 120, 240};
constexpr float kSnoreVolume = 0.4f;

} // namespace

void Zombie::awareMarkPopsIn() {
    if (!_awareMarkSprite3) return;
    namespace act = engine::act;
    _awareMarkSprite3->stopAllActions();
    _awareMarkSprite3->run(
        act::together({act::backOut(act::scaleTo(kMarkPopSeconds, 1.0f)), act::fadeTo(kMarkPopSeconds, 255)}));
    // The second sprite appears at once, without the pop, and stays hidden while the debug switch
    // is on.
    if (_awareMarkSprite2 && !DebugVariables::sharedVariables()->zombieTickSwitch)
        _awareMarkSprite2->setVisible(true);
}

void Zombie::awareMarkPopsOut() {
    if (!_awareMarkSprite3) return;
    namespace act = engine::act;
    _awareMarkSprite3->stopAllActions();
    // It shrinks to half size while fading to nothing, so the next pop-in grows from 0.5 to 1
    // instead of from a point.
    _awareMarkSprite3->run(
        act::together({act::sineIn(act::scaleTo(kMarkPopSeconds, 0.5f)), act::fadeTo(kMarkPopSeconds, 0)}));
}

void Zombie::awareMarkScalesAway() {
    if (!_awareMarkSprite1) return;
    namespace act = engine::act;
    _awareMarkSprite1->stopAllActions();
    _awareMarkSprite1->run(act::sequence({act::delay(kMarkAwayDelaySeconds),
                                          act::backIn(act::scaleTo(kMarkAwaySeconds, 0))}));
}

void Zombie::showAwareMarkFrame() {
    if (!_awareMarkSprite3) return;
    // Frames are registered only between scenes, so a name once found keeps giving the same frame.
    if (_awareMarkFrame == _awareMarkFrameShown && _awareMarkSprite3->frame() == _awareMarkFrameShownFrame) return;
    char name[32];
    std::snprintf(name, sizeof name, "zombie_aware_%d.png", _awareMarkFrame);
    // A name that is not found leaves the remembered values alone, so the next call tries again.
    if (!_awareMarkSprite3->setFrame(name)) return;
    _awareMarkFrameShown = _awareMarkFrame;
    _awareMarkFrameShownFrame = _awareMarkSprite3->frame();
}

void Zombie::sleepMarks(float ratio) {
    if (!_isSleeping) return;
    _sleepFrames += ratio;
    // A loop and not a single test, because one long step can pass several thresholds: going from
    // 0 to 130 frames raises the marks for 1 and 120 together. The count check comes first and
    // keeps the index inside the array.
    while (_sleepMarksRaised < kSleepMarks && _sleepFrames >= kSleepMarkFrames[_sleepMarksRaised]) {
        ++_sleepMarksRaised;
        raiseSleepMark();
    }
}

void Zombie::raiseSleepMark() {
    namespace act = engine::act;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("vo_zombie_snore_01.aifc", kSnoreVolume, position(), 1.0f);
    // The quarter turn points along the body toward the head: an upright body at angle 0 puts the
    // mark _headHeight straight above, one tipped by 90 degrees puts it to the left.
    const float angle = (_body ? _body->GetAngle() : 0) + static_cast<float>(M_PI) / 2;
    auto holder = GNUtils::createSprite("empty.png");
    holder->setAnchorPoint(engine::Vec2(0, 0));
    holder->setPosition(position() + engine::Vec2(_headHeight * std::cos(angle), _headHeight * std::sin(angle)));
    holder->run(act::sequence({act::easeIn(act::moveBy(3.0f, engine::Vec2(0, 150)), 2.0f), act::removeSelf()}));
    auto z = GNUtils::createSprite("sleep_z.png");
    z->setScale(0);
    holder->addChild(z.get());
    std::vector<engine::FiniteTimeAction*> sway{act::sineOut(act::moveBy(0.6f, engine::Vec2(20, 0)))};
    // After the first 20 px the z swings between 20 and -20. It has faded out after 2.3 s, before
    // the holder removes both at 3 s and cuts the sway short.
    for (int i = 0; i < 5; ++i) sway.push_back(act::sineInOut(act::moveBy(0.6f, engine::Vec2(i % 2 ? 40 : -40, 0))));
    z->run(act::together({act::sequence(sway), act::sequence({act::scaleTo(0.8f, 1.0f), act::delay(1.3f),
                                                                    act::fadeTo(0.2f, 0)})}));
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(holder);
}
