#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The developer tuning overlay over a hunt (least form: no controls). It exists only while the normal-play switch
// is off; the hunt scene creates it, opens it from the controls' debug button and drops it when it goes.
class DebugScreen : public GNBase<engine::Node> {
public:
    // The new overlay becomes the shared one.
    static std::shared_ptr<DebugScreen> create();
    // Empty while no overlay exists.
    static std::shared_ptr<DebugScreen> sharedScreen();
    bool init() override;

    // Shows the overlay and takes its buttons.
    void animateIn();
    // Forgets the shared overlay.
    static void gameSceneRemoved();

    std::string typeName() const override { return "DebugScreen"; }

    bool _shown = false;
};
