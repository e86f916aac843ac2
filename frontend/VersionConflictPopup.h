#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <vector>

class VersionCheckPopupLayer;
namespace engine {
class Button;
}

// The new-version popup. A suggested update offers "Later", which removes the panel and lets the scene go on
// (`VersionCheckPopupLayer::versionOk`); a required update has no button and stays for good. All texts are fixed
// English.
class VersionConflictPopup : public GNBase<engine::Node> {
public:
    // Panel heights in points: with "Later" and without.
    static constexpr float kSuggestionHeight = 430;
    static constexpr float kRequiredHeight = 350;
    static constexpr int kZOrder = 5001;

    // Empty when the node cannot be made.
    static std::shared_ptr<VersionConflictPopup> create(VersionCheckPopupLayer* layer);
    // Shows the popup over a scene the way every version-check scene does: at the window's centre, z-order 5001.
    // For a required update the popup takes every touch and the back key, so nothing under it reacts while input
    // stays on (the popup above stays usable; the engine's dispatcher is never switched off for it).
    static std::shared_ptr<VersionConflictPopup> showOver(engine::Node* scene, VersionCheckPopupLayer* layer);

    bool init(VersionCheckPopupLayer* layer);
    void createPopup();
    // "Later": the panel goes first, then the layer hears versionOk.
    void checkVersionLaterCallback();

    bool isSuggestion() const { return _suggestion; }
    engine::Node* rootNode() const { return _rootNode.get(); }
    engine::Button* laterButton() const { return _laterButton; }
    std::string typeName() const override { return "VersionConflictPopup"; }

protected:
    VersionConflictPopup() = default;

private:
    VersionCheckPopupLayer* _layer = nullptr;
    std::shared_ptr<engine::Node> _rootNode;
    engine::Button* _laterButton = nullptr;
    std::vector<EventListenerHandle> _modalListeners;
    bool _suggestion = false;
};
