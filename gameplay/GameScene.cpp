/*
 * Builds one hunt from its level record, owns its physics world and takes both apart again. init
 * creates things in the order they depend on each other: the layers, the world with its body
 * table, the level, the controls, the contact listener, the camera, the player and then the first
 * enemies. The frame update is scheduled last. If a required piece cannot be made, init returns
 * false and the destructor releases whatever exists by then. In between, events sent by name reach
 * the scene through the handlers stored in _listeners.
 */
#include "gameplay/GameScene.h"

#include "actors/Player.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "debug/DebugScreen.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Renderer.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/ContactListener.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/GameLayer.h"
#include "hud/GameplayPopup.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "levels/WorldFactory.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"

#include <cmath>

namespace {

// Jump strength and speed the hunt gives its player: gravity scale, m/s, m/s before the speed factor.
constexpr float kPlayerGravityScale = 1.3f;
constexpr float kPlayerJumpStrength = 17;
// Multiplied by the debug speed factor in init, so a factor of 1.5 would give 12 m/s.
constexpr float kPlayerMaxSpeed = 8;

} // namespace

GameScene::GameScene() = default;

// Also runs after an init that stopped halfway, so the world and other parts may not exist yet.
// The order matters: the world holds raw pointers to the listener, the filter, the table and the
// debug draw, and is cut loose from the first three before it is deleted.
GameScene::~GameScene() {
    _player.reset();
    _secondPlayer.reset();
    // The world goes before everything that holds its bodies; their objects go with the body table.
    if (_world) {
        _world->SetContactListener(nullptr);
        _world->SetContactFilter(nullptr);
    }
    delete _contactListener;
    _contactListener = nullptr;
    BodyTable::attachToWorld(_world, nullptr);
    delete _world;
    _world = nullptr;
    // From here on the Box2D bodies are freed. Objects that die with the table must not use their
    // body pointers in their destructors.
    _bodies.clear();
    // The world kept a raw pointer to the draw, so the draw goes after the world.
    delete _debugDraw;
    _debugDraw = nullptr;
    if (_debugScreen) DebugScreen::gameSceneRemoved();
    // Most of these handlers capture this scene, so the scene must not keep them past its own end.
    _listeners.clear();
    _endingPopupListeners.clear();
    _pausePopupListeners.clear();
    FrontGraphicsHolder::gameSceneRemoved(_frontGraphicsHolder.get());
    SoundPlayer::sharedPlayer()->gameSceneRemoved();
    if (_cameraHelper) _cameraHelper->gameSceneRemoved();
}

// Null until init has built the level, which is why isBossLevel tests the result and answers false
// in that case.
std::shared_ptr<LevelInfo> GameScene::levelInfo() const {
    return _level ? _level->_levelInfo : nullptr;
}

bool GameScene::isBossLevel() const {
    const auto info = levelInfo();
    return info && info->bossLevel == 1;
}

engine::Size GameScene::currentWindowSize() const { return HardwareDetection::realWinSize(); }

bool GameScene::init() {
    const auto debug = DebugVariables::sharedVariables();
    // Layouts and the level record raise these for their own hunt; nothing else clears them.
    debug->levelStepOption = DebugVariablesValues().levelStepOption;
    // A freshly built DebugVariablesValues supplies the default, so the default is written in one
    // place only. The reset must come before the level is created further down, or it would wipe
    // what this hunt's level has set.
    debug->levelHazardsPresent = DebugVariablesValues().levelHazardsPresent;

    if (!Scene::init()) return false;
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "version_check_response_event",
        [](engine::CustomEvent*) { AnalyticsTracker::instance().setVersionConflictDuringGameplay(true); }));
    setClearsBackground(false);

    GameState& state = *GameState::sharedState();
    state.resetFrameNumber();
    state.resetSpawnedZombieCount();
    GameData::sharedData()->resetChallengeIcons();
    _cameraBlendRatio = 0;
    _secondaryCameraTarget = engine::Vec2(0, 0);
    _rankCountsPerfectHunts = GameDataForRankInfo::createWithStatus(false)->isOnePointFromNextRank;

    if (!debug->releaseBuild) {
        _debugScreen = DebugScreen::create();
        if (_debugScreen) addChild(_debugScreen.get(), kDebugScreenZ);
        _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "DEBUG_SETTINGS_ACCEPTED", [this](engine::CustomEvent* event) {
                if (auto* values = static_cast<const engine::Value*>(event->userData())) debugSettingsAccepted(*values);
            }));
        _listeners.push_back(
            GNUtils::addCustomEventListenerCallWithVoid("DEBUG_SETTINGS_CANCELED", [this] { debugSettingsCanceled(); }));
    }

    const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(state.currentLevelNumber));
    if (record->hasWater) {
        // _waterLineY has a meaning only while _hasWaterLine is true; a level without water leaves
        // it untouched.
        _hasWaterLine = true;
        _waterLineY = record->waterLevel;
    }
    AnalyticsHelper::trackGameplayStartEventWithTheme(record->theme);
    GameData::sharedData()->raiseLevelStartTimeCount();
    debug->sceneStepOption = record->bossHealthCarryOver;

    // The colour is solid black, but the layer starts with opacity 0 and hidden. To darken the
    // scene, both the opacity and the visibility have to be changed.
    _dimLayer = gn_vantic_allocator<engine::LayerColor>::alloc();
    _dimLayer->initWithColour(engine::Color4B(0, 0, 0, 255));
    _dimLayer->setOpacity(0);
    _dimLayer->setVisible(false);
    addChild(_dimLayer.get(), kDimLayerZ);

    const engine::Size window = HardwareDetection::realWinSize();
    _gameLayer = GameLayer::createWithSize(window, false);
    addChild(_gameLayer.get(), GameLayer::kSceneZ);
    _middleGraphicsHolder = MiddleGraphicsHolder::create();
    if (_middleGraphicsHolder) _gameLayer->addChild(_middleGraphicsHolder, GameLayer::kMiddleZ);

    // The world must exist before the front graphics holder and the level, which both receive it.
    // Gravity acts along y only.
    _world = new b2World(b2Vec2(0, kGravity));
    // Bodies at rest may fall asleep and then cost no solving. Code that sets a body moving has to
    // wake it, as the velocity helpers of the contact listener do.
    _world->SetAllowSleeping(true);
    // Keeps fast bodies from passing through thin static ones between two steps.
    _world->SetContinuousPhysics(true);
    // The world stores only the address of this member, so the destructor takes it back before the
    // member dies.
    _world->SetContactFilter(&_contactFilter);
    // Done before the level is created, because the level gets both the world and the table.
    BodyTable::attachToWorld(_world, &_bodies);
    _debugDraw = new PhysicsDebugDraw(kPixelsPerMeter);
    // While the flags are off, visit queues no drawing; enableDebugDraw is called near the end of
    // init if the debug setting asks for it.
    _debugDraw->SetFlags(kDebugDrawOff);
    _world->SetDebugDraw(_debugDraw);
    _frontGraphicsHolder = FrontGraphicsHolder::createWithWorld(_world);
    if (_frontGraphicsHolder) _gameLayer->addChild(_frontGraphicsHolder, GameLayer::kFrontZ);

    _level = WorldFactory::createLevelWithTheme(record->theme, _world, _middleGraphicsHolder, &_bodies);
    if (!_level) {
        GNLOG::LOG("GameScene: the level %d could not be built; no hunt", state.currentLevelNumber);
        // Returning here is enough: the world, the draw and the layers made so far are released by
        // the destructor.
        return false;
    }

    if (TextContainer::useOneLinerTextForLongText()) {
        _oneLinerEndingText = GameplayPopup::oneLinerEndingText(record->bossLevel == 1);
        _rankUpText = GameplayPopup::rankUpText();
        // Both texts are made now and stay hidden. Either may be null, and then it is skipped.
        for (const auto& text : {_oneLinerEndingText, _rankUpText}) {
            if (!text) continue;
            addChild(text.get());
            text->setVisible(false);
        }
    }

    // Made before the player, who is given these controls when created.
    _controls = Controls::createWithScreenSize(window);
    if (!_controls) {
        GNLOG::LOG("GameScene: the controls could not be built; no hunt");
        return false;
    }
    addChild(_controls.get(), GameLayer::kControlsZ);
    if (debug->hudHidden) _controls->setVisible(false);

    const struct {
        const char* name;
        void (GameScene::*handler)();
    } voidEvents[] = {
        {"CHARACTER_BUBBLE_HIDDEN", &GameScene::characterBubbleHidden},
        {"PLAYER_LEFT_TO_MAP", &GameScene::playerLeftToMap},
        {"PLAYER_LEFT_TO_NEXT_LEVEL", &GameScene::playerLeftToNextLevel},
        {"DEBUG_SETTING_OPENED", &GameScene::debugScreenOpened},
    };
    for (const auto& e : voidEvents) {
        // The handler is copied because the lambda outlives both the loop variable and the local
        // table; capturing a reference would leave it dangling once init returns.
        const auto handler = e.handler;
        _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(e.name, [this, handler] { (this->*handler)(); }));
    }
    // Both pause events end in the same method; the argument tells a press of the button (true)
    // from a pause requested by other code (false).
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("PAUSE_BUTTON_PRESSED", [this] { pauseButtonPressed(true); }));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("PAUSE_GAME", [this] { pauseButtonPressed(false); }));
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("UNPAUSE_BUTTON_PRESSED", [this] { unPauseButtonPressed(); }));
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("RESUME_BUTTON_PRESSED", [this] { resumeButtonPressed(); }));
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("SHOW_ENDING_SCREEN", [this] { prepareShowingEndingScreen(); }));

    SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(1.0f);
    _gameLayer->addChild(_level, GameLayer::kLevelZ);
    // The listener refers to _bodies and is owned through a raw pointer, so the destructor deletes
    // it by hand after taking it off the world.
    _contactListener = new ContactListener(_bodies);
    _contactListener->level = _level;
    _world->SetContactListener(_contactListener);

    // The anchors are set before the camera is created and placed, so the first placement already
    // has the values for this device and level.
    configureCameraAnchors(record->levelNumber);
    _cameraHelper = createCamera(record->bossLevel == 1);
    if (record->bossLevel == 1 && record->theme == WorldThemeSwamp) _cameraHelper->_shortRight = true;

    // Registered before spawnInititalEnemies runs below, so that spawns announced during that call
    // reach the scene as well.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "EVENT_ZOMBIE_SPAWNED", [this](engine::CustomEvent* event) {
            if (auto* info = static_cast<const CatchLevel::ZombieSpawnInfo*>(event->userData())) handleZombieSpawn(*info);
        }));

    _players.clear();
    _player = addPlayerWithCoords(_level->playerStartingPosition(), true, _controls);
    if (!_player) {
        GNLOG::LOG("GameScene: the player could not be made; no hunt");
        return false;
    }
    _players.push_back(_player);
    // The field and the update call receive the same value; keep them equal when changing one. The
    // jump speed likewise sets both the base value and the current one.
    _player->_gravityScale = kPlayerGravityScale;
    _player->updateGravityScale(kPlayerGravityScale);
    _player->_jumpSpeed = _player->_currentJumpSpeed = kPlayerJumpStrength;
    _player->updateMaxSpeed(kPlayerMaxSpeed * debug->playerMaxSpeedFactor);

    // Comes after the player has been made and before the enemies, so the camera already has its
    // starting place when the first zombies appear.
    startCamera();

    _level->spawnInititalEnemies();
    _level->registerCamera(_cameraHelper);
    _level->updateClosestZombieSpawnIconStatus();

    if (debug->debugDrawPhysics) enableDebugDraw();
    debug->startRecording();

    // Last on purpose: an init that returned false earlier has scheduled nothing, so a half-built
    // hunt gets no frame updates.
    scheduleFrameUpdate(kUpdatePriority);
    return true;
}

// The tablet test comes first, so levels 186 and 187 use the tablet values on a tablet. There the
// top height lies above the base one, for example 0.8 against 0.4; in the other two branches they
// are equal, which leaves no vertical range between them.
void GameScene::configureCameraAnchors(int levelNumber) {
    if (HardwareDetection::platformType() == HardwareDetection::kTablet) {
        const bool lower = DebugVariables::sharedVariables()->lowerTabletCamera;
        _baseCameraAnchor = engine::Vec2(0.5f, lower ? 0.3f : 0.4f);
        _topCameraAnchorY = lower ? 0.6f : 0.8f;
    } else if (levelNumber == 186 || levelNumber == 187) {
        // The first tutorials hold the player lower on a phone.
        _baseCameraAnchor = engine::Vec2(0.5f, 0.4f);
        _topCameraAnchorY = 0.4f;
    } else {
        _baseCameraAnchor = engine::Vec2(0.5f, 0.55f);
        _topCameraAnchorY = 0.55f;
    }
    _cameraAnchor = _baseCameraAnchor;
}

void GameScene::startCamera() {
    // The camera's position is the negated aim, since the content moves opposite to the view: an
    // aim of (300, 200) puts the camera at (-300, -200). The game layer keeps the aim itself, with
    // its sign unchanged, as the start offset.
    const engine::Vec2 aim = calculateCameraPosition(true, false);
    _cameraHelper->setPosition(-aim);
    _cameraHelper->_basePoint = -aim;
    _gameLayer->_cameraStartOffset = aim;
}

// The world is made after the game layer, and the draw straight after the world, so the two null
// tests also cover the draw. The matrix chains parent, scene and game layer, so the debug shapes
// follow the game layer.
void GameScene::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) {
    Scene::visit(renderer, parentTransform, flags);
    // Nothing to draw with the flags off: no command is queued then.
    if (!_world || !_gameLayer || _debugDraw->GetFlags() == kDebugDrawOff) return;
    // init made the draw, a PhysicsDebugDraw, and set it on the world.
    PhysicsDebugDraw::queue(renderer, _world, static_cast<PhysicsDebugDraw*>(_debugDraw),
                            parentTransform * localToParent() * _gameLayer->localToParent());
}
