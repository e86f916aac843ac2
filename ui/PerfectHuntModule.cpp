/*
 * Lays out a score panel and plays the change from an old score to the current one. Construction
 * builds the score block and then the share block, which takes its height from the score box and
 * waits off to the left. For the animation, updateOldScore comes first: it reads the current score
 * again and puts the old one on the label. Then animateScores compares the two and, on a rise,
 * changes the label, bounces it and schedules the slide of the share block.
 */
#include "ui/PerfectHuntModule.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "services/GameCenterHelper.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScalableBgSprite.h"

#include <cmath>

namespace act = engine::act;

namespace {

const char* const kBlankFrame = "empty_general_hud.png";
const engine::Color3B kGolden{255, 200, 20};
constexpr float kShareSlideDelay = 1.5f;

// Groups children under one node, so that a whole block can be moved at once, as the share block
// is.
std::shared_ptr<engine::Sprite> blankHolder() {
    return GNUtils::createSprite(kBlankFrame, engine::Vec2(), 1, engine::Vec2(0, 0));
}

std::shared_ptr<ButtonGraphics> faceOfType(int type) {
    return ButtonGraphics::create(static_cast<ButtonGraphicTypes>(type), "");
}

} // namespace

std::shared_ptr<PerfectHuntModule> PerfectHuntModule::create() {
    return createWithMaxWidth(0);
}

std::shared_ptr<PerfectHuntModule> PerfectHuntModule::createWithMaxWidth(float maxWidth) {
    auto module = gn_vantic_allocator<PerfectHuntModule>::alloc();
    if (!module->initWithMaxWidth(maxWidth)) return {};
    return module;
}

// The width must be stored before init runs, because init lays everything out from it.
bool PerfectHuntModule::initWithMaxWidth(float maxWidth) {
    _maxWidth = maxWidth;
    return init();
}

bool PerfectHuntModule::init() {
    if (!engine::Node::init()) return false;
    if (_maxWidth == 0) _maxWidth = kDefaultWidth;
    setAnchorPoint(engine::Vec2(0, 0));
    _root = blankHolder();
    _scoreBlock = blankHolder();
    _shareBlock = blankHolder();
    // The three holders are required and a missing one fails the panel; the texts, buttons and
    // icons added later are optional and checked one by one.
    if (!_root || !_scoreBlock || !_shareBlock) return false;
    addChild(_root);
    _root->addChild(_scoreBlock.get(), 1);
    // Read before the blocks are built, since the score label takes its first text from it.
    _currentScore = GameCenterHelper::sharedHelper()->currentScore();
    _margin = 12;
    // Must run before _buildShareBlock, which uses the _scoreBoxPosition set here.
    _buildScoreBlock();
    _buildShareBlock();
    return true;
}

// The panel hangs down from the origin, so y values are negative. With a margin of 12 the title
// starts at (12, -12), the box is centred at (108, -82) and the trophy at (44, -82), on the left
// edge of the box.
void PerfectHuntModule::_buildScoreBlock() {
    const float W = _maxWidth;
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    _titleText = TextContainer::create(texts->localizedStringForKey("TEXT_LEADERBOARD_SCORE_TITLE"), TextStyleGrey,
                                       0.4f, true, W - 2 * _margin, engine::TextHAlign::Left, engine::TextVAlign::Top);
    const engine::Vec2 titlePosition(_margin, -_margin);
    if (_titleText) {
        _titleText->setPosition(titlePosition);
        _scoreBlock->addChild(_titleText.get());
    }

    _scoreBoxWidth = 128;
    _scoreBoxPosition = engine::Vec2(_scoreBoxWidth / 2 + _margin + 32, titlePosition.y - 70);
    auto box = ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "generic_button_bg", _scoreBoxWidth, 68, 24, 0);
    if (box) {
        box->tintToColor(engine::Color3B::BLACK);
        box->updateOpacity(0.4f);
        box->setPosition(_scoreBoxPosition);
        _scoreBlock->addChild(box.get());
    }

    _scoreLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(
        "double_font.fnt", GNUtils::sprintf("%d", _currentScore), engine::TextHAlign::Center));
    if (_scoreLabel) {
        _scoreLabel->setPosition(_scoreBoxPosition.x + 4, _scoreBoxPosition.y);
        _scoreLabel->setScale(0.5f);
        // An anchor a little below the middle lifts the digits by a tenth of their height.
        _scoreLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        // The resting scale, kept so that the bounce in animateScores returns to it.
        _scoreLabelScale = _scoreLabel->scale();
        _scoreBlock->addChild(_scoreLabel.get());
    }

    const engine::Vec2 trophyPosition(_scoreBoxPosition.x - 64, _scoreBoxPosition.y);
    _leaderboardButton = faceOfType(104);
    if (_leaderboardButton) {
        _leaderboardButton->setPosition(trophyPosition);
        _leaderboardButton->setScale(0.9f);
        _scoreBlock->addChild(_leaderboardButton.get());
    }
    std::shared_ptr<GameCenterHelper> services = GameCenterHelper::sharedHelper();
    // With game services the block is finished here, so anything both cases need belongs above
    // this line.
    if (services->isGameCenterAvailable()) return;
    // Without game services the trophy shows on a dark plate instead of a button.
    if (_leaderboardButton) _leaderboardButton->setVisible(false);
    if (auto plate = GNUtils::createSprite("round_button_bg.png", trophyPosition, 0.9f)) {
        plate->setColour(engine::Color3B::BLACK);
        plate->setOpacity(178);
        _scoreBlock->addChild(plate.get());
    }
    _trophyIcon = GNUtils::createSprite(services->currentTrophyIconFrame(), trophyPosition, 0.9f);
    if (_trophyIcon) _scoreBlock->addChild(_trophyIcon.get());
}

void PerfectHuntModule::_buildShareBlock() {
    const float W = _maxWidth;
    _root->addChild(_shareBlock.get(), 1);
    _shareTitleText = TextContainer::create(
        TextManager::sharedManager()->localizedStringForKey("TEXT_UI_BUTTON_SHARE_ON_FACEBOOK"), TextStyleGrey, 0.35f,
        true, W - 2 * _margin, engine::TextHAlign::Left, engine::TextVAlign::Center);
    float titleWidth = 0;
    if (_shareTitleText) {
        _shareTitleText->setPosition(_margin, 0);
        _shareBlock->addChild(_shareTitleText.get());
        titleWidth = _shareTitleText->contentWidth();
    }
    // Out of view to the left until the score goes up.
    _shareBlock->setPosition(-100 - titleWidth, _scoreBoxPosition.y - 66);

    _facebookButton = faceOfType(105);
    _twitterButton = faceOfType(106);
    if (_facebookButton) {
        _facebookButton->setScale(0.8f);
        // Needs the scale set just above. A button rectangle 60 wide gives 60 * 0.5 * 0.8 = 24,
        // which puts the centre at 36 and the left edge on the margin.
        const float halfWidth = _facebookButton->buttonRect.size.width * 0.5f * _facebookButton->scale();
        _facebookButton->setPosition(std::round(_margin + halfWidth), -48);
        _shareBlock->addChild(_facebookButton.get());
    }
    if (_twitterButton) {
        _twitterButton->setScale(0.8f);
        // Without the first button the second is placed from the margin instead, at the same
        // height.
        const engine::Vec2 first = _facebookButton ? _facebookButton->position() : engine::Vec2(_margin, -48);
        _twitterButton->setPosition(first.x + 64, first.y);
        _shareBlock->addChild(_twitterButton.get());
    }
}

// Call before animateScores, which compares the two scores stored here. Without it the old score
// stays 0, and a current score above 0 counts as a rise.
void PerfectHuntModule::updateOldScore(int oldScore) {
    _currentScore = GameCenterHelper::sharedHelper()->currentScore();
    _oldScore = oldScore;
    if (_scoreLabel) _scoreLabel->setString(GNUtils::sprintf("%d", _oldScore));
}

void PerfectHuntModule::tintScoreLabelToGolden() {
    if (_scoreLabel) _scoreLabel->setColour(kGolden);
}

// Shows the score cached by init or by the last updateOldScore; it doesn't ask the helper again.
void PerfectHuntModule::updateCurrentScoreLabel() {
    if (!_scoreLabel) return;
    _scoreLabel->setColour(kGolden);
    _scoreLabel->setString(GNUtils::sprintf("%d", _currentScore));
}

void PerfectHuntModule::showPerfectHuntAnimation() {
    // The slide takes another 0.5 s, so the block comes to rest about 2 s after this call.
    after("tweenShaderButtons", kShareSlideDelay, [this](float) { tweenSharebuttons(); });
}

void PerfectHuntModule::tweenSharebuttons() {
    // Only x changes: the target keeps the block's present height, and x = 0 lines its margin up
    // with that of the score block.
    _shareBlock->run(act::sineOut(act::moveTo(0.5f, engine::Vec2(0, _shareBlock->position().y))));
}

void PerfectHuntModule::animateScores() {
    // An equal or lower score leaves the old number on the label, with no sound and no share
    // block.
    if (_currentScore <= _oldScore) return;
    showPerfectHuntAnimation();
    updateCurrentScoreLabel();
    if (_scoreLabel)
        _scoreLabel->run(act::sequence({
            // Both targets come from the stored resting scale, not the label's present one, so
            // repeated calls don't make it grow: 0.5 goes to 0.75 and back to 0.5.
            act::sineOut(act::scaleTo(0.15f, 1.5f * _scoreLabelScale)),
            act::sineInOut(act::scaleTo(0.25f, _scoreLabelScale)),
        }));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("cashreg_counter_bell.aifc", 0.2f);
}
