#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class GameDataForChallengeItem;
class GameplayProgressBar;
class ScalableBgSprite;
class TextContainer;

// The daily challenge popup's card: the challenge's title and description centred over its progress bar, in the
// three boxed areas the popup made. It follows its challenge every fifth frame, except while a claim or a change
// is under way, and hides (fading or at once) for the end screens.
class ChallengeItem : public GNBase<engine::Node> {
public:
    static constexpr float kWidth = 430, kHeight = 310;

    // Empty when the node cannot be made.
    static std::shared_ptr<ChallengeItem> createWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge,
                                                         const std::shared_ptr<ScalableBgSprite>& background,
                                                         const std::shared_ptr<ScalableBgSprite>& gradient,
                                                         const std::shared_ptr<ScalableBgSprite>& border);
    bool initWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge,
                      const std::shared_ptr<ScalableBgSprite>& background,
                      const std::shared_ptr<ScalableBgSprite>& gradient,
                      const std::shared_ptr<ScalableBgSprite>& border);

    void updateAppearance();
    // Seconds until the card is gone (0 at once or when already hidden).
    float hideItem(bool instantly);
    float showItem(bool instantly);
    void itemHidden();

    void challengeAccepted();
    void challengeClaimReward();
    void refreshAfterRewardClaim();
    // The record becomes a newly drawn challenge; the card waits for animateChallengeChange to show it.
    void challengeChanged();
    void animateChallengeChange();

    void update(float dt) override;
    std::string typeName() const override { return "ChallengeItem"; }

    bool isHidden() const { return _hidden; }
    bool isClaiming() const { return _claiming; }
    bool isChanging() const { return _changing; }
    const std::shared_ptr<TextContainer>& titleLabel() const { return _titleLabel; }
    const std::shared_ptr<TextContainer>& descriptionLabel() const { return _descriptionLabel; }
    const std::shared_ptr<GameplayProgressBar>& progressBar() const { return _progressBar; }

protected:
    ChallengeItem() = default;

private:
    // The card and its three areas, which fade and hide together.
    template <typename Fn> void _forEachPart(Fn fn);

    std::shared_ptr<GameDataForChallengeItem> _challengeData;
    std::shared_ptr<ScalableBgSprite> _boxBackground, _boxGradient, _boxBorder;
    std::shared_ptr<GameplayProgressBar> _progressBar;
    std::shared_ptr<engine::Sprite> _pointerIcon, _shine;
    std::shared_ptr<TextContainer> _titleLabel, _descriptionLabel;
    engine::Vec2 _textCentre{0, 30};
    bool _hidden = false, _changing = false, _claiming = false;
};
