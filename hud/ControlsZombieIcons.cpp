// The controls' edge icons: one per off-screen zombie and one for the closest active spawn point, shown while the
// target is off screen, kept in the column of the target's half of the screen and stacked there every frame.
#include "hud/Controls.h"

#include "actors/Zombie.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/HudZombieIcon.h"

#include <algorithm>

namespace {

constexpr float kIconSpacing = 52;
// Dead band at the screen's edges, so that an icon does not flicker there.
constexpr float kShowBeyond = 20;
// On a 480 wide screen an icon appears at x 501, stays at 475 and goes at 469; from -20 to 10 and
// from 470 to 500 it keeps its state.
constexpr float kHideWithin = 10;

void erase(std::vector<std::shared_ptr<HudZombieIcon>>& list, const std::shared_ptr<HudZombieIcon>& icon) {
    auto found = std::find(list.begin(), list.end(), icon);
    if (found != list.end()) list.erase(found);
}

} // namespace

// An icon is held in _zombieIcons and in one column list, and the zombie points to it as well. It
// starts on the right; _placeIcon moves it when the target is in the left half.
void Controls::createZombieIconForZombie(const std::shared_ptr<Zombie>& zombie) {
    if (_zombieIconsHidden || !zombie || !_rightZombieIconColumn) return;
    const auto& info = zombie->_zombieInfo;
    auto icon = HudZombieIcon::createWithZombieType(info ? int(info->zombieTemplate) : 0,
                                                    info ? int(info->actorSubType) : 0);
    if (!icon) return;
    _zombieIcons.push_back(icon);
    _rightColumnIcons.push_back(icon);
    zombie->_hudZombieIcon = icon;
    _rightZombieIconColumn->addChild(icon.get());
    _zombieIconsChanged = true;
}

void Controls::createZombieIconClosestSpawnPoint() {
    if (_zombieIconsHidden || _closestSpawnZombieIcon || !_rightZombieIconColumn) return;
    // A failed creation leaves the member empty, so a later call tries again.
    if (!(_closestSpawnZombieIcon = HudZombieIcon::createWithZombieType(0, 0))) return;
    _zombieIcons.push_back(_closestSpawnZombieIcon);
    _rightColumnIcons.push_back(_closestSpawnZombieIcon);
    _rightZombieIconColumn->addChild(_closestSpawnZombieIcon.get());
    // While this is set, position updates only hide the icon; it takes no column or target
    // position from them.
    _closestSpawnIconSuppressed = true;
    _zombieIconsChanged = true;
}

void Controls::updateIconPositionForZombie(const std::shared_ptr<Zombie>& zombie) {
    if (!zombie || !zombie->_hudZombieIcon) return;
    // _placeIcon compares with the screen's width, so a position inside a parent is converted
    // first.
    const engine::Vec2 p = zombie->parent() ? zombie->parent()->toWorld(zombie->position()) : zombie->position();
    _placeIcon(zombie->_hudZombieIcon, p);
}

void Controls::updateZombieIconForClosestSpawnPointPosition(const engine::Vec2& p) {
    if (!_closestSpawnZombieIcon) return;
    if (_closestSpawnIconSuppressed) {
        _closestSpawnZombieIcon->hideIcon();
        _zombieIconsChanged = true;
        return;
    }
    _placeIcon(_closestSpawnZombieIcon, p);
}

void Controls::_placeIcon(const std::shared_ptr<HudZombieIcon>& icon, const engine::Vec2& p) {
    const float W = _screenSize.width;
    if (icon->_isHidden) {
        if (p.x < -kShowBeyond || p.x > W + kShowBeyond) {
            icon->showIcon();
            _zombieIconsChanged = true;
        }
    } else if (p.x > kHideWithin && p.x < W - kHideWithin) {
        icon->hideIcon();
        _zombieIconsChanged = true;
    }
    const bool leftHalf = p.x < W / 2;
    // _inUpperColumn true stands for the right column, so equal flags mean the wrong one. With a
    // width of 480 and x 100, leftHalf is true, and an icon still flagged true moves to the left.
    // At exactly 240 the target counts as right.
    if (leftHalf == icon->_inUpperColumn) {
        // The target changed halves: the icon changes columns.
        icon->switcedContainer(!leftHalf);
        // This copy keeps the icon alive while its parent and the old list let go of it.
        auto keep = icon;
        keep->removeFromParent(false);
        auto& from = leftHalf ? _rightColumnIcons : _leftColumnIcons;
        auto& to = leftHalf ? _leftColumnIcons : _rightColumnIcons;
        if (auto& holder = leftHalf ? _leftZombieIconColumn : _rightZombieIconColumn) holder->addChild(keep.get());
        erase(from, keep);
        to.push_back(keep);
        _zombieIconsChanged = true;
    }
    // Stored for hidden icons too: _stackZombieIcons needs it to order them once they show.
    icon->_targetPosition = p;
    icon->updateArrowRotationWithPosition(p);
}

void Controls::zombieGotScared(const std::shared_ptr<Zombie>& zombie) {
    if (zombie && zombie->_hudZombieIcon) zombie->_hudZombieIcon->gotScared();
}

void Controls::zombieRanAwayLevel(const std::shared_ptr<Zombie>& zombie) {
    if (!zombie || !zombie->_hudZombieIcon) return;
    // Only the zombie's link is cut here, not the list entries. A later removeZombieIconFromZombie
    // for this zombie finds no icon and returns.
    zombie->_hudZombieIcon->zombieEscaped();
    zombie->_hudZombieIcon.reset();
}

void Controls::removeZombieIconFromZombie(const std::shared_ptr<Zombie>& zombie) {
    if (!zombie || !zombie->_hudZombieIcon) return;
    auto icon = zombie->_hudZombieIcon;
    erase(_zombieIcons, icon);
    // The flag must agree with the list that holds the icon, or the icon would stay in its column
    // and keep its slot.
    erase(icon->_inUpperColumn ? _rightColumnIcons : _leftColumnIcons, icon);
    icon->zombieRemoved();
    zombie->_hudZombieIcon.reset();
    _zombieIconsChanged = true;
}

void Controls::hideZombieIcons() {
    if (_zombieIconsHidden) return;
    // From here on both create methods return early. The loop reaches the spawn point's icon as
    // well, since it is in _zombieIcons too.
    _zombieIconsHidden = true;
    for (const auto& icon : _zombieIcons) icon->hideIconPermanently();
    _zombieIconsChanged = true;
}

// A bubble sort: in ascending order, hidden, 900, 700 becomes 900, 700, hidden in the first pass
// and 700, 900, hidden in the second; the third swaps nothing and ends the loop.
void Controls::_stackZombieIcons(std::vector<std::shared_ptr<HudZombieIcon>>& column, engine::Node* holder,
                                 bool ascending) {
    // Shown icons bubble up past hidden ones and into order by their zombie's x; hidden ones never move up.
    int gaps = 0;
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Counted afresh in each pass, so the last one decides: it ends as the number of shown
        // icons less one. Six shown icons give 5, and the scale 3 / 5 = 0.6 shrinks 260 points to
        // 156.
        gaps = 0;
        for (std::size_t i = 1; i < column.size(); ++i) {
            const HudZombieIcon& icon = *column[i];
            if (icon._isHidden) continue;
            ++gaps;
            const HudZombieIcon& before = *column[i - 1];
            const float a = before._targetPosition.x, b = icon._targetPosition.x;
            // The comparisons are strict: swapping icons with equal x would never let the loop
            // end.
            if (before._isHidden || (ascending ? a > b : a < b)) {
                std::swap(column[i - 1], column[i]);
                swapped = true;
            }
        }
    }
    if (!_zombieIconsChanged) return;
    for (std::size_t i = 0; i < column.size(); ++i) column[i]->setPosition(0, -kIconSpacing * static_cast<float>(i));
    // The stack spans at most three spacings.
    if (holder) holder->setScale(gaps > 3 ? 3 * kIconSpacing / (kIconSpacing * static_cast<float>(gaps)) : 1.0f);
}
