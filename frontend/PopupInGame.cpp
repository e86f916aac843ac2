/*
 * Shows a modal alert with a title, a message and an OK button on the running scene. showCentred
 * does the whole job: it creates the popup, builds its content, attaches it under a tag and
 * centres it. The tag keeps two alerts of one kind from standing on the scene together. While the
 * alert is up its listeners take touches and the back key, and OK removes it before the caller's
 * function runs.
 */
#include "frontend/PopupInGame.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "frontend/MenuPanel.h"

namespace {

constexpr float kPanelWidth = 612, kPanelHeight = 412;
constexpr float kTitleWidth = 490;
constexpr float kMessageWidth = 550;
constexpr const char* kFont = "fonts/Roboto-Regular.ttf";

std::shared_ptr<engine::Node> plainNode() {
    auto node = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    node->setAnchorPoint(engine::Vec2(0, 0));
    return node;
}

} // namespace

// Gives an empty pointer when init fails; nothing is on the scene yet at this stage.
std::shared_ptr<PopupInGame> PopupInGame::create() {
    std::shared_ptr<PopupInGame> popup = gn_vantic_allocator<PopupInGame>::alloc();
    if (!popup->init()) return {};
    return popup;
}

std::shared_ptr<PopupInGame> PopupInGame::showCentred(const std::string& title, int tag, const std::string& message,
                                                      std::function<void()> onOk) {
    std::shared_ptr<PopupInGame> popup = create();
    if (!popup) return {};
    popup->showAlertWithTitleAndMessage(title, tag, message, std::move(onOk));
    // Having no parent is the sign that the alert was not attached, either because no scene is
    // running or because the tag is taken. The caller then gets an empty pointer and its function
    // is never called.
    if (!popup->parent()) return {};
    const engine::Size window = HardwareDetection::realWinSize();
    popup->setPosition(window.width * 0.5f, window.height * 0.5f);
    return popup;
}

bool PopupInGame::init() {
    if (!Node::init()) return false;
    _rootNode = plainNode();
    addChild(_rootNode.get());
    engine::TouchListener* touches = engine::TouchListener::create();
    // The handlers capture this, so the listeners must not outlive the popup; their handles are
    // kept in _listeners.
    touches->began = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    touches->moved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    touches->cancelled = [this](engine::Touch* t, engine::Event* e) { touchCancelled(t, e); };
    touches->ended = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    touches->setSwallow(true);
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, this));
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    return true;
}

// Builds the content first and attaches the popup last, so the scene receives a finished alert.
void PopupInGame::showAlertWithTitleAndMessage(std::string title, int tag, std::string message,
                                               std::function<void()> onOk) {
    _onOk = std::move(onOk);
    _contentContainer = plainNode();
    MenuPanel panel = MenuPanel::addTo(_contentContainer.get());
    panel.resize(kPanelWidth, kPanelHeight);
    if (auto heading = TextContainer::create(title, TextStyles(0), 0.5f, true, kTitleWidth,
                                             TextContainer::TextHAlignment::Center,
                                             TextContainer::TextVAlignment::Center)) {
        heading->setScale(1.2f);
        _contentContainer->addChild(heading.get(), 105);
        heading->setPosition(0, 152);
    }
    // With a height of 120 centred on 146 the shine's top edge is at 206, half of the panel's 412.
    panel.placeShine(kPanelWidth, 120, 146);
    _rootNode->addChild(_contentContainer.get(), 100);

    // Lies at z 200, above the heading and the message at 105.
    _okButton = addMenuButton(_contentContainer.get(), "gn_green_button.png", 2.5f, engine::Vec2(0, -150),
                              [this] { okPressed(); }, 200);
    if (_okButton) _okButton->setTitleFontName(kFont);
    // The width of 0 sets no limit, and a button that could not be created is passed through as
    // null.
    addMenuCaption(_okButton, "OK", 0, 100);
    // Wraps at 550; the height of 0 leaves the label free to grow with the number of lines.
    engine::Label* body = engine::Label::createWithSystemFont(message, kFont, 34, engine::Size(kMessageWidth, 0),
                                                             engine::TextHAlign::Center);
    body->setPosition(0, 0);
    _contentContainer->addChild(body, 105);
    showAlertWithTag(tag);
}

void PopupInGame::showAlertWithTag(int tag) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    // The first alert with a tag wins; a later one is not attached while it is still on the scene.
    if (!scene || scene->childByTag(tag)) return;
    // This is the tag that the check above finds when the next alert comes.
    setTag(tag);
    scene->addChild(this, kZOrder);
}

void PopupInGame::okPressed() {
    // The scene may hold the last reference, and the button's handler is still running: keep the alert to the end of
    // the frame.
    retain();
    autorelease();
    // Taken out of the member first, so a second press finds nothing to run. It is called after
    // the removal, so the function can show a new alert under the same tag.
    std::function<void()> onOk = std::move(_onOk);
    _onOk = nullptr;
    removeFromParent(true);
    if (onOk) onOk();
}

void PopupInGame::animateIn() {
    // Only the root node is scaled, to 0.85 on an iPhone X and to full size elsewhere; the popup's
    // own position and scale stay as they are.
    _rootNode->run(engine::act::backOut(engine::act::scaleTo(0.2f, HardwareDetection::isIphoneX() ? 0.85f : 1.0f)));
}

void PopupInGame::animateOut() {
    // Ends an opening animation that may still be running, so the two do not pull the scale in
    // opposite directions.
    _rootNode->stopAllActions();
    // Shrinks the content but leaves the popup on the scene; okPressed is what removes it.
    _rootNode->run(engine::act::backIn(engine::act::scaleTo(0.15f, 0.01f)));
}

bool PopupInGame::touchBegan(engine::Touch*, engine::Event*) {
    // Claims touches wherever they land, so what lies below gets none of them.
    return true;
}
void PopupInGame::touchMoved(engine::Touch*, engine::Event*) {}
void PopupInGame::touchCancelled(engine::Touch*, engine::Event*) {}
void PopupInGame::touchEnded(engine::Touch*, engine::Event*) {}

void PopupInGame::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    // The back key is stopped here but does not close the alert; the player has to press OK.
    if (key == engine::KeyCode::Back && event) event->stop();
}
