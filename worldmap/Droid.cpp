/*
 * Runs a search droid on the world map as a loop of timed actions: ask for a free spot, fly there,
 * unfold the radar, fold it, ask again. The shared record decides when the loop ends. Once it is
 * marked found, the scan check or the next radar stop lands the droid, which breaks off the loop
 * and, half a second later, shows the glow and label. A raise runs the other way and restarts the
 * loop. The per-frame update handles what actions do not: bar and text positions, turning, flame
 * tilt and smoke.
 */
#include "worldmap/Droid.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TextStyles.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "engine/actions/Actions.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "worldmap/DroidProgressBar.h"
#include "worldmap/DroidStatusText.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

const char* const kBlankFrame = "world_map_empty.png";
constexpr float kSpeed = 40, kWorldChangeSpeed = 180;

float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// A part of the droid; a blank node stands in for a frame that cannot be had, so the tree is always whole.
std::shared_ptr<Sprite> part(const std::string& frame, const Vec2& position, const Vec2& anchor) {
    std::shared_ptr<Sprite> sprite = GNUtils::createSprite(frame, position, 1.0f, anchor);
    if (!sprite) sprite = GNUtils::createSprite();
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

const Vec2 kCentre(0.5f, 0.5f);

} // namespace

std::shared_ptr<Droid> Droid::createWithState(const std::shared_ptr<GameDataForDroids>& record, const Rect& moveArea,
                                              const Rect& bossArea, const Vec2& position,
                                              const std::shared_ptr<DroidProgressBar>& progressBar,
                                              const std::shared_ptr<DroidStatusText>& statusText) {
    std::shared_ptr<Droid> droid = gn_vantic_allocator<Droid>::alloc();
    // The record is tested here because initWithState reads it without a check. The droid itself
    // carries only a blank frame; what is seen are the child parts.
    if (!record || !droid->initWithFrameName(kBlankFrame)) return {};
    if (!droid->initWithState(record, moveArea, bossArea, position, progressBar, statusText)) return {};
    return droid;
}

Droid::~Droid() = default;

bool Droid::initWithState(const std::shared_ptr<GameDataForDroids>& record, const Rect& moveArea, const Rect& bossArea,
                          const Vec2& position, const std::shared_ptr<DroidProgressBar>& progressBar,
                          const std::shared_ptr<DroidStatusText>& statusText) {
    setAnchorPoint(Vec2(0, 0));
    _smokeCountdown = 0;
    _facingRight = true;
    scheduleFrameUpdate(10);
    _moveArea = moveArea;
    _bossArea = bossArea;
    _record = record;
    _droidId = record->droidId;
    _targetSpot = position;
    _progressBar = progressBar;
    _statusText = statusText;
    setPosition(position);
    _previousPosition = position;

    const bool found = record->hasFoundZombies;
    // Needs the areas, the record and the position set above: it computes the spot from them and
    // falls back on the current position when no spot is saved.
    if (found) placeFoundDroid();
    // Set before the updateScanProgressBar call below, which would otherwise play the whole
    // landing for a droid that is already down.
    _landed = _showingFound = found;
    buildParts();

    if (found) {
        _base->setVisible(false);
        _shadow->setVisible(false);
        // The same pose that landProbe ends in, set at once: body low, flame and first pole at
        // scale 0, landed base in place of the flying one.
        _bodyHolder->setPosition(0, _landedY);
        _flame->setScale(0);
        _poleHole->setVisible(false);
        _firstPole->setScale(0);
        _secondPole->setRotation(0);
    } else {
        _landedBase->setVisible(false);
        _bodyHolder->setPosition(0, _hoverY);
        _glowHolder->setVisible(false);
        startFloatingAnimation();
        showFlameAnimation();
        _foundLabel->setVisible(false);
    }
    if (_progressBar) _progressBar->updateProgressWithRatio(0);
    updateScanProgressBar();

    if (found) {
        if (_progressBar) _progressBar->updateToLandedState();
        startBounceAnimation();
    } else {
        // About three in four droids wait 0.1 s before the first flight and the rest ask for a
        // spot at once. The timer has a key so that landProbe can cancel a first flight that has
        // not begun.
        if (random01() < 0.75f)
            after("moveProbeKey", 0.1f, [this](float) { moveProbeDroid(); });
        else
            moveProbeDroid();
        _flying = true;
    }
    return true;
}

// A found droid stands where it landed, outside the boss corner.
void Droid::placeFoundDroid() {
    Vec2 ratio = _record->positionRatio;
    // A ratio of exactly (0, 0) means that no spot is saved, which is what
    // playerWentToGameWithZombieId writes. The current position is then turned into a ratio and
    // kept in the record.
    if (ratio.x == 0 && ratio.y == 0) {
        ratio = positionRatioInMoveArea(position());
        _record->positionRatio = ratio;
    }
    // With an area origin of 100, a width of 800 and a ratio of 0.5, x becomes 500.
    Vec2 spot(std::round(_moveArea.origin.x + _moveArea.size.width * ratio.x),
              std::round(_moveArea.origin.y + _moveArea.size.height * ratio.y));
    // Only the boss area's origin counts: the corner is everything beyond it on both axes. The
    // axis with the larger ratio is pulled back, so (0.9, 0.8) moves x to 100 short of the origin,
    // while equal ratios move y. The record keeps the unshifted ratio, so placing the droid again
    // gives the same result.
    if (spot.x > _bossArea.origin.x && spot.y > _bossArea.origin.y) {
        if (ratio.x > ratio.y)
            spot.x = _bossArea.origin.x - 100;
        else
            spot.y = _bossArea.origin.y - 100;
    }
    setPosition(spot);
    _targetSpot = spot;
    _previousPosition = spot;
    if (_progressBar) _progressBar->setVisible(false);
}

// The nesting matters to the animations. Moving the body holder carries motor, bases and radar
// together, while shadow and glow stay on the ground. The dish hangs on the second pole, that on
// the first, and that on the hole, so their rotations add up and hiding the hole hides the whole
// radar.
void Droid::buildParts() {
    auto info = DroidInfo::droidInfoWithDroidType(DroidTypes(_record->droidType), _record->radarLevel);
    _glowHolder = part(kBlankFrame, Vec2(0, 4), Vec2(0, 0));
    // The squash sits on the holder and the spin on the child, so the glow turns inside a flat
    // ellipse that itself stays still.
    _glowHolder->setScaleY(_glowScaleY);
    addChild(_glowHolder.get());
    _glow = part("world_map_zombies_on_map_glow.png", Vec2(0, 0), kCentre);
    _glow->run(act::forever(act::rotateBy(3.0f, 360)));
    _glowHolder->addChild(_glow.get());
    _shadow = part("droid_shadow.png", Vec2(0, 0), kCentre);
    _shadow->setOpacity(153);
    addChild(_shadow.get());
    _bodyHolder = part(kBlankFrame, Vec2(0, 0), Vec2(0, 0));
    addChild(_bodyHolder.get());
    _motor = part(info->motorFrame, Vec2(0, 4), kCentre);
    _bodyHolder->addChild(_motor.get());
    _landedBase = part(info->landedBaseFrame, Vec2(0, _bodyY), kCentre);
    _bodyHolder->addChild(_landedBase.get());
    _base = part(info->baseFrame, Vec2(0, _bodyY), kCentre);
    _bodyHolder->addChild(_base.get());
    _flame = part(info->flameFrame, Vec2(21, 12), Vec2(0.5f, 0.657895f));
    _motor->addChild(_flame.get(), -1);
    _poleHole = part(info->poleHoleFrame, Vec2(6, 48), kCentre);
    _bodyHolder->addChild(_poleHole.get());
    // The off-centre anchors of the poles and the dish act as joints: each part turns about the
    // point where it meets the one before. The rotations and the 0.8 scale set here are the folded
    // pose that radarResetAnimation returns to, so the two must agree.
    _firstPole = part(info->firstPoleFrame, Vec2(14, 14), Vec2(0.1f, 0.45f));
    _firstPole->setScale(0.8f);
    _firstPole->setRotation(-60);
    _poleHole->addChild(_firstPole.get());
    _secondPole = part(info->secondPoleFrame, Vec2(56, 16), Vec2(0.277778f, 0.4f));
    _secondPole->setRotation(120);
    _firstPole->addChild(_secondPole.get(), -1);
    _radarDish = part(info->radarFrame, Vec2(66, 30), Vec2(0.272727f, 0.5f));
    _radarDish->setRotation(-30);
    _secondPole->addChild(_radarDish.get());

    if (TextManager::sharedManager()->isEnglish()) {
        _foundLabel = part("world_map_zombies_found_text.png", Vec2(0, 90), kCentre);
    } else {
        const std::string text = TextManager::sharedManager()->localizedStringForKey("TEXT_WORLD_MAP_DRONE_FOUND_ZOMBIES");
        std::shared_ptr<TextContainer> label =
            TextContainer::useOneLinerTextForLongText()
                ? TextContainer::create(text, TextStyles(5), 0.4f, false, 140)
                : TextContainer::create(false, text, TextStyles(5), 0.4f, false, 140, 0, TextContainer::TextHAlignment::Center,
                                        TextContainer::TextVAlignment::Center, "");
        // Later code uses the label without a check, so a plain sprite takes its place when no
        // text container comes back.
        _foundLabel = label ? std::shared_ptr<Node>(label) : GNUtils::createSprite();
        _foundLabel->setPosition(0, 90);
        _foundLabel->setAnchorPoint(kCentre);
    }
    _foundLabel->run(act::forever(act::sequence(
        {act::sineInOut(act::rotateTo(1.0f, 3)), act::sineInOut(act::rotateTo(1.0f, -3))})));
    addChild(_foundLabel.get());
}

// Refuses clicks in the in-between states. While landing, _landed is already true but
// _showingFound follows 0.5 s later; while rising, both are false and _flying is not yet set.
bool Droid::canBeClicked() const {
    if (_changingWorld) return false;
    return _landed ? _showingFound : _flying;
}

Vec2 Droid::positionRatioInMoveArea(const Vec2& point) const {
    auto ratio = [](float value, float origin, float size) {
        // With origin 100 and size 800, 500 gives 0.5 and 1000 is held at 1. An area without size
        // gives 0 instead of a division by zero.
        return size > 0 ? std::clamp((value - origin) / size, 0.0f, 1.0f) : 0.0f;
    };
    return Vec2(ratio(point.x, _moveArea.origin.x, _moveArea.size.width),
                ratio(point.y, _moveArea.origin.y, _moveArea.size.height));
}

void Droid::update(float) {
    if (GameState::sharedState()->matchesFrameNumber(5)) {
        updateScanProgressBar();
        if (Node* layer = parent()) {
            // A droid lower on the map is drawn in front: y 400 gives order 2600, y 1000 gives
            // 2000. The bar's 3000 puts it over droids at such heights.
            layer->setChildZ(this, std::abs(int(std::round(3000 - position().y))));
            if (_progressBar && _progressBar->parent() == layer) layer->setChildZ(_progressBar.get(), 3000);
        }
    }
    if (_progressBar) _progressBar->setPosition(position());
    // The bar takes the droid's own coordinates, but the text also adds the layer's position, so
    // it is placed in the space of the layer's parent, 40 below the droid.
    if (_statusText && parent())
        _statusText->setPosition(parent()->position().x + position().x, parent()->position().y + position().y - 40);

    if (_turning) {
        // Progress 0 is facing left and 1 facing right. The step is per frame, so a full turn
        // takes seven updates.
        _turnProgress += _facingRight ? 0.15f : -0.15f;
        if (_turnProgress >= 1 || _turnProgress <= 0) {
            _turnProgress = std::clamp(_turnProgress, 0.0f, 1.0f);
            _turning = false;
        }
        const float t = _turnProgress;
        // The width stays between 0.9 and 1 on either side and the sign flips at the middle, so
        // the body never shrinks to a line: 0.45 gives -0.91 and 0.6 gives 0.92.
        float sx = t < 0.5f ? -1 + 0.2f * t : 1 - 0.2f * (1 - t);
        if (t <= 0) sx = -1;
        if (t >= 1) sx = 1;
        _bodyHolder->setScaleX(sx);
    }

    // The flame leans with horizontal speed: 0.5 points in a frame give 10 degrees, and from 0.75
    // on the limit of 15 holds. This must run before _previousPosition is overwritten below.
    float tilt = std::clamp((position().x - _previousPosition.x) * 20, -15.0f, 15.0f);
    // A mirrored body also mirrors the skew of its children, so the sign is turned to cancel that.
    if (_bodyHolder->scaleX() < 0) tilt = -tilt;
    _flame->setSkewX(tilt);
    if (scaleX() < 0) _flame->setSkewX(-tilt);
    _previousPosition = position();

    if (_flying) {
        if (_smokeCountdown <= 0) {
            // The countdown starts at 5 to 11 and falls by the FPS ratio, so at a ratio of 1 a
            // puff comes every 5 to 11 frames.
            _smokeCountdown = std::round(5 + 6 * random01());
            emitSmoke();
        }
        _smokeCountdown -= FPSManager::sharedManager()->FPSRatio();
    }
}

// Besides drawing the bar, this is where a found record triggers the landing, so calling it can
// change the droid's state. The ratio stays 0 in every case except a running search.
float Droid::updateScanProgressBar() {
    float ratio = 0;
    auto hide = [this] {
        if (_progressBar) _progressBar->setVisible(false);
        if (_statusText) _statusText->updateText("");
    };
    if (_changingWorld) {
        hide();
    } else if (_record->hasFoundZombies) {
        landProbeIfNotLanded();
    } else {
        const auto state = GameState::sharedState();
        // The bar and the countdown show only for a droid listed as the current one of some world;
        // other droids keep flying without them.
        const bool current = std::find(std::begin(state->currentDroidForWorld), std::end(state->currentDroidForWorld),
                                       _droidId) != std::end(state->currentDroidForWorld);
        if (!current) {
            hide();
        } else {
            // Themes outside 0 to 3 share slot 4, which keeps the index within the slots used
            // here.
            const int world = _record->worldTheme >= 0 && _record->worldTheme <= 3 ? _record->worldTheme : 4;
            const double elapsed = GameData::sharedData()->getGeneralInfo()->droidBankedSeconds[world];
            const double interval = _record->findInterval;
            // When the time is up but the record is not yet marked found, the droid shows nothing
            // and flies on. The test also keeps an interval of 0 from reaching the division below,
            // as long as the elapsed time is not negative.
            if (elapsed >= interval) {
                hide();
            } else {
                // Rounded up, so the text does not show zero while time remains. With an interval
                // of 600 and 150.5 elapsed, it shows 450 seconds and the ratio is about 0.25.
                if (_statusText) _statusText->updateText(TimerController::formatTime(int(std::ceil(interval - elapsed))));
                if (_progressBar) _progressBar->setVisible(true);
                ratio = float(elapsed / interval);
            }
        }
    }
    if (_progressBar) _progressBar->updateProgressWithRatio(ratio);
    return ratio;
}

void Droid::moveProbeDroid() {
    // A listener answers during this call through updateEmptySpace, so it has to come before the
    // target is read. Without an answer the old target stands, and a droid already there gets a
    // flight of 0 s.
    GNUtils::dispatchCustomEvent("DROID_REQUEST_NEW_EMPTY_SPACE", this);
    updateDirection();
    const float speed = _changingWorld ? kWorldChangeSpeed : kSpeed;
    // A spot 200 points away takes 5 s at the normal speed and about 1.1 s when changing worlds.
    const float duration = position().distance(_targetSpot) / speed;
    // The pause of 4 s must outlast the radar: 1 s to unfold, 2 s of waves and 0.8 s to fold make
    // 3.8 s. The tag covers the whole chain, so stopping it also stops the next round from being
    // asked for.
    Action* flight = act::sequence({act::sineInOut(act::moveTo(duration, _targetSpot)),
                                    act::call([this] { radarAnimation(); }), act::delay(4.0f),
                                    act::call([this] { moveProbeDroid(); })});
    flight->setTag(kFlightTag);
    run(flight);
}

void Droid::updateDirection() {
    // A target straight above or below counts as right.
    const bool right = !(position().x > _targetSpot.x);
    if (right == _facingRight) return;
    _facingRight = right;
    _turning = true;
}

void Droid::radarAnimation() {
    // Arrival ends a world change, so the next flight is slow again and the bar and clicks come
    // back.
    _changingWorld = false;
    if (_record->hasFoundZombies)
        landProbeIfNotLanded();
    else
        radarExtensionAnimation();
}

void Droid::radarExtensionAnimation() {
    _firstPole->run(act::sineInOut(act::together({act::rotateTo(0.8f, -30), act::scaleTo(0.8f, 1.0f)})));
    _secondPole->run(act::sineInOut(act::rotateTo(0.85f, 85)));
    // The waves start after 1 s, when the slowest joint, at 0.85 s, has come to rest; their
    // direction is read from the joints at that moment.
    _radarDish->run(act::together({act::sineInOut(act::rotateTo(0.8f, 35)),
                                   act::sequence({act::delay(1.0f), act::call([this] { radarWaveAnimation(); })})}));
}

void Droid::radarWaveAnimation() {
    Node* layer = parent();
    if (!layer) return;
    // The waves are children of the layer, not of the dish, so the dish's tip is converted to
    // layer coordinates and they travel on independently of it.
    const Vec2 start = layer->toLocal(_radarDish->toWorld(Vec2(15, 0)));
    // Unfolded, the joints stand at 35, 85 and -30, which add up to 90. The minus sign below
    // converts to the opposite sense used by cosine and sine, so the end point lies 58 below the
    // start.
    const float angle = _radarDish->rotation() + _secondPole->rotation() + _firstPole->rotation();
    const float radians = -angle * float(M_PI) / 180;
    const Vec2 end(start.x + 58 * std::cos(radians), start.y + 58 * std::sin(radians));
    for (int i = 0; i < 3; ++i) {
        Sprite* wave = Sprite::createWithFrameName("droid_1_radar_effect.png");
        if (!wave) continue;
        wave->setPosition(start);
        wave->setRotation(angle);
        wave->setScale(0.5f);
        wave->setOpacity(0);
        layer->addChild(wave, z() + 2);
        // The waves start 0.25 s apart, and the last is gone after 0.5 + 0.05 + 0.8 = 1.35 s,
        // before the poles begin to fold at 2 s.
        wave->run(act::sequence({act::delay(0.25f * i), act::call([this] { playRadarSound(); }),
                                 act::sineOut(act::fadeTo(0.05f, 255)),
                                 act::together({act::sineOut(act::scaleTo(0.8f, 1.0f)),
                                                act::sineOut(act::fadeTo(0.8f, 0)),
                                                act::sineOut(act::moveTo(0.8f, end))}),
                                 act::removeSelf()}));
    }
    _firstPole->run(act::sequence({act::delay(2.0f), act::call([this] { radarResetAnimation(false); })}));
}

// The slow form closes a sweep that found nothing and plays a chatter sound; the quick one is the
// silent unfolding from the hidden pose during a raise.
void Droid::radarResetAnimation(bool quick) {
    const float d = quick ? 0.6f : 0.8f;
    if (!quick) playRadarNoZombiesFoundSound();
    _firstPole->run(act::sineInOut(act::together({act::rotateTo(d, -60), act::scaleTo(d, 0.8f)})));
    _secondPole->run(act::sineInOut(act::rotateTo(d, 120)));
    _radarDish->run(act::sineInOut(act::rotateTo(d, -30)));
}

void Droid::radarHideAnimation() {
    _firstPole->run(act::sineInOut(act::together({act::rotateTo(0.6f, -60), act::scaleTo(0.6f, 0)})));
    // The hole disappears only when the poles have finished folding, since hiding it earlier would
    // cut their animation off.
    _poleHole->run(act::sequence({act::delay(0.6f), act::hide()}));
    _secondPole->run(act::sineInOut(act::rotateTo(0.6f, 0)));
    _radarDish->run(act::sineInOut(act::rotateTo(0.6f, -30)));
}

void Droid::playRadarSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("droid_scanner_01.aifc", 0.5f);
}

void Droid::playRadarNoZombiesFoundSound() {
    const float r = random01();
    const char* file = r < 0.25f   ? "droid_chatter_01.aifc"
                       : r < 0.5f  ? "droid_chatter_02.aifc"
                       : r < 0.75f ? "droid_chatter_03.aifc"
                                   : "droid_chatter_04.aifc";
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, 0.1f);
}

void Droid::landProbeIfNotLanded() {
    // The scan check comes here again and again while the record is found, so the flag is what
    // makes the landing run once.
    if (!_landed) landProbe();
}

void Droid::landProbe() {
    // Counted first, so that delayed steps of a raise still pending see a different number and
    // drop out.
    ++_landings;
    // Kept in the record so that a droid created later from it stands at the same place.
    _record->positionRatio = positionRatioInMoveArea(position());
    stopActionsWithTag(kFlightTag);
    cancelTimer("moveProbeKey");
    _landed = true;
    _flame->stopAllActions();
    _flame->run(act::scaleTo(0.2f, 0));
    _base->setVisible(false);
    _landedBase->setVisible(true);
    _flying = false;
    radarHideAnimation();
    if (_progressBar) {
        _progressBar->updateToLandedState();
        _progressBar->setVisible(false);
    }
    if (_statusText) _statusText->updateText("");
    // The floating motion repeats without end and would pull against the descent; the same goes
    // for the shadow's pulsing below.
    _bodyHolder->stopAllActions();
    _bodyHolder->run(act::sineInOut(act::moveTo(0.5f, Vec2(0, _landedY))));
    _shadow->stopAllActions();
    _shadow->run(act::sineInOut(act::fadeTo(0.5f, 0)));
    const unsigned landing = _landings;
    after("probeLanded", 0.5f, [this, landing](float) {
        if (landing == _landings) probeLanded();
    });
}

void Droid::probeLanded() {
    startBounceAnimation();
    _glowHolder->setVisible(true);
    _glowHolder->setScale(0);
    _glowHolder->run(act::backOut(act::scaleTo(0.3f, 1.0f, _glowScaleY)));
    _foundLabel->setVisible(true);
    _foundLabel->setScale(0);
    _foundLabel->run(act::backOut(act::scaleTo(0.3f, 1.0f)));
    // Set last: from here on the landed droid accepts clicks.
    _showingFound = true;
}

void Droid::startBounceAnimation() {
    // Scales from the current width, sign included, so a droid facing left bounces between -1 and
    // -1.1 and does not flip over.
    const float s = _bodyHolder->scaleX();
    Action* bounce = act::forever(act::sequence(
        {act::sineInOut(act::scaleTo(0.3f, s * 1.1f, 1.1f)), act::sineInOut(act::scaleTo(0.3f, s, 1.0f))}));
    bounce->setTag(kBounceTag);
    _bodyHolder->run(bounce);
}

void Droid::startFloatingAnimation() {
    // Each leg lasts a random 1 to 1.2 s, so droids drift out of step. Body and shadow share the
    // value, which keeps the shadow faintest when the body is highest.
    const float d = 1 + 0.2f * random01();
    _bodyHolder->run(act::forever(act::sequence({act::sineInOut(act::moveTo(d, Vec2(0, _hoverY + _hoverAmplitude))),
                                                 act::sineInOut(act::moveTo(d, Vec2(0, _hoverY)))})));
    _shadow->run(act::forever(
        act::sequence({act::sineInOut(act::fadeTo(d, 102)), act::sineInOut(act::fadeTo(d, 153))})));
}

void Droid::showFlameAnimation() {
    // Ends a pulse or a shrinking left over from before, so that two scalings do not work on the
    // flame at once.
    _flame->stopAllActions();
    _flame->run(act::forever(act::sequence(
        {act::sineInOut(act::scaleTo(0.25f, 1.15f, 1.0f)), act::sineInOut(act::scaleTo(0.35f, 0.85f, 0.9f))})));
}

void Droid::emitSmoke() {
    Node* layer = parent();
    if (!layer) return;
    Sprite* puff = Sprite::createWithFrameName("droid_1_smoke.png");
    if (!puff) return;
    const Vec2 at(position().x, position().y + _bodyHolder->position().y - 15);
    puff->setPosition(at);
    puff->setScale(0.45f + 0.35f * random01());
    puff->setOpacity(uint8_t(std::floor(130 + 50 * random01())));
    // Added to the layer, so the puff stays behind while the droid flies on.
    layer->addChild(puff, -1);
    // The tilt becomes a drift of -1 to 1 against the direction of flight: flying right at full
    // tilt gives -1, so the puff trails to the left.
    const float k = _facingRight ? -_flame->skewX() / 15 : _flame->skewX() / 15;
    // The body's height cancels out: with a hover height of 30 this is the droid's own y, so puffs
    // sink to the same level wherever the body is in its bobbing.
    const float y = at.y - 15 - _bodyHolder->position().y + _hoverY;
    const Vec2 control(at.x, y);
    const Vec2 end(at.x + 18 * k + 10 * (2 * random01() - 1), y);
    // Both control points lie straight below the start, so the puff first drops and then bends
    // sideways. It has faded by 0.35 s, before its path ends at 0.5 to 0.7 s.
    puff->run(act::sequence({act::together({act::sineOut(act::bezierTo(0.5f + 0.2f * random01(), control, control, end)),
                                            act::fadeTo(0.35f, 0)}),
                             act::removeSelf()}));
}

void Droid::movedToOtherTheme() {
    // Must be set before moveProbeDroid, which takes the faster speed from it. The old flight is
    // stopped first so that two loops do not run side by side.
    _changingWorld = true;
    stopActionsWithTag(kFlightTag);
    moveProbeDroid();
}

void Droid::radarUpgraded() {
    // The record must already hold the new radar level. Frames are swapped on the existing
    // sprites, so pose and running animations carry on.
    auto info = DroidInfo::droidInfoWithDroidType(DroidTypes(_record->droidType), _record->radarLevel);
    DravikUtil::changeFrameForSprite(_firstPole, info->firstPoleFrame);
    DravikUtil::changeFrameForSprite(_secondPole, info->secondPoleFrame);
    DravikUtil::changeFrameForSprite(_radarDish, info->radarFrame);
    _firstPole->setVisible(true);
    if (_landed) raiseProbe();
}

void Droid::raiseProbe() {
    if (!_landed) return;
    _landed = false;
    if (_progressBar) {
        _progressBar->updateToNormalState();
        _progressBar->setVisible(true);
        _progressBar->updateProgressWithRatio(0);
    }
    _foundLabel->setVisible(false);
    _glowHolder->setVisible(false);
    _base->setVisible(true);
    _landedBase->setVisible(false);
    _showingFound = false;
    // The steps below remember this number and do nothing if a new landing has begun meanwhile.
    // The climb starts at 0.2 s and lasts 0.7 s, which is why the flight resumes at 0.9 s.
    const unsigned landing = _landings;
    after("raiseStart", 0.2f, [this, landing](float) {
        if (landing != _landings) return;
        showFlameAnimation();
        _poleHole->setVisible(true);
        radarResetAnimation(true);
        _bodyHolder->run(act::sineInOut(act::moveTo(0.7f, Vec2(0, _hoverY))));
        _shadow->run(act::sineInOut(act::fadeTo(0.7f, 102)));
    });
    after("probeRaised", 0.9f, [this, landing](float) {
        if (landing == _landings) probeRaised();
    });
}

void Droid::probeRaised() {
    _flying = true;
    moveProbeDroid();
    startFloatingAnimation();
}

void Droid::findZombiesInstantly() {
    // Only the bar is cleared here, and only once the record is marked found; the landing itself
    // comes from the next scan check.
    if (!_record->hasFoundZombies || !_progressBar) return;
    _progressBar->container()->setVisible(false);
    _progressBar->setVisible(false);
    _progressBar->updateProgressWithRatio(0);
}

void Droid::playerWentToGameWithZombieId(int) {
    _record->hasFoundZombies = false;
    // Clears the saved spot, so that the next find is not placed at the old one. The droid's pose
    // is left as it is.
    _record->positionRatio = Vec2(0, 0);
    GameData::sharedData()->saveDroidData();
}

void Droid::playerAutoCaughtZombies() {
    // The visible parts are separate child nodes, so the half opacity set on the droid reaches
    // them only with cascading switched on.
    GNUtils::setCascadeOpacityEnabledForAllChildren(this, true);
    setOpacity(127);
}
