/*
 * Checks how the consent popup cuts its documents into chunks, and how it behaves over a running
 * title scene. The cutting tests need no scene: they call static functions that rewrite the string
 * passed in. The popup tests go through a helper that opens the title and attaches the popup, then
 * follow the consent into the shared GameData and back to the title, which resumes on acceptance.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIText.h"
#include "frontend/GDPRPopup.h"
#include "tests/frontend/MainMenuFixture.h"

#include <vector>

namespace {

// The call returns chunks and leaves cleaned in the string that held document.
struct ChunkCase {
    const char* name;
    std::string document;
    std::vector<std::string> chunks;
    std::string cleaned;
};

using GDPRDocument = testing_support::FreshTest;

// Good headers cut the text; bad ones never throw and keep the text whole.
TEST_F(GDPRDocument, TheHeaderCutsTheTextIntoChunks) {
    // The first number is an offset and the rest are lengths, each chunk starting where the last
    // ended: "3,2,2" skips "012", then takes "34" and "56". Negative numbers count as 0, so
    // "-4,-2,3" gives "" and "abc". A header that does not parse stays in the text, which loses
    // only its carriage returns.
    const ChunkCase cases[] = {
        {"two chunks", "0,5,7\rHello world!\r\n", {"Hello", " world!"}, "Hello world!\n"},
        {"offset only", "0\rSome text", {}, "Some text"},
        {"length past the end", "2,100\rabcdef", {"cdef"}, "abcdef"},
        {"a later offset", "3,2,2\r0123456789", {"34", "56"}, "0123456789"},
        {"offset past the end", "50,5\rshort", {"short"}, "short"},
        {"negative numbers", "-4,-2,3\rabcdef", {"", "abc"}, "abcdef"},
        {"no numeric header", "Terms of use\rFirst line", {"Terms of useFirst line"}, "Terms of useFirst line"},
        {"a word among the numbers", "0,x,4\rabcdef", {"0,x,4abcdef"}, "0,x,4abcdef"},
        {"no carriage return", "Just text", {"Just text"}, "Just text"},
        {"numbers only", "0,3", {""}, ""},
        {"empty", "", {""}, ""},
        {"huge numbers", "0,99999999999999999999\rabc", {"0,99999999999999999999abc"}, "0,99999999999999999999abc"},
    };
    for (const ChunkCase& c : cases) {
        // A copy, because the call edits its argument; cleaned can be compared only afterwards.
        std::string document = c.document;
        EXPECT_EQ(GDPRPopup::chunksOfDocument(document), c.chunks) << c.name;
        EXPECT_EQ(document, c.cleaned) << c.name;
    }
    std::string text = "abcabc";
    // Only the first match goes, leaving "aabc"; an empty or absent pattern changes nothing.
    GDPRPopup::eraseSubStr(text, "bc");
    GDPRPopup::eraseSubStr(text, "");
    GDPRPopup::eraseSubStr(text, "zz");
    EXPECT_EQ(text, "aabc");
}

class GDPRPopupTest : public MainMenuTest {
protected:
    std::shared_ptr<GDPRPopup> popup() {
        open();
        auto made = GDPRPopup::create(menu);
        menu->addChild(made.get(), 5001);
        harness.step();
        return made;
    }
};

// First page, then the two tabs; decline only warns; accept records the consent once and hides the popup.
TEST_F(GDPRPopupTest, TabsSwitchDeclineWarnsAndAcceptRecordsTheConsent) {
    GameData::sharedData()->setPlayerLevel(5);
    auto consent = popup();
    EXPECT_TRUE(consent->IsActive());
    ASSERT_NE(consent->firstPage(), nullptr);
    consent->showSecondPopup();
    harness.step();
    EXPECT_EQ(consent->firstPage(), nullptr);
    ASSERT_EQ(consent->tabButtons().size(), 2u);
    ASSERT_EQ(consent->pageHolders().size(), 2u);
    // Gives -1 when neither page is visible, which fails both expected values.
    auto shown = [&] { return consent->pageHolders()[0]->isVisible() ? 0 : consent->pageHolders()[1]->isVisible() ? 1 : -1; };
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(consent->tabButtons()[0]->isEnabled());
    // The open tab is disabled and enlarged to 1.5 * 1.3 = 1.95; leaving it restores 1.5.
    EXPECT_NEAR(consent->tabButtons()[0]->scaleX(), 1.5f * 1.3f, 1e-4);
    consent->activatePageView(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(consent->tabButtons()[0]->isEnabled());
    EXPECT_NEAR(consent->tabButtons()[0]->scaleX(), 1.5f, 1e-4);
    // The documents' texts stack from the top of each scroll view, with 400 points of room below.
    for (engine::ScrollView* view : consent->scrollViews()) {
        float total = 0;
        for (engine::Node* child : view->innerContainer()->children())
            if (dynamic_cast<engine::UIText*>(child)) total += child->contentSize().height;
        // Short texts still fill the view: 100 points of text in an 800-point view give 800, not
        // 500.
        EXPECT_NEAR(view->innerContainerSize().height, std::max(total + 400, view->contentSize().height), 1e-3);
    }

    consent->acceptGDPRPopup(false);
    EXPECT_TRUE(consent->warningShown());
    EXPECT_FALSE(consent->scrollViews()[0]->isInteractive());
    // Neither call may take effect until acceptToWarning closes the warning: page 1 stays and no
    // consent is stored.
    consent->activatePageView(0);
    consent->acceptGDPRPopup(true);
    EXPECT_EQ(shown(), 1) << "ignored under the warning";
    EXPECT_FALSE(GameData::sharedData()->isGDPRCached());
    consent->acceptToWarning();
    EXPECT_FALSE(consent->warningShown());
    EXPECT_TRUE(consent->scrollViews()[0]->isInteractive());

    // No frame is stepped before the checks, so accepting must do all of this within the call.
    consent->acceptGDPRPopup(true);
    EXPECT_TRUE(GameData::sharedData()->isGDPRCached());
    EXPECT_FALSE(consent->IsActive());
    EXPECT_FALSE(consent->rootNode()->isVisible());
    EXPECT_TRUE(menu->titleStarted()) << "the title resumed";
}

// Accepting on the first page, by its own button, records the consent the same way.
TEST_F(GDPRPopupTest, AcceptingOnTheFirstPageRecordsTheConsent) {
    auto consent = popup();
    engine::Button* accept = consent->acceptButton();
    const engine::Size size = accept->contentSize();
    // The tap needs world coordinates, so the button's local centre is converted first.
    harness.tap(accept->toWorld(engine::Vec2(size.width / 2, size.height / 2)));
    harness.step();
    EXPECT_TRUE(GameData::sharedData()->isGDPRCached());
    EXPECT_EQ(consent->firstPage(), nullptr);
    EXPECT_FALSE(consent->IsActive());
}

} // namespace
