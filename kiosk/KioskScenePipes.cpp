/*
 * Lays the pipes of the kiosk's rows and sends finished products through them to the counter. The
 * drawn pipes and the path of the products are worked out separately from the same offsets, so a
 * change of geometry has to be made in both createPipesForMachine and movePointArrayWithMachineId.
 * productReady gives a product its path and lists it as travelling; startProductAnimationStep then
 * uses up the path one segment at a time. At the last point the product leaves that list and
 * addProductToKiosk puts it on the counter. The mission ghost amounts count both lists, so a
 * product must never be in both when they are refreshed.
 */
#include "kiosk/KioskScene.h"

#include "app/SoundPlayer.h"
#include "content/MachineInfo.h"
#include "engine/actions/Actions.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "kiosk/detail/KioskSceneSprites.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cmath>

using kiosk_detail::addSprite;

namespace {

constexpr float kProductSpeed = 400; // points a second, every segment
// The paths of all rows pass this height on their way into the trunk; lower rows reach it through
// the riser.
constexpr float kTopCollectorY = -140;
constexpr float kTrunkTopY = -15;
// The riser is drawn once, together with row 1, so it must reach below the lowest row that joins
// it.
constexpr float kRiserBottomY = -8000;
constexpr float kRowPipeEndX = 456;

// The left-hand machine of each row: the shared pipes of a row start at its outlet.
constexpr MachineIds kFirstOfRow[KioskScene::kRowCount] = {
    MachineIds(1),  MachineIds(4),  MachineIds(7),  MachineIds(10), MachineIds(13), MachineIds(17), MachineIds(19),
    MachineIds(22), MachineIds(25), MachineIds(28), MachineIds(31), MachineIds(34), MachineIds(37)};

// Degrees that turn a piece drawn upwards to point from `from` to `to`.
float rotationFromTo(const engine::Vec2& from, const engine::Vec2& to) {
    // Straight up, from (0, 0) to (0, 10), atan2 gives -90 degrees, which becomes 90 - 90 = 0. To
    // the right, to (10, 0), it gives 180, which becomes -270, the same as a turn of 90.
    return std::atan2(from.y - to.y, from.x - to.x) * -57.29578f - 90;
}

float distance(const engine::Vec2& a, const engine::Vec2& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

engine::Node* KioskScene::pipeLayer() const {
    return _pipeLayer.get();
}

void KioskScene::createPipeFromPosition(const engine::Vec2& from, const engine::Vec2& to) {
    // The piece is anchored at its lower end and stretched to the distance, taking the image as 30
    // long: 240 points give a scale of 8.
    const float scaleY = distance(from, to) / 30;
    const float rotation = rotationFromTo(from, to);
    // Back and front are separate sprites at z 0 and 2, which leaves z 1 free between them. Turns
    // and crossings go to z 3 and cover the pipe ends.
    for (const auto& [frame, z] : {std::pair<const char*, int>{"pipe_bg.png", 0}, {"pipe_front.png", 2}}) {
        auto pipe = addSprite(nullptr, frame, from, {0.5f, 0});
        if (!pipe || !_pipeLayer) continue;
        pipe->setScaleY(scaleY);
        pipe->setRotation(rotation);
        _pipeLayer->addChild(pipe.get(), z);
    }
}

void KioskScene::createPipeTurnToPosition(const engine::Vec2& position, float rotation) {
    auto turn = addSprite(nullptr, "pipe_turn.png", position);
    if (!turn || !_pipeLayer) return;
    turn->setRotation(rotation);
    _pipeLayer->addChild(turn.get(), 3);
}

void KioskScene::createPipeTCrossToPosition(const engine::Vec2& position, float rotation) {
    auto cross = addSprite(nullptr, "pipe_t_turn.png", position);
    if (!cross || !_pipeLayer) return;
    cross->setRotation(rotation);
    _pipeLayer->addChild(cross.get(), 3);
}

void KioskScene::createPipeHoleToPosition(const engine::Vec2& position) {
    if (_pipeLayer) addSprite(_pipeLayer.get(), "pipe_hole.png", position);
}

// Each machine is piped once, and a machine the kiosk does not have yet is left unmarked, so the
// call can be repeated when it arrives. The first machine piped in a row also builds the pipes
// which that row shares.
void KioskScene::createPipesForMachine(MachineIds id) {
    auto machine = machineWithId(id);
    if (!machine || machinePiped(id)) return;
    _machinePiped[std::size_t(id)] = true;
    const int row = rowNumberWithMachineId(id);
    // Row numbers start at 1, so row 1 lies at _firstRowY itself and row 3 two steps further.
    const float rowLine = _firstRowY + _rowStep * float(row - 1);
    const float pipeY = rowLine + _pipeRowRise;
    const engine::Vec2 outlet = machine->position() + _pipeExitOffset;

    createPipeHoleToPosition({outlet.x, rowLine + _pipeStartY});
    // Ends one bend short of the row's pipe to leave room for the joint placed next.
    createPipeFromPosition(outlet, {outlet.x, pipeY - _pipeBendSize});
    // The row's pipe begins at column 0, which needs only a corner; the other columns join a pipe
    // that runs past them.
    if (machine->_column == 0)
        createPipeTurnToPosition({outlet.x, pipeY}, 0);
    else
        createPipeTCrossToPosition({outlet.x, pipeY}, 0);

    bool& built = _rowPipesBuilt[std::size_t(row - 1)];
    if (built) return;
    built = true;
    // Placed by the grid, so the row's pipes start there whether that machine is bought or not.
    const float firstOutletX = machinePosition(kFirstOfRow[row - 1]).x + _pipeExitOffset.x;
    createPipeFromPosition({firstOutletX + _pipeBendSize, pipeY}, {kRowPipeEndX, pipeY});
    // Trunk and riser are built with row 1 only. The other rows just add a crossing on the riser,
    // so they are connected visibly only once a machine of row 1 has been piped.
    if (row == 1) {
        createPipeFromPosition({_pipeTrunkX, kTopCollectorY}, {_pipeTrunkX, 0});
        createPipeTCrossToPosition({_pipeTrunkX, kTopCollectorY}, 180);
        createPipeTurnToPosition({_pipeRiserX, kTopCollectorY}, 90);
        createPipeFromPosition({_pipeRiserX, kTopCollectorY - _pipeBendSize}, {_pipeRiserX, kRiserBottomY});
    } else {
        createPipeTCrossToPosition({_pipeRiserX, pipeY}, 90);
    }
}

// Returns the corner points from the machine's outlet to the end of the trunk. Row 1 gives 5
// points, any other row 9, because it also passes along its own pipe and the riser. If the kiosk
// lacks the machine, its grid place and column 0 are used.
std::vector<engine::Vec2> KioskScene::movePointArrayWithMachineId(MachineIds id) const {
    std::vector<engine::Vec2> path;
    auto machine = machineWithId(id);
    const engine::Vec2 place = machine ? machine->position() : machinePosition(id);
    const int column = machine ? machine->_column : 0;
    const engine::Vec2 outlet = place + _pipeExitOffset;
    const float x = outlet.x, bend = _pipeBendSize;
    const int row = rowNumberWithMachineId(id);
    const float pipeY = _firstRowY + _rowStep * float(row - 1) + _pipeRowRise;

    path.push_back(outlet);
    // In row 1 the first two columns turn right towards the trunk, while later columns turn left.
    if (row == 1 && column < 2) {
        path.insert(path.end(), {{x, kTopCollectorY - bend}, {x + bend, kTopCollectorY}});
    } else if (row == 1) {
        path.insert(path.end(), {{x, kTopCollectorY}, {x - bend, kTopCollectorY}});
    } else {
        path.insert(path.end(), {{x, pipeY - bend},
                                 {x + bend, pipeY},
                                 {kRowPipeEndX, pipeY},
                                 {_pipeRiserX, pipeY + bend},
                                 {_pipeRiserX, kTopCollectorY - bend},
                                 {kRowPipeEndX, kTopCollectorY}});
    }
    path.insert(path.end(), {{_pipeTrunkX, kTopCollectorY}, {_pipeTrunkX, kTrunkTopY}});
    return path;
}

void KioskScene::productReady(ZombieMachine* machine) {
    if (!machine || _sceneLeft) return;
    machine->increaseProductReadyCount(1);
    const int productLevel = machine->machineData() ? machine->machineData()->productLevel : 0;
    auto product = ProductInTube::createWithProductId(MachineInfo::productIdWithMachineId(machine->machineId(), productLevel));
    if (product && _tubeProductLayer) {
        product->_pathPoints = movePointArrayWithMachineId(machine->machineId());
        _tubeProductLayer->addChild(product.get());
        startProductAnimationStep(product);
        // The callback at the end of the first segment searches this list, so the product has to
        // be in it by then; otherwise it would stop at the first corner.
        _productsInTubes.push_back(product);
        updateMissionGhostValues();
    }
    // The lesson follows its first product down to the counter, then ends.
    if (_zombieUsagePart2 && machine->machineId() == MachineIds(1) && _zombieUsageProductionStarted &&
        !_zombieUsageProductScrolled && _worldNode && !_snapPositions.empty()) {
        // Set before the scroll starts, so that further products of this machine do not start it
        // again.
        _zombieUsageProductScrolled = true;
        _worldNode->run(engine::act::sequence({engine::act::delay(0.2f),
                                               engine::act::sineInOut(engine::act::moveTo(1.5f, {0, _snapPositions[0]})),
                                               engine::act::call([this] { productReadyAtZombieTutorial(); })}));
    }
    if (_kioskIntroMode) return;
    const float u = kiosk_detail::uniformDraw();
    const char* sound = u < 0.33f ? "item_ready_01.aifc" : u < 0.66f ? "item_ready_02.aifc" : "item_ready_03.aifc";
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, 0.8f);
}

// Moves the product along one segment and calls itself again from the callback. A path of 5 points
// makes 4 moves; when one point is left the product has arrived. The second parameter is not used.
void KioskScene::startProductAnimationStep(const std::shared_ptr<ProductInTube>& product, bool) {
    if (!product) return;
    auto& path = product->_pathPoints;
    if (path.size() <= 1) {
        auto it = std::find(_productsInTubes.begin(), _productsInTubes.end(), product);
        const auto keep = product; // the list may hold the last reference
        // Erased before addProductToKiosk, which refreshes the ghost amounts and would otherwise
        // count the product both in the tubes and on the counter. `product` may refer to the
        // erased list entry itself, so only `keep` is used from here on.
        if (it != _productsInTubes.end()) _productsInTubes.erase(it);
        addProductToKiosk(keep->_productId, true);
        keep->removeFromParent();
        return;
    }
    const engine::Vec2 from = path[0], to = path[1];
    product->setPosition(from);
    product->setRotation(rotationFromTo(from, to));
    ProductInTube* raw = product.get();
    // The time follows from the length, so the speed is the same on every segment: 200 points take
    // half a second. The raw pointer is only compared, never dereferenced; if the product has left
    // the list, the trip simply ends.
    product->run(engine::act::sequence({engine::act::moveTo(distance(from, to) / kProductSpeed, to),
                                        engine::act::call([this, raw] {
                                            for (const auto& travelling : _productsInTubes)
                                                if (travelling.get() == raw) {
                                                    // This step may erase the entry being looped over,
                                                    // so the loop has to be left right after it.
                                                    startProductAnimationStep(travelling);
                                                    return;
                                                }
                                        })}));
    // Dropping the first point makes this segment's end the next one's start; `from` and `to` are
    // copies and stay valid.
    path.erase(path.begin());
}

void KioskScene::addProductToKiosk(ProductIds productId, bool playSound) {
    auto product = ProductOnCounter::createWithProductId(productId);
    if (product) {
        _productsOnCounter.push_back(product);
        if (_kioskGraphics) _kioskGraphics->addProductToCounter(product);
    }
    // A car is sent for only when none stands at the counter, so further products do not call
    // more.
    if (!_carAtCounter) driveFirstCarToKiosk();
    updateMissionGhostValues();
    if (playSound && !_kioskIntroMode) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("item_arrive_01.aifc", 1);
}

