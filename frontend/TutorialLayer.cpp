#include "frontend/TutorialLayer.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

std::shared_ptr<TutorialLayer> TutorialLayer::create() {
    std::shared_ptr<TutorialLayer> layer = gn_vantic_allocator<TutorialLayer>::alloc();
    if (!layer->init()) return {};
    return layer;
}

void TutorialLayer::showConversationWithId(int conversationId) {
    _conversationId = conversationId;
    _showingConversation = true;
    setVisible(true);
}

void TutorialLayer::hideConversation() {
    if (!_showingConversation) return;
    _showingConversation = false;
    GNUtils::dispatchCustomEvent("TUTORIAL_BUBBLE_HIDDEN");
}

void TutorialLayer::showBlackBars(bool) {
    _blackBars = true;
}

void TutorialLayer::hideBlackBars() {
    _blackBars = false;
}

void TutorialLayer::showUiArrowAtPosition(const engine::Vec2& point, int, float) {
    _arrow = true;
    _arrowPosition = point;
}

void TutorialLayer::moveUiArrowToPosition(const engine::Vec2& point) {
    _arrowPosition = point;
}

void TutorialLayer::hideUiArrow() {
    _arrow = false;
}

void TutorialLayer::showDragTutorialFromPosition(const engine::Vec2&, const engine::Vec2&) {
    _dragFinger = true;
}

void TutorialLayer::hideUiDragFinger() {
    _dragFinger = false;
}
