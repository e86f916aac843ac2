/*
 * Runs the results screen as a chain of timed steps, each started by the one before: the titles
 * enter, the caught zombies pop up one by one, the buttons slide in, the zombies fly to the second
 * button and are counted, and a video offer may then repeat that flight. Plutonium runs alongside:
 * a flight pays one unit when it lands, and _plutoniumEarned and _plutoniumCredited keep a landing
 * and an early payment from paying for the same unit. The sprite, shadow, silhouette and
 * stored-by-catch lists are parallel, so one index must mean the same zombie in all four.
 */
#include "hud/GameplayPopup.h"

#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/labels/Label.h"
#include "hud/EffectMath.h"
#include "hud/GameplayPopupDetail.h"
#include "hud/PlutoniumProgressBar.h"
#include "hud/ZombieSprite.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/PopupWatchVideo.h"

using gameplay_popup::addSprite;
using gameplay_popup::play;
using gameplay_popup::storedByCatch;

namespace {

constexpr float kZombieStepSeconds = 0.2f;
// Shorter than one flight, so zombies overlap in the air: with a start every 0.1 s and 0.4 s of
// flight, about four move at once.
constexpr float kFlightGap = 0.1f;
constexpr float kFlightSeconds = 0.4f;
constexpr int kOfferPopupZ = 800;
} // namespace

void GameplayPopup::animateResultsScreenIn() {
    _popupType = GameplayPopupTypeLevelEnd;
    if (_leaderboardScreen) _leaderboardScreen->setVisible(false);
    if (_rankUpScreen) _rankUpScreen->setVisible(false);
    const std::pair<engine::Node*, engine::ActionInterval*> entrances[] = {
        {_titlePart1.get(), _titlePart1Entrance.get()},
        {_titlePart2.get(), _titlePart2Entrance.get()},
        {_titlePart3.get(), _titlePart3Entrance.get()},
    };
    for (const auto& entrance : entrances)
        if (entrance.first && entrance.second) entrance.first->run(entrance.second);
    if (_hasCaughtZombies) after("start_animating_zombies", _zombiesStartDelay, [this](float) { startAnimatingZombies(); });
    if (_plutoniumBar && _plutoniumBarAppear) _plutoniumBar->run(_plutoniumBarAppear.get());
}

void GameplayPopup::startAnimatingZombies() {
    _zombieStep = 0;
    addOneZombieToProgressbar();
}

// Handles one zombie per round and is called again from the end of that zombie's action until
// _zombieStep reaches the number of sprites. An empty list goes straight to the buttons. Three
// zombies that complete no plutonium take 3 x (0.2 + 0.05) = 0.75 s.
void GameplayPopup::addOneZombieToProgressbar() {
    if (_zombieStep >= static_cast<int>(_zombieSprites.size())) {
        showButtons();
        after("tweenZombiesToButton", 0.6f, [this](float) { tweenZombiesToButton(); });
        return;
    }
    const bool boss = _isBossLevel();
    const float pop = (boss ? 1.5f : 1.0f) * _uiScale;
    // The condition below also feeds the bar: addOneZombie stands last in it, so a boss level or a
    // missing bar leaves it uncalled. A zombie that completes a plutonium holds the next one back
    // for 0.2 + 1.0 = 1.2 s instead of 0.25 s.
    float pause = 0.05f;
    // A zombie that completes a plutonium waits for the plutonium's flight to start.
    if (_levelInfo && !boss && _plutoniumBar && _plutoniumBar->addOneZombie()) pause = 1.0f;

    const size_t i = static_cast<size_t>(_zombieStep);
    _zombieShadows[i]->run(engine::act::backOut(engine::act::scaleTo(kZombieStepSeconds, pop)));
    _zombieSprites[i]->run(engine::act::sequence({engine::act::backOut(engine::act::scaleTo(kZombieStepSeconds, pop)),
                                                  engine::act::delay(pause),
                                                  engine::act::call([this] { addOneZombieToProgressbar(); })}));
    // The callback above runs only when the sequence ends, so the next round already sees the
    // raised step.
    _zombieStep += 1;
    const float r = effects::r();
    play(r < 0.33f ? "results_zombie_counter_01.aifc"
                   : r < 0.66f ? "results_zombie_counter_02.aifc" : "results_zombie_counter_03.aifc");
}

void GameplayPopup::showButtons() {
    // moveBy is relative, so a second run would push the buttons a further _buttonsSlideDistance;
    // the flag lets them slide once.
    if (_buttonsShown) return;
    _buttonsShown = true;
    for (const auto& button : {_firstButton, _secondButton})
        if (button)
            button->run(engine::act::sineOut(engine::act::moveBy(0.3f, engine::Vec2(0, _buttonsSlideDistance))));
}

// Serves both flights, the first after the pop-ups and the second after the video. Without a row
// it stops here, and allZombiesTweened is not scheduled either.
void GameplayPopup::tweenZombiesToButton() {
    if (!_zombieRow) return;
    // The sprites move in the row's coordinates, so the button's origin is taken through world
    // space into them. Without a second button the target is the row's own origin.
    const engine::Vec2 target =
        _secondButton ? _zombieRow->toLocal(_secondButton->toWorld(engine::Vec2(0, 0))) : engine::Vec2(0, 0);
    const float pop = (_isBossLevel() ? 1.5f : 1.0f) * _uiScale;
    bool anyFlies = false;
    for (size_t i = 0; i < _zombieSprites.size(); ++i) {
        const std::shared_ptr<ZombieSprite>& zombie = _zombieSprites[i];
        if (!zombie->_isUnlocked) continue;
        // The video stores again only what the catch stored, so the second flight counts only those.
        if (_doubleZombiesOfferUsed && !_zombieStoredByCatch[i]) continue;
        anyFlies = true;
        // The wait follows the index, not the number of zombies that fly, so a skipped zombie
        // leaves a gap: if only 0 and 3 fly, they start at 0 s and 0.3 s.
        const float wait = static_cast<float>(i) * kFlightGap;
        _zombieShadows[i]->run(engine::act::sequence({engine::act::delay(wait), engine::act::fadeTo(0.05f, 0)}));
        // A duration of zero gives the silhouette its full size at once, at the moment the sprite
        // leaves and the shadow fades.
        _zombieSilhouettes[i]->run(engine::act::sequence({engine::act::delay(wait), engine::act::scaleTo(0, pop)}));
        // Held weakly so that the sprite's own action does not keep the sprite alive.
        std::weak_ptr<ZombieSprite> flying = zombie;
        zombie->run(engine::act::sequence(
            {engine::act::delay(wait), engine::act::sineIn(engine::act::moveTo(kFlightSeconds, target)),
             engine::act::call([this, flying] {
                 if (auto arrived = flying.lock()) zombieAddedToButton(arrived);
             })}));
    }
    if (anyFlies) play("results_zombie_transition_to_icon.aifc");
    // The last index starts after (count - 1) x 0.1 s and flies for 0.4 s, so five zombies give
    // 0.8 s. Skipped zombies count too, and an empty list still gives 0.3 s, so the next step
    // follows in either case.
    const float count = static_cast<float>(_zombieSprites.size());
    after("allZombiesTweened", (count - 1) * kFlightGap + kFlightSeconds, [this](float) { allZombiesTweened(); });
}

void GameplayPopup::zombieAddedToButton(const std::shared_ptr<ZombieSprite>& zombie) {
    zombie->setVisible(false);
    // Not reset between the flights: if four zombies fly first and three of them fly again, the
    // count rises by four and then by three more.
    _zombieCountValue += 1;
    if (_zombieCountLabel) _zombieCountLabel->setString(GNUtils::sprintf("%d", _zombieCountValue));
    if (_zombieCountBadge) {
        // Landings can come 0.1 s apart while one pulse lasts 0.125 s, so the old pulse has to end
        // before a new one starts.
        _zombieCountBadge->stopAllActions();
        _zombieCountBadge->run(
            engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(0.05f, 1.2f * _uiScale)),
                                   engine::act::sineInOut(engine::act::scaleTo(0.075f, _uiScale))}));
    }
    play("results_zombie_counter-2_single.aifc");
}

// Reached after each flight, so the button highlight comes before the tests that may end the
// method. The first button takes precedence when both highlight flags are set.
void GameplayPopup::allZombiesTweened() {
    if (_highlightFirstButton) {
        if (_buttonData2) _buttonData2->highlightButton();
    } else if (_highlightSecondButton) {
        if (_buttonData3) _buttonData3->highlightButton();
    }
    auto ads = IronSourceHelper::sharedHelper();
    // _doubleZombiesOfferUsed keeps the second flight from leading to another offer, and a popup
    // already made is not made twice.
    if (_zombieSprites.empty() || _doubleZombiesOfferUsed || _watchVideoPopup ||
        GameData::sharedData()->playerLevel() < FirebaseRCHelper::sharedHelper()->getMinLevelForDoubleZombies() ||
        !ads->canPlayAdWithPlacementId(FAVideoPlacementDoubleZombies))
        return;

    _watchVideoPopup = PopupWatchVideo::create("double the zombies", "video_ad_icon.png", PopupWatchVideo::kDoubleZombiesButtonId);
    if (!_watchVideoPopup) return;
    addChild(_watchVideoPopup.get(), kOfferPopupZ);
    _watchVideoPopup->setPosition(0, 0);
    _watchVideoPopup->setShouldPopupBeClosedWhenPressedOutside(false);
    _watchVideoPopup->setShouldCheckAdAvailability(false);
    _watchVideoPopup->animateIn();
    // The listener and the ad callback can outlive this popup, so both hold it weakly;
    // shared_from_this needs the popup to be owned by a shared_ptr.
    std::weak_ptr<GameplayPopup> weak = shared_from_this();
    _watchVideoPopup->addHostEventListener(
        GNUtils::addCustomEventListenerCallWithVoid(GNUtils::sprintf("%s", "DOUBLE_ZOMBIE_VIDEO_WATCHED"), [weak] {
            IronSourceHelper::sharedHelper()->playAdWithPlacementId(FAVideoPlacementDoubleZombies, [weak](bool watched) {
                // Cleared before the popup is looked up, so the flag is reset even when the popup
                // is gone or the video was not watched to its reward.
                GameState::sharedState()->externalScreenOpen = false;
                auto self = weak.lock();
                if (self && watched) self->_doubleTheZombies();
            });
        }));
}

// Stores the catch a second time and replays the flight. One player level, read before the loop,
// decides for every zombie whether it is stored.
void GameplayPopup::_doubleTheZombies() {
    std::shared_ptr<GameData> data = GameData::sharedData();
    const int playerLevel = data->playerLevel();
    for (const auto& zombie : GameState::sharedState()->caughtZombies)
        if (zombie && storedByCatch(*zombie, playerLevel)) data->addZombieToStorageWithZombieInfo(zombie);
    // The second flight starts where the pictures were made; those counted once stay hidden.
    for (const auto& zombie : _zombieSprites) zombie->resetPositionAndScale();
    // Has to be set before tweenZombiesToButton, which reads it to leave out the zombies the catch
    // did not store.
    _doubleZombiesOfferUsed = true;
    if (_watchVideoPopup) _watchVideoPopup->animateOut();
    tweenZombiesToButton();

    const std::string body =
        AnalyticsJSONBuilder::instance().buildAdRewardEvent(data->playerLevel(), "Double The Zombies");
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "adTag", true,
                                             engine::HttpMethod::Post);
    FirebaseAnalyticsHelper::sharedHelper()->logEvent("RewardedVideoImpression", "double amount of zombies");
}

// --- plutonium ----------------------------------------------------------------------------------------------------

void GameplayPopup::addOnePlutoniumToPlayer() {
    if (!_plutoniumBar) return;
    play("results_plutonium_gain.aifc");
    const float s = _uiScale;
    const engine::Vec2 start = toLocal(_plutoniumBar->toWorld(_plutoniumBar->plutoniumPosition()));
    const engine::Vec2 end = _plutoniumEndPosition;
    auto carrier = addSprite(this, "empty_general_hud.png", start);
    carrier->setAnchorPoint(engine::Vec2(0, 0));
    engine::Node* carried = carrier.get();
    // The control points lie 100 left of the end, so the path first runs sideways and then climbs:
    // from (0, 0) to (300, 400) they are (200, 0) and (200, 100).
    carrier->run(engine::act::sequence(
        {engine::act::delay(0.2f),
         engine::act::sineIn(engine::act::bezierTo(0.7f, engine::Vec2(end.x - 100, start.y),
                                                   engine::Vec2(end.x - 100, start.y + 100), end)),
         engine::act::call([this, carried] { plutoniumAddedToPlayer(carried); })}));

    auto shine = addSprite(carried, "gameplay_end_plutonium_shine.png", engine::Vec2(0, 0));
    shine->setScale(0);
    shine->setColour(engine::Color3B(0, 255, 0));
    shine->run(engine::act::together(
        {engine::act::rotateBy(1, 300), engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(0.15f, 1.2f * s)),
                                                               engine::act::sineIn(engine::act::scaleTo(0.3f, 0))})}));
    auto plutonium = addSprite(carried, "gameplay_end_plutonium.png", engine::Vec2(0, 0));
    plutonium->run(engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(0.1f, 1.2f * s)),
                                          engine::act::sineInOut(engine::act::scaleTo(0.15f, s))}));
    auto label = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("number_font.fnt", GNUtils::sprintf("%d", 1)));
    if (label) {
        // Anchored at its right edge, so a wider number would grow to the left, away from the
        // plutonium.
        label->setAnchorPoint(engine::Vec2(1, 0.5f));
        label->setPosition(-30, -3);
        label->setScale(0);
        label->run(engine::act::backOut(engine::act::scaleTo(0.2f, s)));
        carrier->addChild(label.get());
    }
}

void GameplayPopup::plutoniumAddedToPlayer(engine::Node* carrier) {
    play("results_plutonium_stack.aifc");
    // A way out may have credited this one already.
    if (_plutoniumCredited < _plutoniumEarned) {
        _plutoniumCredited += 1;
        // Passed by address from the stack, so a listener has to read it during the dispatch and
        // must not keep the pointer.
        int amount = 1;
        GNUtils::dispatchCustomEvent("ADD_ONE_PLUTONIUM_TO_PLAYER", &amount);
    }
    if (carrier) carrier->removeFromParent();
}

// Pays at once what has not landed yet: with three earned and one landed it pays two. The flights
// still in the air then land without paying, because the credited count has caught up.
void GameplayPopup::_creditUnpaidPlutonium(bool throughScene) {
    int unpaid = _plutoniumEarned - _plutoniumCredited;
    if (unpaid < 1) return;
    // Raised before the payment, so a landing or a second call that comes in meanwhile finds
    // nothing left to pay.
    _plutoniumCredited = _plutoniumEarned;
    if (throughScene) {
        GNUtils::dispatchCustomEvent("ADD_ONE_PLUTONIUM_TO_PLAYER", &unpaid);
    } else {
        GameData::sharedData()->addPremiumCurrencyWithAmount(unpaid);
    }
}

void GameplayPopup::enteredBackground() {
    // Away before the opening ended: the targets count what is paid now, so a new process sets them right.
    _recordPlutoniumEarned();
    // The scene stays and shows its counter: paid as a landing pays, so the counter shows it.
    _creditUnpaidPlutonium(true);
}

void GameplayPopup::updatePlutoniumEndPosition(const engine::Vec2& worldPosition) {
    // Kept in the popup's coordinates, where the carrier moves. A flight copies the end when it
    // starts, so a change affects later flights only.
    _plutoniumEndPosition = toLocal(worldPosition);
}

void GameplayPopup::animateInComplete() {
    _recordPlutoniumEarned();
    _buttonsDisabled = false;
}

// Reports the whole earned amount once, apart from the crediting that goes unit by unit. It is
// called both when the opening ends and on entering the background, and whichever comes first does
// the work.
void GameplayPopup::_recordPlutoniumEarned() {
    if (_plutoniumEarned < 1 || _plutoniumEarnedRecorded) return;
    // Set before the dispatch, so a listener that leads back here cannot record the amount twice.
    _plutoniumEarnedRecorded = true;
    engine::ValueMap earned;
    earned["KEY_PLUTONIUM_AMOUNT"] = engine::Value(_plutoniumEarned);
    GNUtils::dispatchCustomEvent("PLUTONIUM_EARNED", &earned);
    GameData::sharedData()->addEarnedPremiumCurrencyFromZombies(_plutoniumEarned);
}
