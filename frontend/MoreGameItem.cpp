/*
 * Lays out one promoted game as a shop item: picture, name plate, texts, install reward and play
 * button. The factory stores the model and the button first and then runs init, which builds
 * everything from them in one go. Optional pieces that fail to load are left out, and the reward
 * pieces are hidden when there is nothing to earn.
 */
#include "frontend/MoreGameItem.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/labels/Label.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/ScalableBgSprite.h"

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
const engine::Vec2 kPlateAt(0, 182);
constexpr int kButtonZ = 10;

} // namespace

std::shared_ptr<MoreGameItem> MoreGameItem::createMoreGamesWithModel(const MoreGamesModel& entry,
                                                                     const std::shared_ptr<BuyButton>& playButton) {
    auto item = gn_vantic_allocator<MoreGameItem>::alloc();
    // A failed init gives an empty pointer, so callers have to check the result.
    if (!item->initMoreGamesWithModel(entry, playButton)) return {};
    return item;
}

bool MoreGameItem::initMoreGamesWithModel(const MoreGamesModel& entry, const std::shared_ptr<BuyButton>& playButton) {
    // Both members must be set before init runs, because it reads the entry for picture, name and
    // tracking id and takes over the button.
    _playButton = playButton;
    _entry = entry;
    return init();
}

bool MoreGameItem::init() {
    if (!engine::Sprite::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    const int reward = FirebaseRCHelper::sharedHelper()->getAndroidRewardForInstallGame();

    _contentNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _contentNode->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_contentNode.get());
    _pictureHolder = GNUtils::createSpriteOrBlank(kEmptyFrame);
    _pictureHolder->setAnchorPoint(engine::Vec2(0, 0));
    // The holder's offset adds to that of its children: the game picture at -55 ends up at 46 - 55
    // = -9 in the item, and the reward picture at -30 ends up at 16.
    _pictureHolder->setPosition(0, 46);
    _contentNode->addChild(_pictureHolder.get());
    _gamePicture = GNUtils::createSprite(_entry.gameImage);
    if (_gamePicture) {
        _gamePicture->setScale(2);
        _gamePicture->setPosition(0, -55);
        _pictureHolder->addChild(_gamePicture.get());
    }

    // Languages other than English get a wider plate. Plate and texts derive from this one width:
    // 320 gives a plate of 324 and a text limit of 310.
    const float plateWidth = TextManager::sharedManager()->isEnglish() ? 320 : 380;
    _namePlate = ScalableBgSprite::createWithEmptySpriteName(kEmptyFrame, "shop_number_bg", plateWidth + 4, 74, 10, "", 0);
    if (_namePlate) {
        _contentNode->addChild(_namePlate.get());
        _namePlate->tintToColor(engine::Color3B(0, 0, 0));
        _namePlate->updateOpacity(0.4f);
        _namePlate->setPosition(kPlateAt);
    }
    // Places a node and adds it to the item itself, not to _contentNode, so moving only the
    // content node would leave these behind. Null nodes are skipped, which lets the calls below
    // pass on whatever was created.
    auto add = [this](const std::shared_ptr<engine::Node>& node, const engine::Vec2& at) {
        if (!node) return;
        node->setPosition(at);
        addChild(node.get());
    };
    // The header sits at 182 - 14 = 168 and the game's name at 182 + 15 = 197, both on the plate.
    add(TextContainer::create("QUARRIN GAMES", TextStyleOutlined, 0.3f, false, plateWidth - 10,
                              engine::TextHAlign::Center, engine::TextVAlign::Center),
        kPlateAt + engine::Vec2(0, -14));
    _nameText = TextContainer::create(_entry.gameName, TextStyleTitleBlue, 0.6f, true, plateWidth - 10,
                                      engine::TextHAlign::Center, engine::TextVAlign::Center);
    add(_nameText, kPlateAt + engine::Vec2(0, 15));
    _installText = TextContainer::create("Install the game from the store now to claim you free  reward",
                                         TextStyleOutlined, 0.3f, false, 0, engine::TextHAlign::Center,
                                         engine::TextVAlign::Center);
    if (_installText) _installText->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
    add(_installText, engine::Vec2(-14, -210));

    auto rewardPicture = GNUtils::createSprite("rewardPlaceHolder.png");
    if (rewardPicture) {
        rewardPicture->setScale(2.5f);
        rewardPicture->setPosition(0, -30);
        _pictureHolder->addChild(rewardPicture.get());
    }
    _rewardLabel = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", DravikMathUtil::numberFormatWithCommas(reward)));
    if (_rewardLabel) {
        _rewardLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        // The scale has to be set before the icon is placed, because the icon's x is worked out
        // from the scaled width.
        _rewardLabel->setScale(0.7f);
        add(_rewardLabel, engine::Vec2(-28, 15));
        _rewardIcon = GNUtils::createSprite("premium_amount_icon_currency.png");
        if (_rewardIcon) {
            _rewardIcon->setScale(0.85f);
            // Follows the width of the number, so a longer reward pushes the icon to the right. A
            // label 100 wide at scale 0.7 gives 35 + 6 = 41, while the label itself, centred on
            // -28, ends at 7.
            add(_rewardIcon, engine::Vec2(_rewardLabel->contentSize().width * _rewardLabel->scaleX() / 2 + 6, 15));
        }
    }
    // A reward already claimed for this tracking id, or one of zero, hides number, icon, install
    // text and reward picture. They are hidden and not removed, so the accessors still return
    // them.
    if (GameData::sharedData()->isMoreGameItemRewardedWithId(_entry.trackingId) || reward == 0) {
        // The casts give the four pointers one common type for the list; the null check covers
        // those that were never created.
        for (const std::shared_ptr<engine::Node>& node :
             {std::shared_ptr<engine::Node>(_rewardLabel), std::shared_ptr<engine::Node>(_rewardIcon),
              std::shared_ptr<engine::Node>(_installText), std::shared_ptr<engine::Node>(rewardPicture)})
            if (node) node->setVisible(false);
    }

    if (_playButton) {
        // A node can have only one parent, so the button is detached from an earlier one before it
        // is added here. _playButton keeps it alive in between.
        _playButton->removeFromParent(false);
        _playButton->setPosition(0, -142);
        addChild(_playButton.get(), kButtonZ);
        _playButton->setBackgroundColour(engine::Color3B(55, 166, 166));
        // Price and text are emptied, whatever the shop had put there.
        _playButton->updatePriceString("");
        _playButton->updateText("");
    }
    return true;
}
