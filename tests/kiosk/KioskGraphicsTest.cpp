/*
 * Puts the kiosk building on a running scene, moves time by stepping the harness, and checks the
 * frames, scales, positions and announcements it leaves. The look comes from shared state, the
 * player level and the debug switches, so a test sets those first and then creates the building or
 * calls updateGraphics on it. A created building stands complete at once, while an updated one
 * swaps sprites immediately but pops and announces from the next step on. Tests of an upgrade
 * therefore look twice, before and after stepping, and start recording announcements before they
 * build.
 */
#include "kiosk/KioskGraphics.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/nodes/Frame.h"
#include "kiosk/ProductOnCounter.h"
#include "tests/kiosk/KioskObjectsFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class KioskGraphicsTest : public KioskObjectsTest {
protected:
    // Level and season are set before create because the building picks its frames from them. The
    // season is written on each call, so the default clears a winter left by an earlier build. The
    // position is off the origin so that world points differ from local ones.
    std::shared_ptr<KioskGraphics> build(int level, bool winter = false) {
        setLevel(level);
        switches().winterEvent = winter;
        return show(KioskGraphics::create(), engine::Vec2(52, 40));
    }

    // Frame names of the seven pieces, "-" for an absent one.
    static std::vector<std::string> pieces(const KioskGraphics& kiosk) {
        std::vector<std::string> names;
        // The list holds addresses of the kiosk's own pointers, so an absent piece can be tested
        // for null without copying. Its order must stay that of Case::pieces below.
        for (const auto* piece :
             {&kiosk.backSprite(), &kiosk.frontSprite(), &kiosk.topLeftSprite(), &kiosk.topRightSprite(),
              &kiosk.signSprite(), &kiosk.middleLeftSprite(), &kiosk.middleRightSprite()})
            names.push_back(*piece ? (*piece)->frameName() : "-");
        return names;
    }

    // The anchor is a fraction of the sprite's size, so it is turned into local units before the
    // transform: an anchor of (0.5, 0.26) on a 100 by 50 sprite is the local point (50, 13).
    static engine::Vec2 worldAnchor(const engine::Sprite& sprite) {
        const engine::Size& size = sprite.contentSize();
        return sprite.toWorld(engine::Vec2(sprite.anchorPoint().x * size.width, sprite.anchorPoint().y * size.height));
    }
};

TEST_F(KioskGraphicsTest, EachLevelShowsTheBuildingOfItsStageInTheChosenLook) {
    struct Case {
        int level;
        bool winter;
        std::vector<std::string> pieces; // back, front, top left, top right, sign, middle left, middle right
    };
    // The middle right piece shows the left one's frame, mirrored by a scaleX of -1, so the rows
    // below expect the same name twice.
    const std::string back = "kiosk_back.png", mid = "kiosk_middle_left_1.png";
    // The summer rows take the first and last level of each stage (1-3, 4-6, 7-9, 10-13) and then
    // 14 and a far higher 60, so a boundary moved by one level fails. Stages two and three share a
    // sign but not a front.
    const Case cases[] = {
        {1, false, {back, "kiosk_front_1.png", "-", "-", "kiosk_sign_1.png", "-", "-"}},
        {3, false, {back, "kiosk_front_1.png", "-", "-", "kiosk_sign_1.png", "-", "-"}},
        {4, false, {back, "kiosk_front_2.png", "-", "-", "kiosk_sign_2.png", "-", "-"}},
        {6, false, {back, "kiosk_front_2.png", "-", "-", "kiosk_sign_2.png", "-", "-"}},
        {7, false, {back, "kiosk_front_3.png", "-", "-", "kiosk_sign_2.png", "-", "-"}},
        {9, false, {back, "kiosk_front_3.png", "-", "-", "kiosk_sign_2.png", "-", "-"}},
        {10, false, {back, "kiosk_front_4.png", "-", "-", "kiosk_sign_3.png", mid, mid}},
        {13, false, {back, "kiosk_front_4.png", "-", "-", "kiosk_sign_3.png", mid, mid}},
        {14,
         false,
         {back, "kiosk_front_5.png", "kiosk_top_left_1.png", "kiosk_top_right_1.png", "kiosk_sign_4.png", mid, mid}},
        {60,
         false,
         {back, "kiosk_front_5.png", "kiosk_top_left_1.png", "kiosk_top_right_1.png", "kiosk_sign_4.png", mid, mid}},
        {2, true, {back, "kiosk_front_1_snow.png", "-", "-", "kiosk_sign_1_snow.png", "-", "-"}},
        {8, true, {back, "kiosk_front_3_snow.png", "-", "-", "kiosk_sign_2_snow.png", "-", "-"}},
        {14,
         true,
         {back, "kiosk_front_5_snow.png", "kiosk_top_left_1_snow.png", "kiosk_top_right_1_snow.png",
          "kiosk_sign_4_snow.png", "kiosk_middle_left_1_snow.png", "kiosk_middle_left_1_snow.png"}},
    };
    // No step is taken between building and comparing, since a first build has its pieces at once.
    for (const Case& c : cases) {
        const auto kiosk = build(c.level, c.winter);
        ASSERT_TRUE(kiosk);
        EXPECT_EQ(pieces(*kiosk), c.pieces) << "level " << c.level << (c.winter ? " winter" : "");
    }
    switches().kioskDebugOption = true;
    // The two builds are compared with each other, so this holds whatever the last stage looks
    // like. Without the switch, levels 1 and 14 differ in the front alone, as the table shows.
    EXPECT_EQ(pieces(*build(1)), pieces(*build(14))) << "the showcase shows the last stage";
    // A frame the atlas lacks also leaves a null piece, which would read "-" like one left out on
    // purpose. The list of missing names tells the two apart.
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(KioskGraphicsTest, TheFirstBuildStandsAtOnceWithThePiecesInPlace) {
    // Recording starts before the build, because an announcement sent during it or in the 30
    // frames after it would otherwise go unseen.
    recordUpgradePoints();
    const auto kiosk = build(14);
    harness.stepFrames(30);
    EXPECT_TRUE(upgradePoints.empty());
    EXPECT_EQ(kiosk->frontSprite()->scaleX(), 1);
    EXPECT_EQ(kiosk->middleRightSprite()->scaleX(), -1) << "mirrored without a pop";
    EXPECT_EQ(kiosk->middleLeftSprite()->scaleX(), 1);

    struct Place {
        const std::shared_ptr<engine::Sprite>& piece;
        int z;
        engine::Vec2 position;
    };
    // Positions are local to the building node, so the (52, 40) given by build does not appear in
    // them. The mascot's holder and the register share both z and position.
    const Place places[] = {
        {kiosk->backSprite(), 0, {0, 60}},           {kiosk->frontSprite(), 2, {0, 76}},
        {kiosk->topLeftSprite(), 3, {-110, 300}},    {kiosk->topRightSprite(), 4, {45, 320}},
        {kiosk->signSprite(), 5, {0, 146}},          {kiosk->middleLeftSprite(), 6, {-112, 200}},
        {kiosk->middleRightSprite(), 7, {112, 200}}, {kiosk->bexoHolder(), 1, {5, 53}},
        {kiosk->cashRegisterSprite(), 1, {5, 53}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.piece->parent(), kiosk->buildingNode().get()) << p.piece->frameName();
        EXPECT_EQ(p.piece->z(), p.z) << p.piece->frameName();
        EXPECT_EQ(p.piece->position(), p.position) << p.piece->frameName();
    }
    EXPECT_EQ(kiosk->signSprite()->anchorPoint(), engine::Vec2(0.5f, 0.26f));
    // With equal z the order of arrival decides which is drawn on top, so the register has to be
    // added after the holder.
    EXPECT_GT(kiosk->cashRegisterSprite()->arrivalOrder(), kiosk->bexoHolder()->arrivalOrder()) << "register in front";
    EXPECT_TRUE(kiosk->levelUpGraphicsHidden());
    EXPECT_FALSE(kiosk->levelUpGlow()->isVisible());
    EXPECT_FALSE(kiosk->levelUpArrow()->isVisible());
    // The expected height follows the platform the test runs on, so the check holds on both kinds
    // of device.
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    EXPECT_EQ(kiosk->levelUpArrow()->position(), engine::Vec2(0, phone ? 270 : 300)) << "lower on phones";
}

TEST_F(KioskGraphicsTest, FromLevelNineToTenTheChangedPiecesPopAndEachAddedOneIsAnnounced) {
    recordUpgradePoints();
    const auto kiosk = build(9);
    // These are copies of the shared pointers. They keep the old sprites alive after the kiosk
    // lets go of them, so their parent can still be read below.
    const auto back = kiosk->backSprite(), oldFront = kiosk->frontSprite(), oldSign = kiosk->signSprite();
    setLevel(10);
    // The swap happens inside this call, but the pops wait for the next step. The checks before
    // that step see the starting state: the new front at full size, the new sign and middle pieces
    // at zero height, and the old sign still attached.
    kiosk->updateGraphics();

    EXPECT_EQ(kiosk->backSprite(), back) << "the back stays";
    EXPECT_EQ(oldFront->parent(), nullptr) << "the front is swapped in place";
    EXPECT_EQ(kiosk->frontSprite()->scaleX(), 1) << "and pops from its natural size";
    EXPECT_EQ(oldSign->parent(), kiosk->buildingNode().get()) << "the old sign shrinks away first";
    for (const auto* grown : {&kiosk->signSprite(), &kiosk->middleLeftSprite(), &kiosk->middleRightSprite()})
        EXPECT_EQ((*grown)->scaleY(), 0) << (*grown)->frameName();
    EXPECT_TRUE(upgradePoints.empty()) << "announced as the pop starts";

    harness.step();
    ASSERT_EQ(upgradePoints.size(), 4u) << "front, sign, middle left, middle right";
    // Taken after the step, with the pops under way. A sprite scales about its anchor, so that
    // point stays put in the world whatever the current scale.
    const engine::Vec2 expected[] = {worldAnchor(*kiosk->frontSprite()), worldAnchor(*kiosk->signSprite()),
                                     worldAnchor(*kiosk->middleLeftSprite()), worldAnchor(*kiosk->middleRightSprite())};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(upgradePoints[i].x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(upgradePoints[i].y, expected[i].y, 0.01f) << i;
    }
    // The front sits at (0, 76) in a building placed at (52, 40), which gives (52, 116).
    EXPECT_EQ(upgradePoints[0], engine::Vec2(52, 40 + 76)) << "the front's centre in the world";

    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        harness.step();
        // The height is followed rather than the width because a mirrored piece has a negative
        // scaleX. The pop overshoots to 1.1 and returns to 1 within these frames; sampling once a
        // frame can miss the exact top, hence the tolerance.
        peak = std::max(peak, kiosk->frontSprite()->scaleY());
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_EQ(oldSign->parent(), nullptr);
    EXPECT_EQ(kiosk->frontSprite()->scaleX(), 1);
    EXPECT_EQ(kiosk->signSprite()->scaleY(), 1);
    EXPECT_EQ(kiosk->middleRightSprite()->scaleX(), -1) << "the right piece ends mirrored";
    EXPECT_EQ(kiosk->middleRightSprite()->scaleY(), 1);
    // Still four after the whole pop, so no piece is announced a second time when it ends.
    EXPECT_EQ(upgradePoints.size(), 4u);
}

TEST_F(KioskGraphicsTest, OnlyADifferentFrameIsReplacedEvenAtTheSameRectangleOfAnotherPage) {
    recordUpgradePoints();
    const auto kiosk = build(6, true);
    harness.step();
    // Held copies again: while they live, no new sprite can take the same address, so equal
    // pointers below really mean the same sprite.
    const auto front = kiosk->frontSprite(), sign = kiosk->signSprite();

    kiosk->updateGraphics();
    harness.stepFrames(30);
    EXPECT_EQ(kiosk->frontSprite(), front);
    EXPECT_EQ(kiosk->signSprite(), sign);
    EXPECT_TRUE(upgradePoints.empty()) << "a rebuild that changes nothing sends nothing";

    // Stage 7's front lies on page 2 at the rectangle of stage 6's front on page 1; the sign stays.
    ASSERT_EQ(front->textureRect(), engine::FrameCache::shared().find("kiosk_front_3_snow.png")->rect());
    // Level 7 starts the next stage, which changes the front and keeps the sign, so exactly one
    // point is expected. A comparison by texture rectangle alone would find the two fronts equal
    // and replace nothing.
    setLevel(7);
    kiosk->updateGraphics();
    harness.stepFrames(30);
    EXPECT_NE(kiosk->frontSprite(), front);
    EXPECT_EQ(kiosk->frontSprite()->frameName(), "kiosk_front_3_snow.png");
    EXPECT_EQ(kiosk->signSprite(), sign);
    EXPECT_EQ(upgradePoints.size(), 1u);

    EXPECT_TRUE(KioskGraphics::spriteFrameMatchesFrameName(sign, "kiosk_sign_2_snow.png"));
    EXPECT_FALSE(KioskGraphics::spriteFrameMatchesFrameName(sign, "kiosk_sign_3_snow.png")) << "same rectangle";
    // An empty name or a null sprite counts as no match and must not fail, which lets a caller ask
    // about a piece that is not there yet.
    EXPECT_FALSE(KioskGraphics::spriteFrameMatchesFrameName(sign, ""));
    EXPECT_FALSE(KioskGraphics::spriteFrameMatchesFrameName(nullptr, "kiosk_sign_2_snow.png"));
}

TEST_F(KioskGraphicsTest, TheMascotRocksBetweenATiltToEachSide) {
    std::srand(7);
    const auto kiosk = build(1);
    const auto& holder = kiosk->bexoHolder();
    std::vector<float> turns; // rotation whenever the direction of turning changes
    float previous = holder->rotation(), direction = 0;
    // At 60 frames a second this is 22 s. Even if each tilt took the full 5 s, the turns near 5,
    // 10, 15 and 20 s give the four that the assert below needs.
    for (int frame = 0; frame < 60 * 22; ++frame) {
        harness.step();
        const float now = holder->rotation();
        const float step = now - previous;
        // A turn shows one frame late, so the extreme is the previous value: 2.9, 3.0, 2.9 records
        // 3.0. Frames without movement keep the last direction, so a pause is not taken for a
        // turn.
        if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) turns.push_back(previous);
        if (step != 0) direction = step;
        previous = now;
    }
    ASSERT_GE(turns.size(), 4u) << "a tilt takes 3 to 5 s";
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // The sign alternates, so the size is checked on absolute values: 1 to 5 degrees, with a
        // little slack because a frame may fall just beside the true extreme.
        EXPECT_GE(std::fabs(turns[i]), 1 - 0.01f) << i;
        EXPECT_LE(std::fabs(turns[i]), 5 + 0.01f) << i;
        EXPECT_EQ(turns[i] > 0, i % 2 == 0) << "right first, then left, in turn: " << i;
    }
}

TEST_F(KioskGraphicsTest, ASalePlaysTheRegisterOnceAndASecondPullWithinASecondIsIgnored) {
    const auto kiosk = build(1);
    const auto& reg = kiosk->cashRegisterSprite();
    kiosk->pullCashRegisterHandle();
    EXPECT_TRUE(kiosk->bexoHappySprite()->isVisible());
    EXPECT_FALSE(kiosk->bexoNormalSprite()->isVisible());

    // Starts with the frame shown before any step, then gains a name just when the frame changes,
    // so the list is the sequence played, whatever the length of each frame.
    std::vector<std::string> shown = {reg->frameName()};
    for (int i = 0; i < 12; ++i) {
        harness.step(0.05f);
        if (i == 3) kiosk->pullCashRegisterHandle(); // ignored: no restart, no longer sale
        const std::string name = reg->frameName();
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    const std::vector<std::string> expected = {
        "kiosk_cash_register_animation_1.png", "kiosk_cash_register_animation_2.png",
        "kiosk_cash_register_animation_3.png", "kiosk_cash_register_animation_2.png",
        "kiosk_cash_register_animation_1.png"};
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(kiosk->bexoHolder()->scaleY(), 1, 0.001f) << "the stretch is over";

    // The loop took 0.6 s, so this reaches 0.9 s and the next step 1.05 s, either side of the 1 s
    // limit. Had the second pull, at 0.2 s, counted, the sale would last until 1.2 s and the later
    // check would fail.
    harness.stepSeconds(0.3f);
    EXPECT_TRUE(kiosk->isCashRegisterAnimating()) << "until 1 s after the first pull";
    harness.stepSeconds(0.15f);
    EXPECT_FALSE(kiosk->isCashRegisterAnimating());
    EXPECT_FALSE(kiosk->bexoHappySprite()->isVisible());
    EXPECT_TRUE(kiosk->bexoNormalSprite()->isVisible());

    kiosk->pullCashRegisterHandle();
    harness.step(0.07f);
    EXPECT_EQ(reg->frameName(), "kiosk_cash_register_animation_2.png") << "the next sale plays again";
}

TEST_F(KioskGraphicsTest, CounterProductsPopInOnTheCounterAndLeaveIntoTheRegister) {
    const auto kiosk = build(1);
    std::set<float> xs;
    // The last seed's first draw lies within 64 of the top, which a float rounds up to 1.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 22100322u}) {
        std::srand(seed);
        const auto product = ProductOnCounter::createWithProductId(ProductIds(501));
        ASSERT_TRUE(product);
        // Set before the product is added, because the pop aims at the scale the product already
        // has: it starts from 0, peaks at 0.8 * 1.1 = 0.88 and settles at 0.8.
        product->setScale(0.8f);
        kiosk->addProductToCounter(product);
        EXPECT_EQ(product->parent(), kiosk->buildingNode().get());
        EXPECT_EQ(product->z(), 20);
        EXPECT_GE(product->position().x, -42);
        // The upper end is excluded: a random share rounded up to 1 would put the product at
        // exactly 42, which the last seed provokes.
        EXPECT_LT(product->position().x, 42);
        EXPECT_GE(product->position().y, 44);
        EXPECT_LT(product->position().y, 46);
        xs.insert(product->position().x);
        EXPECT_EQ(product->scale(), 0);

        float peak = 0;
        for (int frame = 0; frame < 30; ++frame) {
            harness.step();
            peak = std::max(peak, product->scale());
        }
        EXPECT_NEAR(peak, 0.88f, 0.01f) << "1.1 times its own scale";
        EXPECT_FLOAT_EQ(product->scale(), 0.8f);

        kiosk->removeProductFromCounter(product);
        // The local shared pointer keeps the product alive once it has left the building, so its
        // final place and scale can still be read.
        harness.stepFrames(13);
        EXPECT_EQ(product->parent(), nullptr);
        EXPECT_NEAR(product->position().x, 30, 0.001f);
        EXPECT_NEAR(product->position().y, 40, 0.001f);
        EXPECT_NEAR(product->scale(), 0, 0.001f);
    }
    EXPECT_GT(xs.size(), 6u) << "products spread along the counter";
}

TEST_F(KioskGraphicsTest, TheLevelUpInvitationBreathesAndSparklesOnlyWhileShown) {
    const auto kiosk = build(5);
    harness.stepFrames(20);
    // Counted before the invitation is shown, so whatever exceeds it later is stars, and hiding
    // must bring the count back to it.
    const std::size_t bare = kiosk->childCount();
    auto stars = [&] { return kiosk->childCount() - bare; };

    kiosk->hideLevelUpGraphics(); // already hidden: nothing happens
    EXPECT_EQ(kiosk->buildingNode()->actionByTag(KioskGraphics::kBreathingTag), nullptr);

    kiosk->showLevelUpGraphics();
    EXPECT_TRUE(kiosk->levelUpGlow()->isVisible());
    EXPECT_TRUE(kiosk->levelUpArrow()->isVisible());
    engine::Action* breathing = kiosk->buildingNode()->actionByTag(KioskGraphics::kBreathingTag);
    ASSERT_NE(breathing, nullptr);
    kiosk->showLevelUpGraphics();
    // Comparing the address shows that the running action was kept; a restart would have put
    // another one under the tag.
    EXPECT_EQ(kiosk->buildingNode()->actionByTag(KioskGraphics::kBreathingTag), breathing) << "nothing restarts";

    // A star is new while it has no tag; the test tags the ones it has counted.
    constexpr int kCounted = 4242;
    // Counts each star once, although it lives for many frames, by tagging it when first seen. The
    // glow is excluded by pointer because z and tag alone would not tell it from a star.
    auto newStars = [&] {
        int count = 0;
        for (engine::Node* child : kiosk->children())
            if (child->tag() == -1 && child->z() == -1 && child != kiosk->levelUpGlow().get()) {
                child->setTag(kCounted);
                ++count;
            }
        return count;
    };
    harness.step();
    EXPECT_EQ(newStars(), 1) << "the first star comes on the first frame";
    float smallest = 1;
    int starsSeen = 1;
    std::size_t mostAtOnce = 0;
    for (int frame = 0; frame < 400; ++frame) {
        harness.step();
        smallest = std::min(smallest, kiosk->buildingNode()->scale());
        starsSeen += newStars();
        mostAtOnce = std::max(mostAtOnce, stars());
    }
    EXPECT_NEAR(smallest, 0.95f, 0.001f);
    // The bounds stand for one star every 12 to 40 frames: 400 / 40 = 10 at the slowest and 400 /
    // 12 + 1 = 34 at the quickest, counting the first.
    EXPECT_GE(starsSeen, 400 / 40);
    EXPECT_LE(starsSeen, 400 / 12 + 1);
    // At 60 frames a second 0.7 s is 42 frames, so stars 12 frames apart, at 0, 12, 24 and 36,
    // overlap four at a time at most.
    EXPECT_LE(mostAtOnce, 4u) << "each star goes after 0.7 s";

    kiosk->hideLevelUpGraphics();
    EXPECT_FALSE(kiosk->levelUpGlow()->isVisible());
    // Longer than a star's 0.7 s, so those already flying when the invitation is hidden can
    // finish, and the building can return from its breathing to full size.
    harness.stepFrames(60);
    EXPECT_EQ(stars(), 0u);
    EXPECT_FLOAT_EQ(kiosk->buildingNode()->scale(), 1);
}

TEST_F(KioskGraphicsTest, WithoutItsTransparentFrameThereIsNoBuilding) {
    // The building is created from this frame, so without it create gives null instead of a node
    // with parts lacking.
    engine::FrameCache::shared().removeFrame("empty_kiosk.png");
    EXPECT_FALSE(KioskGraphics::create());
}

TEST_F(KioskGraphicsTest, InATranslationTheArrowCarriesTheLocalisedWordsSmallerInKoreanThanInJapanese) {
    float sizes[2] = {};
    int n = 0;
    for (const char* language : {"ja", "ko"}) {
        // Set before build, because the arrow gets its words when the building is created.
        // Japanese fills sizes[0] and Korean sizes[1].
        TextManager::sharedManager()->setLanguage(language);
        const auto kiosk = build(1);
        const auto& arrow = kiosk->levelUpArrow();
        EXPECT_EQ(arrow->frameName(), "empty_kiosk.png") << language;
        // The unchecked casts below rely on there being two children in this order, the bare arrow
        // first and its text second, so a wrong count has to stop the test here.
        ASSERT_EQ(arrow->childCount(), 2u);
        EXPECT_EQ(static_cast<engine::Sprite*>(arrow->children()[0])->frameName(),
                  "kiosk_tap_to_level_up_arrow_empty.png");
        auto* text = static_cast<TextContainer*>(arrow->children()[1]);
        EXPECT_EQ(text->text(), "TEXT_KIOSK_TAP_TO_LEVEL_UP") << "the activity answers with the key";
        EXPECT_EQ(text->position(), engine::Vec2(0, 106));
        sizes[n++] = text->fontSize();
    }
    EXPECT_LT(sizes[1], sizes[0]);
}

} // namespace
