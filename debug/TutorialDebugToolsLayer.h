#pragma once

#include "debug/IDebugToolsLayer.h"

// The progress-reset panel: one button that takes the whole progress, tutorials included, back to a new game and
// opens the kiosk. It has no window.
class TutorialDebugToolsLayer : public IDebugToolsLayer {
public:
    // Does nothing, not even keep the flag.
    void SetDebugToolsWindowShown(bool shown) override;
    void initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) override;
    void implementDebugToolsLayer() override;

    void resetTutorials();
};
