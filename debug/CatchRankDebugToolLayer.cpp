/*
 * Shows the current league rank and lets buttons shift the score behind it. Building the panel
 * stores the labels and sprites that change later; a button press then goes through
 * changeCatchRang, which adjusts the score in GameData, settles the plutonium rewards and ends in
 * showRank. The rank itself is not set here: it is derived again from the score through
 * GameDataForRankInfo, so a record taken before a change describes the old state.
 */
#include "debug/CatchRankDebugToolLayer.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"

#include <string>

namespace {

constexpr const char* kFont = "double_font.fnt";
constexpr const char* kNoReward = "empty_general_hud.png";
// Rank ids count from 0, so this one is displayed as 19.
constexpr int kLastRank = 18;
const engine::Color3B kRed(128, 0, 0), kGreen(0, 128, 0), kYellow(128, 128, 0), kCyan(0, 128, 128);

std::string rankText(const GameDataForRankInfo& rank) {
    return std::to_string(rank.rankId + 1) + ") " + rank.singleLineTitle;
}
std::string scoreText(const GameDataForRankInfo& rank) {
    return std::to_string(rank.scoreInRank) + "/" + std::to_string(rank.rankSpan);
}
// Returns a reference, hence the static fallback string; the other result is used only while the
// rank passed in is alive.
const std::string& rewardIconOf(const GameDataForRankInfo& rank) {
    static const std::string none = kNoReward;
    return rank.rewardAccessoryId != 0 ? rank.rewardIconFrame : none;
}
// The last rank has no next rank: it counts as completed once its score reaches its span.
bool lastRankCompleted(const GameDataForRankInfo& rank) {
    return rank.rankId == kLastRank && rank.scoreInRank >= rank.rankSpan;
}
// Looks up the plutonium reward of any rank by id, not just of the current one.
int rewardOf(int rankId) { return GameDataForRankInfo::createWithRankId(LeagueRankIds(rankId))->premiumReward; }

} // namespace

void CatchRankDebugToolLayer::SetDebugToolsWindowShown(bool shown) { showWithWindow(shown); }

void CatchRankDebugToolLayer::initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) {
    initWithWindow(std::move(parentNode));
}

// Adds to _window without testing it, so call it only once the window is known to exist. The
// result may be empty, and callers keep it as it is.
std::shared_ptr<engine::Label> CatchRankDebugToolLayer::addLabel(const std::string& text, const engine::Vec2& position) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kFont, text));
    if (!label) return label;
    label->setSystemFontSize(30);
    label->setPosition(position);
    _window->addChild(label.get());
    return label;
}

void CatchRankDebugToolLayer::implementDebugToolsLayer() {
    const auto rank = GameDataForRankInfo::createWithStatus(false);
    GameData& data = *GameData::sharedData();
    const int score = data.currentRankScore();
    const engine::Size window = HardwareDetection::realWinSize();
    const float w = window.width, h = window.height;

    const WindowFrame frame{kYellow, "Rank", 10, engine::Vec2(270, h - 50), 10};
    addOpenButton(frame);
    addWindow(frame);
    addCloseButton(engine::Vec2(w * 0.5f - w / 5 + 600, w * 0.5f - w / 5 + 200));

    // The open and close buttons are requested before this test, but without a window none of the
    // rank widgets are made and their members stay empty.
    engine::Node* into = _window.get();
    if (!into) return;
    const engine::Vec2 row1(w * 0.5f - w / 5, h - h * 0.25f);
    // The button callbacks hold a plain this, so the panel has to outlive its buttons. This row
    // moves the score by 10 or, with amount 0, to an end; the pair beside the total moves it by 1.
    addTitleButton(into, kRed, 2, 30, "-", row1, [this] { changeCatchRang(false, 10); });
    addTitleButton(into, kGreen, 2, 30, "+", row1 + engine::Vec2(140, 0), [this] { changeCatchRang(true, 10); });
    addTitleButton(into, kYellow, 2, 20, "min", row1 + engine::Vec2(280, 0), [this] { changeCatchRang(false, 0); });
    addTitleButton(into, kCyan, 2, 20, "max", row1 + engine::Vec2(420, 0), [this] { changeCatchRang(true, 0); });

    const float nameX = w * 0.5f - 150, valueX = w * 0.5f + 150;
    // Rows are 70 apart, going down: with h 1000 the rank is at 600, the score at 530, the total
    // at 460, the badge at 390, the rewards at 320 and the plutonium at 250.
    const float rankY = h * 0.5f + 100, scoreY = rankY - 70, totalY = scoreY - 70, badgeY = totalY - 70;
    const float rewardsY = badgeY - 70, plutoniumY = rewardsY - 70;
    addLabel("Current Rank:", engine::Vec2(nameX, rankY));
    _rankLabel = addLabel(rankText(*rank), engine::Vec2(valueX, rankY));
    addLabel("Score to advance:", engine::Vec2(nameX, scoreY));
    _scoreToAdvanceLabel = addLabel(scoreText(*rank), engine::Vec2(valueX, scoreY));
    addLabel("Total Catchs:", engine::Vec2(nameX, totalY));
    _totalCatchesLabel = addLabel(std::to_string(score), engine::Vec2(valueX, totalY));
    addTitleButton(into, kGreen, 2, 30, "+", engine::Vec2(valueX + 100, totalY), [this] { changeCatchRang(true, 1); });
    addTitleButton(into, kRed, 2, 30, "-", engine::Vec2(valueX - 100, totalY), [this] { changeCatchRang(false, 1); });

    addLabel("Badge icon:", engine::Vec2(nameX, badgeY));
    // A button without text or action, used as the picture behind the badge.
    addButton(into, rank->badgeBackgroundFrame, engine::Color3B(), 0.6f, 0, "", engine::Vec2(valueX, badgeY), nullptr);
    _badgeSprite = GNUtils::createSprite(rank->badgeFrame);
    if (_badgeSprite) {
        _badgeSprite->setPosition(valueX, badgeY);
        _badgeSprite->setScale(0.6f);
        into->addChild(_badgeSprite.get());
    }

    addLabel("rewards:", engine::Vec2(nameX, rewardsY));
    if (auto plutonium = GNUtils::createSprite("gameplay_end_plutonium.png")) {
        plutonium->setAnchorPoint(engine::Vec2(0, 0));
        plutonium->setPosition(nameX + 250, rewardsY - 50);
        into->addChild(plutonium.get());
    }
    const float rewardX = nameX + 350;
    _rewardAmountLabel = addLabel(std::to_string(rank->premiumReward), engine::Vec2(rewardX, rewardsY));
    // A rank without an accessory still gets a sprite with the placeholder frame, so that showRank
    // can swap in a real icon later.
    _rewardIcon = GNUtils::createSprite(rewardIconOf(*rank));
    if (_rewardIcon) {
        _rewardIcon->setAnchorPoint(engine::Vec2(0, 0));
        _rewardIcon->setPosition(rewardX + 30, rewardsY - 10);
        _rewardIcon->setScale(0.6f);
        into->addChild(_rewardIcon.get());
    }

    addLabel("Plutonium:", engine::Vec2(nameX, plutoniumY));
    _plutoniumLabel = addLabel(std::to_string(data.currentPremiumCurrencyAmount()), engine::Vec2(valueX, plutoniumY));
}

void CatchRankDebugToolLayer::changeCatchRang(bool up, int amount) {
    GameData& data = *GameData::sharedData();
    // Must be taken before the score moves; the rewards are settled by comparing it with the
    // record taken afterwards.
    const auto before = GameDataForRankInfo::createWithStatus(false);
    const int total = before->getTotalDankScore();
    const int score = data.currentRankScore();
    // The guards look only at the score before the step, which may so end past either end.
    if (amount != 0) {
        if (up && score < total) data.addCurrentRankScore(amount);
        if (!up && score >= 1) data.addCurrentRankScore(-amount);
    } else if (up) {
        // A score already at or past the total is left alone, so "max" never lowers it.
        if (total - score > 0) data.addCurrentRankScore(total - score);
    } else if (score >= 1) {
        data.addCurrentRankScore(-score);
    }

    const auto after = GameDataForRankInfo::createWithStatus(false);
    const int b = before->rankId, a = after->rankId;
    // The loops below pay for ranks that were left, and the last rank is never left upwards. Its
    // reward therefore depends on crossing its span, and is taken back here and paid after the
    // loops.
    if (lastRankCompleted(*before) && !lastRankCompleted(*after)) data.addPremiumCurrencyWithAmount(-rewardOf(kLastRank));
    // At most one of the two loops runs. Going from rank 3 to 5 pays ranks 3 and 4; going back
    // from 5 to 3 takes back 4 and then 3, so a round trip cancels out. A move within one rank
    // runs neither.
    for (int r = b; r < a; ++r) data.addPremiumCurrencyWithAmount(rewardOf(r));
    for (int r = b - 1; r >= a; --r) data.addPremiumCurrencyWithAmount(-rewardOf(r));
    if (!lastRankCompleted(*before) && lastRankCompleted(*after)) data.addPremiumCurrencyWithAmount(rewardOf(kLastRank));
    // Comes last so that the plutonium label shows the balance after the rewards.
    showRank(*after);
}

// Rank texts come from the record passed in, while the total and the plutonium are read fresh from
// GameData.
void CatchRankDebugToolLayer::showRank(const GameDataForRankInfo& rank) {
    GameData& data = *GameData::sharedData();
    // A widget the build could not make is left out; the rank still changes.
    const auto show = [](const std::shared_ptr<engine::Label>& label, const std::string& text) {
        if (label) label->setString(text);
    };
    show(_rankLabel, rankText(rank));
    show(_totalCatchesLabel, std::to_string(data.currentRankScore()));
    show(_scoreToAdvanceLabel, scoreText(rank));
    show(_rewardAmountLabel, std::to_string(rank.premiumReward));
    if (_rewardIcon) _rewardIcon->setFrame(rewardIconOf(rank));
    show(_plutoniumLabel, std::to_string(data.currentPremiumCurrencyAmount()));
    if (_badgeSprite) _badgeSprite->setFrame(rank.badgeFrame);
}
