/*
 * Runs the customers' cars and turns the products on the counter into cash. A car sent off by
 * driveFirstCarToKiosk carries its whole visit as one action sequence, which calls
 * sellCurrentProductsToCustomer at the counter, and that sale sends the next car while products
 * remain. The chain therefore feeds itself and ends when the counter is empty, after which a new
 * drive has to be started. Most sounds here grow quieter as the view scrolls away from the kiosk.
 */
#include "kiosk/KioskScene.h"

#include "app/SoundPlayer.h"
#include "content/LevelProgressionInfo.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "kiosk/KioskCashAnimation.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/KioskVehicle.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "kiosk/detail/KioskSwitches.h"
#include "state/GameData.h"
#include "ui/CurrencyIndicator.h"

#include <algorithm>
#include <utility>

using kiosk_detail::uniformDraw;

namespace {

constexpr float kCarToCounterSeconds = 1.2f;
constexpr float kCarWaitSeconds = 0.5f;
constexpr float kCarLeaveSeconds = 4;
constexpr float kCarLeaveX = -2000;
constexpr int kCounterOverflow = 10; // above this a customer takes the excess

void play(const char* file, float volume) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume);
}

} // namespace

void KioskScene::createCars() {
    if (!_carLayer) return;
    while (int(_vehicles.size()) < kCarQueueLength) {
        const CustomerIds previous = _vehicles.empty() ? CustomerIdNone : _vehicles.back()->customerId();
        auto car = KioskVehicle::createWithRandomVehicleAndCustomer(previous);
        // Returning rather than trying again keeps a failing create from looping for ever; the
        // queue is then just shorter.
        if (!car) return;
        _carLayer->addChild(car.get());
        car->setPosition(_carQueueStart + engine::Vec2(_carSpacing * float(_vehicles.size()), 0));
        _vehicles.push_back(car);
    }
}

void KioskScene::driveFirstCarToKiosk() {
    if (_vehicles.empty()) return;
    const float m = snapRatioWithPosY(_worldNode->position().y);
    // The sound fades with the scroll: m of 0.2 plays at 0.6, and from 1 on nothing plays.
    if (m < 1) play("kiosk_customer_move_01.aifc", (1 - m) * 0.75f);
    // Covers the drive as well as the wait, and is cleared by the sale.
    _carAtCounter = true;

    // This copy keeps the car alive when it is erased from the queue below.
    std::shared_ptr<KioskVehicle> car = _vehicles.front();
    const float y = car->position().y;
    const float counterX = (_kioskGraphics ? _kioskGraphics->position().x : 0) + 80;
    car->stopAllActions();
    car->run(engine::act::sequence(
        {engine::act::sineInOut(engine::act::moveTo(kCarToCounterSeconds, {counterX, y})),
         engine::act::delay(kCarWaitSeconds), engine::act::call([this] { sellCurrentProductsToCustomer(false); }),
         engine::act::sineInOut(engine::act::moveTo(kCarLeaveSeconds, {kCarLeaveX, y})), engine::act::removeSelf()}));
    // The order matters: erasing first leaves the room that createCars fills, and the tween then
    // sends every car to the place of its new index.
    _vehicles.erase(_vehicles.begin());
    createCars();
    tweenCarsToRightPosition();
}

void KioskScene::tweenCarsToRightPosition() {
    for (std::size_t i = 0; i < _vehicles.size(); ++i) {
        const auto& car = _vehicles[i];
        car->stopAllActions();
        const engine::Vec2 place = _carQueueStart + engine::Vec2(_carSpacing * float(i), 0);
        car->run(engine::act::sequence({engine::act::delay(0.2f * float(i)),
                                        engine::act::sineInOut(engine::act::moveTo(1.4f, place))}));
    }
}

void KioskScene::sellCurrentProductsToCustomer(bool sellAll) {
    // A car's pending sale may still fire after the scene was left, and must not sell then.
    if (_sceneLeft) return;
    if (!sellAll) {
        if (_kioskGraphics) _kioskGraphics->pullCashRegisterHandle();
        _carAtCounter = false;
        const float m = snapRatioWithPosY(_worldNode->position().y);
        if (m < 1) play("kiosk_customer_leave_01.aifc", (1 - m) * 0.75f);
        play("cashreg_counter_lever.aifc", m > 0.5f ? 0.15f : 0.5f);
    }

    const int waiting = int(_productsOnCounter.size());
    // With up to ten products waiting a customer takes one, and above that the excess: 10 waiting
    // sells 1, 14 sells 4, and an empty counter sells nothing.
    const int count = sellAll ? waiting : waiting == 0 ? 0 : waiting <= kCounterOverflow ? 1 : waiting - kCounterOverflow;
    int sum = 0;
    // Groups the sale by product, so A, B, A becomes A twice and B once, and productSold is called
    // once per product.
    std::vector<std::pair<ProductIds, int>> tally;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<ProductOnCounter> product = _productsOnCounter.front();
        _productsOnCounter.erase(_productsOnCounter.begin());
        if (_kioskGraphics) _kioskGraphics->removeProductFromCounter(product);
        if (auto info = ProductsInfo::infoWithProductId(product->_productId)) sum += info->value;
        auto entry = std::find_if(tally.begin(), tally.end(),
                                  [&](const std::pair<ProductIds, int>& t) { return t.first == product->_productId; });
        if (entry == tally.end())
            tally.emplace_back(product->_productId, 1);
        else
            ++entry->second;
    }

    auto progression = LevelProgressionInfo::sharedInfo();
    // In the intro the products still leave the counter, but the sale counts towards neither
    // missions nor cash.
    if (!_kioskIntroMode)
        for (const auto& [id, sold] : tally) progression->productSold(id, sold);
    if (progression->areAllMissionsCompleted()) showLevelUpGraphicsWithSoundEffect(true);
    if (!_kioskIntroMode) {
        GameData::sharedData()->addCashWithAmount(sum, true);
        if (!sellAll) tweenCoinsToPlayer(sum);
    }
    updateMissionGhostValues();
    // Keeps the chain going. After sellAll the counter is empty, so no car is sent.
    if (!_productsOnCounter.empty()) driveFirstCarToKiosk();
}

void KioskScene::tweenCoinsToPlayer(int amount) {
    auto coins = KioskCashAnimation::createWithCashAmount(amount);
    if (!coins || !_coinLayer) return;
    _coinLayer->addChild(coins.get());
    // The start is a point on the background and the target lies outside this layer, so both are
    // converted to the coin layer's own coordinates.
    const engine::Vec2 start = _coinLayer->toLocal(_backgroundNode->toWorld({20, 120}));
    coins->setPosition(start);
    const engine::Vec2 corner(_screenRight, _screenTop);
    const engine::Vec2 target = _coinLayer->toLocal(_currencyIndicator ? _currencyIndicator->cashPosition() : corner);
    // The cash counter counts the sum up as the coins arrive.
    if (_currencyIndicator) _currencyIndicator->addCash(amount, 0.5f, 1);
    coins->run(engine::act::sequence(
        {engine::act::delay(0.2f),
         engine::act::sineIn(engine::act::bezierTo(1, {target.x - 50, start.y}, {target.x, start.y + 20}, target)),
         engine::act::removeSelf()}));
    if (kiosk_detail::cleanView()) _coinLayer->setVisible(false);
}

void KioskScene::customersHonkCheck() {
    // The next wait starts before the busy check can return, so the loop keeps going. A second
    // call from outside would run a second loop beside the first.
    run(engine::act::sequence(
        {engine::act::delay(20 + 10 * uniformDraw()), engine::act::call([this] { customersHonkCheck(); })}));
    const bool busy = !allMachinesStoppedProduction() || !_productsOnCounter.empty() || !_productsInTubes.empty();
    if (busy) return;
    const float m = snapRatioWithPosY(_worldNode->position().y);
    // The fade meets its floor without a jump: m of 0 gives 1, 0.5 gives 0.575 and 1 gives 0.15. A
    // random factor from 0.1 to 0.5 then scales it.
    const float volume = (m < 1 ? 1 - 0.85f * m : 0.15f) * (0.1f + 0.4f * uniformDraw());
    play(uniformDraw() < 0.5f ? "vehicle_honk_03.aifc" : "vehicle_honk_01.aifc", volume);
}

void KioskScene::kioskIntroAnimationPlayHorns() {
    play("vehicle_honk_02.aifc", 1);
    after("kioskIntroAnimationPlayHorn2", 0.6f, [this](float) { kioskIntroAnimationPlayHorn2(); });
}

void KioskScene::kioskIntroAnimationPlayHorn2() {
    play("vehicle_honk_03.aifc", 1);
}

