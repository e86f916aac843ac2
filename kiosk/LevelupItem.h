#pragma once

#include "app/GNBase.h"
#include "content/LevelProgressionData.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class TextContainer;

// One card of the level-up popup: what the new level unlocks (a machine, an upgrade, equipment, a zombie, a boss,
// the droids, leaderboards, league ranks, daily challenges) or the premium currency it grants, over a glow with a
// caption, and the description its hint bubble shows. The card itself draws no image.
class LevelupItem : public GNBase<engine::Sprite> {
public:
    // Empty when the card's node cannot be made.
    static std::shared_ptr<LevelupItem> createWithItemId(LevelupItemIds id);
    static std::shared_ptr<LevelupItem> createWithPremiumCurrency(int amount);

    bool init() override;
    virtual bool initWithItemId(LevelupItemIds id);
    virtual bool initWithPremiumCurrency(int amount);

    std::string typeName() const override { return "LevelupItem"; }
    const std::shared_ptr<TextContainer>& titleText() const { return _titleText; }
    const std::string& descriptionText() const { return _descriptionText; }
    // The main icon; empty for a code that names nothing.
    const std::shared_ptr<engine::Sprite>& iconSprite() const { return _iconSprite; }

protected:
    LevelupItem() = default;

private:
    std::shared_ptr<engine::Sprite> _addIcon(const std::string& frame, const engine::Vec2& at, float scale, bool shadow);

    std::shared_ptr<TextContainer> _titleText;
    std::string _descriptionText;
    std::shared_ptr<engine::Sprite> _iconSprite;
};
