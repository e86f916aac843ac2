/*
 * Drives the tutorial layer through conversations with simulated time and taps, and checks its
 * bubbles, portraits, dim, machine presentation, sounds and events at chosen moments.
 * showConversationWithId starts at the first step, a tap counts once bubbleCanBeClicked is true,
 * and the tap on the last step begins the close that ends in TUTORIAL_BUBBLE_HIDDEN. Waits add up
 * within a test, so changing one moves the checks after it. The last test plays a table of scripts
 * through play and record, then counts the text keys they showed.
 */
#include "app/TextManager.h"
#include "content/MachineInfo.h"
#include "frontend/ConversationScripts.h"
#include "frontend/TutorialBubble.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "tests/frontend/TutorialFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using TutorialConversationTest = TutorialTest;

// Portrait frames in child order, as portraitFrames returns them. The two DOBB lists share their
// first frame and differ in the face, so record can recognise DOBB by the first frame alone.
const std::vector<std::string> kDobbOne = {"tutorial_character_1.png", "tutorial_character_1_face_1.png"};
const std::vector<std::string> kDobbTwo = {"tutorial_character_1.png", "tutorial_character_1_face_2.png"};
const std::vector<std::string> kQuix = {"tutorial_character_2.png"};
const std::vector<std::string> kPemba = {"tutorial_character_3.png"};

// Counted from the start: at 0.75 s the bubble is still at scale 0, at 0.85 s it is growing and
// its sound has played, at 1.3 s it has full size, and at 1.4 s it takes a tap.
TEST_F(TutorialConversationTest, TheFirstBubblePopsUpAfterItsDelayAndOnlyThenTakesATap) {
    layer->setVisible(false);
    layer->showConversationWithId(1);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isShowingConversation());
    EXPECT_EQ(events, std::vector<std::string>{"TUTORIAL_STEP_CHANGED"});
    EXPECT_EQ(eventData.front(), layer.get());
    TutorialBubble* bubble = layer->leftBubble();
    ASSERT_TRUE(bubble);
    // The layer lets go of this bubble after the tap, but its parent is read later, so the test
    // holds a reference. That also keeps the address from being reused, so the pointer comparison
    // below really tells old from new.
    auto kept = keep(bubble);
    EXPECT_EQ(bubble->parent(), layer.get());
    EXPECT_EQ(bubble->bubbleType(), BubbleTypeLeft);
    EXPECT_EQ(layer->bubbleText(), "TEXT_INTRO_1_QUIX_1");

    harness.stepSeconds(0.75f);
    EXPECT_EQ(bubble->scale(), 0);
    EXPECT_EQ(sounds("tutorial_bubble_show_02.aifc"), 0);
    tap(); // too early: nothing
    EXPECT_EQ(layer->conversationStep(), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(sounds("tutorial_bubble_show_02.aifc"), 1);
    EXPECT_GT(bubble->scale(), 0);
    harness.stepSeconds(0.45f);
    EXPECT_FLOAT_EQ(bubble->scale(), 1);
    EXPECT_FALSE(layer->bubbleCanBeClicked());
    harness.stepSeconds(0.1f);
    EXPECT_TRUE(layer->bubbleCanBeClicked());

    // Later steps are clickable 0.75 s after they start; the old bubble shrinks away.
    tap();
    EXPECT_EQ(layer->conversationStep(), 1);
    EXPECT_EQ(layer->leftBubble() == bubble, false);
    harness.stepSeconds(0.15f);
    EXPECT_EQ(bubble->parent(), nullptr);
    harness.stepSeconds(0.55f);
    EXPECT_FALSE(layer->bubbleCanBeClicked());
    harness.stepSeconds(0.1f);
    EXPECT_TRUE(layer->bubbleCanBeClicked());
}

TEST_F(TutorialConversationTest, BubblesBesideQuixStandLowerThanTheOthers) {
    const engine::Size win = engine::Director::shared().windowSize();
    struct Case {
        ConversationId id;
        int taps;
        bool left;
        float heightFactor;
    };
    // QUIX stands on the left in conversation 1 and on the right in 24, so the 0.3 height has to
    // follow the character and not the side. Two taps reach a step whose bubble is on the right.
    const Case cases[] = {{1, 0, true, 0.3f}, {1, 2, false, 0.5f}, {24, 0, true, 0.5f}, {24, 2, false, 0.3f}};
    for (const Case& c : cases) {
        layer->showConversationWithId(c.id);
        for (int i = 0; i < c.taps; ++i)
            ASSERT_TRUE(tapWhenClickable());
        TutorialBubble* bubble = c.left ? layer->leftBubble() : layer->rightBubble();
        ASSERT_TRUE(bubble) << c.id;
        EXPECT_EQ(bubble->position(), engine::Vec2(c.left ? 350 : win.width - 350, win.height * c.heightFactor)) << c.id;
    }
}

TEST_F(TutorialConversationTest, PortraitsSlideInFromTheEdgesAndAllButPembaSway) {
    const engine::Size win = engine::Director::shared().windowSize();
    layer->showConversationWithId(24); // PEMBA left, QUIX right
    engine::Node* left = layer->leftCharacterHolder();
    engine::Node* right = layer->rightCharacterHolder();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->parent(), layer->container());
    EXPECT_EQ(left->position(), engine::Vec2(-500, -100));
    EXPECT_EQ(right->position(), engine::Vec2(win.width + 500, -100));
    EXPECT_EQ(portraitFrames(left), kPemba);
    EXPECT_EQ(portraitFrames(right), kQuix);
    // The inner holder carries the mirroring and the sway while the outer one carries the slide,
    // so the two movements do not disturb each other.
    EXPECT_EQ(right->children().front()->scaleX(), -1); // mirrored
    EXPECT_EQ(right->children().front()->children().front()->anchorPoint(), engine::Vec2(0.5f, 0));
    harness.stepSeconds(1.0f);
    EXPECT_EQ(left->position(), engine::Vec2(150, 0));
    EXPECT_EQ(right->position(), engine::Vec2(win.width - 150, 0));
    harness.stepSeconds(1.0f);
    EXPECT_EQ(left->children().front()->skewX(), 0);
    EXPECT_NE(right->children().front()->skewX(), 0);
    // A full sway swings 1.5 degrees each way; the right side's takes at most 11 s.
    float widest = 0;
    // Samples 660 frames, 11 s at 60 a second, because the peak lies somewhere inside the sway.
    // The absolute value covers both directions, and the 0.01 tolerance allows for a peak that
    // falls between two frames.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        harness.step();
        widest = std::max(widest, std::fabs(right->children().front()->skewX()));
    }
    EXPECT_NEAR(widest, 1.5f, 0.01f);
}

TEST_F(TutorialConversationTest, ANewConversationKeepsPortraitsOnShowAndSlidesOutTheUnneededOnes) {
    layer->showConversationWithId(1); // QUIX / DOBB 1
    harness.stepSeconds(1.5f);
    engine::Node* left = layer->leftCharacterHolder();
    engine::Node* right = layer->rightCharacterHolder();
    TutorialBubble* bubble = layer->leftBubble();
    // The layer's getters drop these nodes at once, while the nodes stay in the scene until they
    // have animated out. Holding them lets the parent and the last position be read afterwards.
    const std::vector<std::shared_ptr<engine::Node>> kept = {keep(left), keep(bubble)};

    layer->showConversationWithId(7); // none / DOBB 2
    EXPECT_EQ(layer->conversationStep(), 0);
    EXPECT_FALSE(layer->leftCharacterHolder());
    // DOBB is on the right in both conversations, so his holder is reused with the face it had.
    // Started from a closed layer, conversation 7 shows kDobbTwo instead, as the script table
    // expects.
    EXPECT_EQ(layer->rightCharacterHolder(), right);
    EXPECT_EQ(portraitFrames(right), kDobbOne); // the old face stays
    EXPECT_TRUE(layer->rightBubble());
    harness.stepSeconds(0.15f);
    EXPECT_EQ(bubble->parent(), nullptr);
    EXPECT_EQ(left->parent(), layer->container());
    harness.stepSeconds(0.2f);
    EXPECT_EQ(left->parent(), nullptr);
    EXPECT_EQ(left->position(), engine::Vec2(-800, -200)) << "off the left edge";
}

TEST_F(TutorialConversationTest, TheLastTapClosesOnceAndTheEventFollows035sLater) {
    layer->showConversationWithId(2);
    ASSERT_TRUE(tapWhenClickable());
    ASSERT_TRUE(tapWhenClickable());
    // Between the last tap and the hidden event the conversation is no longer showing but still
    // active. A tap in that window must not begin a second close, so the sound count stays at 1.
    EXPECT_FALSE(layer->isShowingConversation());
    EXPECT_TRUE(layer->isConversationActive());
    EXPECT_EQ(sounds("menu_popup_close-1.aifc"), 1);
    harness.stepSeconds(0.1f);
    tap();
    EXPECT_EQ(sounds("menu_popup_close-1.aifc"), 1);
    harness.stepSeconds(0.2f);
    EXPECT_EQ(count("TUTORIAL_BUBBLE_HIDDEN"), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(count("TUTORIAL_BUBBLE_HIDDEN"), 1);
    EXPECT_EQ(count("TUTORIAL_STEP_CHANGED"), 2);
    EXPECT_EQ(eventData.back(), layer.get());
    EXPECT_FALSE(layer->isConversationActive());
    EXPECT_FALSE(layer->leftCharacterHolder());
    EXPECT_FALSE(layer->leftBubble());
    EXPECT_EQ(layer->container()->childCount(), 3u); // bars and dim
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->conversationId(), 2);
    harness.stepSeconds(1);
    EXPECT_EQ(count("TUTORIAL_BUBBLE_HIDDEN"), 1);
}

TEST_F(TutorialConversationTest, TheDimFadesToTheStepsOpacity) {
    struct Case {
        ConversationId id;
        uint8_t opacity;
    };
    // The two waits catch the fade under way at 0.1 s and finished at 0.2 s. Conversation 1 hides
    // the dim at the end of a round, so the next case fades in from hidden again.
    for (const Case& c : {Case{7, 76}, Case{31, 102}}) {
        layer->showConversationWithId(c.id);
        harness.stepSeconds(0.1f);
        EXPECT_GT(layer->dim()->opacity(), 0);
        EXPECT_LT(layer->dim()->opacity(), c.opacity);
        harness.stepSeconds(0.1f);
        EXPECT_EQ(layer->dim()->opacity(), c.opacity) << c.id;
        EXPECT_TRUE(layer->dim()->isVisible());
        // Conversation 1 hides it again.
        layer->showConversationWithId(1);
        harness.stepSeconds(0.2f);
        EXPECT_FALSE(layer->dim()->isVisible());
        EXPECT_TRUE(layer->isDimHidden());
    }
}

TEST_F(TutorialConversationTest, AMachineConversationPresentsTheMachineThenBringsInItsSpeakers) {
    // Fixes the std::rand sequence, so whatever the presentation draws from it is the same on each
    // run.
    std::srand(7);
    layer->showConversationWithId(31);
    engine::Node* presentation = layer->machineRevealHolder();
    ASSERT_TRUE(presentation);
    auto kept = keep(presentation);
    EXPECT_TRUE(layer->isSilentStep());
    EXPECT_FALSE(layer->leftBubble() || layer->rightBubble() || layer->leftCharacterHolder());
    const engine::Size win = engine::Director::shared().windowSize();
    EXPECT_EQ(presentation->position(), engine::Vec2(win.width / 2, win.height / 2));
    auto* title = static_cast<engine::Sprite*>(presentation->children().front());
    EXPECT_EQ(title->frameName(), MachineInfo::infoWithMachineId(MachineIds(2))->titleSpriteName);
    EXPECT_EQ(title->position(), engine::Vec2(0, 90));
    engine::Node* product = presentation->children()[1];
    EXPECT_EQ(product->position(), engine::Vec2(0, -90));
    EXPECT_EQ(product->scale(), 0);
    ASSERT_EQ(product->childCount(), 2u);
    const auto glow = std::find_if(product->children().begin(), product->children().end(),
                                   [](engine::Node* child) { return child->z() == -1; });
    ASSERT_NE(glow, product->children().end()) << "a glow behind the product";
    EXPECT_EQ(int((*glow)->opacity()), 178);

    harness.stepSeconds(0.55f);
    EXPECT_EQ(sounds("level_up_items.aifc"), 0);
    // Waits for the sound and not for a fixed time, so the waits below are counted from the moment
    // the stars are there.
    ASSERT_TRUE(harness.runUntil([] { return sounds("level_up_items.aifc") == 1; }, 10));
    EXPECT_EQ(presentation->childCount(), 2u + 12u); // title, product, stars
    // Starts at 2 to pass over the title and the product. A star may lie up to 200 * 1.01 + 9 =
    // 211 from the product and be turned 20 degrees either way.
    for (std::size_t i = 2; i < presentation->childCount(); ++i) {
        engine::Node* star = presentation->children()[i];
        EXPECT_LE(std::fabs(star->rotation()), 20);
        EXPECT_LT(star->position().distance(product->position()), 200 * 1.01f + 9);
    }
    harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(title->scale(), 1.5f);
    EXPECT_FLOAT_EQ(product->scale(), 1);
    harness.stepSeconds(1.2f);
    EXPECT_EQ(presentation->childCount(), 2u); // the stars are gone

    // Clickable 0.2 s + 0.5 s after the start; the next step shrinks the presentation away and waits 0.4 s more.
    EXPECT_TRUE(layer->bubbleCanBeClicked());
    tap();
    EXPECT_FALSE(layer->machineRevealHolder());
    EXPECT_EQ(portraitFrames(layer->leftCharacterHolder()), kQuix);
    EXPECT_EQ(portraitFrames(layer->rightCharacterHolder()), kDobbOne);
    EXPECT_EQ(layer->bubbleText(), "TEXT_TUTORIAL_SQUEEZER_BUILD_1_1_QUIX_1");
    harness.stepSeconds(0.3f);
    EXPECT_EQ(presentation->parent(), nullptr);
    harness.stepSeconds(0.25f);
    // The bubble's sound is still to come 0.3 + 0.25 = 0.55 s after the tap and has played by 0.65
    // s.
    EXPECT_EQ(sounds("tutorial_bubble_show_02.aifc"), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(sounds("tutorial_bubble_show_02.aifc"), 1);
}

TEST_F(TutorialConversationTest, ConversationTwentyThreeSkipsItsSecondSilentStepOnceTheFirstMachineIsUpgraded) {
    // The upgraded round has to come second, because it raises the product level in the shared
    // game data and nothing here lowers it again. Without the upgrade the second tap leads from
    // step 1 to the silent step 2; with it, the tap leads straight to step 3, which has a text.
    for (bool upgraded : {false, true}) {
        if (upgraded) {
            auto machine = GameData::sharedData()->machineDataWithIdNumber(MachineIdFirst);
            machine->productLevel = MachineInfo::infoWithMachineId(MachineIdFirst)->maxUpgradeLevel;
        }
        layer->showConversationWithId(23);
        ASSERT_TRUE(tapWhenClickable());
        EXPECT_TRUE(layer->isSilentStep());
        EXPECT_FALSE(layer->leftBubble());
        // The extra frame lets the wait finish even if the summed frame times fall slightly short
        // of 0.1 s.
        harness.stepSeconds(0.1f + kFrame); // a later silent step waits 0.1 s
        EXPECT_TRUE(layer->bubbleCanBeClicked());
        tap();
        EXPECT_EQ(layer->isSilentStep(), !upgraded) << upgraded;
        EXPECT_EQ(layer->conversationStep(), upgraded ? 3 : 2);
        EXPECT_EQ(layer->bubbleText(), upgraded ? "TEXT_TUTORIAL_SQUEEZER_PARTS_2_DOBB_2" : "");
    }
}

// Per conversation: its steps (English, then translations where they differ), its last text, the portraits of
// its text steps and whether its dim shows during them.
struct Script {
    ConversationId id;
    int steps;
    const char* lastText;
    std::vector<std::string> left, right;
    bool dim;
    // Set together with otherLastText where translations play a different script. A null
    // otherLastText means the conversation is not played again in the second pass.
    int otherSteps = 0;
    const char* otherLastText = nullptr;
};

// What one conversation showed when played to its end by tapping.
struct Played {
    std::vector<std::string> texts;
    // Counted from the step events, and the start sends one too, so a conversation with a single
    // step gives 1.
    int steps = 0;
    int closings = 0;
};

class EveryConversationTest : public TutorialTest {
protected:
    // Clears the recorded events first, so the counts belong to this conversation alone. A turn
    // records the step on show and then taps it away; the limit of 20 turns is twice the longest
    // script, 10 steps, and stops a conversation that does not close.
    Played play(const Script& script) {
        events.clear();
        Played played;
        layer->showConversationWithId(script.id);
        for (int guard = 0; guard < 20 && layer->isShowingConversation(); ++guard) {
            record(script, played);
            // A step that stays unclickable ends the play early, and the caller then sees it as a
            // missing closing.
            if (!tapWhenClickable()) break;
        }
        // Outlasts the 0.35 s between the last tap and the hidden event. The portraits are gone by
        // then too, so the next conversation builds its own and does not inherit an old face.
        harness.stepSeconds(0.4f);
        played.steps = count("TUTORIAL_STEP_CHANGED");
        played.closings = count("TUTORIAL_BUBBLE_HIDDEN");
        return played;
    }

    // Each text step: its portraits and dim are the conversation's, its bubble stands beside its speaker
    // (opposite it in conversation 71), and its text is the key as the activity answers it.
    void record(const Script& script, Played& played) {
        if (layer->isSilentStep()) {
            played.texts.push_back("");
            return;
        }
        const ConversationId id = script.id;
        const std::string& text = layer->bubbleText();
        played.texts.push_back(text);
        EXPECT_EQ(portraitFrames(layer->leftCharacterHolder()), script.left) << id << " " << text;
        EXPECT_EQ(portraitFrames(layer->rightCharacterHolder()), script.right) << id << " " << text;
        EXPECT_EQ(layer->isDimShown(), script.dim) << id << " " << text;
        TutorialBubble* bubble = layer->bubbleOnLeft() ? layer->leftBubble() : layer->rightBubble();
        EXPECT_TRUE(bubble) << id << " " << text;
        EXPECT_FALSE(layer->bubbleOnLeft() ? layer->rightBubble() : layer->leftBubble()) << id;
        // True when the portrait to compare is the left one. Conversation 71 flips the side: a
        // bubble on the left gives true != true, which is false, so the right portrait has to be
        // the speaker's.
        const bool besideSpeaker = layer->bubbleOnLeft() != (id == 71);
        const std::vector<std::string> frames =
            portraitFrames(besideSpeaker ? layer->leftCharacterHolder() : layer->rightCharacterHolder());
        const std::vector<std::string>* speaker = nullptr;
        if (text.find("_QUIX_") != std::string::npos) speaker = &kQuix;
        if (text.find("_PEMBA_") != std::string::npos) speaker = &kPemba;
        if (text.find("_DOBB_") != std::string::npos) {
            EXPECT_TRUE(!frames.empty() && frames.front() == kDobbOne.front()) << id << " " << text;
        } else if (speaker) {
            EXPECT_EQ(frames, *speaker) << id << " " << text;
        }
    }
};


TEST_F(EveryConversationTest, EveryConversationPlaysItsScriptToItsEnd) {
    const std::vector<std::string> none;
    // Step counts include silent steps. The 5 for conversation 23 holds while the first machine is
    // not fully upgraded; otherwise one silent step would be skipped.
    std::vector<Script> scripts = {
        {1, 5, "TEXT_INTRO_5_DOBB_3", kQuix, kDobbOne, false},
        {2, 2, "TEXT_TUTORIAL_HARPOON_START_2_DOBB_2", kDobbTwo, none, false},
        {3, 2, "TEXT_TUTORIAL_HARPOON_END_2_DOBB_2", kDobbTwo, none, false},
        {4, 2, "TEXT_TUTORIAL_BAITS_START_2_DOBB_2", kDobbTwo, none, false},
        {5, 2, "TEXT_TUTORIAL_BAITS_END_2_DOBB_2", kDobbTwo, none, false},
        {6, 2, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_2_DOBB_2", kQuix, kDobbOne, false},
        {7, 3, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_5_DOBB_5", none, kDobbTwo, true},
        {8, 3, "TEXT_TUTORIAL_DRIVETHRU_EQUIPMENT_3_DOBB_3", none, kDobbTwo, true},
        {9, 2, "TEXT_TUTORIAL_DRIVETHRU_CATCHING_UNLOCKED_2_DOBB_2", none, kDobbTwo, true},
        {10, 2, "TEXT_TUTORIAL_WORLD_MAP_2_DOBB_2", kDobbTwo, none, true},
        {11, 4, "TEXT_DRIVETHRU_AFTER_FIRST_REAL_CATCHING_4_DOBB_3", kQuix, kDobbOne, false},
        {12, 2, "TEXT_TUTORIAL_UPGRADE_MACHINES_2_DOBB_2", none, kDobbTwo, true},
        {13, 2, "TEXT_TUTORIAL_BEACH_INTRO_2_DOBB_2", none, kDobbTwo, true},
        {14, 2, "TEXT_TUTORIAL_SNOW_INTRO_2_DOBB_2", none, kDobbTwo, true},
        {15, 2, "TEXT_TUTORIAL_ROOFTOP_INTRO_2_DOBB_2", none, kDobbTwo, true},
        {16, 2, "TEXT_TUTORIAL_LAGOON_INTRO_2_DOBB_2", none, kDobbTwo, true},
        {17, 1, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_DOBB_1", none, kDobbTwo, false},
        {18, 2, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_1_2_PEMBA_2", kPemba, none, false},
        {19, 2, "TEXT_TUTORIAL_WORLD_MAP_PEMBA_DIALOG_2_2_PEMBA_2", kPemba, none, false},
        {21, 3, "TEXT_TUTORIAL_PEMBA_SHOP_INTRO_1_3_PEMBA_3", kPemba, none, true},
        {22, 3, "TEXT_TUTORIAL_WORLD_MAP_SECOND_DRONE_INTRO_DOBB_1", kPemba, kDobbTwo, false},
        {23, 5, "TEXT_TUTORIAL_SQUEEZER_PARTS_3_DOBB_3", kDobbTwo, none, true},
        {24, 4, "TEXT_TUTORIAL_CHALLENGES_TUTORIAL_INTRO_4_PEMBA_3", kPemba, kQuix, true},
        {25, 2, "TEXT_TUTORIAL_CHALLENGE_COMPLETE_TUTORIAL_2_PEMBA_2", kPemba, none, true},
        {26, 3, "TEXT_TUTORIAL_CHALLENGE_REWARD_CLAIMED_TUTORIAL_3_PEMBA_2", kPemba, kQuix, true},
        {27, 8, "TEXT_TUTORIAL_RANK_TUTORIAL_8_QUIX_3", kQuix, kDobbOne, true},
        {28, 2, "TEXT_TUTORIAL_RANK_TUTORIAL_GAMEPLAY_2_DOBB_2", kDobbTwo, none, false},
        {30, 2, "2", kQuix, kDobbOne, false},
        {69, 4, "TEXT_TUTORIAL_BOSS_INTRO_4_QUIX_2", kQuix, kDobbOne, true},
        {70, 4, "TEXT_TUTORIAL_BOSS_BEFORE_GAMEPLAY_4_QUIX_2", kQuix, kDobbOne, true},
        {71, 4, "TEXT_TUTORIAL_BOSS_GAMEPLAY_4_QUIX_2", kQuix, kDobbOne, true},
        {72, 3, "TEXT_TUTORIAL_BOSS_KIOSK_3_QUIX_2", kDobbOne, kQuix, true},
        {73, 1, "TEXT_TUTORIAL_MINI_GAME_TUTORIAL_1_PEMBA_1", kPemba, none, true},
    };
    // Ids without a script, the gaps 20, 29 and 68 and numbers outside 1 to 73, fall back to a
    // single error step.
    for (ConversationId error : {-1, 0, 20, 29, 68, 74, 1000})
        scripts.push_back({error, 1, "I am error", kDobbTwo, none, false});
    // The machine conversations: the presentation, then QUIX and DOBB under the dim's fade-out.
    const char* const products[] = {"NOODLE", "CHICKEN", "CURRY", "DUCK",     "TOFU",     "COLA",  "DONUT", "PIZZA", "FISH",
                                    "SKEWER", "SUSHI",   "TENTACLE", "SMOOTHIE", "GUMBO", "FUDGE", "SQUID", "FISHSTICKS"};
    std::vector<std::string> lastTexts;
    for (ConversationId id = 31; id <= 67; ++id) {
        // Keys are numbered up to id 50 and named by product from 51: id 31 gives BUILD_1, 50
        // gives BUILD_20, 51 gives products[0] and 67 gives products[16]. The product list
        // therefore has to keep its 17 entries in id order.
        const std::string stem = id <= 50 ? "TEXT_TUTORIAL_SQUEEZER_BUILD_" + std::to_string(id - 30)
                                          : std::string("TEXT_TUTORIAL_BUILD_") + products[id - 51] + "_SQUEEZER";
        lastTexts.push_back(stem + "_2_DOBB_1");
    }
    // The conversations that do not end on the common key get their own. The vector starts at id
    // 31, so id 35 sits at index 4.
    lastTexts[35 - 31] = "TEXT_TUTORIAL_SQUEEZER_BUILD_5_3_DOBB_2";
    lastTexts[54 - 31] = "TEXT_TUTORIAL_BUILD_DUCK_SQUEEZER_9_QUIX_5";
    lastTexts[62 - 31] = "TEXT_TUTORIAL_BUILD_TENTACLE_SQUEEZER_4_DOBB_2";
    lastTexts[63 - 31] = "TEXT_TUTORIAL_BUILD_SMOOTHIE_SQUEEZER_3_QUIX_2";
    lastTexts[64 - 31] = "TEXT_TUTORIAL_BUILD_GUMBO_SQUEEZER_3_QUIX_2";
    lastTexts[66 - 31] = "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_3_DOBB_1";
    lastTexts[67 - 31] = "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_4_DOBB_2";
    // One silent presentation plus the texts: the default is 1 + 2 = 3 steps, and 54, whose last
    // key is number 9, has 1 + 9 = 10.
    auto stepsOf = [](ConversationId id) {
        switch (id) {
        case 35: case 63: case 64: return 4;
        case 54: return 10;
        case 62: return 5;
        case 66: return 4;
        case 67: return 5;
        default: return 3;
        }
    };
    for (ConversationId id = 31; id <= 67; ++id) {
        // The script keeps a bare pointer into lastTexts, so that vector must be complete before
        // this loop and stay unchanged until the scripts have been played.
        Script script{id, stepsOf(id), lastTexts[id - 31].c_str(), kQuix, kDobbOne, false};
        if (id == 65) script.otherLastText = "TEXT_TUTORIAL_BUILD_FUDGE_SQUEEZER_2_DOBB_1_SIMPLE";
        if (id == 66) script.otherLastText = "TEXT_TUTORIAL_BUILD_SQUID_SQUEEZER_2_DOBB_1_SIMPLE";
        if (id == 67) script.otherLastText = "TEXT_TUTORIAL_BUILD_FISHSTICKS_SQUEEZER_2_QUIX_1_SIMPLE";
        // In translations these three end on their second text, so they have 1 + 2 = 3 steps: 65
        // keeps its count and changes the text, while 67 drops from 5 to 3.
        if (script.otherLastText) script.otherSteps = 3;
        scripts.push_back(script);
    }

    // Gathers the distinct keys of both passes. The prefix test leaves out silent steps, the "2"
    // and the error text, and the set counts a shared key once, such as the last one of
    // conversations 17 and 22.
    std::set<std::string> keys;
    for (bool english : {true, false}) {
        TextManager::sharedManager()->english = english;
        for (const Script& script : scripts) {
            if (!english && !script.otherLastText) continue;
            const Played played = play(script);
            const int steps = english ? script.steps : script.otherSteps;
            EXPECT_EQ(played.steps, steps) << script.id << " english " << english;
            EXPECT_EQ(played.closings, 1) << script.id;
            ASSERT_FALSE(played.texts.empty()) << script.id;
            EXPECT_EQ(played.texts.back(), english ? script.lastText : script.otherLastText) << script.id;
            for (const std::string& text : played.texts)
                if (text.rfind("TEXT_", 0) == 0) keys.insert(text);
        }
    }
    // The conversations together show as many distinct keys as allTextKeys lists, so a new text
    // key has to raise both numbers.
    EXPECT_EQ(keys.size(), 182u);
    EXPECT_EQ(ConversationScripts::allTextKeys().size(), 182u);
}

} // namespace
