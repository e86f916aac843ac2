/*
 * Builds the kiosk scene in one long pass and holds the small handlers that its events call. The
 * scrolling world hangs below _rootNode, through _worldNode to _backgroundNode, while the
 * interface, coin, currency and parts layers are children of the scene itself and stay put when
 * the world moves. The order in init matters: createLayout makes the nodes and row measures that
 * the background, rows and machines build on, and the entry step and frame updates come last.
 * Event handles gather in _listeners, whose callbacks point back to the scene, so the destructor
 * releases them.
 */
#include "kiosk/KioskScene.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/DataNode.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "content/LevelProgressionInfo.h"
#include "frontend/VersionConflictPopup.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "frontend/TutorialLayer.h"
#include "services/AdjustHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameDataForKiosk.h"
#include "ui/ButtonGraphics.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ZombieMachine.h"
#include "platform/GNLOG.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "kiosk/detail/KioskSceneSprites.h"
#include "services/AnalyticsTracker.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

using kiosk_detail::addSprite;
using kiosk_detail::addContainer;

namespace {

// Wraps the new node in a shared handle for the members to hold; the tree is given the raw
// pointer.
std::shared_ptr<engine::Node> makeNode() {
    return gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
}

} // namespace

// Construction takes two steps so that a failed init can be answered with null. On success the
// scene is autoreleased, so the caller must not delete it.
KioskScene* KioskScene::createScene() {
    auto* scene = new KioskScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The timer starts between 600 and 3000, so the first ghost does not come at the same moment in
// each visit.
KioskScene::KioskScene() : _ghostTimer(60 * DravikMathUtil::randomNumberFrom(10, 50)) {}

KioskScene::~KioskScene() {
    // Also runs for a scene whose init failed early, when no button has been made yet; hence both
    // tests.
    if (_miniGameButton.graphics && _miniGameButton.graphics->buttonNode)
        _miniGameButton.graphics->buttonNode->stopAllActions();
    _levelProgression.reset();
    _listeners.clear(); // releasing a handle unregisters its listener
    engine::Director::shared().eventDispatcher().setInputEnabled(true); // a popup may have turned it off
    IronSourceHelper::sharedHelper()->destroyIronSourceBanner();
    stopAmbientSound();
}

bool KioskScene::init() {
    // The only failure that ends init. Parts built further down may be missing, and many steps
    // test for that and go on without them.
    if (!Scene::init()) return false;

    // Covers a notice that is already pending when the scene opens; a response that arrives later
    // reaches versionCheck through its event listener.
    after("versionCheck", 1, [this](float) {
        if (AnalyticsTracker::instance().versionNoticePending()) {
            GNLOG::LOG("Version check from kiosk scene");
            versionCheck();
        }
    });

    auto& store = engine::KeyValueStore::shared();
    // The flag is stored under the event's own name, so this event goes out once per stored data,
    // while the next one is sent at each init.
    if (!store.getBool("r2wq7k")) {
        AdjustHelper::sharedHelper()->trackEvent("r2wq7k");
        store.setBool("r2wq7k", true);
    }
    AdjustHelper::sharedHelper()->trackEvent("m8tx4v");

    const engine::Size win = HardwareDetection::realWinSize();
    _rootNode = makeNode();
    addChild(_rootNode.get());
    // Puts x 0 of the world in the middle of the window's lower edge, which is why the background
    // pieces start at negative x.
    _rootNode->setPosition(win.width * 0.5f, 0);
    setClearsBackground(false); // the sky and ground cover the whole window

    registerListeners();
    IronSourceHelper::sharedHelper()->loadIronSourceBanner();
    DebugVariables::sharedVariables()->startRecording();
    deriveTutorialState();
    registerSceneListeners();
    creditProductsSoldWhileAway();

    SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(1.0f);
    _musicVolume = 1;
    // Keeps a loop that is already held instead of starting a second one over it.
    if (!_ambientSound) _ambientSound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile("amb_juice_lab.ogg", 0);
    _ambienceGain = -1;

    _levelProgression = LevelProgressionInfo::sharedInfo();
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("LEVEL_PROGRESSION_MISSION_COMPLETED",
                                                                     [this] { updateMachineHelperIcons(); }));
    // Has to come first of the building steps: it creates _worldNode and _backgroundNode and sets
    // _firstRowY and _rowStep, all used below.
    createLayout();
    createBackground();

    // The bound is inclusive, so kRowCount + 1 rows are laid: row 0 at y -440, row 1 at -1036,
    // each 596 lower than the one before.
    for (int i = 0; i <= kRowCount; ++i)
        addLaboratoryToPosition(engine::Vec2(0, _firstRowY + _rowStep * float(i)), i);

    _pipeStartY = 223;
    _pipeExitOffset = engine::Vec2(-88, 224);
    _pipeBendSize = 30;
    _pipeRowRise = 300;
    _pipeRiserX = 486;
    _pipeTrunkX = 50;
    _rowPipesBuilt.fill(false);
    _pipeLayer = addContainer(_backgroundNode.get());
    // A child of the pipe layer, so the products share the coordinates of the pipes and move with
    // them.
    _tubeProductLayer = addContainer(_pipeLayer.get(), 1);
    if (auto gradient = addSprite(_backgroundNode.get(), "underground_gradient.png", {-850, -20}, {0, 1}, {34, 1}))
        gradient->setOpacity(51);
    addSprite(_backgroundNode.get(), "ground_color.png", {-850, 0}, {0, 1}, {34, 12});

    _machines.reserve(20);
    // The ids are not made in plain order: 17 comes before 16, and 39 is left out. The order of
    // creation therefore does not tell a machine's id.
    for (int id = MachineIdFirst; id <= 15; ++id) createMachineWithId(MachineIds(id));
    createMachineWithId(MachineIds(17));
    createMachineWithId(MachineIds(16));
    for (int id = 18; id <= 38; ++id) createMachineWithId(MachineIds(id));
    createMachineWithId(MachineIds(40));

    const bool winter = DebugVariables::sharedVariables()->winterEvent;
    addSprite(_backgroundNode.get(), winter ? "road_slice_snow.png" : "road_slice.png", {-633, 10});

    _ghostLayer = addContainer(_backgroundNode.get(), 1);
    if (_ghostLayer) _ghostLayer->setPosition(0, -500);
    _batLayer = addContainer(_backgroundNode.get());
    _kioskGraphics = KioskGraphics::create();
    // create may return an empty handle; the scene then goes on without a building.
    if (_kioskGraphics) {
        _backgroundNode->addChild(_kioskGraphics.get());
        _kioskGraphics->setPosition(52, 40);
    }
    // The same offset as the building, so bats and kiosk share one set of coordinates.
    if (_batLayer) _batLayer->setPosition(52, 40);
    // The pieces report in world coordinates because they live in another branch of the tree;
    // toLocal brings the point into the message layer, wherever the world has scrolled. The
    // DataNode lasts only for the dispatch, so it is read here and not kept. The cast relies on
    // this event carrying nothing but a DataNode.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "KIOSK_UPGRADE_ANIMATION", [this](engine::CustomEvent* event) {
            auto* point = event ? static_cast<DataNode*>(event->userData()) : nullptr;
            if (!point || !_messageLayer) return;
            addUpgradeParticleExplosionAtPosition(_messageLayer->toLocal(point->point), 0);
        }));
    _snowLayer = addContainer(_backgroundNode.get());
    // Intro mode leaves out the seasonal bats, ghosts and snow, though the winter pictures chosen
    // above still apply.
    if (!_kioskIntroMode) {
        if (DebugVariables::sharedVariables()->halloweenEvent) _halloweenBats = _halloweenGhosts = true;
        if (winter) {
            createInitialSnowflakes();
            _snowActive = true;
        }
    }
    _carLayer = addContainer(_backgroundNode.get());
    createCars();
    // A child of the scene, not of the background, so coins do not scroll with the world.
    _coinLayer = addContainer(this);

    createMissions();
    createUILayers();
    createComingSoonText();
    createZombieList();
    createInterface();
    addZombiesToList();

    _dimLayer = gn_vantic_allocator<engine::LayerColor>::wrap(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)));
    // Starts transparent and hidden, though its colour is opaque black. At the default z it lies
    // below the currency layer at 2000 and the parts layer at 3000, which stay bright when it
    // darkens the rest.
    if (_dimLayer) {
        _dimLayer->setOpacity(0);
        _dimLayer->setVisible(false);
        addChild(_dimLayer.get());
    }
    updateMachineHelperIcons();
    updateShopButtonHelperIcons();
    // Zero means that no boss is waiting. Otherwise the scroll starts after 0.75 s rather than
    // during the setup.
    if (GameData::sharedData()->getKioskInfo()->bossZombieToShow != 0)
        run(engine::act::sequence(
            {engine::act::delay(0.75f), engine::act::call([this] { scrollToBossZombieMachine(); })}));

    _tutorialLayer = TutorialLayer::create();
    if (_tutorialLayer) {
        addChild(_tutorialLayer.get(), 2000);
        _tutorialLayer->setVisible(false);
    }
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("TUTORIAL_BUBBLE_HIDDEN",
                                                                     [this] { tutorialLayerAnimatedOut(); }));
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("TUTORIAL_STEP_CHANGED", [this] { tutorialStepChanged(); }));

    // Placed after the layers, machines and tutorial listeners; earlier, it would run while
    // members such as _tutorialLayer are still empty.
    runEntryBranch();
    if (_showZombiesFoundAtEntry) updateDroidButtonToZombiesFound(false);
    if (_tutorialLayer) _tutorialLayer->showSafeUIArea();
    // Requested last, so that no frame update is asked for while the scene is half built.
    scheduleFrameUpdate();
    return true;
}

// The callbacks capture the scene, and each handle has to be stored: dropping one unregisters its
// listener, so an unsaved handle would end the listener at once.
void KioskScene::registerListeners() {
    auto touch = engine::TouchListener::create();
    touch->began = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touch->moved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touch->ended = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touch->cancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touch, this));
    auto keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("version_check_response_event", [this] { versionCheck(); }));
}

void KioskScene::registerSceneListeners() {

    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [this] { enteredBackground(); }));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_FOREGROUND", [this] { enteredForeground(); }));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("STORED_ZOMBIES_UPDATED", [this] { updateZombieList(); }));
    // Closing the offers only clears the flag; the shown currency is refreshed by an event of its
    // own, whenever that comes.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("TAPJOY_OFFER_CLOSE", [this] { _offerwallOpen = false; }));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("TAPJOY_CURRENCY_UPDATED", [this] { updateCurrencyValue(); }));
}

// Passes the products each machine made during the absence to the missions, as one call per
// record: 5 products are a single sale of 5. Records that are null or have nothing to report are
// skipped.
void KioskScene::creditProductsSoldWhileAway() {
    auto progression = LevelProgressionInfo::sharedInfo();
    auto data = GameData::sharedData();
    for (const auto& record : data->machineDataArray()) {
        if (!record || record->productsMadeWhileAway <= 0) continue;
        // In intro mode the count is dropped without credit, but it is still zeroed and saved
        // below.
        if (!_kioskIntroMode)
            progression->productSold(
                ProductsInfo::productIdWithProductType(ProductTypes(record->productType), record->productLevel),
                record->productsMadeWhileAway);
        record->productsMadeWhileAway = 0;
        // Saved now: a count left in storage would be credited again after a restart.
        data->saveMachineDataWithObject(record);
    }
    // Once after the loop, when all the sales are in.
    progression->updateCurrentMissions();
}

void KioskScene::createLayout() {
    const auto margins = HardwareDetection::UIMargins();
    const engine::Size win = HardwareDetection::realWinSize();
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    // The margins come as left, right, top and bottom; the right and top ones are turned into
    // window coordinates.
    _screenLeft = margins[0];
    _screenRight = win.width - margins[1];
    _screenTop = win.height - margins[2];
    _screenBottom = margins[3];
    _uiMarginUnit = (phone ? 4.0f : 10.0f) * HardwareDetection::UIScale();
    _productsInTubes.reserve(20);
    _bgTouchEnabled = _uiTouchEnabled = true;
    _carAtCounter = false;
    _carQueueStart = engine::Vec2(280, 0);
    _carSpacing = 150;
    _vehicles.reserve(10);
    _zombieListItems.reserve(20);
    _touchPoints.reserve(10);
    _buttons.reserve(20);
    _firstRowY = -440;
    _rowStep = -596;
    _snapIndex = 0;

    const bool notched = HardwareDetection::isIphoneX() || HardwareDetection::isIphoneXsMax();
    const float base = phone ? 1544.0f : kTestSwitch ? 1590.0f : 1610.0f;
    // Entry 0 is the surface and entry i + 1 belongs to row i. On a phone without margins or notch
    // that gives 920, 1544, 2140 and so on. The step of 596 matches _rowStep, so the two must
    // change together. Clearing first keeps a repeated call from appending a second set.
    _snapPositions.clear();
    _snapPositions.push_back(phone ? 920.0f : 950.0f);
    for (int i = 0; i < kRowCount; ++i)
        _snapPositions.push_back(base + 596.0f * float(i) + _screenBottom + (notched ? 26.0f : 0.0f));
    // The margin lowers the surface but raises the rows: with 34 it stands at 886 on a phone. This
    // has to happen before the two limits below copy the value.
    _snapPositions[0] -= _screenBottom;
    _snapTopY = _scrollTopY = _snapPositions[0];
    // Phones may scroll 20 points past the surface's snap position.
    if (phone) _scrollTopY -= 20;

    // Notched phones show the whole world at nine tenths, shrunk towards the middle of the lower
    // edge where the root stands.
    _rootNode->setScale(HardwareDetection::contentScale() * (notched ? 0.9f : 1.0f));
    _worldNode = makeNode();
    _rootNode->addChild(_worldNode.get());
    _worldNode->setPosition(0, _snapPositions[std::size_t(_snapIndex)]);
    _backgroundNode = makeNode();
    _worldNode->addChild(_backgroundNode.get());
    // Together with the world's offset this sets the ground line: 920 - 768 puts it 152 above the
    // root on a phone, before scaling.
    _backgroundNode->setPosition(0, -768);
}

void KioskScene::createBackground() {
    engine::Node* background = _backgroundNode.get();
    const bool winter = DebugVariables::sharedVariables()->winterEvent;

    _undergroundLayer = addContainer(background);
    // Five columns by 23 rows of tiles, 400 apart, from x -800 to 800 and down to y -8800. The
    // anchor is the top centre, so each tile hangs below its y. Without blending a tile simply
    // overwrites what is behind it, which is cheaper over so large an area.
    if (_undergroundLayer)
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 22; ++j)
                if (auto tile = addSprite(_undergroundLayer.get(), "underground_pattern.png",
                                          {400.0f * float(i) - 800, -400.0f * float(j)}, {0.5f, 1}))
                    tile->setBlend(engine::BlendFunc::DISABLE);

    _skyLayer = addContainer(background);
    if (_skyLayer) {
        _skyLayer->setBlend(engine::BlendFunc::DISABLE);
        addSprite(_skyLayer.get(), "sky_slice.png", {-850, 220}, {0, 0}, {170, 1});
        // Starts at y 874, 654 above the foot of the slice, and carries the sky on upwards.
        addSprite(_skyLayer.get(), "sky_color.png", {-850, 220 + 654}, {0, 0}, {170, 50});
    }
    _groundSprite = addSprite(background, winter ? "ground_color_snow.png" : "ground_color.png", {-850, 0}, {0, 0},
                              {34, 200.0f / 50});
    if (_skyLayer) {
        _groundUpperSprite =
            addSprite(_skyLayer.get(), "ground_color_upper.png", {-850, 100}, {0, 0}, {34, 200.0f / 50});
        addSprite(_skyLayer.get(), "kiosk_mountains.png", {0, 340}, {0.5f, 0.5f}, {1.1333f, 1});
    }
    _treesLayer = addContainer(background);
    if (_treesLayer)
        addSprite(_treesLayer.get(), winter ? "kiosk_trees_snow.png" : "kiosk_trees.png", {0, 200}, {0.5f, 0.5f},
                  {1.7f, 1.5f});

    // A scaleX of -1 flips the picture, so few drawings give more variety.
    constexpr struct {
        const char* name;
        float x, y, scaleX;
    } kDirt[] = {{"dirt_object_4.png", -480, -500, 1},  {"dirt_object_2.png", -180, -700, 1},
                 {"dirt_object_2.png", 180, -90, -1},   {"dirt_object_3.png", -70, -70, -1},
                 {"dirt_object_3.png", 200, -1290, 1},  {"dirt_object_1.png", -480, -1640, 1}};
    for (const auto& dirt : kDirt) addSprite(background, dirt.name, {dirt.x, dirt.y}, {0.5f, 0.5f}, {dirt.scaleX, 1});
    addSprite(background, "underground_gradient.png", {-850, -20}, {0, 1}, {34, 0.2f});
}

void KioskScene::createUILayers() {
    _messageLayer = makeNode();
    _worldNode->addChild(_messageLayer.get());
    // Copies the background's position, so a point has the same coordinates in both layers. It
    // needs createLayout to have placed the background already.
    _messageLayer->setPosition(_backgroundNode->position());
    _uiLayer = makeNode();
    _uiLayer->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_uiLayer.get());
    _currencyLayer = makeNode();
    _currencyLayer->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_currencyLayer.get(), 2000);
    _partsLayer = makeNode();
    _partsLayer->setAnchorPoint(engine::Vec2(0, 0));
    // Lets the opacity of the layer carry over to its children, so the parts can fade as one.
    _partsLayer->setOpacityCascades(true);
    addChild(_partsLayer.get(), 3000);
}


void KioskScene::stopAmbientSound() {
    // A second call finds the handle empty and does nothing.
    if (_ambientSound) _ambientSound->stop();
    _ambientSound.reset();
}

// The key picks the member by its name, so a tween must be started with exactly this spelling; a
// value under another key is ignored.
void KioskScene::updateTweenAction(float value, const std::string& key) {
    if (key == "_uiHideRatio")
        _uiHideRatio = value;
    else if (key == "_zombieListOffsetFromZombieCount")
        _zombieListOffsetFromZombieCount = value;
}

void KioskScene::versionOk() {
    AnalyticsTracker::instance().clearVersionNotices();
}

// Reached from the delayed check in init as well as from the response event.
void KioskScene::versionCheck() {
    VersionConflictPopup::showOver(this, this);
}
