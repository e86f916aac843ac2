#pragma once

#include "ui/PopupController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LevelupItem;

// The level-up popup (popup type 6): the new level's number under the title, then a card for each thing the level
// unlocks and one for its premium currency, popping in 0.4 s apart with a star burst, each a button whose hint
// bubble says what was unlocked. It is built before the level is raised, so it shows the level after the current
// one; building it grants that level's premium currency.
class PopupLevelup : public PopupController {
public:
    static constexpr int kPopupType = 6;

    // Empty when the frame cannot be built; nothing is granted then.
    static std::shared_ptr<PopupLevelup> create();
    bool init() override;

    // Card `index` becomes a button; an index without a card does nothing.
    void registerItemButton(int index);
    // The card sound and a burst of stars at a point of the content node.
    void addParticleExplosionAtPosition(const engine::Vec2& position);
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using PopupController::buttonClicked;

    std::string typeName() const override { return "PopupLevelup"; }
    const std::vector<std::shared_ptr<LevelupItem>>& items() const { return _items; }
    const std::shared_ptr<engine::Sprite>& levelHeader() const { return _levelHeader; }
    const std::shared_ptr<engine::Label>& levelLabel() const { return _levelLabel; }
    int firstItemButtonId() const { return _firstItemButtonId; }

protected:
    PopupLevelup() = default;

private:
    void _buildHeader(int newLevel);
    void _layOutItems();

    std::vector<std::shared_ptr<LevelupItem>> _items;
    std::int32_t _firstItemButtonId = 6000;
    std::shared_ptr<engine::Sprite> _levelHeader;
    std::shared_ptr<engine::Label> _levelLabel;
};
