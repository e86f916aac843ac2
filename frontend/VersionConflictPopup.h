#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class VersionCheckPopupLayer;

// The new-version popup over a scene (least form: its panel and the scene that postpones).
class VersionConflictPopup : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<VersionConflictPopup> create(VersionCheckPopupLayer* layer);
    // The player postponed the update.
    void postpone();
    std::string typeName() const override { return "VersionConflictPopup"; }

protected:
    VersionConflictPopup() = default;

private:
    VersionCheckPopupLayer* _layer = nullptr;
};
