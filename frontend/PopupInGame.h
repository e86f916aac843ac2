#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
} // namespace engine

// The game's modal alert: a title, a wrapped message and one OK button over the running scene. OK removes the
// alert, then runs the caller's callback. One alert per tag: an alert whose tag is already on the running scene is
// not shown. While shown it takes every touch that reaches it and the back key. Texts come in localized; only the
// caption "OK" is fixed.
class PopupInGame : public GNBase<engine::Node> {
public:
    static constexpr int kZOrder = 2147483647;

    // Empty when the node cannot be made. Not shown until showAlertWithTitleAndMessage.
    static std::shared_ptr<PopupInGame> create();
    // create, showAlertWithTitleAndMessage and the window's centre, as every caller does; empty when not shown.
    static std::shared_ptr<PopupInGame> showCentred(const std::string& title, int tag, const std::string& message,
                                                    std::function<void()> onOk);

    bool init() override;
    // Builds the panel and shows the alert under the tag rule; the caller then places it (the window's centre).
    void showAlertWithTitleAndMessage(std::string title, int tag, std::string message, std::function<void()> onOk);
    // Adds the built alert to the running scene above everything, unless a child with the tag is already there.
    void showAlertWithTag(int tag);
    // OK: the alert leaves the scene first, then the callback runs once.
    void okPressed();
    void animateIn();
    void animateOut();

    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Node* rootNode() const { return _rootNode.get(); }
    engine::Node* contentContainer() const { return _contentContainer.get(); }
    engine::Button* okButton() const { return _okButton; }
    std::string typeName() const override { return "PopupInGame"; }

protected:
    PopupInGame() = default;

private:
    std::shared_ptr<engine::Node> _rootNode;
    std::function<void()> _onOk;
    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<engine::Node> _contentContainer;
    engine::Button* _okButton = nullptr;
};
