/*
 * Builds the consent popup in code and moves it from page to page. Initialising copies the two
 * documents and shows the first notice; the terms button replaces that with the full page, whose
 * scroll views cut the documents into chunks. Declining puts a warning on top, and while
 * _warningShown is set the tab, accept and decline handlers return at once. Accepting stores the
 * consent, hides the root node, resumes the menu (on an Amazon build after one more notice) and
 * sends an analytics record.
 */
#include "frontend/GDPRPopup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIText.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuPanel.h"
#include "frontend/PopupInGame.h"
#include "platform/JNIDevice.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/GDPRHelper.h"
#include "state/GameData.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kFont = "fonts/Roboto-Regular.ttf";
constexpr float kBodyFontSize = 34;
constexpr float kDocumentFontSize = 23;
constexpr float kRoomBelowDocument = 400; // points left empty under the last text
const engine::Color4B kScrollBackground(100, 100, 100, 255);

std::string text(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

std::shared_ptr<engine::Node> plainNode() {
    auto node = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    node->setAnchorPoint(engine::Vec2(0, 0));
    return node;
}

std::shared_ptr<TextContainer> heading(const std::string& title, float width) {
    return TextContainer::create(title, TextStyles(0), 0.5f, true, width, TextContainer::TextHAlignment::Center,
                                 TextContainer::TextVAlignment::Center);
}

engine::Label* body(const std::string& message) {
    return engine::Label::createWithSystemFont(message, kFont, kBodyFontSize, engine::Size(600, 0),
                                               engine::TextHAlign::Center);
}

// A page goes while one of its buttons' handlers runs: it stays alive to the end of the frame.
void dropPage(std::shared_ptr<engine::Node>& page) {
    if (!page) return;
    // The extra reference has to be taken before the page leaves its parent and the shared pointer
    // lets go; otherwise the button, and with it the lambda being run, could be destroyed in the
    // middle of its own call. Clearing the caller's pointer also marks the page as gone, which
    // later tests of _firstPage and _warning rely on.
    page->retain();
    page->autorelease();
    page->removeFromParent();
    page.reset();
}

// A decimal integer field, surrounding blanks allowed; false for anything else.
bool decimal(const std::string& field, long long& value) {
    std::size_t begin = field.find_first_not_of(" \t\n");
    std::size_t end = field.find_last_not_of(" \t\n");
    if (begin == std::string::npos) return false;
    std::string digits = field.substr(begin, end - begin + 1);
    std::size_t first = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    // A sign alone is refused, and at most 12 digits are let through, which fits a long long with
    // room to spare, so std::stoll below cannot overflow.
    if (first == digits.size() || digits.size() - first > 12) return false;
    // The cast matters: std::isdigit is undefined for a negative char, which bytes of non-ASCII
    // text can be.
    for (std::size_t i = first; i < digits.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
    value = std::stoll(digits);
    return true;
}

} // namespace

std::shared_ptr<GDPRPopup> GDPRPopup::create(MainMenu* mainMenu) {
    std::shared_ptr<GDPRPopup> popup = gn_vantic_allocator<GDPRPopup>::alloc();
    if (!popup->init(mainMenu)) return {};
    return popup;
}

bool GDPRPopup::init(MainMenu* mainMenu) {
    if (!Node::init()) return false;
    // Not owned: the menu has to be alive whenever acceptGDPRPopup uses it.
    _mainMenu = mainMenu;
    _rootNode = plainNode();
    addChild(_rootNode.get());
    showFirstPopup();
    return true;
}

void GDPRPopup::showFirstPopup() {
    GDPRHelper& documents = GDPRHelper::instance();
    // Own copies, because chunksOfDocument later strips the header and carriage returns in place.
    // Index 0 holds the terms and index 1 the privacy notice, the order the tabs and scroll views
    // use as well.
    _documents = {documents.getTermsString(), documents.getPPString()};
    _active = true;
    _firstPage = plainNode();
    MenuPanel panel = MenuPanel::addTo(_firstPage.get());
    panel.resize(812, 412);
    if (auto title = heading(text("GDPR_IMPORTANT"), 690)) {
        title->setScale(1.2f);
        _firstPage->addChild(title.get(), 105);
        title->setPosition(0, 152);
    }
    panel.placeShine(812, 120, 146);
    _rootNode->addChild(_firstPage.get(), 100);

    _acceptButton = addMenuButton(_firstPage.get(), "gn_green_button.png", 2.5f, engine::Vec2(),
                                  [this] { acceptGDPRPopup(true); }, 200);
    _termsButton = addMenuButton(_firstPage.get(), "gn_button_grey_2.png", 2.5f, engine::Vec2(),
                                 [this] { showSecondPopup(); }, 200);
    // Each button is shifted by its own width: at 120 wide, accept lands at x = 230 and terms at x
    // = -220.
    if (_acceptButton) _acceptButton->setPosition(350 - _acceptButton->contentSize().width, -150);
    if (_termsButton) _termsButton->setPosition(_termsButton->contentSize().width - 340, -150);
    addMenuCaption(_acceptButton, text("GDPR_ACCEPT_TERMS_BUTTON"));
    if (auto caption = addMenuCaption(_termsButton, text("GDPR_TERMS_BUTTON"))) caption->scaleToMaxWidth(290);
    engine::Label* message = body(text("GDPR_TERMS_TEXT"));
    message->setPosition(0, 0);
    _firstPage->addChild(message, 105);
}

void GDPRPopup::showSecondPopup() {
    dropPage(_firstPage);
    // These raw pointers belonged to the dropped page and must not be used again; accept is set
    // anew further down.
    _acceptButton = _termsButton = nullptr;
    _tabScale = 1.5f;
    _active = true;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Set before the scroll views are made, since createScrollView takes its width from here.
    _pageWidth = visible.width - 50;
    _pageHeight = visible.height - 50;
    const float W = _pageWidth, H = _pageHeight;

    MenuPanel panel = MenuPanel::addTo(_rootNode.get());
    panel.resize(W + 12, H + 12);
    panel.shineAcrossTop(W + 12, H + 12);

    // A fitWidth of 0 leaves the caption without the extra scaling to a maximum width.
    const struct {
        float x;
        const char* caption;
        float fitWidth;
    } tabs[] = {{-250, "GDPR_TERMS_OF_SERVICE", 600}, {250, "TEXT_TERMS_PRIVACY_BUTTON", 0}};
    _tabButtons.clear();
    for (int index = 0; index < 2; ++index) {
        engine::Button* tab = addMenuButton(_rootNode.get(), "gn_button_grey.png", _tabScale,
                                            engine::Vec2(tabs[index].x, H * 0.5f - 48),
                                            [this, index] { activatePageView(index); }, 100);
        auto caption = addMenuCaption(tab, text(tabs[index].caption), W - 110);
        if (caption && tabs[index].fitWidth > 0) caption->scaleToMaxWidth(tabs[index].fitWidth);
        if (tab) _tabButtons.push_back(tab);
    }
    // The order counts: each call appends to _pageHolders, so view 0 must come first for the tab
    // index to match, and both must exist before one is activated.
    createScrollView(0);
    createScrollView(1);
    activatePageView(0);

    _acceptButton = addMenuButton(_rootNode.get(), "gn_green_button.png", 2.4f, engine::Vec2(-135, -H * 0.5f + 50),
                                  [this] { acceptGDPRPopup(true); });
    addMenuCaption(_acceptButton, text("GDPR_ACCEPT_TERMS_BUTTON"), W - 110);
    _declineButton = addMenuButton(_rootNode.get(), "zd_red_button.png", 2.4f, engine::Vec2(135, -H * 0.5f + 50),
                                   [this] { acceptGDPRPopup(false); });
    addMenuCaption(_declineButton, text("GDPR_DECLINE_TERMS_BUTTON"), W - 110);
}

void GDPRPopup::createScrollView(int index) {
    if (index < 0 || index > 1) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float width = _pageWidth - 20;
    engine::ScrollView* view =
        engine::ScrollView::create(engine::Size(width, visible.height * 0.5f + visible.height / 10));
    view->setBackgroundColour(kScrollBackground);
    view->setClipping(true);
    view->setPosition(-width / 2, visible.height / 5 - visible.height / 2);
    engine::Node* holder = engine::Node::create();
    holder->addChild(view);
    _rootNode->addChild(holder);
    _pageHolders.push_back(holder);
    _scrollViews.push_back(view);
    holder->setVisible(false);

    // Two passes are needed: positions count down from the top of the inner container, whose
    // height is known once every chunk has been measured. Chunks 300 and 200 high give an inner
    // height of 900; the first hangs from 900, the second from 600, and the text ends at 400.
    std::vector<engine::UIText*> texts;
    float total = 0;
    // Cleans the stored document as it cuts, so the header is there for the first call alone.
    for (const std::string& chunk : chunksOfDocument(_documents[std::size_t(index)])) {
        engine::UIText* line = engine::UIText::create(chunk, kFont, kDocumentFontSize);
        line->setTextAreaSize(engine::Size(width, 0));
        total += line->contentSize().height;
        texts.push_back(line);
    }
    const float innerHeight = total + kRoomBelowDocument;
    view->setInnerContainerSize(engine::Size(width, innerHeight));
    float y = innerHeight;
    for (engine::UIText* line : texts) {
        line->setAnchorPoint(engine::Vec2(0.5f, 1));
        line->setPosition(width / 2 + 5, y);
        y -= line->contentSize().height;
        view->addChild(line, 100);
    }
}

// For "0,5,6", a carriage return and then "HelloWorld!", the header is "0,5,6"; once it and the
// carriage return are gone, "HelloWorld!" is cut from offset 0 into "Hello" and "World!".
std::vector<std::string> GDPRPopup::chunksOfDocument(std::string& document) {
    const std::size_t cr = document.find('\r');
    const std::string header = cr == std::string::npos ? document : document.substr(0, cr);
    std::vector<long long> fields;
    bool numeric = !header.empty();
    for (const std::string& field : GNUtils::splitString(header, ',')) {
        long long value = 0;
        if (!decimal(field, value)) numeric = false;
        fields.push_back(value);
    }
    numeric = numeric && !fields.empty();
    // A text without a header of numbers keeps every word: it is not cut, only freed of carriage returns.
    if (numeric) eraseSubStr(document, header);
    document.erase(std::remove(document.begin(), document.end(), '\r'), document.end());
    // Offset and lengths count bytes of the cleaned text, so the header and carriage returns must
    // be gone before this point.
    const std::size_t start = std::size_t(std::max(0LL, numeric ? fields[0] : 0));
    if (!numeric || start > document.size()) return {document};

    std::vector<std::string> chunks;
    std::size_t offset = start;
    for (std::size_t k = 1; k < fields.size(); ++k) {
        const std::size_t length = fields[k] < 0 ? 0 : std::size_t(fields[k]);
        // The offset is never past the end, so substr cannot throw: in a text of 10 bytes, a chunk
        // of 5 at offset 8 gets 2 bytes and leaves the offset at 10, after which chunks are empty.
        chunks.push_back(document.substr(offset, std::min(length, document.size() - offset)));
        offset = std::min(document.size(), offset + length);
    }
    return chunks;
}

void GDPRPopup::eraseSubStr(std::string& text, const std::string& part) {
    if (part.empty()) return;
    const std::size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
}

void GDPRPopup::activatePageView(int index) {
    if (_warningShown || index < 0 || std::size_t(index) >= _pageHolders.size()) return;
    for (engine::Node* holder : _pageHolders) holder->setVisible(false);
    for (engine::Button* tab : _tabButtons) {
        tab->setScale(_tabScale);
        tab->setEnabled(true);
    }
    _pageHolders[std::size_t(index)]->setVisible(true);
    // The tab has a check of its own because showSecondPopup leaves out a button that could not be
    // made.
    if (std::size_t(index) < _tabButtons.size()) {
        // The open tab grows from 1.5 to 1.95 and is disabled, so it cannot be pressed again; the
        // loop above undid this for the previous one.
        _tabButtons[std::size_t(index)]->setScale(_tabScale * 1.3f);
        _tabButtons[std::size_t(index)]->setEnabled(false);
    }
}

void GDPRPopup::acceptGDPRPopup(bool accepted) {
    if (_warningShown) return;
    if (!accepted) {
        showDeclineMessageBox(true);
        return;
    }
    if (_firstPage) {
        dropPage(_firstPage);
        _acceptButton = _termsButton = nullptr;
    }
    GameData::sharedData()->setGDPRCached();
    _rootNode->setVisible(false);
    _active = false;
    // Copied so that the callback captures the menu and not this popup, which may be gone by the
    // time the notice is answered. The menu itself must still be alive then.
    MainMenu* menu = _mainMenu;
    if (JNI::isAmazonBuild()) {
        PopupInGame::showCentred(
            "IMPORTANT", kCloudNoticeTag,
            "Cloud saves are currently disabled but your game will be saved on your device. If you face any issues, "
            "do not hesitate to contact our customer support.",
            [menu] {
                if (menu) menu->Resume();
            });
    } else if (menu) {
        menu->Resume();
    }
    const std::string acceptance = AnalyticsJSONBuilder::instance().buildGdprPopupAcceptance();
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), acceptance.c_str(), "ppTag",
                                             true, engine::HttpMethod::Post);
}

void GDPRPopup::showDeclineMessageBox(bool show) {
    if (!show) {
        if (!_warning) return;
        dropPage(_warning);
        _warningOkButton = nullptr;
        _warningShown = false;
        enableScrollViews(true);
        return;
    }
    if (_warning) return;
    _warning = plainNode();
    MenuPanel panel = MenuPanel::addTo(_warning.get());
    panel.resize(612, 512);
    if (auto title = heading(text("GDPR_WARNING"), 490)) {
        _warning->addChild(title.get(), 105);
        title->setPosition(0, 202);
        title->setScale(1.2f);
    }
    panel.placeShine(612, 120, 196);
    _rootNode->addChild(_warning.get(), 100);
    _warningOkButton = addMenuButton(_warning.get(), "gn_button_grey_2.png", 2.5f, engine::Vec2(0, -200),
                                     [this] { acceptToWarning(); }, 200);
    addMenuCaption(_warningOkButton, "OK", _pageWidth - 110, 100);
    engine::Label* message = body(text("GDPR_WARNING_VALUE"));
    message->setPosition(0, 0);
    _warning->addChild(message, 105);
    _warningShown = true;
    // Keeps the documents under the warning from being scrolled; the OK button turns them back on
    // through acceptToWarning.
    enableScrollViews(false);
}

void GDPRPopup::acceptToWarning() {
    showDeclineMessageBox(false);
}

void GDPRPopup::enableScrollViews(bool enabled) {
    for (engine::ScrollView* view : _scrollViews) view->setInteractive(enabled);
}

void GDPRPopup::animateIn() {
    _rootNode->run(engine::act::backOut(engine::act::scaleTo(0.2f, HardwareDetection::isIphoneX() ? 0.85f : 1.0f)));
}

void GDPRPopup::animateOut() {
    // An opening animation still running would go on changing the scale and work against this one.
    _rootNode->stopAllActions();
    _rootNode->run(engine::act::backIn(engine::act::scaleTo(0.15f, 0.01f)));
}
