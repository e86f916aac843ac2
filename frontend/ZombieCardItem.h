#pragma once

#include "content/ZombieIds.h"
#include "frontend/ShopItem.h"

#include <memory>

class ButtonGraphics;
class GNButtonData;

// One zombie card of the shop's card view: picture, name, quote, environment, taste and juiciness, with the share
// button the shop made for it.
class ZombieCardItem : public ShopItem {
public:
    // Empty when the card's frame is missing.
    static std::shared_ptr<ZombieCardItem> createWithZombieIdId(ZombieIds zombie,
                                                                const std::shared_ptr<ButtonGraphics>& shareGraphic,
                                                                const std::shared_ptr<GNButtonData>& shareButton);
    virtual bool initWithZombieIdId(ZombieIds zombie, const std::shared_ptr<ButtonGraphics>& shareGraphic,
                                    const std::shared_ptr<GNButtonData>& shareButton);
    bool init() override;

    // The shared look, once the card has been shared.
    void updateShareState();

    ZombieIds zombieId() const { return _zombie; }
    const std::shared_ptr<engine::Sprite>& titlePicture() const { return _titlePicture; }
    const std::shared_ptr<engine::Sprite>& picture() const { return _picture; }
    const std::shared_ptr<engine::Sprite>& cardBackground() const { return _cardBackground; }
    const std::shared_ptr<ButtonGraphics>& shareGraphic() const { return _shareGraphic; }

protected:
    ZombieCardItem() = default;

private:
    std::shared_ptr<engine::Sprite> _titlePicture;
    std::shared_ptr<engine::Sprite> _picture;
    std::shared_ptr<engine::Sprite> _cardBackground;
    std::shared_ptr<ButtonGraphics> _shareGraphic;
    std::shared_ptr<GNButtonData> _shareButton;
    ZombieIds _zombie = ZombieIdNone;
};
