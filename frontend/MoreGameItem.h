#pragma once

#include "frontend/ShopItem.h"
#include "services/MoreGamesModel.h"

#include <memory>

namespace engine {
class Label;
}
class BuyButton;
class ScalableBgSprite;
class TextContainer;

// One promoted game of the shop's more-games view: picture, name under the publisher header, the install reward
// while it is still to be had, and the play button the shop made for it.
class MoreGameItem : public ShopItem {
public:
    static std::shared_ptr<MoreGameItem> createMoreGamesWithModel(const MoreGamesModel& entry,
                                                                  const std::shared_ptr<BuyButton>& playButton);
    virtual bool initMoreGamesWithModel(const MoreGamesModel& entry, const std::shared_ptr<BuyButton>& playButton);
    bool init() override;

    const MoreGamesModel& entry() const { return _entry; }
    const std::shared_ptr<engine::Sprite>& gamePicture() const { return _gamePicture; }
    const std::shared_ptr<engine::Sprite>& rewardIcon() const { return _rewardIcon; }
    const std::shared_ptr<engine::Label>& rewardLabel() const { return _rewardLabel; }
    const std::shared_ptr<TextContainer>& installText() const { return _installText; }
    const std::shared_ptr<ScalableBgSprite>& namePlate() const { return _namePlate; }
    const std::shared_ptr<BuyButton>& playButton() const { return _playButton; }

protected:
    MoreGameItem() = default;

private:
    std::shared_ptr<engine::Sprite> _pictureHolder;
    std::shared_ptr<engine::Sprite> _gamePicture;
    std::shared_ptr<engine::Sprite> _rewardIcon;
    std::shared_ptr<ScalableBgSprite> _namePlate;
    std::shared_ptr<engine::Label> _rewardLabel;
    std::shared_ptr<TextContainer> _installText;
    std::shared_ptr<BuyButton> _playButton;
    std::shared_ptr<TextContainer> _nameText;
    std::shared_ptr<engine::Node> _contentNode;
    MoreGamesModel _entry;
};
