#pragma once

#include "app/EventListenerHandle.h"
#include "ui/PopupController.h"

#include <memory>
#include <string>
#include <vector>

class GlobalRankMeter;
class RankItem;
class ScrollController;
class TutorialLayer;

// The league ranks popup (popup type 8): the player's total rank score and rank bar over a scrolling strip of the 19
// rank columns, centred on the current one. A badge press enlarges that badge until the next touch. A social
// permission answer asks the host to restart its scene and reopen the popup ("RESTART_SCENE_EVENT"). It knows
// nothing of its host, so the kiosk and the world map both open it.
class PopupCompetition : public PopupController {
public:
    static constexpr int kPopupType = 8;
    static constexpr int kRankCount = 19;
    static constexpr int kFacebookButtonId = 20;
    // A press that travels farther is a drag of the strip.
    static constexpr float kBadgeDragDistance = 30;

    // Empty when the frame cannot be built.
    static std::shared_ptr<PopupCompetition> createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer);
    bool init() override;

    // A social permission answer: the host restarts its scene and reopens the popup, at most while a reopen is due.
    static void facebookStatusChanged();

    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void touchMovedVirtual(const std::shared_ptr<TouchPointInfo>& touch) override;
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using PopupController::buttonClicked;
    void animateInComplete() override;
    std::string typeName() const override { return "PopupCompetition"; }

    const std::vector<std::shared_ptr<RankItem>>& rankItems() const { return _rankItems; }
    const std::shared_ptr<RankItem>& selectedRankItem() const { return _selectedRankItem; }
    const std::shared_ptr<ScrollController>& stripScroll() const { return _scrollController; }
    const std::shared_ptr<engine::Sprite>& scrollContent() const { return _scrollContent; }
    const std::shared_ptr<engine::Node>& rankBarNode() const { return _rankBarNode; }
    const std::shared_ptr<engine::Node>& facebookNode() const { return _facebookNode; }

protected:
    PopupCompetition() = default;

private:
    void _buildStrip();
    void _buildStats();
    void _buildRankBar();
    void _buildFacebookArea(bool connected, bool rewarded);
    // Badge buttons that a drag took over come back with the next touch.
    void _enableBadgeButtons();

    std::vector<std::shared_ptr<RankItem>> _rankItems;
    std::shared_ptr<RankItem> _selectedRankItem;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    std::shared_ptr<GlobalRankMeter> _globalRankMeter;
    std::shared_ptr<engine::Node> _rankBarNode;
    std::shared_ptr<ScrollController> _scrollController;
    std::shared_ptr<engine::Sprite> _scrollContent;
    engine::Size _stripSize{846, 400};
    std::shared_ptr<engine::Node> _facebookNode;
    std::shared_ptr<GNButtonData> _facebookButton;
    std::vector<EventListenerHandle> _facebookListeners;
};
