#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The tutorial overlay of a scene (least form: it keeps which conversation, bars, arrow and finger are on show).
class TutorialLayer : public GNBase<engine::Node> {
public:
    static std::shared_ptr<TutorialLayer> create();

    // Starts a conversation and shows the layer.
    void showConversationWithId(int conversationId);
    // The conversation closed: "TUTORIAL_BUBBLE_HIDDEN" goes out.
    void hideConversation();
    void showBlackBars(bool immediate);
    void hideBlackBars();
    void showUiArrowAtPosition(const engine::Vec2& point, int rotationType, float distance);
    void moveUiArrowToPosition(const engine::Vec2& point);
    void hideUiArrow();
    void showDragTutorialFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    void hideUiDragFinger();
    // Outlines the safe UI area only with its debug switch, which ships off.
    void showSafeUIArea() {}

    int conversationId() const { return _conversationId; }
    bool isShowingConversation() const { return _showingConversation; }
    bool blackBarsShown() const { return _blackBars; }
    bool arrowShown() const { return _arrow; }
    const engine::Vec2& arrowPosition() const { return _arrowPosition; }
    bool dragFingerShown() const { return _dragFinger; }
    std::string typeName() const override { return "TutorialLayer"; }

protected:
    TutorialLayer() = default;

private:
    int _conversationId = -1;
    bool _showingConversation = false;
    bool _blackBars = false;
    bool _arrow = false;
    bool _dragFinger = false;
    engine::Vec2 _arrowPosition;
};
