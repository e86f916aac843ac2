/*
 * Builds a full-screen scene around one view, which a static selector has chosen before init runs.
 * init prepares the safe area and the shared parts first, because the views place and fill their
 * own parts with the help of them. The buttons other than the language ones come from one factory,
 * which ties each id to a member, a place and an action. Questions go through a native dialog
 * whose answer comes back to a method of the scene, if the scene still exists. Each way out calls
 * leftScene, which turns off input.
 */
#include "frontend/SettingsScene.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "app/SceneChanger.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "frontend/ModalInput.h"
#include "platform/NativeDialog.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/WorldMap.h"

#include <cmath>

namespace {

// The selectors are static and outlive any scene. This overload sets both the view and the cloud
// view's starting type; the one without an argument would leave the type as it was.
const ResetRegistry::AtLoad resetView("SettingsScene", [] { SettingsScene::updateToCloudSettingsView(CloudInitialViewPlain); });

// The table's order is the order of the grid, and an entry's index is also its button's tag. The
// code goes to TextManager and is compared with the saved language. The table must hold exactly
// kLanguageCount entries: one more does not compile, and one fewer leaves null pointers that init
// would turn into strings.
struct Language {
    const char* code;
    const char* name; // shown as it stands, in its own language
};
// The first letter of the Russian name is a Latin capital P.
const Language kLanguages[SettingsScene::kLanguageCount] = {
    {"en", "English"},   {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"},   {"it", "Italiano"},
    {"ja", "日本語"},    {"ko", "한국어"},  {"pt", "Português"}, {"ru", "Pусский"}, {"tr", "Türkçe"},
};

constexpr float kGridGap = 16;

// Turns a raw node into a shared pointer for a member to hold; null gives an empty one.
template <typename T> std::shared_ptr<T> held(T* node) {
    return node ? gn_vantic_allocator<T>::wrap(node) : nullptr;
}

} // namespace

// Until autorelease the scene belongs to this function, which therefore deletes it when init
// fails. Afterwards the caller must run or retain it, or the pool releases it.
SettingsScene* SettingsScene::createScene() {
    auto* scene = new SettingsScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

SettingsScene::~SettingsScene() { cleanUpConnectionAndShowError(false); }

std::string SettingsScene::localized(const char* key) const {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

bool SettingsScene::init() {
    if (!Scene::init()) return false;
    for (const Language& language : kLanguages) {
        _languageCodes.emplace_back(language.code);
        _languageNames.emplace_back(language.name);
    }
    setClearsBackground(false);
    const engine::Size window = HardwareDetection::realWinSize();
    const auto margins = HardwareDetection::UIMargins(); // left, right, top, bottom
    // Margins become window coordinates: in a window 1136 wide, a right margin of 40 gives 1096.
    // These edges and the padding must be set before buildCommonLayout, which places the back
    // button by them.
    _safeRight = window.width - margins[1];
    _safeLeft = margins[0];
    _safeTop = window.height - margins[2];
    _safeBottom = margins[3];
    _buttonPadding = 20;
    // Both must agree: the player's setting is on and the debug switch has not disabled the cloud.
    _isCloudSaveEnabled =
        GameSettings::sharedSettings()->isCloudSaveEnabled() && !DebugVariables::sharedVariables()->cloudDisabled;
    _isBackKeyEnabled = true;
    listenForInput();
    buildCommonLayout();

    std::string title;
    // The view builders run after the common layout because they use its label, icon and back
    // button. The title is only collected here and shown after the switch.
    switch (_nextView) {
    case SettingsViewResetProgress:
        title = localized("TEXT_RESET_PROGRESS_TITLE");
        buildResetView();
        break;
    case SettingsViewRedeemCode:
        title = localized("TEXT_UI_REDEEM_CODE_TITLE");
        buildRedeemView();
        break;
    case SettingsViewLanguage:
        _warningIcon->setVisible(false);
        _descriptionLabel->setVisible(false);
        buildLanguageView();
        break;
    default:
        title = localized("TEXT_GOOGLE_PLAY_SETTING_TITLE");
        buildCloudView();
        break;
    }
    _titleText->updateText(title);
    // The language view leaves the title empty above, and this call writes it. In the reverse
    // order the empty string would wipe it out.
    if (_nextView == SettingsViewLanguage) updateSelectedLanguage();
    return true;
}

void SettingsScene::listenForInput() {
    // Every touch that reaches the scene is claimed, so nothing under it sees one.
    _listeners.push_back(ModalInput::swallowTouches(this));
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
}

void SettingsScene::buildCommonLayout() {
    const engine::Size window = HardwareDetection::realWinSize();
    const float w = window.width, h = window.height;
    _backgroundGradient = GNUtils::createSprite("mainmenu_bg_gradient.png");
    // An empty sprite stands in for a missing image, so the lines below and later users of the
    // member need no null check.
    if (!_backgroundGradient) _backgroundGradient = GNUtils::createSprite();
    addChild(_backgroundGradient.get());
    // The image is 20 × 768, stretched over the window.
    _backgroundGradient->setAnchorPoint(engine::Vec2(0, 0));
    _backgroundGradient->setPosition(0, 0);
    // A window of 1136 × 640 gives scales of 56.8 and about 0.83.
    _backgroundGradient->setScaleX(w / 20);
    _backgroundGradient->setScaleY(h / 768);

    // Made before the title, which takes its height from this button's node.
    _createUIButtonWithId(kBackButton, ButtonGraphicTypes(64));

    _warningIcon = GNUtils::createSprite("mainmenu_warning_icon.png");
    if (!_warningIcon) _warningIcon = GNUtils::createSprite();
    addChild(_warningIcon.get());
    _warningIcon->setPosition(0.5f * w, 0.75f * h);

    _descriptionLabel = held(engine::Label::createWithSystemFont("", "fonts/Roboto-Bold.ttf", 30,
                                                                 engine::Size(w - 200, 0), engine::TextHAlign::Left,
                                                                 engine::TextVAlign::Top));
    addChild(_descriptionLabel.get());
    // Anchored at its top edge, so longer text grows downwards, away from the icon. In a window
    // 768 high the icon is at 576 and the text starts at 506.
    _descriptionLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    _descriptionLabel->setPosition(0.5f * w, _warningIcon->position().y - 70);
    _descriptionLabel->setString("");
    _descriptionLabel->setHorizontalAlignment(engine::TextHAlign::Center);

    _titleText = TextContainer::create("", TextStyles(11), 0.7f, false, w - 400);
    _titleText->setPosition(0.5f * w, _backButton->getContainerNode()->position().y);
    addChild(_titleText.get());
}

void SettingsScene::buildResetView() {
    _descriptionLabel->setString(localized("TEXT_RESET_PROGRESS_WARNING"));
    _createUIButtonWithId(kResetProgressButton, ButtonGraphicTypes(65));
}

// Makes the face, then looks up by id which member, place and action belong to it, and wires them
// together. Without a graphic it returns early and the member stays empty. An unlisted id still
// gets a face, but no touch handling, and it stays at the origin.
void SettingsScene::_createUIButtonWithId(int buttonId, ButtonGraphicTypes type) {
    std::shared_ptr<ButtonGraphics> graphic = ButtonGraphics::create(type, "");
    if (!graphic) return;
    addChild(graphic.get());
    _graphics.push_back(graphic);
    const engine::Size window = HardwareDetection::realWinSize();
    const float W = window.width, H = window.height, P = _buttonPadding;
    const float w = graphic->buttonRect.size.width, h = graphic->buttonRect.size.height;

    std::shared_ptr<GNButtonData>* member = nullptr;
    std::function<void()> action;
    engine::Vec2 position;
    switch (buttonId) {
    case kRedeemButton:
        member = &_redeemButton;
        position = engine::Vec2(0.5f * W, std::round(0.3f * H));
        action = [this] { tryRedeemingCode(); };
        break;
    case kResetProgressButton:
        member = &_resetProgressButton;
        position = engine::Vec2(0.5f * W, std::round(0.35f * H));
        action = [this] { resetProgressButtonPressed(); };
        break;
    case kBackButton:
        member = &_backButton;
        // The padding is measured from the safe area to the button's edge: with a left edge of 0
        // and a button 80 wide, x = 0 + 20 + 40 = 60.
        position = engine::Vec2(_safeLeft + P + w / 2, _safeTop - P - h / 2);
        action = [this] { leaveToMainMenu(); };
        break;
    case kSaveToCloudButton:
        member = &_saveToCloudButton;
        position = engine::Vec2(0.5f * W - 200, P + h / 2);
        action = [this] { savedToCloud(); };
        break;
    case kLoadFromCloudButton:
        member = &_loadFromCloudButton;
        position = engine::Vec2(0.5f * W + 200, P + h / 2);
        action = [this] { loadButtonPressed(); };
        break;
    case kCloudSaveToggle:
        member = &_cloudSaveToggleButton;
        // Hangs below the back button, which must therefore exist. With that at 580 and a toggle
        // 60 high, y = 580 - 30 - 50 = 500.
        position = engine::Vec2(0.5f * W, _backButton->getContainerNode()->position().y - 0.5f * h - 50);
        action = [this] { cloudSaveTogglePressed(); };
        break;
    default: break;
    }
    if (member) {
        auto data = GNButtonData::create();
        data->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, buttonId, 0);
        // The listener takes its own copy of the action, as the local one ends with this method.
        data->addOnButtonActionListener([action](engine::Ref*) {
            if (action) action();
        }, true);
        *member = data;
    }
    // The position was worked out from the unscaled size, so the shrunken buttons keep the same
    // centre.
    if ((buttonId == kSaveToCloudButton || buttonId == kLoadFromCloudButton) &&
        (HardwareDetection::isIphoneX() || HardwareDetection::isIphoneXsMax()))
        graphic->setScale(0.9f);
    graphic->setPosition(position);
}

// Knows the single buttons only. Language buttons, with ids from 7 up, give null here; their data
// is in _languageButtonData.
GNButtonData* SettingsScene::buttonData(int buttonId) const {
    switch (buttonId) {
    case kRedeemButton: return _redeemButton.get();
    case kResetProgressButton: return _resetProgressButton.get();
    case kBackButton: return _backButton.get();
    case kSaveToCloudButton: return _saveToCloudButton.get();
    case kLoadFromCloudButton: return _loadFromCloudButton.get();
    case kCloudSaveToggle: return _cloudSaveToggleButton.get();
    default: return nullptr;
    }
}

void SettingsScene::buildLanguageView() {
    const engine::Size window = HardwareDetection::realWinSize();
    const int n = static_cast<int>(_languageCodes.size());
    // Rounds up to whole rows of three: 10 languages need (10 + 2) / 3 = 4 rows, 9 need 3.
    const int rows = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<ButtonGraphics> graphic = ButtonGraphics::create(ButtonGraphicTypes(73), "");
        if (!graphic) continue;
        addChild(graphic.get());
        // The button data only sizes the touch widget, which then answers to the scene itself. It is held with
        // the scene: when it goes it silences its widget.
        auto data = GNButtonData::create();
        data->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, kFirstLanguageButton + i, 1);
        engine::Button* widget = data->getUiButtonObject();
        _languageButtonData.push_back(data);
        // The code travels with the button, so updateSelectedLanguage can find the chosen one
        // without an index.
        graphic->stringValue = _languageCodes[i];
        graphic->updateText(_languageNames[i]);
        _languageButtons.push_back(graphic);
        if (widget) {
            // The tag is the index into _languageCodes, not into _languageButtons; the two differ
            // once a graphic could not be made and was skipped.
            widget->setActionTag(i);
            widget->onTouch([this, widget](engine::Ref*, engine::Widget::Phase phase) {
                languageButtonTouched(widget->actionTag(), phase);
            });
        }
        const float w = graphic->buttonRect.size.width + kGridGap, h = graphic->buttonRect.size.height + kGridGap;
        const int column = i % 3, row = i / 3;
        // Columns lie at -w, 0 and +w from the middle, and the rows are centred on it. With four
        // rows and h = 100 they are at +150, +50, -50 and -150; the tenth button, i = 9, is alone
        // in the last row, on the left.
        graphic->setPosition(0.5f * window.width - w + w * column,
                             0.5f * window.height - h * row + h * (rows - 1) * 0.5f);
    }
}

void SettingsScene::languageButtonTouched(int index, engine::Widget::Phase phase) {
    // The press chooses; moving off or releasing changes nothing.
    if (phase != engine::Widget::Phase::Began) return;
    if (index < 0 || index >= static_cast<int>(_languageCodes.size())) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    TextManager::sharedManager()->setLanguage(_languageCodes[index]);
    updateSelectedLanguage();
}

// Marks the button whose code equals the saved language, not the one last touched, so it also
// serves for the first display in init. An empty code matches nothing. The title is fetched again
// because the language may just have changed.
void SettingsScene::updateSelectedLanguage() {
    const std::string saved = GameSettings::sharedSettings()->savedLanguage();
    for (const auto& button : _languageButtons)
        button->updateBgOpacity(!button->stringValue.empty() && button->stringValue == saved ? 1 : 0);
    _titleText->updateText(localized("TEXT_LANGUAGE_SELECTION_TITLE"));
}

// The answer may arrive after the scene is gone. The scene alone owns _alive, so the weak pointer
// expires with it and the callback then leaves the scene untouched. An empty second text passes on
// an empty label, but second must not be null, since its first character is read.
void SettingsScene::showDialog(const char* title, const char* message, const char* first, const char* second,
                               void (SettingsScene::*answered)(int)) {
    std::weak_ptr<int> alive = _alive;
    NativeDialog::show(localized(title), localized(message), localized(first), second[0] ? localized(second) : "",
                       [this, alive, answered](int answer) {
                           if (answered && !alive.expired()) (this->*answered)(answer);
                       });
}

void SettingsScene::resetProgressButtonPressed() {
    showDialog("TEXT_RESET_PROGRESS_TITLE", "TEXT_RESET_PROGRESS_CONFIRMATION", "TEXT_BUTTON_CANCEL",
               "TEXT_BUTTON_RESET_PROGRESS", &SettingsScene::resetProgressDialogDismissed);
}

void SettingsScene::resetProgressDialogDismissed(int answer) {
    // Cancel is the first button and answers -2; any other value goes on to the reset.
    if (answer != kCancelAnswer) gameProgressReseted();
}

// Resets the game data and the Game Center progress before asking for the kiosk scene, so that
// scene starts from the defaults. leftScene still uses this scene after changeScene, so the change
// must not destroy it before this method ends.
void SettingsScene::gameProgressReseted() {
    GameData::sharedData()->resetCurrentGameProgressWithDefaultData();
    GameCenterHelper::sharedHelper()->resetToDefaultProgress();
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    leftScene();
    // The cloud save of the old progress is not offered again.
    CloudUtil::sharedUtil()->userDidResetProgress();
    AnalyticsHelper::trackResetGameProgress();
    WorldMap::gameResetedOrLoadedFromCloud();
}

void SettingsScene::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // Stopped before the flag is looked at, so a back press is used up here even while leaving is
    // disabled. Other keys pass on untouched.
    if (event) event->stop();
    if (_isBackKeyEnabled) leaveToMainMenu();
}

// Input is switched off before the change is requested, so a second tap cannot ask for it again.
void SettingsScene::leaveToMainMenu() {
    leftScene();
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
}

// Marks the scene as left and blocks its input, but does not remove it; that is up to the scene
// change. Calling it twice does no harm.
void SettingsScene::leftScene() {
    _leftScene = true;
    GNUtils::setUserInteractionEnabled(this, false);
}

