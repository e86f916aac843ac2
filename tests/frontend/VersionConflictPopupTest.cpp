/*
 * Shows the version popup over a bare scene and checks its layout, its Later button and which
 * input it keeps from the scene below. What the popup shows depends on the shared analytics
 * tracker, so a test sets the tracker's suggestion and conflict flags before calling showOver. A
 * suggested update can be postponed, which reports back to the layer passed in; a required one has
 * no such button and blocks what lies under it.
 */
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "frontend/VersionCheckPopupLayer.h"
#include "frontend/VersionConflictPopup.h"
#include "services/AnalyticsTracker.h"
#include "tests/support/FreshTest.h"
#include "ui/ScalableBgSprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// A scene that counts the popup's postponements and what the popup still showed then.
struct Layer : VersionCheckPopupLayer {
    void versionOk() override {
        // Counting the calls shows that postponing reports exactly once. The panel is looked at
        // during the call itself, since a check afterwards could not tell which came first.
        // Without a popup set, the flag stays false.
        ++oks;
        panelGoneFirst = popup && !popup->rootNode();
    }
    void versionCheck() override {}
    VersionConflictPopup* popup = nullptr;
    int oks = 0;
    bool panelGoneFirst = false;
};

class VersionConflictPopupTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        FreshTest::SetUp();
        // Registers nine button background pieces of 24 x 24 by name, from 1 to 9, before the
        // scene starts, so no image files are needed for them.
        for (int piece = 1; piece <= 9; ++piece)
            engine::FrameCache::shared().registerFrame("generic_button_bg_" + std::to_string(piece) + ".png",
                                                       engine::Size(24, 24));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    // The texts of the popup's panel, in child order.
    static std::vector<std::string> texts(engine::Node* root) {
        // Texts that lie deeper, such as a button's caption, are not collected, because this looks
        // at direct children alone.
        std::vector<std::string> out;
        for (engine::Node* child : root->children())
            if (auto* text = dynamic_cast<TextContainer*>(child)) out.push_back(text->text());
        return out;
    }
    // The background's height: from its top corner piece's centre to its bottom one's, plus a corner (24).
    static float panelHeight(engine::Node* root) {
        for (engine::Node* child : root->children())
            if (auto* bg = dynamic_cast<ScalableBgSprite*>(child))
                return bg->piece(0)->position().y - bg->piece(6)->position().y + 48;
        // 0 means that no background was found, which fails the height checks.
        return 0;
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
    // One shared instance, so flags set for one case stay until the next one sets them again.
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
};

TEST_F(VersionConflictPopupTest, SuggestedAndRequiredUpdatesHaveTheirOwnLayouts) {
    struct Case {
        bool suggestion;
        std::string suggested, required;
        std::string title, lastLine;
        bool hasLater;
    };
    // The third case has no version at all: the title keeps both spaces around the empty number,
    // and the popup still opens.
    const Case cases[] = {
        {true, "2.5.0", "", "UPDATE 2.5.0 AVAILABLE", "TO HAVE LATEST CHANGES", true},
        {false, "", "3.0.0", "UPDATE 3.0.0 AVAILABLE", "TO CONTINUE PLAYING", false},
        {true, "", "", "UPDATE  AVAILABLE", "TO HAVE LATEST CHANGES", true},
    };
    for (const Case& c : cases) {
        tracker.parseResponseOnVersionCheckTag("{\"required_version\":\"" + c.required +
                                               "\",\"suggest_version\":\"" + c.suggested + "\"}");
        // Both flags are set in every round, as opposites, so that nothing is left over from the
        // round before.
        tracker.setVersionSuggestion(c.suggestion);
        tracker.setVersionConflict(!c.suggestion);
        Layer layer;
        auto popup = VersionConflictPopup::showOver(scene, &layer);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->z(), VersionConflictPopup::kZOrder);
        EXPECT_EQ(popup->position(), Vec2(640, 360));
        engine::Node* root = popup->rootNode();
        auto shown = texts(root);
        ASSERT_EQ(shown.size(), 2u) << c.title;
        EXPECT_EQ(shown[0], c.title);
        // Takes the text after the last line break. Without one, rfind gives npos, npos + 1 wraps
        // to 0, and the whole text is compared.
        EXPECT_EQ(shown[1].substr(shown[1].rfind('\n') + 1), c.lastLine) << shown[1];
        // A suggestion's panel is 80 higher, 442 against 362, and is the one with the Later
        // button.
        EXPECT_EQ(panelHeight(root), c.suggestion ? 442 : 362) << c.title;
        ASSERT_EQ(popup->laterButton() != nullptr, c.hasLater);
        if (c.hasLater) {
            EXPECT_EQ(popup->laterButton()->position(), Vec2(0, -165));
        }
        // Taken off the scene so that the next round's popup stands alone.
        popup->removeFromParent();
    }
}

TEST_F(VersionConflictPopupTest, LaterRemovesThePanelBeforeTheSceneGoesOn) {
    tracker.setVersionSuggestion(true);
    Layer layer;
    auto popup = VersionConflictPopup::showOver(scene, &layer);
    layer.popup = popup.get();
    harness.step();
    const engine::Size size = popup->laterButton()->contentSize();
    // The button's centre is worked out before the tap, because the button goes away with the
    // panel and could not be asked afterwards.
    const Vec2 later = popup->laterButton()->toWorld(Vec2(size.width * 0.5f, size.height * 0.5f));
    harness.tap(later);
    EXPECT_EQ(layer.oks, 1);
    EXPECT_TRUE(layer.panelGoneFirst);
    EXPECT_EQ(popup->parent(), scene) << "the empty popup stays";
    // The same spot again: the popup node is still in the scene, but it has no button left, so the
    // count stays at 1.
    harness.tap(later);
    EXPECT_EQ(layer.oks, 1);
}

// A required update keeps input on for the popup, but nothing under it sees a touch or the back key; a suggestion
// lets touches outside its button through.
TEST_F(VersionConflictPopupTest, ARequiredUpdateTakesEveryTouchAndTheBackKey) {
    int touches = 0, backs = 0;
    engine::TouchListener* underneath = engine::TouchListener::create();
    // The comma counts the touch and then returns true, which claims it.
    underneath->began = [&](engine::Touch*, engine::Event*) { return ++touches, true; };
    auto touchHandle = GNUtils::addEventListenerWithSceneGraphPriority(underneath, scene);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [&](engine::KeyCode, engine::Event*) { ++backs; };
    auto keyHandle = GNUtils::addEventListenerWithSceneGraphPriority(keys, scene);
    Layer layer;

    tracker.setVersionSuggestion(true);
    auto suggestion = VersionConflictPopup::showOver(scene, &layer);
    harness.step();
    harness.tap(Vec2(100, 100));
    harness.keyBack();
    // The tap lies away from the centred panel, so the listener under the popup receives it, and
    // the back key as well.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(backs, 1);

    tracker.setVersionSuggestion(false);
    tracker.setVersionConflict(true);
    // The suggestion is still in the scene, but it let both inputs through above, so it is the
    // required popup that stops them here.
    auto required = VersionConflictPopup::showOver(scene, &layer);
    harness.step();
    harness.tap(Vec2(100, 100));
    harness.keyBack();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(backs, 1);
    // Blocking must not be done by switching input off in the dispatcher, because the popup's own
    // button would then get no touches either.
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().inputEnabled());
}

} // namespace
