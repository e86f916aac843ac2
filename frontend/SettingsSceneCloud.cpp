// The cloud-save view of the settings scene: the toggle, the two comparison panels, save, load and the automatic
// load, re-chosen whenever the cloud copy changes.
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/SceneChanger.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/SaveProgressInfo.h"
#include "frontend/SettingsScene.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <cmath>
#include <initializer_list>

namespace {

// Picks one cloud view from three inputs: whether the cloud is available, the saved toggle
// setting, and how the cached cloud save compares with local progress. The nodes are built once;
// after that the toggle, the sync notification and the dialog answers lead to
// updateCurrentCloudView, which chooses a view, and updateCloudView, which shows its nodes. A save
// or load is offered against a copy of the cloud dictionary kept in _cloudImageShown, and goes
// ahead only if cloudStillHolds accepts that copy when the player answers or the timer fires. A
// successful load ends in the main menu. The key below names the timer of the automatic load.
constexpr const char* kDelayedLoadKey = "delayed_load_state_from_cloud";

void showButton(const std::shared_ptr<GNButtonData>& button, bool visible) {
    if (button) button->setVisible(visible);
}

// The cast is unchecked, so the button's container node must be a ButtonGraphics. A missing button
// or node gives null, which the callers here test for.
ButtonGraphics* graphicOf(const std::shared_ptr<GNButtonData>& button) {
    return button ? static_cast<ButtonGraphics*>(button->getContainerNode().get()) : nullptr;
}

// Changes x alone, so the button keeps the height it was given when it was created.
void moveButtonX(const std::shared_ptr<GNButtonData>& button, float x) {
    if (!button || !button->getContainerNode()) return;
    const auto& node = button->getContainerNode();
    node->setPosition(x, node->position().y);
}

} // namespace

void SettingsScene::buildCloudView() {
    const engine::Size window = HardwareDetection::realWinSize();
    const float W = window.width, H = window.height;
    // _descriptionLabel must exist before this runs. Its text is set once here; updateCloudView
    // merely shows or hides it.
    _descriptionLabel->setString(localized("TEXT_GOOGLE_PLAY_NOT_AVAILABLE"));
    _createUIButtonWithId(kSaveToCloudButton, ButtonGraphicTypes(66));
    _createUIButtonWithId(kLoadFromCloudButton, ButtonGraphicTypes(67));

    auto cloudUtil = CloudUtil::sharedUtil();
    const engine::ValueMap local = GameData::sharedData()->getGameProgressDictionary();
    engine::ValueMap cloud = cloudUtil->currentCloudSaveDictionary();
    // `cloud` is a copy, so it has to be read again after handleCloudUpdate. It may still be empty
    // then, and the version check and the view choice both accept that.
    if (cloud.empty()) {
        cloudUtil->handleCloudUpdate();
        cloud = cloudUtil->currentCloudSaveDictionary();
    }
    // Both panels compare the same two dictionaries; the last argument tells the local panel from
    // the cloud one.
    _localSaveInfo = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, true);
    _cloudSaveInfo = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, false);
    addChild(_localSaveInfo.get());
    addChild(_cloudSaveInfo.get());
    _localSaveInfo->setAnchorPoint(engine::Vec2(0, 0));
    _cloudSaveInfo->setAnchorPoint(engine::Vec2(0, 0));
    _localSaveInfo->setPosition(std::round(0.3f * W), 0.6f * H);
    _cloudSaveInfo->setPosition(std::round(0.7f * W), 0.6f * H);
    const float c = _cloudSaveInfo->contentHeight();
    // Half of the height missing below 768 comes off the panel. With H = 640 and c = 400, s = (-64
    // + 400) / 400 = 0.84. The c > 0 test keeps a panel without height from causing a division by
    // zero.
    if (H < 768 && c > 0) {
        // Short screens shrink the panels so that they keep clear of the buttons below.
        const float s = ((H - 768) * 0.5f + c) / c;
        _localSaveInfo->setScale(s);
        _cloudSaveInfo->setScale(s);
    }

    _syncingLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithSystemFont(
        "", "fonts/Roboto-Bold.ttf", 28, engine::Size(300, 0), engine::TextHAlign::Center, engine::TextVAlign::Center));
    addChild(_syncingLabel.get());
    // Uses the panel's scale, so it must follow the shrinking above. With H = 640, c = 400 and
    // scale 0.84 the panel is at y = 384 and the label goes 168 lower, to 216.
    _syncingLabel->setPosition(_cloudSaveInfo->position().x,
                               _cloudSaveInfo->position().y - 0.5f * c * _cloudSaveInfo->scaleY());
    _syncingLabel->setHorizontalAlignment(engine::TextHAlign::Center);
    _syncingLabel->setVerticalAlignment(engine::TextVAlign::Center);
    _syncingLabel->setString(localized("TEXT_GOOGLE_PLAY_IS_SYNCING"));

    _createUIButtonWithId(kCloudSaveToggle, ButtonGraphicTypes(68));
    // Needs the toggle created just before: without its graphic the method returns and sets no
    // text.
    updateCloudButtonAppearance();

    // Settles an open comparison before the first view is chosen. A newer save from a newer game
    // version brings the popup and the VersionConflict type, a newer save this version can read
    // becomes CloudNewer, and everything else becomes Plain.
    if (_cloudInitialViewType == CloudInitialViewCompare) {
        const bool newer = cloudUtil->hasNewerSaveOnTheCloudWithLocalDict(local, cloud, true);
        if (newer && hasNewerVersionOnTheCloudWithCloudDict(cloud)) {
            showVersionConflictPopup();
            _cloudInitialViewType = CloudInitialViewVersionConflict;
        } else {
            _cloudInitialViewType = newer ? CloudInitialViewCloudNewer : CloudInitialViewPlain;
        }
    }
    updateCurrentCloudView();
    // The initial type steers one choice only. Left at CloudNewer, a failed automatic load would
    // choose the automatic load again when the view is refreshed.
    _cloudInitialViewType = CloudInitialViewPlain;
    // The callback holds a bare `this`, so it must not be called once the scene is gone;
    // _listeners keeps the handle.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudSyncNotification,
                                                                     [this] { cloudStateChanged(); }));
}

// The order of the tests is the priority: an unavailable cloud hides the question of the toggle,
// and a disabled toggle hides the comparison. The setting is read from GameSettings and not from
// _isCloudSaveEnabled, so a change must be written there before this is called.
void SettingsScene::updateCurrentCloudView() {
    auto cloudUtil = CloudUtil::sharedUtil();
    auto data = GameData::sharedData();
    const engine::ValueMap cloud = cloudUtil->currentCloudSaveDictionary();
    CloudSettingsViews view;
    if (!cloudUtil->isCloudAvailable()) {
        view = CloudViewNotAvailable;
    } else if (!GameSettings::sharedSettings()->isCloudSaveEnabled()) {
        view = CloudViewDisabled;
    } else if (cloud.empty() || CloudUtil::deviceIdFromDictionary(cloud) == data->currentDeviceId()) {
        // This device's own save is never loaded on its own.
        view = cloudUtil->hasNewerSaveOnTheCloudWithLocalDict(data->getGameProgressDictionary(), cloud, false)
                   ? CloudViewSaveOrLoad
                   : CloudViewInSync;
    } else if (_cloudInitialViewType == CloudInitialViewCloudNewer) {
        // buildCloudView resets the type right after its first choice, so later refreshes do not
        // arrive here.
        view = CloudViewAutomaticLoad;
    } else {
        // During that first choice a version conflict gives the view with the load button alone;
        // later refreshes find Plain and show both buttons.
        view = _cloudInitialViewType == CloudInitialViewPlain ? CloudViewSaveOrLoad : CloudViewLoadOffer;
    }
    updateCloudView(view);
}

// Brings every node to a common base state first, so each case below states just its differences.
// A node added to one view must also join the hiding list, or it stays on screen when the view
// changes.
void SettingsScene::updateCloudView(CloudSettingsViews view) {
    // The automatic load was chosen against the image of an earlier choice.
    if (view != CloudViewAutomaticLoad) cancelTimer(kDelayedLoadKey);
    _currentCloudView = view;
    for (engine::Node* node : std::initializer_list<engine::Node*>{_titleText.get(), _backgroundGradient.get()})
        if (node) node->setVisible(true);
    showButton(_backButton, true);
    showButton(_cloudSaveToggleButton, true);
    for (engine::Node* node : std::initializer_list<engine::Node*>{_localSaveInfo.get(), _cloudSaveInfo.get(),
                                                                   _warningIcon.get(), _descriptionLabel.get(),
                                                                   _syncingLabel.get()})
        if (node) node->setVisible(false);
    showButton(_loadFromCloudButton, false);
    showButton(_saveToCloudButton, false);

    switch (view) {
    case CloudViewDisabled: break;
    case CloudViewInSync:
        updateLocalSaveInfo();
        // The label sits where the cloud panel would be, and the cloud panel stays hidden in this
        // view.
        if (_syncingLabel) _syncingLabel->setVisible(true);
        break;
    case CloudViewLoadOffer:
    case CloudViewSaveOrLoad:
        updateCloudSaveInfo();
        updateLocalSaveInfo();
        // Takes its comparison from the local panel, so the panel is refreshed before this call.
        updateButtonsAppearance();
        showButton(_loadFromCloudButton, true);
        if (view == CloudViewLoadOffer) {
            // Alone on the screen, the load button is centred. The other branch has to move it
            // back under the cloud panel, because an earlier load offer may have left it in the
            // middle.
            moveButtonX(_loadFromCloudButton, 0.5f * HardwareDetection::realWinSize().width);
        } else {
            showButton(_saveToCloudButton, true);
            if (_cloudSaveInfo) moveButtonX(_loadFromCloudButton, _cloudSaveInfo->position().x);
            if (_localSaveInfo) moveButtonX(_saveToCloudButton, _localSaveInfo->position().x);
        }
        break;
    case CloudViewAutomaticLoad:
        // The title, toggle, back button and background disappear while the load is pending. Any
        // path that gives up the load must choose a view again to bring them back.
        if (_titleText) _titleText->setVisible(false);
        showButton(_cloudSaveToggleButton, false);
        showButton(_backButton, false);
        if (_backgroundGradient) _backgroundGradient->setVisible(false);
        AnalyticsHelper::trackCloudEventAutomaticLoad();
        // Recorded before the timer starts: automaticLoadFromCloud checks this copy, and an older
        // one would make it judge the wrong save.
        _cloudImageShown = CloudUtil::sharedUtil()->currentCloudSaveDictionary();
        after(kDelayedLoadKey, 0.5f, [this](float) { automaticLoadFromCloud(); });
        break;
    // CloudViewNotAvailable lands here, as would any value without a case of its own. The back
    // button stays visible from the base state.
    default:
        if (_warningIcon) _warningIcon->setVisible(true);
        if (_descriptionLabel) _descriptionLabel->setVisible(true);
        showButton(_cloudSaveToggleButton, false);
        break;
    }
}

void SettingsScene::updateLocalSaveInfo() {
    if (!_localSaveInfo) return;
    _localSaveInfo->setVisible(true);
    _localSaveInfo->updateInfo();
}

void SettingsScene::updateCloudSaveInfo() {
    if (!_cloudSaveInfo) return;
    _cloudSaveInfo->setVisible(true);
    _cloudSaveInfo->updateInfo();
}

// Fades the background of the button that would replace the more advanced progress: load when the
// local save is ahead, save when the cloud is ahead. With neither ahead both stay at 1. Nothing is
// disabled here; only the opacity changes.
void SettingsScene::updateButtonsAppearance() {
    if (!_localSaveInfo) return;
    float save = 1, load = 1;
    if (_localSaveInfo->isLocalSaveAheadCloud()) {
        load = 0;
    } else if (_localSaveInfo->isCloudSaveAheadLocal()) {
        save = 0;
    }
    if (ButtonGraphics* graphic = graphicOf(_saveToCloudButton)) graphic->updateBgOpacity(save);
    if (ButtonGraphics* graphic = graphicOf(_loadFromCloudButton)) graphic->updateBgOpacity(load);
}

void SettingsScene::updateCloudButtonAppearance() {
    ButtonGraphics* toggle = graphicOf(_cloudSaveToggleButton);
    if (!toggle) return;
    if (_isCloudSaveEnabled) {
        toggle->showSecondaryIcon();
        toggle->updateText(localized("TEXT_GOOGLE_PLAY_ENABLED"));
    } else {
        toggle->hideSecondaryIcon();
        toggle->updateText(localized("TEXT_GOOGLE_PLAY_DISABLED"));
    }
}

// The setting is stored before the view is chosen, since updateCurrentCloudView reads it back from
// GameSettings; the other order would show the view of the old setting.
void SettingsScene::cloudSaveTogglePressed() {
    _isCloudSaveEnabled = !_isCloudSaveEnabled;
    updateCloudButtonAppearance();
    GameSettings::sharedSettings()->updateCloudSave(_isCloudSaveEnabled);
    updateCurrentCloudView();
}

bool SettingsScene::hasNewerVersionOnTheCloudWithCloudDict(const engine::ValueMap& cloud) {
    if (cloud.empty()) return false;
    // Only a strictly higher version conflicts: a save of version 12 is accepted by game version
    // 12 and refused by 11.
    return CloudUtil::saveVersionFromDictionary(cloud) > GameData::sharedData()->currentGameVersionInteger("");
}

// Reads the cached save afresh at each call, while the check above judges a dictionary its caller
// already holds.
bool SettingsScene::hasVersionConflict() {
    return CloudUtil::saveVersionFromDictionary(CloudUtil::sharedUtil()->currentCloudSaveDictionary()) >
           GameData::sharedData()->currentGameVersionInteger("");
}

void SettingsScene::showVersionConflictPopup() {
    showDialog("TEXT_GOOGLE_PLAY_OLD_GAME_VERSION_TITLE", "TEXT_GOOGLE_PLAY_OLD_GAME_VERSION_DESCRIPTION",
               "TEXT_ICLOUD_NOTIFICATION_OK", "", &SettingsScene::versionConflictDialogDismissed);
}

// The answer matters for analytics alone; whichever it is, nothing is loaded or saved.
void SettingsScene::versionConflictDialogDismissed(int answer) {
    if (answer == kCancelAnswer) AnalyticsHelper::trackCloudEventOutdatedVersion();
}

// Saves nothing yet. It keeps the copy the player is asked about and opens the dialog;
// saveToCloudDialogDismissed does the push.
void SettingsScene::savedToCloud() {
    _cloudImageShown = CloudUtil::sharedUtil()->currentCloudSaveDictionary();
    showDialog("TEXT_SAVE_TO_GOOGLE_PLAY_TITLE", "TEXT_SAVE_TO_GOOGLE_PLAY_CONFIRMATION", "TEXT_BUTTON_CANCEL",
               "TEXT_BUTTON_SAVE_TO_GOOGLE_PLAY", &SettingsScene::saveToCloudDialogDismissed);
}

void SettingsScene::saveToCloudDialogDismissed(int answer) {
    if (answer == kCancelAnswer) return;
    if (!CloudUtil::sharedUtil()->cloudStillHolds(_cloudImageShown)) {
        // The player chose to replace the save the dialog showed. One that a return's download brought meanwhile
        // (another device's newer progress) was never seen: the view as it stands offers it.
        GNLOG::LOG("SettingsScene: the cloud save changed or is not known since the save dialog; nothing pushed");
        updateCurrentCloudView();
        return;
    }
    AnalyticsHelper::trackCloudEventManualSave();
    CloudUtil::sharedUtil()->tryToUpdateCurrentGameStateToCloud(true);
    updateCurrentCloudView();
}

// The version check comes before the confirmation, so a save this game cannot take leads to the
// popup instead of a question.
void SettingsScene::loadButtonPressed() {
    if (hasVersionConflict()) {
        showVersionConflictPopup();
    } else {
        loadedFromCloud();
    }
}

// Loads nothing yet: the copy taken here is what loadFromCloudDialogDismissed compares once the
// player has answered.
void SettingsScene::loadedFromCloud() {
    _cloudImageShown = CloudUtil::sharedUtil()->currentCloudSaveDictionary();
    showDialog("TEXT_LOAD_FROM_GOOGLE_PLAY_TITLE", "TEXT_LOAD_FROM_GOOGLE_PLAY_CONFIRMATION", "TEXT_BUTTON_CANCEL",
               "TEXT_BUTTON_LOAD_FROM_GOOGLE_PLAY", &SettingsScene::loadFromCloudDialogDismissed);
}

void SettingsScene::loadFromCloudDialogDismissed(int answer) {
    if (answer == kCancelAnswer) return;
    if (!CloudUtil::sharedUtil()->cloudStillHolds(_cloudImageShown)) {
        // The player chose to load the save the dialog showed, which passed the version check. Another save now in
        // the cache was neither seen nor checked; a forced push would also replace it in the cloud.
        GNLOG::LOG("SettingsScene: the cloud save changed or is not known since the load dialog; nothing loaded");
        // The save that arrived meanwhile may itself come from a newer game version; the popup
        // then explains why it cannot be loaded.
        if (hasVersionConflict()) showVersionConflictPopup();
        updateCurrentCloudView();
        return;
    }
    AnalyticsHelper::trackCloudEventManualLoad();
    loadStateFromCloudAndProceedToMainMenu();
}

// Shared by the confirmed and the automatic load. It checks neither the version nor the kept copy,
// so callers must have done both.
void SettingsScene::loadStateFromCloudAndProceedToMainMenu() {
    auto cloudUtil = CloudUtil::sharedUtil();
    if (!cloudUtil->updateCurrentStateFromCloud()) {
        // Nothing was replaced: say so and stay, with the back button again.
        showDialog("TEXT_LOAD_FROM_GOOGLE_PLAY_TITLE", "TEXT_GOOGLE_PLAY_LOAD_FAILED", "TEXT_ICLOUD_NOTIFICATION_OK",
                   "", nullptr);
        updateCurrentCloudView();
        return;
    }
    GameState::sharedState()->cloudProgressLoaded = true;
    // Runs after the local state was replaced, so the loaded progress is what goes up. Pushed
    // before the load, the old local progress would overwrite the very save the player wanted.
    cloudUtil->tryToUpdateCurrentGameStateToCloud(true);
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
    leftScene();
}

void SettingsScene::automaticLoadFromCloud() {
    // The image may have changed since the view chose this load (a push of this device, a download at a return),
    // or a download asked at a return may not have answered yet.
    auto cloudUtil = CloudUtil::sharedUtil();
    auto data = GameData::sharedData();
    const engine::ValueMap cloud = cloudUtil->currentCloudSaveDictionary();
    // The order counts: the copy must still hold and the dictionary must not be empty before its
    // device id is read and its progress compared.
    const bool anotherDevicesNewerSave =
        cloudUtil->cloudStillHolds(_cloudImageShown) && !cloud.empty() &&
        CloudUtil::deviceIdFromDictionary(cloud) != data->currentDeviceId() &&
        cloudUtil->hasNewerSaveOnTheCloudWithLocalDict(data->getGameProgressDictionary(), cloud, true);
    if (anotherDevicesNewerSave && !hasNewerVersionOnTheCloudWithCloudDict(cloud)) {
        loadStateFromCloudAndProceedToMainMenu();
        return;
    }
    if (anotherDevicesNewerSave) {
        GNLOG::LOG("SettingsScene: the cloud save is of a newer game version; it is not loaded");
        showVersionConflictPopup();
    } else {
        GNLOG::LOG("SettingsScene: the cloud is not known to hold another device's newer save now; nothing loaded");
    }
    // Both refusals end here. The automatic view had hidden the title and the back button, and
    // choosing a view again restores them.
    updateCurrentCloudView();
}

// The panels receive the new dictionary before the view is chosen, because the button opacities
// come from the local panel. A change during the wait for an automatic load also cancels it: the
// initial type is Plain by then, so another view is chosen and updateCloudView stops the timer.
void SettingsScene::cloudStateChanged() {
    const engine::ValueMap cloud = CloudUtil::sharedUtil()->currentCloudSaveDictionary();
    if (_localSaveInfo) _localSaveInfo->updateCloudDictionary(cloud);
    if (_cloudSaveInfo) _cloudSaveInfo->updateCloudDictionary(cloud);
    updateCurrentCloudView();
}
