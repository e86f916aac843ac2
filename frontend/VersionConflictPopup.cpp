/*
 * Builds the new-version popup out of what the analytics tracker says about versions. showOver
 * creates the popup, centres it in the scene and, when the tracker reports a conflict, blocks
 * input below it. During creation, init makes a root node and createPopup hangs the panel, the
 * texts and possibly a button on it. Pressing that button drops the root node with everything on
 * it, while the popup node itself is left in the scene.
 */
#include "frontend/VersionConflictPopup.h"

#include "app/Allocators.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "engine/ui/Button.h"
#include "frontend/MenuPanel.h"
#include "frontend/ModalInput.h"
#include "frontend/VersionCheckPopupLayer.h"
#include "services/AnalyticsTracker.h"

#include <cmath>

namespace {

constexpr float kPanelWidth = 612;
constexpr float kTextWidth = 490;

std::shared_ptr<TextContainer> textBlock(const std::string& text) {
    return TextContainer::create(text, TextStyles(0), 0.5f, true, kTextWidth, TextContainer::TextHAlignment::Center,
                                 TextContainer::TextVAlignment::Center);
}

} // namespace

std::shared_ptr<VersionConflictPopup> VersionConflictPopup::create(VersionCheckPopupLayer* layer) {
    std::shared_ptr<VersionConflictPopup> popup = gn_vantic_allocator<VersionConflictPopup>::alloc();
    if (!popup->init(layer)) return {};
    return popup;
}

std::shared_ptr<VersionConflictPopup> VersionConflictPopup::showOver(engine::Node* scene,
                                                                     VersionCheckPopupLayer* layer) {
    std::shared_ptr<VersionConflictPopup> popup = create(layer);
    // The popup is built before the scene is checked, so a null scene also gives an empty result.
    // A null layer is accepted: "Later" then just removes the panel.
    if (!popup || !scene) return {};
    const engine::Size window = HardwareDetection::realWinSize();
    popup->setPosition(window.width * 0.5f, window.height * 0.5f);
    scene->addChild(popup.get(), kZOrder);
    // Blocking follows getVersionConflict, while the button follows getVersionSuggestion; they are
    // two separate answers of the tracker.
    if (AnalyticsTracker::instance().getVersionConflict()) {
        popup->_modalListeners.push_back(ModalInput::swallowTouches(popup.get()));
        popup->_modalListeners.push_back(ModalInput::swallowBackKey(popup.get()));
    }
    return popup;
}

bool VersionConflictPopup::init(VersionCheckPopupLayer* layer) {
    if (!Node::init()) return false;
    _layer = layer;
    _rootNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _rootNode->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_rootNode.get());
    createPopup();
    return true;
}

void VersionConflictPopup::createPopup() {
    const AnalyticsTracker& tracker = AnalyticsTracker::instance();
    _suggestion = tracker.getVersionSuggestion();
    MenuPanel panel = MenuPanel::addTo(_rootNode.get());
    // Positions below are offsets from the middle of the panel. With a suggestion h is 430, so the
    // panel is 442 high, the title sits at y 167 and the button at -165.
    const float h = _suggestion ? kSuggestionHeight : kRequiredHeight;
    panel.resize(kPanelWidth, h + 12);

    const std::string version =
        _suggestion ? tracker.getSuggestedVersionString() : tracker.getRequiredVersionString();
    if (auto title = textBlock("Update " + version + " available")) {
        title->setScale(1.2f);
        title->setPosition(0, h * 0.5f - 48);
        _rootNode->addChild(title.get(), 105);
    }
    const std::string message = std::string("A new version of game\navailable in Store,\nplease update") +
                                (_suggestion ? "\nto have latest changes" : " \nto continue playing");
    if (auto body = textBlock(message)) {
        body->setScale(1.3f);
        body->setPosition(0, -50);
        _rootNode->addChild(body.get(), 105);
    }
    panel.shineAcrossTop(kPanelWidth, h + 12);

    // For a required update _laterButton stays null, so callers of laterButton() must expect that.
    if (!_suggestion) return;
    _laterButton = addMenuButton(_rootNode.get(), "gn_green_button.png", 2.4f, engine::Vec2(0, 50 - h * 0.5f),
                                 [this] { checkVersionLaterCallback(); });
    addMenuCaption(_laterButton, "Later", kTextWidth);
}

void VersionConflictPopup::checkVersionLaterCallback() {
    // A second call finds the root node already moved away and returns, so versionOk is called at
    // most once.
    if (!_rootNode) return;
    // The button's own handler is running: keep the panel alive until it returns.
    std::shared_ptr<engine::Node> panel = std::move(_rootNode);
    // This raw pointer refers to a button on the panel, so it must not outlive the panel.
    _laterButton = nullptr;
    panel->removeFromParent();
    if (_layer) _layer->versionOk();
}
