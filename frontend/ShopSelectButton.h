#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "frontend/ShopViews.h"

#include <memory>

class ScalableBgSprite;
class TextContainer;

// One category tile of the shop's main view: the category's picture on a coloured face with its name.
class ShopSelectButton : public GNBase<engine::Sprite> {
public:
    // Empty when the sprite cannot be made.
    static std::shared_ptr<ShopSelectButton> createWithItemId(ShopViews view);
    virtual bool initWithItemId(ShopViews view);
    bool init() override;

    // The greyed look only; the caller disables the tile's button.
    void disableButton();

    ShopViews itemId() const { return _itemId; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& secondPicture() const { return _secondPicture; }
    const std::shared_ptr<ScalableBgSprite>& colourBackground() const { return _colourBackground; }
    const std::shared_ptr<TextContainer>& title() const { return _title; }

protected:
    ShopSelectButton() = default;

private:
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _secondPicture;
    std::shared_ptr<ScalableBgSprite> _colourBackground;
    std::shared_ptr<ScalableBgSprite> _border;
    std::shared_ptr<ScalableBgSprite> _shine;
    std::shared_ptr<TextContainer> _title;
    ShopViews _itemId = ShopViewMain;
};
