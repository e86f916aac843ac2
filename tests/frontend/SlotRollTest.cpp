/*
 * Drives a single reel and its light frame by frame and checks where the strip stands, what its
 * symbols show and when sounds and lights come. A reel spins downwards and jumps back up at each
 * wrap until it is told to stop; then it runs on to its prize, decelerates, overshoots, locks and
 * settles. The tests build their reel through reel(), which keeps the prize and the light in the
 * fixture for comparison. Expected times are counted in frames at 60 per second.
 */
#include "engine/labels/Label.h"
#include "frontend/SlotRoll.h"
#include "tests/frontend/SlotMachineFixture.h"
#include "ui/NumberBackground.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// One reel of the challenge machine on the running scene, over a prize of the test's choice.
class SlotRollTest : public SlotMachineTest {
protected:
    // Replaces the fixture's prize and light on each call, so a test that builds several reels has
    // to take the old reel and light off the scene first. A null reel is returned before anything
    // is added, which is why callers assert on the result.
    std::shared_ptr<SlotRoll> reel(int type, int amount = 0, int partId = 0) {
        prize = gn_managed_allocator<SlotPrizeInfo>::alloc();
        prize->type = type;
        prize->amount = amount;
        prize->partId = partId;
        light = SlotMachineLight::create();
        auto roll = SlotRoll::createWithPrize(prize, light);
        if (!roll) return roll;
        scene->addChild(light.get());
        scene->addChild(roll.get());
        return roll;
    }

    std::shared_ptr<SlotPrizeInfo> prize;
    std::shared_ptr<SlotMachineLight> light;
};

TEST_F(SlotRollTest, AReelStripsTwentySymbolsWithItsPrizeEighteenthAndTheStartSymbolInView) {
    auto roll = reel(SlotPrizeTypeCash, 500);
    ASSERT_TRUE(roll);
    ASSERT_EQ(roll->items().size(), 20u);
    // Counting starts at 0, so the prize is the nineteenth symbol and one more follows it.
    EXPECT_EQ(roll->items()[18], roll->prizeItem());
    EXPECT_EQ(roll->getPrizeInfo(), prize);
    // Symbol 18 sits at 90 * 18 - 90 = 1530 on the strip, so moving the strip to -1530 brings it
    // to 0, where symbol 1 stands at the start.
    EXPECT_FLOAT_EQ(roll->stopPoint(), -1530);
    EXPECT_FLOAT_EQ(roll->addedSpinTime(), 0);
    const std::vector<int> fixedTypes = {SlotPrizeTypeBlank, SlotPrizeTypeStart, SlotPrizeTypeBlank};
    for (int i = 0; i < 20; ++i) {
        const auto& item = roll->items()[i];
        EXPECT_FLOAT_EQ(item->position().y, 90.0f * float(i) - 90) << i;
        if (i < 3) {
            EXPECT_EQ(item->prizeType(), fixedTypes[i]) << i;
        } else if (i <= 11 && i != 3) {
            // Symbols 4 to 11 are fillers. Symbol 3 is left out here and falls through to the
            // display draws below.
            EXPECT_EQ(item->prizeType(), SlotPrizeTypeBlurred) << i;
        } else if (i != 18) {
            // The kind of a display draw is random, so only its place in the order of the types
            // can be checked.
            EXPECT_GE(item->prizeType(), SlotPrizeTypeEmpty) << "display draw " << i;
        }
    }
    EXPECT_EQ(roll->items()[1]->frameName(), "slot_first_object.png");
    ASSERT_TRUE(roll->prizeItem()->amountLabel());
    EXPECT_EQ(roll->prizeItem()->amountLabel()->text(), "500");
    EXPECT_EQ(roll->prizeItem()->frameName(), "cash_amount_icon_currency.png");
}

TEST_F(SlotRollTest, WheneverTheStopComesTheStripEndsExactlyOnThePrizeThenLocksAndGlows) {
    // Frames of spinning before the stop: at once, mid-lap, just after a wrap, after many laps.
    for (int frames : {0, 9, 17, 18, 40, 333}) {
        auto roll = reel(SlotPrizeTypePlutonium, 3);
        ASSERT_TRUE(roll);
        // The sound count runs on over all rounds of the loop, so each round compares with its own
        // starting value.
        const int locksBefore = sounds("_slotmachine_slot_lock.aifc");
        roll->startRolling();
        harness->stepFrames(frames);
        roll->stopRolling();
        float lastY = roll->strip()->position().y;
        bool sawWrapAfterStop = false;
        while (!roll->isDecelerating() && roll->isRolling()) {
            harness->step();
            const float y = roll->strip()->position().y;
            // The strip moves down, so a y above the last one can only be the jump of a wrap.
            sawWrapAfterStop = sawWrapAfterStop || y > lastY;
            lastY = y;
        }
        EXPECT_FALSE(sawWrapAfterStop) << frames << ": the stop takes the very next wrap";
        // Braking begins past -810, which leaves at most 720, or eight symbols of 90, before the
        // stop at -1530.
        EXPECT_LT(roll->strip()->position().y, -810) << frames;
        ASSERT_TRUE(harness->runUntil([&] { return roll->hasEnded(); }, 300)) << frames;
        EXPECT_FLOAT_EQ(roll->strip()->position().y, -1530) << frames;
        EXPECT_FLOAT_EQ(roll->speed(), 0) << frames;
        EXPECT_EQ(sounds("_slotmachine_slot_lock.aifc"), locksBefore + 1) << frames;
        EXPECT_TRUE(light->isOn()) << frames;
        ASSERT_TRUE(roll->prizeItem()->glowHolder()) << frames;
        // The light counts as on at once, but its sprite is checked only after a further frame.
        harness->step();
        EXPECT_TRUE(light->onSprite()->isVisible()) << frames;
        // The next round builds a new reel and light, so both old ones have to go while the
        // fixture still points at this light.
        roll->removeFromParent();
        light->removeFromParent();
    }
}

TEST_F(SlotRollTest, ASettlingReelOvershootsLocksOnTheSwingBackThenDipsOntoThePrize) {
    auto roll = reel(SlotPrizeTypeCash, 100);
    ASSERT_TRUE(roll);
    roll->startRolling();
    roll->stopRolling();
    float speed = 0;
    ASSERT_TRUE(harness->runUntil([&] {
        // The speed reads 0 once the braking is over, so the speed of the coming frame is worked
        // out ahead on each braking frame. The last value kept is the one that sets the time of
        // the overshoot.
        if (roll->isDecelerating()) speed = std::max(roll->speed() - SlotRoll::kDeceleration, SlotRoll::kMinSpeed);
        // Neither rolling nor braking but not yet ended: the strip has come to rest and the
        // settling legs are about to run.
        return roll->speed() == 0 && !roll->isRolling() && !roll->isDecelerating();
    }));
    const float stop = roll->stopPoint(), from = roll->strip()->position().y;
    // The strip rests at the prize or a little below it, so the overshoot is measured from this
    // point and not from the stop.
    ASSERT_LE(from, stop);
    ASSERT_GT(speed, SlotRoll::kMinSpeed) << "eight symbols are too few to slow to the floor";

    // Lowest point of each leg, the height when the lock sounds, and the frame it sounds in.
    const int locksBefore = sounds("_slotmachine_slot_lock.aifc");
    float overshoot = from, atLock = 0, dip = 0;
    int frames = 0, lockFrame = -1;
    while (!roll->hasEnded() && frames < 120) {
        harness->step();
        ++frames;
        const float y = roll->strip()->position().y;
        if (lockFrame < 0 && sounds("_slotmachine_slot_lock.aifc") > locksBefore) {
            lockFrame = frames;
            atLock = y;
            // Restarts the minimum at the lock, otherwise the deeper overshoot of the first leg
            // would hide the dip.
            dip = y;
        }
        if (lockFrame < 0)
            overshoot = std::min(overshoot, y);
        else
            dip = std::min(dip, y);
    }
    ASSERT_TRUE(roll->hasEnded());
    EXPECT_NEAR(overshoot, from - 20, 0.5f);
    EXPECT_NEAR(atLock, stop + 10, 1.5f) << "the lock sounds as the strip swings back past the prize";
    // The way down takes 0.5 / speed seconds and the swing back 0.3. At a speed of 10 that is 0.05
    // + 0.3 = 0.35 seconds, or 21 frames.
    EXPECT_NEAR(float(lockFrame), (0.5f / speed + 0.3f) * 60, 1.5f);
    EXPECT_NEAR(dip, stop - 5, 0.5f);
    // The dip below the prize and the return onto it take 0.3 seconds together, 18 frames.
    EXPECT_NEAR(float(frames - lockFrame), 0.3f * 60, 1.5f);
    EXPECT_FLOAT_EQ(roll->strip()->position().y, stop);
}

TEST_F(SlotRollTest, OnlyFillersChangeTheirLookAndOnlyAtAWrap) {
    auto roll = reel(SlotPrizeTypeZombies, 2);
    ASSERT_TRUE(roll);
    std::vector<std::string> looks;
    std::vector<std::shared_ptr<SlotPrizeInfo>> records;
    for (const auto& item : roll->items()) {
        looks.push_back(item->frameName());
        records.push_back(item->prizeInfo());
    }
    roll->startRolling();
    float lastY = roll->strip()->position().y;
    int wraps = 0, lookChanges = 0;
    for (int frame = 0; frame < 240; ++frame) {
        harness->step();
        const float y = roll->strip()->position().y;
        const bool wrapped = y > lastY;
        wraps += wrapped;
        lastY = y;
        for (size_t i = 0; i < looks.size(); ++i) {
            const auto& item = roll->items()[i];
            // Compares the record itself and not its contents: a filler may change its picture but
            // must keep the same prize object.
            ASSERT_EQ(item->prizeInfo(), records[i]) << "symbols keep their prizes";
            if (item->frameName() == looks[i]) continue;
            EXPECT_TRUE(wrapped) << "frame " << frame << " symbol " << i;
            EXPECT_EQ(item->prizeType(), SlotPrizeTypeBlurred) << i;
            // Takes the new picture as the baseline, so a change counts once and the next one is
            // seen against the latest look.
            looks[i] = item->frameName();
            ++lookChanges;
        }
    }
    EXPECT_GT(wraps, 5);
    EXPECT_GT(lookChanges, 0);
    // Fillers 1-3 take three random channels and may be mirrored; 4 is yellow, 5 green, neither mirrored.
    std::set<std::string> pictures;
    for (const auto& item : roll->items()) {
        if (item->prizeType() != SlotPrizeTypeBlurred) continue;
        const engine::Sprite& sprite = *item->itemSprite();
        const engine::Color3B c = sprite.colour();
        pictures.insert(item->frameName());
        // Mirroring turns the horizontal scale negative, so only its size is compared.
        EXPECT_FLOAT_EQ(std::fabs(sprite.scaleX()), 1.75f);
        if (item->frameName() == "slot_blurred_object_4.png" || item->frameName() == "slot_blurred_object_5.png") {
            const bool yellow = item->frameName() == "slot_blurred_object_4.png";
            EXPECT_EQ(c, yellow ? engine::Color3B(255, 200, 0) : engine::Color3B(100, 255, 70));
            EXPECT_GT(sprite.scaleX(), 0);
            EXPECT_GT(item->baseScale(), 0);
        } else {
            // The channels are random, but none falls below 155, which keeps these fillers bright.
            for (uint8_t channel : {c.r, c.g, c.b}) EXPECT_GE(channel, 155) << item->frameName();
        }
    }
    EXPECT_GT(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(roll->speed(), SlotRoll::kMaxSpeed);
}

TEST_F(SlotRollTest, ANoWinShowsItsPictureAloneAndNeverGlowsPulsesOrFlies) {
    auto roll = reel(SlotPrizeTypeEmpty);
    ASSERT_TRUE(roll);
    const auto item = roll->prizeItem();
    EXPECT_EQ(item->frameName(), "slot_no_win.png");
    EXPECT_FALSE(item->amountLabel());
    EXPECT_FALSE(item->amountPlate());
    roll->startRolling();
    roll->stopRolling();
    ASSERT_TRUE(harness->runUntil([&] { return roll->hasEnded(); }, 300));
    EXPECT_FALSE(item->glowHolder());
    EXPECT_TRUE(light->isOn()) << "the lock light comes on all the same";
    // Asking for the pulse on a no win must have no effect, so no action with the highlight tag
    // may be running afterwards.
    roll->highlightPrize();
    EXPECT_FALSE(item->itemSprite()->actionByTag(SlotItem::kHighlightTag));
    EXPECT_FALSE(roll->getAndPreparePrizeItemForTween());
    // A no win is not handed out, so the reel keeps its record, unlike a won prize, which leaves
    // the reel without one.
    EXPECT_EQ(roll->getPrizeInfo(), prize);
}

TEST_F(SlotRollTest, AWonPartPulsesAndLeavesTheReelForItsFlight) {
    auto roll = reel(SlotPrizeTypeMachinePart, 2, 2);
    ASSERT_TRUE(roll);
    const auto item = roll->prizeItem();
    EXPECT_EQ(item->frameName(), "machine_part_2_big.png");
    EXPECT_FLOAT_EQ(item->baseScale(), 0.6f);
    // The amount on a plate under the picture: the plate 1.67 times the label's shown width plus 22, even.
    ASSERT_TRUE(item->amountPlate() && item->amountLabel());
    const auto& label = item->amountLabel();
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(label->position(), engine::Vec2(0, -30));
    EXPECT_FLOAT_EQ(label->scale(), 0.7f);
    EXPECT_EQ(label->anchorPoint(), engine::Vec2(0.5f, 0.46f));
    EXPECT_EQ(item->amountPlate()->position(), label->position());
    EXPECT_FLOAT_EQ(item->amountPlate()->scale(), 0.6f);
    // A label 20 wide is shown 14 wide, times 1.67 plus 22 gives 45.3, rounded to 45 and raised to
    // the even 46.
    float plate = std::round(label->contentSize().width * 0.7f * 1.6666666f + 22);
    if (std::fmod(plate, 2.0f) != 0) plate += 1;
    EXPECT_FLOAT_EQ(item->amountPlate()->currentWidth(), plate);

    // Locked: a shine grows behind it to 1.25 and settles at 1, turning once every 3 s.
    roll->rollEnded();
    // The lock is triggered directly, without a spin, so the glow starts from scale 0 at a known
    // moment.
    const auto& glow = item->glowHolder();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->z(), -1);
    EXPECT_EQ(glow->scale(), 0);
    ASSERT_EQ(glow->childCount(), 1u);
    auto* shine = static_cast<engine::Sprite*>(glow->children().front());
    EXPECT_EQ(shine->frameName(), "gameplay_end_plutonium_shine.png");
    EXPECT_EQ(int(shine->opacity()), 63);
    EXPECT_FLOAT_EQ(shine->scale(), 1.25f);
    harness->stepSeconds(0.7f);
    EXPECT_NEAR(glow->scale(), 1.25f, 0.01f);
    harness->stepSeconds(0.7f);
    EXPECT_NEAR(glow->scale(), 1, 0.01f);
    // Both legs of the growth take 0.7 seconds, so 1.4 of the 3 seconds of a turn have passed: 168
    // degrees.
    EXPECT_NEAR(std::fmod(shine->rotation(), 360.0f), 1.4f / 3 * 360, 3);
    roll->highlightPrize();
    EXPECT_TRUE(item->itemSprite()->actionByTag(SlotItem::kHighlightTag));
    EXPECT_EQ(roll->getAndPreparePrizeItemForTween(), item);
    EXPECT_FALSE(item->itemSprite()->actionByTag(SlotItem::kHighlightTag)) << "the pulse gives way to the flight";
    // Handing the item over empties the reel, so the second request below gets nothing and a prize
    // cannot fly twice.
    EXPECT_FALSE(roll->getPrizeInfo());
    EXPECT_FALSE(roll->getAndPreparePrizeItemForTween());
}

TEST_F(SlotRollTest, SymbolsStretchWithSpeedAndFadeAwayFromTheCentre) {
    auto roll = reel(SlotPrizeTypeCash, 100);
    ASSERT_TRUE(roll);
    auto item = roll->prizeItem();
    struct Case {
        float ratio, scale;
    } speeds[] = {{0, 1}, {0.59f, 1}, {0.6f, 1}, {0.8f, 1.15f}, {1, 1.3f}};
    // Nothing stretches up to a ratio of 0.6; from there the scale climbs evenly to 1.3. The ratio
    // 0.8 is halfway, hence 1.15.
    for (const auto& c : speeds) {
        item->updateAppearanceWithSpeedRatio(c.ratio);
        EXPECT_NEAR(item->itemSprite()->scaleY(), c.scale, 1e-5) << c.ratio;
    }
    struct Fade {
        float closeness;
        int opacity;
    } fades[] = {{0, 127}, {0.5f, 207}, {0.8f, 255}, {0.81f, 255}, {1, 255}};
    // Opacity rises evenly from 127 at the edge to 255 at a closeness of 0.8 and stays there. At
    // 0.5 it is 127 + 128 * 0.5 / 0.8 = 207.
    for (const auto& f : fades) {
        item->updateAppearanceWithPositionRatio(f.closeness);
        EXPECT_EQ(int(item->opacity()), f.opacity) << f.closeness;
    }
    // A filler keeps its opacity and stretches from its own (possibly mirrored) base.
    for (const auto& filler : roll->items()) {
        if (filler->prizeType() != SlotPrizeTypeBlurred) continue;
        filler->updateAppearanceWithPositionRatio(0);
        EXPECT_EQ(int(filler->opacity()), 255);
        filler->updateAppearanceWithSpeedRatio(1);
        // The base scale may be -1, so the expected stretch carries its sign and a mirrored filler
        // must not flip back.
        EXPECT_NEAR(filler->itemSprite()->scaleY(), 1.3f * filler->baseScale(), 1e-5);
        EXPECT_NEAR(std::fabs(filler->baseScale()), 1, 1e-6);
    }
}

TEST_F(SlotRollTest, ALightSwitchedOffGlowsTwoFramesBeforeItGoesDark) {
    auto lamp = SlotMachineLight::createWithType(true);
    ASSERT_TRUE(lamp);
    scene->addChild(lamp.get());
    lamp->turnOnLight();
    harness->step();
    EXPECT_TRUE(lamp->onSprite()->isVisible());
    EXPECT_FALSE(lamp->offSprite()->isVisible());
    lamp->turnOffLight();
    // One row for each frame after the switch. The dark sprite shows from the first frame beneath
    // the fading lit one, which is hidden only in the frame after its opacity has reached 0.
    struct Frame {
        bool onVisible;
        int opacity;
    } frames[] = {{true, 127}, {true, 0}, {false, 0}, {false, 0}};
    for (const auto& f : frames) {
        harness->step();
        EXPECT_TRUE(lamp->offSprite()->isVisible());
        EXPECT_EQ(lamp->onSprite()->isVisible(), f.onVisible) << f.opacity;
        EXPECT_EQ(int(lamp->onSprite()->opacity()), f.opacity);
    }
}

} // namespace
