#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

class ButtonGraphics;

// The settings panel over the title screen: three on/off rows (sounds, music, notifications), the ways into the
// settings scene, privacy, exit, the platform sign-in or sign-out button, the game's version and a close control.
// It builds and places its graphics and shows the toggles' and the sign-in's state; the title scene makes them
// touchable, opens and closes it. While open it swallows every touch its buttons leave.
class SettingsPopup : public GNBase<engine::Node> {
public:
    static constexpr float kWidth = 580, kHeight = 612;

    // Empty when the node cannot be made.
    static std::shared_ptr<SettingsPopup> create();
    bool init() override;
    void update(float dt) override;

    std::shared_ptr<ButtonGraphics> soundButtonGraphics() const { return _sounds; }
    std::shared_ptr<ButtonGraphics> musicButtonGraphics() const { return _music; }
    std::shared_ptr<ButtonGraphics> notificationsButtonGraphics() const { return _notifications; }
    std::shared_ptr<ButtonGraphics> resetProgressButtonGraphics() const { return _resetProgress; }
    std::shared_ptr<ButtonGraphics> privacyButtonGraphics() const { return _privacy; }
    std::shared_ptr<ButtonGraphics> iCloudSettingButtonGraphics() const { return _cloudSave; }
    std::shared_ptr<ButtonGraphics> languageChangeButtonGraphics() const { return _language; }
    std::shared_ptr<ButtonGraphics> redeemCodeButtonGraphics() const { return _redeemCode; }
    std::shared_ptr<ButtonGraphics> gpsLogInButtonGraphics() const { return _signIn; }
    std::shared_ptr<ButtonGraphics> gpsLogOutButtonGraphics() const { return _signOut; }
    std::shared_ptr<ButtonGraphics> exitButtonGraphics() const { return _exit; }
    std::shared_ptr<ButtonGraphics> facebookConnectButtonGraphics() const { return _facebookConnect; }
    std::shared_ptr<ButtonGraphics> facebookLogOutButtonGraphics() const { return _facebookLogOut; }
    const std::shared_ptr<engine::Sprite>& closeContainer() const { return _closeContainer; }
    const std::shared_ptr<engine::Sprite>& closeSprite() const { return _closeSprite; }
    engine::Sprite* container() const { return _container.get(); }

    // Exactly one of sign-in and sign-out shows, as the platform says; nothing in the Amazon build.
    void checkGpsStatus();
    // The toggles' check marks follow the settings.
    void updateButtonAppearances();
    void registerTouchListeners();
    // Drops every listener the popup holds, the four Facebook listeners of init included.
    void removeTouchListeners();
    void animateIn();
    void animateOut();
    // The notice goes 15 points left of the cloud-save button's left edge, at its height.
    void addCloudOutOfSyncIcon(const std::shared_ptr<engine::Sprite>& icon);
    void loggedOutToFacebook();
    std::string typeName() const override { return "SettingsPopup"; }

protected:
    SettingsPopup() = default;

private:
    void hideFacebookButtons();

    std::shared_ptr<engine::Sprite> _container;
    engine::Size _size;
    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<ButtonGraphics> _sounds, _music, _notifications, _resetProgress, _cloudSave, _language,
        _redeemCode, _facebookConnect, _facebookLogOut, _signIn, _signOut, _exit, _privacy;
    std::shared_ptr<engine::Sprite> _closeContainer, _closeSprite;
};
