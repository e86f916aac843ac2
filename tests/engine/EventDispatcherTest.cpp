/*
 * Checks who hears an event, in what order, and what happens when listeners or nodes change while
 * one is being delivered. The CustomEvents tests send named events straight to the dispatcher,
 * while the Input tests send touches and keys, through the Harness or directly, to listeners tied
 * to nodes of a running scene. Both fixtures have callbacks append a line to a log, so a test sets
 * up listeners, sends input and compares the log as a whole. A listener is autoreleased when
 * created, so tests about its lifetime step a frame first to leave the dispatcher as its only
 * holder.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::CustomEvent;
using engine::CustomListener;
using engine::Event;
using engine::EventDispatcher;
using engine::KeyCode;
using engine::KeyListener;
using engine::MultiTouchListener;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;

namespace {

EventDispatcher& dispatcher() {
    return engine::Director::shared().eventDispatcher();
}

// --- custom events ------------------------------------------------------------------------------------------------

class CustomEvents : public ::testing::Test {
public:
    engine::Harness harness;
    std::vector<std::string> log;
    // Registers a listener that logs its tag and only then runs extra, so whatever extra triggers
    // is logged after the tag. The callback copies tag and extra because it outlives this call.
    CustomListener* on(const std::string& event, const std::string& tag, std::function<void(CustomEvent*)> extra = {}) {
        return dispatcher().onCustom(event, [this, tag, extra](CustomEvent* e) {
            log.push_back(tag);
            if (extra) extra(e);
        });
    }
};

// An event without listeners is a valid dispatch that does nothing, and a name without listeners
// counts 0.
TEST_F(CustomEvents, ListenersRunInRegistrationOrderWithTheUserData) {
    int payload = 7;
    on("A", "first", [&](CustomEvent* e) {
        EXPECT_EQ(e->name(), "A");
        EXPECT_EQ(e->userData(), &payload);
    });
    on("A", "second");
    on("B", "other");
    dispatcher().dispatch("A", &payload);
    dispatcher().dispatch("nobody listens");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(dispatcher().customListenerCount("A"), 2u);
    EXPECT_EQ(dispatcher().customListenerCount("C"), 0u);
}

// The dispatch inside the first callback is a plain nested call: both inner listeners finish
// before "outer 2" gets its turn.
TEST_F(CustomEvents, NestedDispatchCompletesBeforeTheOuterGoesOn) {
    on("outer", "outer 1", [&](CustomEvent*) { dispatcher().dispatch("inner"); });
    on("outer", "outer 2");
    on("inner", "inner 1");
    on("inner", "inner 2");
    dispatcher().dispatch("outer");
    EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
}

// The first listener changes the list while it is being walked. A removal counts at once, even for
// a listener still waiting for its turn, while an addition is heard only from the next dispatch
// on. The lists first and second are the expected logs of the two dispatches.
TEST_F(CustomEvents, ChangesDuringADispatch) {
    struct Case {
        const char* name;
        // Registers listeners "a", "b", "c" on "E" with a's callback doing the change.
        std::function<void(CustomEvents&, CustomListener** listeners)> change;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"removes itself",
         [](CustomEvents&, CustomListener** l) { dispatcher().remove(l[0]); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"removes the next",
         [](CustomEvents&, CustomListener** l) { dispatcher().remove(l[1]); },
         {"a", "c"},
         {"a", "c"}},
        {"removes all",
         [](CustomEvents&, CustomListener** l) {
             for (int i = 0; i < 3; ++i)
                 dispatcher().remove(l[i]);
         },
         {"a"},
         {}},
        {"adds one",
         [](CustomEvents& t, CustomListener**) { t.on("E", "new"); },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
        {"stops the event", [](CustomEvents&, CustomListener**) {}, {"a"}, {"a"}},
        {"removes and re-adds the next",
         [](CustomEvents&, CustomListener** l) {
             dispatcher().remove(l[1]);
             // Re-adding doesn't give the old place back: b misses the running dispatch and comes
             // after c in the next one.
             dispatcher().addCustomListener(l[1]);
         },
         {"a", "c"},
         {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher().clear();
        log.clear();
        // Captured by reference and filled in below, so the callback of a sees all three listeners
        // by the time it runs.
        CustomListener* l[3] = {};
        bool stop = std::string(c.name) == "stops the event";
        bool done = false;
        l[0] = on("E", "a", [&](CustomEvent* e) {
            // The change is made once, so the second dispatch shows its lasting effect. Stopping
            // is done on every call, which is why that case expects only "a" both times.
            if (!done) c.change(*this, l);
            done = true;
            if (stop) e->stop();
        });
        l[1] = on("E", "b");
        l[2] = on("E", "c");
        dispatcher().dispatch("E");
        EXPECT_EQ(log, c.first);
        log.clear();
        dispatcher().dispatch("E");
        EXPECT_EQ(log, c.second);
    }
}

// The callback owns a copy of token, so watch expires exactly when the dispatcher lets go of the
// listener and its callback is destroyed.
TEST_F(CustomEvents, RemovedListenerIsReleasedOnceNoDispatchUsesIt) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    CustomListener* self = nullptr;
    // self is captured by reference because it is assigned only after onCustom returns.
    self = dispatcher().onCustom("E", [&, token](CustomEvent*) {
        dispatcher().remove(self);
        // Still alive: its own callback is running.
        EXPECT_EQ(*token, 0);
        // Calling it again would recurse without end. The inner dispatch also finishes while the
        // outer one is still inside this callback, so its end must not release the listener.
        dispatcher().dispatch("E"); // nested: the removed listener is not called again
    });
    token.reset();
    harness.step(); // drains the creation's autorelease: only the dispatcher holds it now
    EXPECT_FALSE(watch.expired());
    dispatcher().dispatch("E");
    // Expired without another step: the release comes with the end of the outermost dispatch, not
    // with a later drain.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(dispatcher().customListenerCount("E"), 0u);
}

TEST_F(CustomEvents, FlowWhileInputIsOffAndWithoutNodes) {
    on("E", "heard");
    dispatcher().setInputEnabled(false);
    dispatcher().dispatch("E");
    dispatcher().setInputEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"heard"}));
}

// --- touches and keys ---------------------------------------------------------------------------------------------

// A running scene with a "scene" listener on the scene and a "popup" node above it; every callback is logged as
// "<listener> <phase> <touch id>".
class Input : public ::testing::Test {
public:
    // The step makes scene the running scene, which its listeners need in order to be heard. The
    // popup's z of 800 puts it above the nodes that the tests add.
    void SetUp() override {
        scene = Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
        ASSERT_EQ(engine::Director::shared().runningScene(), scene);
        popup = Node::create();
        scene->addChild(popup, 800);
    }

    // claims is what began returns: a listener hears the later phases only of a touch it claimed.
    // swallows decides whether a claimed touch is kept from the listeners after it. The defaults
    // act like a button that takes the touch for itself.
    TouchListener* touchListener(Node* node, const std::string& name, bool claims = true, bool swallows = true) {
        auto* l = TouchListener::create();
        l->setSwallow(swallows);
        l->began = [this, name, claims](Touch* t, Event*) {
            record(name + " began " + std::to_string(t->id()));
            return claims;
        };
        l->moved = [this, name](Touch* t, Event*) { record(name + " moved " + std::to_string(t->id())); };
        l->ended = [this, name](Touch* t, Event*) { record(name + " ended " + std::to_string(t->id())); };
        l->cancelled = [this, name](Touch* t, Event*) { record(name + " cancelled " + std::to_string(t->id())); };
        dispatcher().addNodeListener(l, node);
        return l;
    }

    MultiTouchListener* multiListener(Node* node, const std::string& name) {
        auto* l = MultiTouchListener::create();
        // Builds the callback for one phase. It logs one line per call with the ids of all touches
        // in it, so a line also shows how touches were grouped. Keeping the bare pointer what is
        // fine because the names passed in are string literals.
        auto phase = [this, name](const char* what) {
            return [this, name, what](const std::vector<Touch*>& touches, Event*) {
                std::string line = name + " " + what;
                for (Touch* t : touches)
                    line += " " + std::to_string(t->id());
                record(line);
            };
        };
        l->began = phase("began");
        l->moved = phase("moved");
        l->ended = phase("ended");
        l->cancelled = phase("cancelled");
        dispatcher().addNodeListener(l, node);
        return l;
    }

    KeyListener* keyListener(Node* node, const std::string& name, bool stops) {
        auto* l = KeyListener::create();
        l->released = [this, name, stops](KeyCode key, Event* e) {
            record(name + " key " + std::to_string(static_cast<int>(key)));
            if (stops) e->stop();
        };
        dispatcher().addNodeListener(l, node);
        return l;
    }

    void record(const std::string& line) { events.push_back(line); }
    // Empties the log as it returns it, so each check sees only what came after the previous one.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    engine::Harness harness;
    Scene* scene = nullptr;
    Node* popup = nullptr;
    std::vector<std::string> events;
};

using Lines = std::vector<std::string>;

// One tap, a touch with id 0 going down and up, is sent through different listener setups. The
// scene's listener is usually registered first, yet the popup is asked first: drawing order
// decides, not registration.
TEST_F(Input, TapRouting) {
    struct Case {
        const char* name;
        std::function<void(Input&)> setup;
        Lines expected;
    };
    const Case cases[] = {
        {"popup takes the tap",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup");
         },
         {"popup began 0", "popup ended 0"}},
        {"popup returning false lets it through",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             // Having refused the touch, the popup hears no "ended" either.
             t.touchListener(t.popup, "popup", false);
         },
         {"popup began 0", "scene began 0", "scene ended 0"}},
        {"claiming without swallowing shares it",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup", true, false);
         },
         {"popup began 0", "scene began 0", "popup ended 0", "scene ended 0"}},
        {"paused popup gets nothing",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup");
             dispatcher().pauseNodeListeners(t.popup);
         },
         {"scene began 0", "scene ended 0"}},
        {"paused node only, not its children",
         [](Input& t) {
             t.touchListener(t.scene, "scene", true, false);
             t.touchListener(t.popup, "popup", true, false);
             // Pausing the scene silences its own listener but not the popup below it in the tree.
             // Neither listener swallows, so an unpaused scene would appear in the log.
             t.scene->pause();
         },
         {"popup began 0", "popup ended 0"}},
        {"resumed popup gets it again",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup");
             t.popup->pause();
             t.popup->resume();
         },
         {"popup began 0", "popup ended 0"}},
        {"invisible popup gets nothing",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup");
             t.popup->setVisible(false);
         },
         {"scene began 0", "scene ended 0"}},
        {"child of an invisible node gets nothing",
         [](Input& t) {
             Node* button = Node::create();
             t.popup->addChild(button);
             t.touchListener(t.scene, "scene");
             t.touchListener(button, "button");
             t.popup->setVisible(false);
         },
         {"scene began 0", "scene ended 0"}},
        {"node off the running scene gets nothing",
         [](Input& t) {
             Node* loose = Node::create();
             t.touchListener(t.scene, "scene");
             t.touchListener(loose, "loose");
             t.touchListener(t.popup, "popup");
             // Covers both ways of being off the scene: loose had no parent at any time, and the
             // popup loses its own here. The loop puts the popup back for the next case.
             t.popup->removeFromParent();
         },
         {"scene began 0", "scene ended 0"}},
        {"disabled listener gets nothing",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             t.touchListener(t.popup, "popup")->setEnabled(false);
         },
         {"scene began 0", "scene ended 0"}},
        {"swallowing one-by-one blocks the all-at-once",
         [](Input& t) {
             t.multiListener(t.scene, "controls");
             t.touchListener(t.popup, "popup");
         },
         {"popup began 0", "popup ended 0"}},
        {"all-at-once hear what was not swallowed, after the one-by-one",
         [](Input& t) {
             // The popup is drawn above the scene but is logged second, since one-by-one listeners
             // go before all-at-once ones whatever their nodes.
             t.multiListener(t.popup, "controls");
             t.touchListener(t.scene, "scene", true, false);
         },
         {"scene began 0", "controls began 0", "scene ended 0", "controls ended 0"}},
        {"listener removed inside its own began still took the tap",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             TouchListener* self = t.touchListener(t.popup, "popup");
             self->began = [&t, self](Touch*, Event*) {
                 t.record("popup began and left");
                 // Returning true still swallows the touch, so the scene isn't asked; with the
                 // listener gone, nobody hears the end.
                 dispatcher().remove(self);
                 return true;
             };
         },
         {"popup began and left"}},
        {"listener removing the next one",
         [](Input& t) {
             TouchListener* below = t.touchListener(t.scene, "scene");
             TouchListener* top = t.touchListener(t.popup, "popup", false);
             top->began = [&t, below](Touch*, Event*) {
                 t.record("popup removes scene");
                 dispatcher().remove(below);
                 // The newcomer is added during the dispatch of "began", so it misses that phase,
                 // has claimed nothing and stays silent for the touch's end too.
                 t.touchListener(t.scene, "newcomer");
                 return false;
             };
         },
         {"popup removes scene"}},
        {"stop keeps later listeners from the touch",
         [](Input& t) {
             t.touchListener(t.scene, "scene");
             TouchListener* top = t.touchListener(t.popup, "popup", false, false);
             top->began = [&t](Touch*, Event* e) {
                 t.record("popup stops");
                 // This listener neither claims nor swallows; stop() alone keeps the scene from
                 // being asked.
                 e->stop();
                 return false;
             };
         },
         {"popup stops"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes whatever the previous case did to the listeners, visibility, pausing and the
        // tree, then empties the log, so the order of the cases doesn't matter.
        dispatcher().clear();
        popup->setVisible(true);
        popup->resume();
        scene->resume();
        if (!popup->parent()) scene->addChild(popup, 800);
        take();
        c.setup(*this);
        harness.tap({100, 100});
        EXPECT_EQ(take(), c.expected);
    }
}

// Touches are offered in reverse drawing order: higher z first, among equals the one added later,
// children before their parent, but a child with negative z after it. Two listeners on one node
// keep their registration order. All of them refuse, so every one gets asked and the log shows the
// full order.
TEST_F(Input, LaterDrawnNodesComeFirst) {
    Node* back = Node::create();
    Node* front = Node::create();
    Node* under = Node::create();
    Node* overlay = Node::create();
    scene->addChild(back, 5);
    scene->addChild(front, 5);
    scene->addChild(under, -1);
    popup->addChild(overlay, 0);
    for (auto [node, name] : {std::pair<Node*, const char*>{scene, "scene"},
                              {back, "back"},
                              {front, "front"},
                              {under, "under"},
                              {popup, "popup"},
                              {overlay, "overlay"}})
        touchListener(node, name, false);
    touchListener(popup, "popup second", false);

    harness.touchDown(1, {10, 10});
    EXPECT_EQ(take(), (Lines{"overlay began 1", "popup began 1", "popup second began 1", "front began 1",
                             "back began 1", "scene began 1", "under began 1"}));
    harness.touchUp(1, {10, 10});
    EXPECT_TRUE(take().empty()); // nobody claimed it

    // A new z puts the node after its equals.
    scene->setChildZ(back, 5);
    // The popup's branch moves as a whole: at z 0 it falls behind both nodes at z 5 but stays
    // ahead of the scene itself.
    scene->setChildZ(popup, 0);
    harness.touchDown(2, {10, 10});
    EXPECT_EQ(take(), (Lines{"back began 2", "front began 2", "overlay began 2", "popup began 2",
                             "popup second began 2", "scene began 2", "under began 2"}));
    harness.touchUp(2, {10, 10});

    // Children that come and go between dispatches, and a hidden branch.
    Node* late = Node::create();
    // late joins z 5 after back and so comes first, while hiding the popup also silences its child
    // overlay.
    scene->addChild(late, 5);
    touchListener(late, "late", false);
    front->removeFromParent();
    popup->setVisible(false);
    take();
    harness.touchDown(3, {10, 10});
    EXPECT_EQ(take(), (Lines{"late began 3", "back began 3", "scene began 3", "under began 3"}));
}

// One touch is the same object from began to ended, so a listener may recognise it by its pointer.
// The points are logged as start, previous and current, then start and final, all in design
// coordinates.
TEST_F(Input, ClaimedTouchKeepsItsIdentityAndConverts) {
    engine::Director::shared().glView()->setDesignResolution(640, 360, engine::ResolutionPolicy::ExactFit);
    std::vector<Touch*> seen;
    std::vector<Vec2> points;
    Vec2 lastView;
    auto* l = TouchListener::create();
    l->began = [&](Touch* t, Event*) {
        seen.push_back(t);
        points.push_back(t->point());
        return true;
    };
    l->moved = [&](Touch* t, Event*) {
        seen.push_back(t);
        points.push_back(t->previousPoint());
        points.push_back(t->point());
    };
    l->ended = [&](Touch* t, Event*) {
        seen.push_back(t);
        points.push_back(t->startPoint());
        points.push_back(t->point());
        lastView = t->viewPoint();
    };
    dispatcher().addNodeListener(l, popup);
    harness.touchDown(3, {100, 50});
    harness.touchMove(3, {120, 60});
    harness.touchUp(3, {130, 70});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]);
    const std::vector<Vec2> expected = {{100, 50}, {100, 50}, {120, 60}, {100, 50}, {130, 70}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-3) << i;
    }
    // The 1280 x 720 view shows 640 x 360 design units, so the scale is 2: x is 130 * 2 = 260, and
    // y is 720 - 70 * 2 = 580.
    EXPECT_NEAR(lastView.x, 260, 1e-3); // view points are pixels, y down
    EXPECT_NEAR(lastView.y, 720 - 140, 1e-3);
}

// A batch is split touch by touch. The button is asked about both and swallows finger 1, so the
// controls get a batch with only finger 2 in it, and each side then hears just the later phases of
// its own touch.
TEST_F(Input, MultiTouchSplitsSwallowedFromFreeTouches) {
    multiListener(scene, "controls");
    auto* l = touchListener(popup, "button");
    l->began = [this](Touch* t, Event*) {
        record("button began " + std::to_string(t->id()));
        return t->id() == 1; // the button is under finger 1 only
    };
    dispatcher().touchesBegan({{1, {10, 10}}, {2, {500, 500}}});
    dispatcher().touchesMoved({{1, {11, 11}}, {2, {501, 501}}});
    dispatcher().touchesCancelled({1});
    dispatcher().touchesEnded({{2, {502, 502}}});
    EXPECT_EQ(take(), (Lines{"button began 1", "button began 2", "controls began 2", "button moved 1",
                             "controls moved 2", "button cancelled 1", "controls ended 2"}));
    // Both touches are over: their ids begin afresh.
    dispatcher().touchesBegan({{1, {10, 10}}});
    EXPECT_EQ(take(), (Lines{"button began 1"}));
}

// Keys follow the drawing order as touches do, but have no claiming: only stop() keeps a key from
// the listeners further down.
TEST_F(Input, BackKey) {
    struct Case {
        const char* name;
        bool popupStops;
        Lines expected;
    };
    const Case cases[] = {
        {"stopped by the top listener", true, {"popup key 6"}},
        {"passed on when not stopped", false, {"popup key 6", "scene key 6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher().clear();
        keyListener(scene, "scene", false);
        keyListener(popup, "popup", c.popupStops);
        harness.keyBack();
        EXPECT_EQ(take(), c.expected);
    }
}

// Disabling and holding are separate switches with the same effect on touches and keys, so the
// loop tries each alone. Custom events pass either way.
TEST_F(Input, InputOffBlocksTouchesAndKeysOnly) {
    touchListener(scene, "scene");
    keyListener(scene, "scene", false);
    dispatcher().onCustom("E", [this](CustomEvent*) { record("custom"); });
    harness.touchDown(1, {5, 5}); // a touch that began before the switch
    take();

    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "disabled");
        if (held)
            dispatcher().setInputHeld(true);
        else
            dispatcher().setInputEnabled(false);
        dispatcher().touchesBegan({{2, {5, 5}}});
        // Touch 2 begins and ends unheard. Touch 1 was claimed earlier, yet its end isn't reported
        // either; the dispatcher only forgets it.
        dispatcher().touchesEnded({{2, {5, 5}}, {1, {5, 5}}});
        dispatcher().keyReleased(KeyCode::Back);
        dispatcher().dispatch("E");
        EXPECT_EQ(take(), (Lines{"custom"}));
        // Resets both switches, whichever was set, so the next pass starts with input on.
        dispatcher().setInputHeld(false);
        dispatcher().setInputEnabled(true);
    }
    // Touch 1 ended while input was off: it is gone, not stuck.
    dispatcher().touchesEnded({{1, {5, 5}}});
    dispatcher().touchesBegan({{1, {5, 5}}});
    EXPECT_EQ(take(), (Lines{"scene began 1"}));
}

// Listeners remove themselves or their whole branch from inside their own callback. The first back
// key goes to the button, which stops it and leaves, so the second reaches the scene. The first
// tap closes the popup and is swallowed, so the scene hears only the second tap.
TEST_F(Input, NodeClosedFromItsOwnCallback) {
    touchListener(scene, "scene");
    keyListener(scene, "scene", false);
    struct Probe : Node {
        explicit Probe(bool* dead) : dead(dead) {}
        ~Probe() override { *dead = true; }
        bool* dead;
    };
    bool buttonDead = false;
    Node* button = new Probe(&buttonDead);
    ASSERT_TRUE(button->init());
    popup->addChild(button);
    // Gives up the reference from new, so the button lives only as long as the popup holds it.
    button->release();
    TouchListener* tap = touchListener(button, "button");
    tap->began = [this](Touch*, Event*) {
        record("button closes the popup");
        popup->removeFromParent(); // the popup and its button die here, listeners and all
        // The fixture's pointer would otherwise outlast the node it points to.
        popup = nullptr;
        return true;
    };
    KeyListener* back = keyListener(button, "button", true);
    // Captures back by value, as the callback runs long after the local variable was set and has
    // to name its own listener.
    back->released = [this, back](KeyCode, Event* e) {
        record("button key leaves");
        dispatcher().remove(back);
        e->stop();
    };
    harness.step(); // only the tree holds the popup now
    harness.keyBack();
    harness.keyBack();
    harness.tap({1, 1});
    harness.tap({1, 1});
    EXPECT_EQ(take(),
              (Lines{"button key leaves", "scene key 6", "button closes the popup", "scene began 0", "scene ended 0"}));
    harness.step(); // the frame's drain frees the closed popup; its listeners go with it
    EXPECT_TRUE(buttonDead);
    harness.tap({1, 1});
    EXPECT_EQ(take(), (Lines{"scene began 0", "scene ended 0"}));
}

// The popup stays in the scene, visible and running, so its silence can come only from the loss of
// its listeners. Both kinds go, touch and key.
TEST_F(Input, ListenersOfARemovedNodeGo) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    auto* l = touchListener(popup, "popup");
    l->ended = [token](Touch*, Event*) {};
    token.reset();
    keyListener(popup, "popup", true);
    touchListener(scene, "scene");
    harness.step();
    // The step above drained the creation's autorelease, so the dispatcher held the last reference
    // and token goes within this call.
    dispatcher().removeListenersForNode(popup);
    EXPECT_TRUE(watch.expired());
    harness.tap({1, 1});
    harness.keyBack();
    EXPECT_EQ(take(), (Lines{"scene began 0", "scene ended 0"}));
}

// The dispatcher counts each node's listeners to skip nodes without any; the count must follow single removals.
TEST_F(Input, NodeKeepsItsOtherListenersCountedAfterOneGoes) {
    auto* first = touchListener(popup, "first", false, false);
    touchListener(popup, "second");
    harness.step();
    dispatcher().remove(first);
    // Had the removal of first brought the popup's count to zero, this call would skip the node,
    // and second would still answer the tap.
    dispatcher().pauseNodeListeners(popup);
    harness.tap({1, 1});
    EXPECT_EQ(take(), Lines{}) << "the popup's remaining listener is paused";
    dispatcher().resumeNodeListeners(popup);
    harness.tap({1, 1});
    EXPECT_EQ(take(), (Lines{"second began 0", "second ended 0"}));
    touchListener(scene, "scene");
    // The same holds here: a node wrongly taken to have no listeners would keep second, which
    // would swallow the tap before the scene.
    dispatcher().removeListenersForNode(popup);
    harness.tap({1, 1});
    EXPECT_EQ(take(), (Lines{"scene began 0", "scene ended 0"})) << "the second went with its node";
}

} // namespace
