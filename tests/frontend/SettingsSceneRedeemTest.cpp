/*
 * Drives the redeem-code view of a running settings scene against a scripted HTTP transport and
 * checks what replies do to the shared game data, the leaderboard and the view. The usual path is
 * redeem(), which scripts the answer, types the code, sends it and steps a few frames so the reply
 * is handled; the checks then read GameData directly. GameData outlives the scenes a test opens,
 * so cash and premium amounts are compared as differences. A successful reply hides the code
 * field, so tests that redeem repeatedly open the view afresh before each further code.
 */
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/labels/Label.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataValues.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/frontend/SettingsSceneFixture.h"
#include "tests/support/Pictures.h"

namespace {

using engine::ScriptedTransport;

class SettingsRedeemTest : public SettingsSceneTest {
protected:
    // The base set-up must run first, because it starts the director that open() hands the scene
    // to. Each test therefore begins with the redeem view already running and an https service
    // address set.
    void SetUp() override {
        SettingsSceneTest::SetUp();
        transport = &engine::Http::shared().useScriptedTransport();
        engine::Http::shared().setBaseAddress(SettingsScene::kRewardCodeService, "https://codes.test");
        open(&SettingsScene::updateToRedeemCodeView);
    }
    // Clears the field before typing, so a code left from an earlier try is not extended by the
    // new one.
    void type(const std::string& code) {
        scene->codeEditBox()->setText("");
        scene->codeEditBox()->simulateTyping(code);
    }
    bool redeemShown() { return scene->buttonData(SettingsScene::kRedeemButton)->getContainerNode()->isVisible(); }
    // Types the code, redeems it and lets the answer arrive.
    void redeem(const std::string& code, ScriptedTransport::Answer answer) {
        // The answer must be registered before tryRedeemingCode() sends the request. It is bound
        // to POST and to the base address plus /rewards, so a request made another way would not
        // match it.
        transport->respond(engine::HttpMethod::Post, "https://codes.test/rewards", answer);
        type(code);
        scene->tryRedeemingCode();
        // The reply is handled while frames run, not inside tryRedeemingCode(), so checks made
        // before these steps would still see the old state.
        harness.stepFrames(3);
    }
    // Returns the count of the first entry of this kind, or 0 if there is none. A kind stored with
    // count 0 and a kind not stored at all therefore look the same here; tests that care about the
    // entries walk the list themselves.
    int storedZombies(int id) {
        for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
            if (entry->zombieId == id) return entry->zombieCount;
        return 0;
    }
    // Builds the zombie record used to fill the storage before a reply. The template is the same
    // for all ids; only the id set afterwards tells the kinds apart.
    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        info->setZombieId(ZombieIds(id));
        return info;
    }
    // A missing record counts as not owned, so ids without an accessory can be asked about as
    // well.
    bool owns(int accessory) {
        auto record = GameData::sharedData()->accessoryDataWithId(AccessoryIds(accessory));
        return record && record->isOwned;
    }

    // Not owned: it points at the transport that the shared Http object handed out in SetUp().
    ScriptedTransport* transport = nullptr;
};

// The field keeps 20 bytes without splitting a character, upper-cases and shows the button above 6 bytes.
TEST_F(SettingsRedeemTest, TheFieldIsCutUpperCasedAndGatesTheButton) {
    EXPECT_FALSE(redeemShown());
    struct Case {
        std::string typed, shown;
        bool button;
    };
    // Lengths are in bytes: the third text is 2 + 6 = 8 bytes and shows the button, while the
    // first has exactly 6 and does not. The last has 19 + 2 = 21, one over the limit, and cutting
    // at 20 would leave half a character, so 19 remain. The literals are split after \xa4 and \x84
    // because a hex escape would otherwise swallow the letters b to f that follow it.
    const Case cases[] = {
        {"abcdef", "ABCDEF", false},
        {"abcdefg", "ABCDEFG", true},
        {"\xc3\xa4" "bcdefg", "\xc3\x84" "BCDEFG", true},
        // 19 ASCII bytes then a two-byte character: the character goes whole.
        {"abcdefghijklmnopqrs\xc3\xa4", "ABCDEFGHIJKLMNOPQRS", true},
    };
    for (const Case& c : cases) {
        scene->codeEditBox()->setMaxLength(0);
        scene->codeEditBox()->setText(c.typed);
        // The end of editing is reported by hand, since this handler is what cuts, upper-cases and
        // updates the button; the text is set directly, without typing.
        scene->editBoxEditingDidEnd(scene->codeEditBox());
        EXPECT_EQ(scene->codeEditBox()->text(), c.shown) << c.typed;
        EXPECT_EQ(redeemShown(), c.button) << c.typed;
    }
}

TEST_F(SettingsRedeemTest, TheRequestIsAnEncodedFormPost) {
    // The code holds the three characters that would break a form body: & becomes %26, = becomes
    // %3D and % becomes %25. Upper-casing happens before the encoding.
    redeem("ab&c=d%e", ScriptedTransport::Answer::ok("{\"other\":1}"));
    ASSERT_EQ(transport->requests().size(), 1u);
    const engine::HttpTransfer& sent = transport->requests()[0];
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(sent.url, "https://codes.test/rewards");
    EXPECT_EQ(sent.headers, std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded"});
    EXPECT_EQ(sent.body, "token=AB%26C%3DD%25E&gameVersion=" +
                             GNUtils::formEncoded(GameData::sharedData()->currentGameVersionString()));
    // The code as the player entered it must not turn up in the log.
    EXPECT_FALSE(log.contains("AB&C=D%E"));
    // A reply without any known key is a success that grants nothing.
    EXPECT_EQ(scene->descriptionLabel()->text(), localized("TEXT_UI_REDEEM_CODE_SUCCESS"));
    EXPECT_FALSE(scene->codeEditBox()->isVisible());
    EXPECT_TRUE(scene->isRedeemRequestFinished());
}

// Replies against what they grant.
TEST_F(SettingsRedeemTest, RepliesGrantWhatTheyListWithinTheLimits) {
    auto data = GameData::sharedData();
    struct Case {
        const char* body;
        int cash, premium, level;
    };
    // Coins stop at 100000000, while ten million diamonds pass whole. Negative, zero and
    // fractional amounts grant nothing, and 3000000000, which does not fit a 32-bit int, is
    // dropped rather than capped. Of a repeated key the last value counts. A level of 0 in this
    // table means the reply leaves the level alone.
    const Case cases[] = {
        {"{\"coins\":250000000}", 100000000, 0, 0},
        {"{\"diamonds\":10000000}", 0, 10000000, 0},
        {"{\"coins\":-5,\"diamonds\":0}", 0, 0, 0},
        {"{\"coins\":3000000000}", 0, 0, 0},
        {"{\"coins\":1.5}", 0, 0, 0},
        {"{\"coins\":10,\"coins\":20}", 20, 0, 0},
        {"{\"value3\":5}", 0, 0, 5},
    };
    for (const Case& c : cases) {
        SettingsScene::updateToRedeemCodeView();
        open(&SettingsScene::updateToRedeemCodeView);
        // Level and mission score are put back before each reply, so the row with a new level is
        // seen to change both: the level goes from 3 to 5 and the score from 9 to 0. The other
        // rows must leave 3 and 9.
        data->setPlayerLevel(3);
        data->getGeneralInfo()->missionScores[0] = 9;
        const int cash = data->currentCashAmount(), premium = data->currentPremiumCurrencyAmount();
        redeem("CODE123", ScriptedTransport::Answer::ok(c.body));
        EXPECT_EQ(data->currentCashAmount() - cash, c.cash) << c.body;
        EXPECT_EQ(data->currentPremiumCurrencyAmount() - premium, c.premium) << c.body;
        EXPECT_EQ(data->playerLevel(), c.level ? c.level : 3) << c.body;
        EXPECT_EQ(data->getGeneralInfo()->missionScores[0], c.level ? 0 : 9) << c.body;
    }
    // Relies on the level row being the last one: its level 5 buys the machines that can be built
    // below level 5.
    for (const auto& machine : data->machineDataArray())
        if (machine->levelWhenCanBuild < 5) {
            EXPECT_TRUE(machine->isBought) << machine->machineId;
        }
}

// Level, paying-user marker and leaderboard points, as the game state and the leaderboard keep them.
TEST_F(SettingsRedeemTest, ALevelAnswerReachesTheMachinesTheMarkerAndTheLeaderboard) {
    auto data = GameData::sharedData();
    auto leaderboard = GameCenterHelper::sharedHelper();
    data->setPlayerLevel(3);
    // value3 is the level, value4 the points and value5 the marker. The level is kept at 82 at
    // most.
    redeem("CODE123", ScriptedTransport::Answer::ok("{\"value3\":90,\"value4\":7,\"value5\":2}"));
    EXPECT_EQ(data->playerLevel(), 82);
    EXPECT_TRUE(data->isPaidUser());
    // The machines are measured against the 90 of the reply, not against the 82 that is kept.
    for (const auto& machine : data->machineDataArray())
        EXPECT_EQ(machine->isBought, machine->levelWhenCanBuild < 90) << machine->machineId;
    EXPECT_EQ(leaderboard->currentScore(), 7);

    // A second answer level with the kept level changes it no more; the points stop where the score cannot hold more.
    for (int answer = 0; answer < 2; ++answer) {
        open(&SettingsScene::updateToRedeemCodeView);
        redeem("CODE123", ScriptedTransport::Answer::ok("{\"value3\":82,\"value4\":2147483647}"));
    }
    // The points were 7 before the loop, so adding 2147483647 even once would pass the 32-bit
    // range; the score stays at INT32_MAX instead of wrapping to a negative number.
    EXPECT_EQ(data->playerLevel(), 82);
    EXPECT_EQ(leaderboard->currentScore(), INT32_MAX);
}

TEST_F(SettingsRedeemTest, ZombiesAndAccessoriesSkipMalformedEntries) {
    // Entries are parted by + and the fields of a zombie entry by a comma, id first and count
    // second. 200 has no count, 102 a count of 0 and x no id, so they add nothing; the extra 9
    // after 103,2 is ignored. A bad entry does not stop the ones behind it, as 103 and accessory
    // 12 show.
    redeem("CODE123", ScriptedTransport::Answer::ok(
                          "{\"value6\":\"101,20+200+102,0+x,3+103,2,9\",\"value7\":\"3+30+0+12+y\"}"));
    EXPECT_EQ(storedZombies(101), 20);
    EXPECT_EQ(storedZombies(102), 0);
    EXPECT_EQ(storedZombies(103), 2);
    for (int id : {3, 12}) EXPECT_TRUE(owns(id)) << id;
    // Also the starting point for the next reply, which names 29 as a bare number.
    EXPECT_FALSE(owns(29));

    open(&SettingsScene::updateToRedeemCodeView);
    redeem("CODE123", ScriptedTransport::Answer::ok("{\"value7\":29}"));
    EXPECT_FALSE(owns(29)) << "a number, not a text";

    // A count is granted up to a bound, so that two answers cannot overflow the storage count.
    for (int answer = 0; answer < 2; ++answer) {
        open(&SettingsScene::updateToRedeemCodeView);
        redeem("CODE123", ScriptedTransport::Answer::ok("{\"value6\":\"104,2147483647\"}"));
    }
    // Each reply adds 10000 at most, so two of them give 20000.
    EXPECT_EQ(storedZombies(104), 20000);
}

// A field that starts with a blank does not start with a number: its entry is skipped, as one that starts with a letter.
TEST_F(SettingsRedeemTest, FieldsThatStartWithABlankAreSkipped) {
    // The doubled backslashes put JSON escapes into the body, so the parser receives a real tab
    // and a real line break. The blank is tried before an id and before a count; 103 and accessory
    // 4 are the only well-formed entries.
    redeem("CODE123", ScriptedTransport::Answer::ok(
                          "{\"value6\":\"101, 5+ 102,3+103,4+104,\\t2\",\"value7\":\" 3+\\n12+4\"}"));
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{{101, 0}, {102, 0}, {103, 4}, {104, 0}})
        EXPECT_EQ(storedZombies(id), count) << id;
    for (const auto& [id, owned] : std::vector<std::pair<int, bool>>{{3, false}, {12, false}, {4, true}})
        EXPECT_EQ(owns(id), owned) << id;
}

// The cap holds per kind within one reply, each kind is stored once (one catch counted), in the order the kinds first
// appear, and a stored count never passes what a saved number keeps.
TEST_F(SettingsRedeemTest, ZombieCountsAddUpPerKindWithinAReply) {
    auto data = GameData::sharedData();
    using Added = std::vector<std::pair<int, int>>; // kind, added, in storage order
    struct Case {
        const char* value6;
        int stored101; // count of kind 101 before the reply
        Added added;
    };
    // In the first row 6000 + 6000 is cut to 10000, so the cap applies to the sum and not to each
    // entry. In the last row the count already stands at the limit and nothing is added, yet the
    // kind still appears in the list.
    const Case cases[] = {
        {"101,6000+101,6000", 0, {{101, 10000}}},
        {"101,5+101,7", 0, {{101, 12}}},
        {"102,1+101,1", 0, {{102, 1}, {101, 1}}},
        {"101,5", int(GameDataValues::kStoredIntLimit), {{101, 0}}},
    };
    for (const Case& c : cases) {
        // A reference, not a copy: the loop below sees the entries the reply adds to this same
        // list.
        auto& storage = data->getKioskInfo()->storedZombies;
        storage.clear();
        if (c.stored101 > 0) data->returnZombiesToStorageWithZombieInfo(zombie(101), c.stored101);
        // Read after the storage is filled, so whatever the filling does to the total stays out of
        // the difference.
        const int caught = data->getGeneralInfo()->zombiesCaughtTotal;
        open(&SettingsScene::updateToRedeemCodeView);
        redeem("CODE123", ScriptedTransport::Answer::ok(std::string("{\"value6\":\"") + c.value6 + "\"}"));
        Added added;
        for (const auto& entry : storage)
            added.emplace_back(entry->zombieId, entry->zombieId == 101 ? entry->zombieCount - c.stored101
                                                                       : entry->zombieCount);
        EXPECT_EQ(added, c.added) << c.value6;
        // One catch per kind, not per zombie; a kind whose count was already full is counted too.
        EXPECT_EQ(data->getGeneralInfo()->zombiesCaughtTotal - caught, int(c.added.size())) << c.value6;
    }
}

// Failures grant nothing and leave the field for another try.
TEST_F(SettingsRedeemTest, FailuresShowTheErrorAndGrantNothing) {
    auto data = GameData::sharedData();
    struct Case {
        const char* name;
        ScriptedTransport::Answer answer;
        const char* base;
    };
    // Nearly all rows carry five coins, so a reply accepted by mistake would show in the cash. The
    // 500 and 302 replies have a valid body and fail by their status alone; the last two rows fail
    // by the service address, one for lacking https and one for being empty.
    const Case cases[] = {
        {"not json", ScriptedTransport::Answer::ok("coins=5"), "https://codes.test"},
        {"empty object", ScriptedTransport::Answer::ok("{}"), "https://codes.test"},
        {"an array", ScriptedTransport::Answer::ok("[{\"coins\":5}]"), "https://codes.test"},
        {"server error", ScriptedTransport::Answer::reply(500, "{\"coins\":5}"), "https://codes.test"},
        {"redirect", ScriptedTransport::Answer::reply(302, "{\"coins\":5}"), "https://codes.test"},
        {"no connection", ScriptedTransport::Answer::noConnection(), "https://codes.test"},
        {"plain http", ScriptedTransport::Answer::ok("{\"coins\":5}"), "http://codes.test"},
        {"no service", ScriptedTransport::Answer::ok("{\"coins\":5}"), ""},
    };
    for (const Case& c : cases) {
        open(&SettingsScene::updateToRedeemCodeView);
        engine::Http::shared().setBaseAddress(SettingsScene::kRewardCodeService, c.base);
        // Scripts the plain http address as well. Without it the plain http row could fail merely
        // for want of an answer, and would not show that the address itself is refused.
        transport->respond("http://codes.test/rewards", c.answer);
        const int cash = data->currentCashAmount();
        redeem("CODE123", c.answer);
        EXPECT_EQ(data->currentCashAmount(), cash) << c.name;
        // The view is back in its editing state: field and description shown, loader hidden,
        // request marked finished.
        EXPECT_TRUE(scene->codeEditBox()->isVisible()) << c.name;
        EXPECT_TRUE(scene->descriptionLabel()->isVisible()) << c.name;
        EXPECT_FALSE(scene->loaderSprite()->isVisible()) << c.name;
        EXPECT_EQ(scene->descriptionLabel()->text(), localized("TEXT_UI_REDEEM_CODE_DESCRIPTION")) << c.name;
        EXPECT_TRUE(scene->isRedeemRequestFinished()) << c.name;
    }
}

// The request keeps the scene it answers to: left before the reply, the grant still arrives.
TEST_F(SettingsRedeemTest, AReplyAfterLeavingStillGrants) {
    auto data = GameData::sharedData();
    const int cash = data->currentCashAmount();
    // The answer is delayed so that it is still on its way while the scene is left and replaced.
    transport->respond("https://codes.test/rewards", ScriptedTransport::Answer::ok("{\"coins\":40}").after(10));
    type("CODE123");
    scene->tryRedeemingCode();
    tap(SettingsScene::kBackButton);
    open(&SettingsScene::updateToLanguageView); // drops the test's hold on the redeem scene
    harness.stepFrames(15);
    EXPECT_EQ(data->currentCashAmount(), cash + 40);
}

TEST_F(SettingsRedeemTest, WithNormalPlayOffTheButtonAppliesTheTestReward) {
    // No code is typed and no frames are stepped: with this flag off, tryRedeemingCode() gives a
    // fixed reward at once and sends no request.
    DebugVariables::sharedVariables()->releaseBuild = false;
    scene->tryRedeemingCode();
    EXPECT_TRUE(transport->requests().empty());
    // Ids 200 and 220 have no kind of their own: their records give the first swamp zombie.
    EXPECT_EQ(storedZombies(101), 20 + 11 + 6);
    EXPECT_EQ(scene->descriptionLabel()->text(), "Debug code redeemed!");
}

// Pictures for a person: build/pictures/settings_redeem.png (editing) and settings_redeem_waiting.png.
TEST_F(SettingsRedeemTest, PicturesShowTheRedeemView) {
    type("summer24");
    EXPECT_TRUE(redeemShown());
    harness.step();
    EXPECT_TRUE(harness.renderPNG(picturePath("settings_redeem")));
    // With an answer that never comes, the waiting state lasts for as long as the picture needs.
    transport->respond("https://codes.test/rewards", ScriptedTransport::Answer::neverAnswers());
    scene->tryRedeemingCode();
    harness.step();
    EXPECT_TRUE(scene->loaderSprite()->isVisible());
    EXPECT_FALSE(scene->codeEditBox()->isVisible());
    EXPECT_TRUE(harness.renderPNG(picturePath("settings_redeem_waiting")));
}

} // namespace
