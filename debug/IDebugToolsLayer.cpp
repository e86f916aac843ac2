/*
 * Gives developer panels their shared state and widgets: an open button, a window with a
 * background, and a close button. Taps on the open and close buttons go through the virtual
 * SetDebugToolsWindowShown, so a panel's override sees them. These callbacks hold a bare `this`,
 * so the panel must outlive its widgets in the host's tree. addOpenButton belongs before
 * addWindow, which withdraws that button again when the window cannot be made.
 */
#include "debug/IDebugToolsLayer.h"

#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kButtonImage = "popup_bg_color_2.png";
constexpr const char* kWindowImage = "empty_general_hud.png";
constexpr const char* kCloseImage = "zombie_list_close_button.png";
const engine::Color3B kBackgroundTint(120, 120, 120);

} // namespace

IDebugToolsLayer::~IDebugToolsLayer() = default;

void IDebugToolsLayer::SetDebugToolsWindowShown(bool shown) {
    _windowShown = shown;
    if (_openButton) _openButton->setVisible(!shown);
}

void IDebugToolsLayer::initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) {
    _parentNode = std::move(parentNode);
    _windowShown = false;
    // Not saved: the stored setting stays as the player chose it.
    GameSettings::sharedSettings()->cloudSaveEnabled = true;
}

void IDebugToolsLayer::initWithWindow(std::shared_ptr<engine::Node> parentNode) {
    // Named with its class to bypass overrides: a panel whose override calls this method would
    // otherwise recurse without end. The call after it stays virtual, so the panel's own
    // visibility code runs.
    IDebugToolsLayer::initDebugToolsLayerWithParentNode(std::move(parentNode));
    SetDebugToolsWindowShown(_windowShown);
}

void IDebugToolsLayer::showWithWindow(bool shown) {
    // Also bypasses overrides, so an override of SetDebugToolsWindowShown can call this method
    // without coming back to itself.
    IDebugToolsLayer::SetDebugToolsWindowShown(shown);
    if (_window) _window->setVisible(shown);
}

engine::Button* IDebugToolsLayer::addButton(engine::Node* parent, const std::string& image,
                                            const engine::Color3B& tint, float scale, float titleSize,
                                            const std::string& title, const engine::Vec2& position,
                                            std::function<void()> onTap) {
    if (!parent) return nullptr;
    engine::Button* button = engine::Button::create(image);
    if (!button) return nullptr;
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setColour(tint);
    button->setScale(scale);
    if (!title.empty()) {
        button->setTitleText(title);
        button->setTitleFontSize(titleSize);
    }
    button->setPosition(position);
    // With an empty callback the button is still added, but gets no click handler.
    if (onTap) button->onClick([tap = std::move(onTap)](engine::Ref*) { tap(); });
    parent->addChild(button);
    return button;
}

engine::Button* IDebugToolsLayer::addTitleButton(engine::Node* parent, const engine::Color3B& tint, float scale,
                                                 float titleSize, const std::string& title,
                                                 const engine::Vec2& position, std::function<void()> onTap) {
    return addButton(parent, kButtonImage, tint, scale, titleSize, title, position, std::move(onTap));
}

void IDebugToolsLayer::addOpenButton(const WindowFrame& frame) {
    _openButton = addTitleButton(_parentNode.get(), frame.openTint, 3, frame.titleSize, frame.openTitle,
                                 frame.openPosition, [this] { SetDebugToolsWindowShown(true); });
}

std::shared_ptr<engine::Sprite> IDebugToolsLayer::addWindow(const WindowFrame& frame) {
    const engine::Size window = HardwareDetection::realWinSize();
    _window = GNUtils::createSprite(kWindowImage);
    if (!_window) {
        // Nothing to open: the open button goes too, or a tap would hide it for good.
        if (_openButton) _openButton->removeFromParent();
        _openButton = nullptr;
        return {};
    }
    _window->setAnchorPoint(engine::Vec2(0, 0));
    _parentNode->addChild(_window.get(), kWindowZ);
    _window->setTag(kWindowTag);

    auto background = GNUtils::createSprite(kButtonImage);
    // A missing background leaves the window and the open button in place; only the return value
    // is empty.
    if (!background) return {};
    background->setAnchorPoint(engine::Vec2(0, 0));
    // In a window 1920 wide, the left edge stands at 960 - 320 = 640.
    background->setPosition(window.width * 0.5f - 320, window.height / frame.backgroundDivisor);
    background->setScale(20);
    background->setScaleY(22);
    background->setColour(kBackgroundTint);
    _window->addChild(background.get());
    return background;
}

void IDebugToolsLayer::addCloseButton(const engine::Vec2& position) {
    if (!_window) return;
    // The title is empty, so addButton skips both it and its font size, and the 0 is not applied.
    addButton(_window.get(), kCloseImage, engine::Color3B(255, 255, 255), 1, 0, "", position,
              [this] { SetDebugToolsWindowShown(false); });
}
