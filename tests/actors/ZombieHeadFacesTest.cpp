// A head's life after assembly, over stepped frames: default faces, expressions and their timing, the flapping hat,
// helmet damage, the hair's return and masks handed out.

#include "HeadFixture.h"

#include <utility>

namespace {

using Member = std::shared_ptr<engine::Sprite> ZombieHead::*;

// The order here fixes the order of names in a joined result: a head showing both its normal and
// its panic face reads "normal+panic", never the reverse. The list holds pointers to members, so
// one table serves every head.
const std::pair<Member, const char*> kFaces[] = {
    {&ZombieHead::_normalFace, "normal"},     {&ZombieHead::_closedEyesFace, "closed"},
    {&ZombieHead::_panicFace, "panic"},       {&ZombieHead::_caughtFace, "caught"},
    {&ZombieHead::_harpoonFace, "harpoon"},   {&ZombieHead::_growlFace1, "growl1"},
    {&ZombieHead::_growlFace2, "growl2"},     {&ZombieHead::_growlFace3, "growl3"},
    {&ZombieHead::_blinkFace1, "blink1"},     {&ZombieHead::_blinkFace2, "blink2"},
    {&ZombieHead::_blinkFace3, "blink3"},     {&ZombieHead::_laughFace1, "laugh1"},
    {&ZombieHead::_laughFace2, "laugh2"},     {&ZombieHead::_trappedFace1, "trapped1"},
    {&ZombieHead::_trappedFace2, "trapped2"},
};

// The visible faces by member name, "+" between several, "-" for none.
std::string shownFaces(const ZombieHead& head) {
    std::string shown;
    // A head whose template lacks a face holds a null pointer for it. That counts as hidden, so
    // "-" can mean either that the faces are hidden or that the wanted one does not exist.
    for (const auto& [member, name] : kFaces) {
        const auto& face = head.*member;
        if (face && face->isVisible()) shown += (shown.empty() ? "" : "+") + std::string(name);
    }
    return shown.empty() ? "-" : shown;
}

// A moment when the visible faces changed. Frame 0 is the state before any step, and frame 6 the
// state after six steps.
struct Change {
    std::string faces;
    int frame;
};

// GoogleTest needs this to compare whole vectors of changes. It is found through the namespace of
// Change, so it has to stay in the same one.
bool operator==(const Change& a, const Change& b) {
    return a.faces == b.faces && a.frame == b.frame;
}

// Makes a failed comparison readable, as in "panic@60", both for EXPECT_EQ and for PrintToString.
std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << c.faces << "@" << c.frame;
}

} // namespace

class HeadFaces : public HeadTest {
protected:
    // What the head shows over `frames` frames from now: each change with the frame it was first seen after.
    std::vector<Change> timeline(const ZombieHead& h, int frames) {
        // The list is never empty, so changes.back() below is valid, and a head that never changes
        // gives exactly one entry.
        std::vector<Change> changes{{shownFaces(h), 0}};
        for (int f = 1; f <= frames; ++f) {
            harness.step();
            const std::string now = shownFaces(h);
            // Only the latest entry is compared, so a face that comes back later is listed again,
            // as the laugh's alternating drawings are.
            if (now != changes.back().faces) changes.push_back({now, f});
        }
        return changes;
    }
};

// Walks one head through the default faces in sequence, so each case starts from the face the
// previous one left.
TEST_F(HeadFaces, DefaultFacesShowOneFaceAndSkipTheSameOrAnUnknownType) {
    auto h = head(22);
    EXPECT_EQ(shownFaces(*h), "-");
    h->changeDefaultFace(FaceTypeClosedEyes);
    EXPECT_EQ(shownFaces(*h), "closed");
    EXPECT_EQ(h->_defaultFace, h->_closedEyesFace);
    // The growl row depends on the row before it: a growl has no default drawing, so the trapped
    // face stays up although the type is recorded as growl. Moving that row changes what it must
    // expect.
    const struct {
        FaceTypes type;
        const char* shown;
    } cases[] = {{FaceTypeNormal, "normal"}, {FaceTypePanic, "panic"},      {FaceTypeCaught, "caught"},
                 {FaceTypeHarpooned, "harpoon"}, {FaceTypeLaugh, "laugh1"}, {FaceTypeTrapped, "trapped1"},
                 {FaceTypeGrowl, "trapped1"}, {FaceTypeClosedEyes, "closed"}};
    for (const auto& c : cases) {
        h->changeDefaultFace(c.type);
        EXPECT_EQ(shownFaces(*h), c.shown) << c.type;
        EXPECT_EQ(h->_defaultFaceType, c.type);
    }
    // The same type again changes nothing, even when the face was hidden meanwhile.
    h->_closedEyesFace->setVisible(false);
    // The type equals the recorded one, so the call returns without making the face visible again,
    // and the head stays blank.
    h->changeDefaultFace(FaceTypeClosedEyes);
    EXPECT_EQ(shownFaces(*h), "-");
}

// Times are in frames of a sixtieth of a second. The blink holds two drawings for 0.1 s each and
// the third for 0.5 s, so changes fall at 6, 12 and 42.
TEST_F(HeadFaces, EachExpressionPlaysItsFramesOnItsTimerAndReturnsToTheDefaultFace) {
    struct Case {
        FaceTypes type;
        int frames;
        std::vector<Change> expected;
    };
    // Each run is longer than its expression, for example 50 frames for one that ends at 42, so
    // that a stray change after the return to the default face would be caught as an extra entry.
    const Case cases[] = {
        {FaceTypeBlink, 50, {{"blink1", 0}, {"blink2", 6}, {"blink3", 12}, {"closed", 42}}},
        {FaceTypeGrowl, 50, {{"growl1", 0}, {"growl2", 9}, {"growl3", 18}, {"closed", 42}}},
        {FaceTypePanic, 70, {{"panic", 0}, {"closed", 60}}},
        {FaceTypeCaught, 50, {{"caught", 0}, {"closed", 42}}},
        {FaceTypeLaugh,
         160,
         {{"laugh2", 0},
          {"laugh1", 18},
          {"laugh2", 36},
          {"laugh1", 54},
          {"laugh2", 72},
          {"laugh1", 90},
          {"laugh2", 108},
          {"closed", 150}}},
        {FaceTypeTrapped,
         370,
         {{"trapped2", 0},
          {"trapped1", 60},
          {"trapped2", 120},
          {"trapped1", 180},
          {"trapped2", 240},
          {"trapped1", 300},
          {"closed", 360}}},
        {FaceTypeCaughtLong, 80, {{"caught", 0}, {"closed", 72}}},
        {FaceTypeCaughtPanic, 70, {{"panic", 0}, {"caught", 18}, {"panic", 36}, {"closed", 60}}},
        {FaceTypeGrowlBlink, 70, {{"normal", 0}, {"growl2", 18}, {"normal", 36}, {"closed", 60}}},
        // Types outside the table show no face for a second.
        {FaceTypes(7), 70, {{"-", 0}, {"closed", 60}}},
        {FaceTypeNormal, 70, {{"-", 0}, {"closed", 60}}},
    };
    for (const Case& c : cases) {
        auto h = head(22);
        // Closed eyes appear in none of the expressions, so the return to the default always shows
        // as a change. With the normal face as default, the last step of the growl-blink, normal
        // to normal, would go unseen.
        h->changeDefaultFace(FaceTypeClosedEyes);
        h->makeFace(c.type);
        EXPECT_TRUE(h->_isMakingFace);
        const auto changes = timeline(*h, c.frames);
        // Stops here on a different length, because the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(changes.size(), c.expected.size()) << "type " << c.type << ": " << testing::PrintToString(changes);
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].faces, c.expected[i].faces) << "type " << c.type << " change " << i;
            // One frame of slack, since summed float step times can pass a limit one step early or
            // late.
            EXPECT_NEAR(changes[i].frame, c.expected[i].frame, 1) << "type " << c.type << " change " << i;
        }
        EXPECT_FALSE(h->_isMakingFace);
        EXPECT_EQ(h->_currentFaceType, FaceTypeNormal);
        // No action is left that could still switch faces after the expression is over.
        EXPECT_EQ(h->runningActionCount(), 0u);
    }
}

// A request for the type already playing leaves its timing alone, while another type replaces it
// at once.
TEST_F(HeadFaces, ARepeatedTypeIsIgnoredAndANewOneStartsOver) {
    auto h = head(30);
    h->changeDefaultFace(FaceTypeNormal);
    h->makeFace(FaceTypeGrowl);
    harness.stepFrames(20);
    h->makeFace(FaceTypeGrowl);
    // The growl is 20 frames in, past the switch to growl3 at 18, and ends at 42, so 22 frames
    // remain. A restart would show growl1 first and end later.
    EXPECT_EQ(timeline(*h, 30), (std::vector<Change>{{"growl3", 0}, {"normal", 22}}));

    // Right after an expression the current type is 0, so a normal-face request does nothing.
    h->makeFace(FaceTypeNormal);
    // A head that has not yet made a face does accept this request and goes blank for a second, as
    // the last row of the table above shows. The two cases differ in the current type alone.
    EXPECT_FALSE(h->_isMakingFace);
    EXPECT_EQ(shownFaces(*h), "normal");

    // Panic during a laugh: the laugh's frames go and the panic gets its full second.
    h->makeFace(FaceTypeLaugh);
    harness.stepFrames(30);
    h->makeFace(FaceTypePanic);
    // Thirty frames in, the laugh's next switch was due six frames later, at 36. Its absence here
    // shows that the old sequence was stopped, not just covered.
    EXPECT_EQ(timeline(*h, 70), (std::vector<Change>{{"panic", 0}, {"normal", 60}}));
}

// Changing the default during an expression only records it. The expression keeps its own face and
// its full 42 frames, then reveals the new default instead of the old one.
TEST_F(HeadFaces, ADefaultFaceChosenDuringAnExpressionShowsWhenItEnds) {
    auto h = head(25);
    h->changeDefaultFace(FaceTypeNormal);
    h->makeFace(FaceTypeCaught);
    h->changeDefaultFace(FaceTypePanic);
    EXPECT_EQ(shownFaces(*h), "caught");
    EXPECT_EQ(timeline(*h, 50), (std::vector<Change>{{"caught", 0}, {"panic", 42}}));
}

TEST_F(HeadFaces, BossAndFallbackHeadsPlayWhatTheirDrawingsHave) {
    auto boss = head(49);
    boss->changeDefaultFace(FaceTypeNormal);
    // Reads the drawings themselves instead of the member names. Each visible child adds its frame
    // name and a space, so an expected string with one name also proves that only one child is
    // visible. The cast requires every visible child to be a sprite.
    const auto frameShown = [&] {
        std::string frames;
        for (engine::Node* child : boss->children())
            if (child->isVisible()) frames += static_cast<engine::Sprite*>(child)->frameName() + " ";
        return frames;
    };
    boss->makeFace(FaceTypeBlink);
    // Looks before it steps, so it covers the states after 0 to 39 steps, all inside the blink's
    // 42 frames.
    for (int f = 0; f < 40; ++f, harness.step())
        ASSERT_EQ(frameShown(), "zombie_boss_3_head_a1.png ") << f;
    // Brings the total to 50 frames, past the end of the blink, so the laugh starts from a head at
    // rest.
    harness.stepFrames(10);
    boss->makeFace(FaceTypeLaugh);
    EXPECT_EQ(frameShown(), "zombie_boss_3_head_d2.png ");
    // The laugh swaps drawings after 18 frames; one more step leaves room for rounding.
    harness.stepFrames(19);
    EXPECT_EQ(frameShown(), "zombie_boss_3_head_d1.png ");

    // The fallback head has no laugh: it shows nothing for the laugh's 2.5 s.
    auto fallback = head(0);
    fallback->changeDefaultFace(FaceTypeNormal);
    fallback->makeFace(FaceTypeLaugh);
    EXPECT_EQ(timeline(*fallback, 160), (std::vector<Change>{{"-", 0}, {"normal", 150}}));
}

// The flap consists of a cycle of drawings and a swelling of the hat, and stopping must undo both.
TEST_F(HeadFaces, OnlyTemplate36FlapsItsHatAndStopsOnItsRestingFrame) {
    registerFrames({"zombie_20_hat_0.png"});
    auto h = head(36, 0, true);
    auto hat = h->_helmetSprite;
    h->startHatAnimation();
    std::vector<std::string> frames;
    float largest = 0;
    for (int f = 0; f < 30; ++f) {
        harness.step();
        // Adds a name only when the drawing changes, so the list is the order of drawings whatever
        // the time each one stays. Thirty frames hold exactly two rounds of three.
        if (frames.empty() || frames.back() != hat->frameName()) frames.push_back(hat->frameName());
        largest = std::max(largest, hat->scale());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"zombie_20_hat_1.png", "zombie_20_hat_2.png", "zombie_20_hat_3.png",
                                                "zombie_20_hat_1.png", "zombie_20_hat_2.png", "zombie_20_hat_3.png"}));
    EXPECT_NEAR(largest, 1.1f, 0.001f);
    // Starting again does not stack a second flap.
    h->startHatAnimation();
    // Two actions make up the whole flap, so a second start that added its own would raise the
    // count.
    EXPECT_EQ(hat->runningActionCount(), 2u);
    h->stopHatAnimation();
    EXPECT_EQ(hat->runningActionCount(), 0u);
    EXPECT_EQ(hat->frameName(), "zombie_20_hat_0.png");
    EXPECT_FLOAT_EQ(hat->scale(), 1);

    // Other hats and helmets stay still.
    for (auto other : {head(32), head(22, 2), head(8)}) {
        other->startHatAnimation();
        harness.stepFrames(10);
        // Some of these heads may have no helmet sprite at all, hence the check; the loop after it
        // covers every child, so no other part may move in its place.
        if (other->_helmetSprite) { EXPECT_EQ(other->_helmetSprite->runningActionCount(), 0u) << other->_headTemplate; }
        for (engine::Node* child : other->children())
            EXPECT_EQ(child->runningActionCount(), 0u) << other->_headTemplate;
    }
}

TEST_F(HeadFaces, AHelmetTakesItsDamagedDrawingOnceAndBrokenArmourBringsTheHairBack) {
    registerFrames({"zombie_armor_1_helmet.png", "zombie_armor_2_helmet.png", "zombie_armor_6_helmet.png"});
    auto snow = head(29, 6);
    snow->armorGotDamaged();
    EXPECT_EQ(snow->_helmetSprite->frameName(), "zombie_armor_2_helmet.png");
    // The name of the damaged drawing is used up by the first call, which is what makes later
    // damage do nothing.
    EXPECT_TRUE(snow->_damagedHelmetFrame.empty());
    // Puts a different drawing on by hand, so that a second swap would be visible; otherwise the
    // helmet would look the same either way.
    snow->_helmetSprite->setFrame("zombie_armor_6_helmet.png");
    snow->armorGotDamaged();
    EXPECT_EQ(snow->_helmetSprite->frameName(), "zombie_armor_6_helmet.png");

    // Swamp helmets have no damaged look.
    auto swamp = head(12, 1);
    swamp->armorGotDamaged();
    EXPECT_EQ(swamp->_helmetSprite->frameName(), "zombie_armor_1_helmet.png");

    auto haired = head(24, 2);
    ASSERT_FALSE(haired->_hairSprite->isVisible());
    haired->armorBroken();
    EXPECT_TRUE(haired->_hairSprite->isVisible());
    // The hair appears squashed in the same call, before any frame has passed, and grows from
    // there.
    EXPECT_FLOAT_EQ(haired->_hairSprite->scaleY(), 0.3f);
    float tallest = 0;
    // Samples before each step, so the starting height counts too, and 20 steps are enough for the
    // hair to settle at its full size.
    for (int f = 0; f < 20; ++f, harness.step())
        tallest = std::max(tallest, haired->_hairSprite->scaleY());
    EXPECT_GT(tallest, 1.0f); // the pop overshoots
    EXPECT_FLOAT_EQ(haired->_hairSprite->scaleX(), 1);
    EXPECT_FLOAT_EQ(haired->_hairSprite->scaleY(), 1);

    // Without hair there is nothing to bring back.
    auto bald = head(12, 1);
    bald->armorBroken();
    EXPECT_EQ(bald->runningActionCount(), 0u);
}

// Giving a mask returns the pointer and clears the head's member, so a second request gets null.
// The sprite stays a child of the head, and the two masks are handed out independently.
TEST_F(HeadFaces, MasksAreHandedOutOnceAndStayOnTheHeadUntilTheTakerMovesThem) {
    auto witch = head(22, 0, true);
    const auto mask = witch->giveHalloweenMask1();
    EXPECT_EQ(frameOf(mask), "halloween_mask_witch.png");
    EXPECT_EQ(mask->parent(), witch.get());
    EXPECT_FALSE(witch->_halloweenMask1);
    EXPECT_FALSE(witch->giveHalloweenMask1());
    EXPECT_EQ(frameOf(witch->giveHalloweenMask2()), "halloween_mask_witch_nose.png");
    EXPECT_FALSE(witch->giveHalloweenMask2());

    auto hockey = head(20, 0, true);
    EXPECT_FALSE(hockey->giveHalloweenMask2());
    EXPECT_EQ(frameOf(hockey->giveHalloweenMask1()), "halloween_mask_hockey.png");
    // The same template with 1 as its second argument, where the head above had 0, has no mask to
    // give.
    EXPECT_FALSE(head(20, 1, true)->giveHalloweenMask1());
}
