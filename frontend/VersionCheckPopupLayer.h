#pragma once

// A scene that can show the new-version popup: the popup calls versionOk when the player postpones.
class VersionCheckPopupLayer {
public:
    virtual void versionOk() = 0;
    virtual void versionCheck() = 0;
    // Last, so that the operations keep their slots.
    virtual ~VersionCheckPopupLayer() = default;
};
