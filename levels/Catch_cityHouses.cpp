// The city's facades: loose bricks, rows of lit windows, at most one neon sign and maybe an ambience sound per
// building.

#include "levels/Catch_city.h"

#include "app/DravikMathUtil.h"
#include "levels/BuildingInfo.h"
#include "levels/BuildingNeonSign.h"
#include "levels/BuildingWindow.h"
#include "levels/CatchWorld.h"

#include <array>
#include <cmath>

using CatchWorld::unitRandom;

namespace {

constexpr float kAmbienceChance = 0.25f;
constexpr float kSignChance = 0.3f;
constexpr float kDarkWindowChance = 0.3f;
constexpr float kDragonChance = 0.5f;
constexpr float kOpenSignChance = 0.5f;
constexpr float kAmbienceRadius = 600; // px
constexpr float kFacadeMargin = 140;   // px from each side of a building to its outer window columns
constexpr float kColumnPitch = 160;    // px, the least
constexpr float kRowPitch = 160;       // px
constexpr int kRows = 4;
constexpr float kRoofClearance = 60; // px of roof at least above a window's top edge

struct Ambience {
    const char* file;
    float gain;
};

// Splits a draw from 0 to 1 into four equal quarters, each with its own gain; 0.6 gives the second
// house party at 0.8.
Ambience ambienceFor(float c) {
    if (c < 0.25f) return {"amb_cooking.ogg", 0.5f};
    if (c < 0.5f) return {"amb_houseparty-1.ogg", 0.5f};
    if (c < 0.75f) return {"amb_houseparty-2.ogg", 0.8f};
    return {"amb_tv_western.ogg", 0.25f};
}

using Windows = std::vector<std::shared_ptr<BuildingWindow>>;

} // namespace

void Catch_city::decorateHouses() {
    for (const auto& building : _buildings)
        if (building) decorateHouse(*building);
}

void Catch_city::decorateHouse(const BuildingInfo& building) {
    // Height of the roof at x, or 0 where no ground segment covers it. The y passed in does not
    // matter to the lookup.
    const auto roofAt = [this](float x) { return surfacePointAtPosition(engine::Vec2(x, 0)).y; };
    // Drawn at the top, so a building uses this random number even if it turns out too narrow for
    // a sign.
    const float signDraw = unitRandom();

    if (unitRandom() < kAmbienceChance) {
        const float x = building.startX + building.width * unitRandom();
        const Ambience ambience = ambienceFor(unitRandom());
        createSoundEmitterToPosition(engine::Vec2(x, roofAt(x)), ambience.file, ambience.gain, kAmbienceRadius,
                                     kAmbienceRadius, true);
    }

    // About one brick per 80 px, plus one because the loop includes its upper bound: a building
    // 800 px wide gets 11. A negative count places none.
    const int bricks = static_cast<int>(std::round(building.width / 80));
    for (int i = 0; bricks >= 0 && i <= bricks; ++i) {
        const float x = building.startX + 60 + std::round(unitRandom() * (building.width - 120));
        // Heights run from -300 to 60 px below the roof at the brick's own x, so with a roof at
        // 400 they lie between -300 and 340.
        const float y = std::round(unitRandom() * (roofAt(x) + 240) - 300);
        auto brick = CatchWorld::addSprite(_groundNode.get(), "city_building_brick_1.png", engine::Vec2(x, y), 1,
                                           engine::Vec2(0.5f, 0.5f));
        // The tint is the building's facade colour, so the bricks match the wall they lie on.
        if (brick) brick->setColour(building.color);
    }

    // Columns kFacadeMargin in from both sides, at least kColumnPitch apart; a building too narrow for two gets one
    // in its middle and no sign, one narrower than both margins none.
    const float span = building.width - 2 * kFacadeMargin;
    if (span < 0) return;
    // Counts the gaps between columns, so there is one more column than this. A width of 800
    // leaves a span of 520, hence 3 gaps of 173 px and windows at 140, 313, 486 and 659 from the
    // left edge. A width of 400 gives 0 gaps and one column at 200.
    const int columns = static_cast<int>(std::floor(span / kColumnPitch));
    const float pitch = columns > 0 ? std::round(span / static_cast<float>(columns)) : 0;
    const float firstX = columns > 0 ? building.startX + kFacadeMargin : building.startX + building.width / 2;
    const auto style = static_cast<WindowTypes>(building.windowStyle);
    const float halfHeight = BuildingWindow::windowHeightWithType(style) / 2;
    // A sign covers at least two neighbouring windows, so a single column rules it out.
    const bool seeksSign = signDraw < kSignChance && columns > 0;

    std::array<Windows, 3> candidates; // by row: 0, 1, then 2 and 3
    for (int k = 0; k < kRows; ++k) {
        // The rows' top edges lie at -100, 60, 220 and 380, counted from the lowest; the window's
        // centre hangs half its height below.
        const float top = kRowPitch * k - 100;
        const float y = top - halfHeight;
        for (int j = 0; j <= columns; ++j) {
            const float x = firstX + pitch * static_cast<float>(j);
            const float lowest = top + kRoofClearance;
            // Checks the roof 40 px to both sides, so a window near a slope is dropped if either
            // side is too low. The row at 380 needs a roof of at least 440 at both points.
            if (roofAt(x - 40) < lowest || roofAt(x + 40) < lowest) continue;
            auto window = BuildingWindow::createWithWindowType(style);
            if (!window) continue;
            _groundNode->addChild(window.get());
            window->setPosition(engine::Vec2(x, y));
            // A dark window is hidden, not left out, so it still counts as a candidate and may be
            // the first of a sign group.
            if (unitRandom() < kDarkWindowChance) window->setVisible(false);
            if (seeksSign) candidates[static_cast<size_t>(std::min(k, 2))].push_back(window);
        }
    }
    if (!seeksSign) return;

    // Goes through the rows from the bottom and stops at the first one that yields a sign
    // position, which keeps it to one sign per building.
    for (const Windows& row : candidates) {
        // Shuffling a copy picks a random first window and a random order of partners; the copy
        // shares the same window objects, so hiding them takes effect on the facade.
        Windows shuffled = row;
        DravikMathUtil::shuffleArray(shuffled);
        if (shuffled.empty()) continue;
        const auto& first = shuffled.front();
        std::shared_ptr<BuildingWindow> partnerA, partnerB;
        for (const auto& window : shuffled) {
            // Partners must be lit and exactly one pitch away. The comparison is exact, which
            // works because the pitch was rounded to a whole number and the columns are placed at
            // multiples of it; whole building positions keep the differences exact.
            if (!window->isVisible() || std::fabs(window->position().x - first->position().x) != pitch) continue;
            if (!partnerA) partnerA = window;
            else if (!partnerB) partnerB = window;
        }
        if (!partnerA) continue;

        std::shared_ptr<BuildingNeonSign> sign;
        // The dragon spans three windows, so it needs two partners and is centred on the first
        // window. With one partner no dragon draw is made.
        if (partnerB && unitRandom() < kDragonChance) {
            first->setVisible(false);
            partnerA->setVisible(false);
            partnerB->setVisible(false);
            sign = BuildingNeonSign::createWithSignType(NeonSignDragon);
            if (sign) sign->setPosition(first->position());
        } else {
            first->setVisible(false);
            partnerA->setVisible(false);
            sign = BuildingNeonSign::createWithSignType(unitRandom() < kOpenSignChance ? NeonSignOpen : NeonSignFood);
            const engine::Vec2 at = first->position();
            // Centres the two-window sign between the pair: windows at 313 and 140 put it at
            // 226.5.
            if (sign) sign->setPosition(engine::Vec2(at.x + (partnerA->position().x - at.x) / 2, at.y));
        }
        if (sign) _groundNode->addChild(sign.get());
        return;
    }
}
