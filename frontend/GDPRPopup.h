#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class MainMenu;
namespace engine {
class Button;
class ScrollView;
} // namespace engine

// The consent popup of the title scene: a short notice with accept and terms buttons, then a full-screen page with
// a tab each for the terms and the privacy notice, and accept and decline; declining only shows a warning that
// leads back. Accepting records the consent and hands control back to the title scene.
class GDPRPopup : public GNBase<engine::Node> {
public:
    static constexpr int kCloudNoticeTag = 1009;

    // Empty when the node cannot be made.
    static std::shared_ptr<GDPRPopup> create(MainMenu* mainMenu);
    virtual bool init(MainMenu* mainMenu);

    void showFirstPopup();
    void showSecondPopup();
    void activatePageView(int index);
    void createScrollView(int index);
    void acceptGDPRPopup(bool accepted);
    void showDeclineMessageBox(bool show);
    void acceptToWarning();
    void enableScrollViews(bool enabled);
    void animateIn();
    void animateOut();
    bool IsActive() const { return _active; }

    // Removes the first occurrence of part from text; nothing when part is empty or absent.
    static void eraseSubStr(std::string& text, const std::string& part);
    // Cuts a document into the chunks its header line names and leaves the document cleaned (header and carriage
    // returns gone). The header is everything before the first carriage return (the whole text without one): a
    // start offset, then chunk lengths, comma-separated decimals. A text without such a header, or whose offset
    // lies past its end, is one chunk; negative numbers count as 0 and lengths past the end give the remainder.
    // Never throws.
    static std::vector<std::string> chunksOfDocument(std::string& document);

    // For owners and tests.
    engine::Node* rootNode() const { return _rootNode.get(); }
    engine::Node* firstPage() const { return _firstPage.get(); }
    engine::Node* warning() const { return _warning.get(); }
    bool warningShown() const { return _warningShown; }
    const std::vector<engine::Button*>& tabButtons() const { return _tabButtons; }
    const std::vector<engine::ScrollView*>& scrollViews() const { return _scrollViews; }
    const std::vector<engine::Node*>& pageHolders() const { return _pageHolders; }
    const std::array<std::string, 2>& documents() const { return _documents; }
    engine::Button* acceptButton() const { return _acceptButton; }
    engine::Button* termsButton() const { return _termsButton; }
    engine::Button* declineButton() const { return _declineButton; }
    engine::Button* warningOkButton() const { return _warningOkButton; }
    std::string typeName() const override { return "GDPRPopup"; }

protected:
    GDPRPopup() = default;

private:
    std::shared_ptr<engine::Node> _rootNode;
    std::vector<engine::Button*> _tabButtons;
    std::vector<engine::ScrollView*> _scrollViews;
    std::vector<engine::Node*> _pageHolders;
    std::array<std::string, 2> _documents;
    float _pageWidth = 0, _pageHeight = 0;
    float _tabScale = 1;
    bool _active = false;
    bool _warningShown = false;
    MainMenu* _mainMenu = nullptr;
    std::shared_ptr<engine::Node> _warning;
    std::shared_ptr<engine::Node> _firstPage;
    engine::Button *_acceptButton = nullptr, *_termsButton = nullptr, *_declineButton = nullptr,
                   *_warningOkButton = nullptr;
};
