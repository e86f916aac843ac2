#pragma once

#include "app/EventListenerHandle.h"
#include "app/IGNSceneActions.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

class ButtonGraphics;
class GNButtonData;
class SaveProgressInfo;
class TextContainer;
namespace engine {
class Event;
class Http;
class HttpReply;
class Label;
class Sprite;
} // namespace engine

// The one view a settings scene shows; any value other than 1 to 3 shows the cloud view.
enum SettingsViews : int {
    SettingsViewCloud = 0,
    SettingsViewResetProgress = 1,
    SettingsViewLanguage = 2,
    SettingsViewRedeemCode = 3,
};

// What the next cloud view starts from.
enum CloudInitialViewTypes : int {
    CloudInitialViewPlain = 0,           // opened by the player
    CloudInitialViewVersionConflict = 1, // the cloud save is newer but from a newer game version
    CloudInitialViewCloudNewer = 2,      // the cloud save is newer: load it
    CloudInitialViewCompare = 3,         // opened to load from the cloud: compare on entry
};

// What the cloud view shows.
enum CloudSettingsViews : int {
    CloudViewNotAvailable = 0,  // warning and the not-available text
    CloudViewDisabled = 1,      // the toggle only
    CloudViewInSync = 2,        // the local panel and the syncing note
    CloudViewLoadOffer = 3,     // both panels and the load button, centred
    CloudViewSaveOrLoad = 4,    // both panels, save under the local one, load under the cloud one
    CloudViewAutomaticLoad = 5, // nothing but the load that starts after 0.5 s
};

// The full-screen settings scene (scene 5): one of four views, chosen by a static selector before the scene is
// built, a back button and the back key, both back to the main menu.
class SettingsScene : public engine::Scene, public engine::EditBoxDelegate, public IGNSceneActions {
public:
    // Button ids.
    enum ButtonIds : int {
        kRedeemButton = 1,
        kResetProgressButton = 2,
        kBackButton = 3,
        kSaveToCloudButton = 4,
        kLoadFromCloudButton = 5,
        kCloudSaveToggle = 6,
        kFirstLanguageButton = 7,
    };
    static constexpr int kCancelAnswer = -2; // a dialog's first button
    static constexpr int kLanguageCount = 10;

    // Selectors: they only choose the next scene's view; the caller changes the scene afterwards.
    static void updateToCloudSettingsView() { _nextView = SettingsViewCloud; }
    static void updateToCloudSettingsView(CloudInitialViewTypes type) {
        _nextView = SettingsViewCloud;
        _cloudInitialViewType = type;
    }
    static void updateToResetProgressView() { select(SettingsViewResetProgress); }
    static void updateToLanguageView() { select(SettingsViewLanguage); }
    static void updateToRedeemCodeView() { select(SettingsViewRedeemCode); }
    static int nextView() { return _nextView; }
    static int cloudInitialViewType() { return _cloudInitialViewType; }

    // Allocate, init, autorelease; null when init fails.
    static SettingsScene* createScene();
    ~SettingsScene() override;

    bool init() override;
    std::string typeName() const override { return "SettingsScene"; }

    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    void _createUIButtonWithId(int buttonId, ButtonGraphicTypes type) override;
    using IGNSceneActions::_createUIButtonWithId;
    void leftScene() override;

    // Cloud view.
    void updateCurrentCloudView();
    void updateCloudView(CloudSettingsViews view);
    void updateCloudButtonAppearance();
    void updateButtonsAppearance();
    void updateLocalSaveInfo();
    void updateCloudSaveInfo();
    bool hasNewerVersionOnTheCloudWithCloudDict(const engine::ValueMap& cloud);
    bool hasVersionConflict();
    void showVersionConflictPopup();
    void versionConflictDialogDismissed(int answer);
    void savedToCloud();
    void saveToCloudDialogDismissed(int answer);
    void loadedFromCloud();
    void loadFromCloudDialogDismissed(int answer);
    void loadStateFromCloudAndProceedToMainMenu();
    // The automatic load's timer: loads only while the cloud still holds another device's newer save of this game
    // version or an older one.
    void automaticLoadFromCloud();
    void cloudStateChanged();

    // Reward-code view.
    void formatTextFieldInput();
    void tryRedeemingCode();
    void onHttpRequestCompleted(engine::Http& client, const engine::HttpReply& response);
    static engine::ValueMap parseJSON(const std::string& text);
    // Grants what an answer lists, each within its limit (it needs no view).
    static void handleValuesFromJSON(const engine::ValueMap& values);
    static constexpr int kMaxCashGrant = 100000000;
    static constexpr int kMaxPremiumGrant = 10000000;
    // Per listed kind: far above any code's grant, and a larger count would overflow the storage it is added to.
    static constexpr int kMaxZombieGrant = 10000;
    void redeemDebugCode();
    void cleanUpConnectionAndShowError(bool showError);
    void showRedeemErrorPopup();
    void redeemErrorDialogDismissed(int answer);
    // The service the reward codes go to, as the host's settings name it.
    static constexpr const char* kRewardCodeService = "rewardCode";

    void updateSelectedLanguage();
    void resetProgressButtonPressed();
    void resetProgressDialogDismissed(int answer);
    void gameProgressReseted();

    // --- for owners and tests ---
    GNButtonData* buttonData(int buttonId) const;
    const std::vector<std::shared_ptr<ButtonGraphics>>& languageButtons() const { return _languageButtons; }
    const std::vector<std::string>& languageCodes() const { return _languageCodes; }
    const std::vector<std::string>& languageNames() const { return _languageNames; }
    TextContainer* titleText() const { return _titleText.get(); }
    engine::Label* descriptionLabel() const { return _descriptionLabel.get(); }
    engine::Sprite* warningIcon() const { return _warningIcon.get(); }
    engine::Sprite* backgroundGradient() const { return _backgroundGradient.get(); }
    bool isCloudSaveEnabled() const { return _isCloudSaveEnabled; }
    bool hasLeftScene() const { return _leftScene; }
    int currentCloudView() const { return _currentCloudView; }
    SaveProgressInfo* localSaveInfo() const { return _localSaveInfo.get(); }
    SaveProgressInfo* cloudSaveInfo() const { return _cloudSaveInfo.get(); }
    engine::Label* syncingLabel() const { return _syncingLabel.get(); }
    engine::EditBox* codeEditBox() const { return _codeEditBox.get(); }
    engine::Sprite* loaderSprite() const { return _loaderSprite.get(); }
    bool isRedeemRequestSent() const { return _isRedeemRequestSent; }
    bool isRedeemRequestFinished() const { return _isRedeemRequestFinished; }

protected:
    SettingsScene() = default;

private:
    static void select(SettingsViews view) {
        _nextView = view;
        _cloudInitialViewType = CloudInitialViewPlain;
    }
    void listenForInput();
    void buildCommonLayout();
    void buildResetView();
    void buildLanguageView();
    void buildCloudView();
    void buildRedeemView();
    void cloudSaveTogglePressed();
    void loadButtonPressed();
    void showDialog(const char* title, const char* message, const char* first, const char* second,
                    void (SettingsScene::*answered)(int));
    void languageButtonTouched(int index, engine::Widget::Phase phase);
    void leaveToMainMenu();
    std::string localized(const char* key) const;

    static inline int _nextView = SettingsViewCloud;
    static inline int _cloudInitialViewType = CloudInitialViewPlain;

    std::shared_ptr<GNButtonData> _backButton, _saveToCloudButton, _loadFromCloudButton, _cloudSaveToggleButton,
        _redeemButton, _resetProgressButton;
    std::shared_ptr<engine::Label> _descriptionLabel, _syncingLabel;
    std::shared_ptr<SaveProgressInfo> _localSaveInfo, _cloudSaveInfo;
    // The cloud image on view when the save or load confirmation opened or the automatic load was chosen: they act
    // on that image only.
    engine::ValueMap _cloudImageShown;
    int _currentCloudView = CloudViewNotAvailable;
    int _minCodeLength = 6, _maxCodeLength = 20; // bytes of UTF-8
    bool _isRedeemRequestSent = false, _isRedeemRequestFinished = true;
    std::shared_ptr<engine::EditBox> _codeEditBox;
    std::shared_ptr<engine::Sprite> _loaderSprite;
    std::shared_ptr<engine::Sprite> _warningIcon;
    bool _isCloudSaveEnabled = false;
    bool _isBackKeyEnabled = false;
    bool _leftScene = false;
    float _buttonPadding = 20;
    float _safeRight = 0, _safeLeft = 0, _safeTop = 0, _safeBottom = 0;
    std::shared_ptr<engine::Sprite> _backgroundGradient;
    std::vector<std::shared_ptr<ButtonGraphics>> _graphics; // every button face the scene built
    std::vector<std::shared_ptr<ButtonGraphics>> _languageButtons;
    std::vector<std::shared_ptr<GNButtonData>> _languageButtonData;
    std::shared_ptr<TextContainer> _titleText;
    std::vector<EventListenerHandle> _listeners;
    std::vector<std::string> _languageCodes, _languageNames;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
