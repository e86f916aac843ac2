/*
 * Checks where the two consent texts come from: a bundled asset copy at first, then a downloaded
 * one that is also kept in the key-value store. The fixture scripts an answer for both addresses;
 * a test calls run(), counts the requests and reads the texts from helper and store.
 * resetForTesting() plays the next start, which the stored texts survive. The last test changes
 * checksums, which empties a stored text and so brings on a new download.
 */
#include "engine/io/KeyValueStore.h"
#include "services/FirebaseRCHelper.h"
#include "services/FirebaseRCWrapper.h"
#include "tests/services/AnalyticsFixture.h"

using namespace analytics_test;
using Answer = engine::ScriptedTransport::Answer;

namespace {

constexpr const char* kTermsUrl = "https://files.test/gdpr/Quarrin_Games_Grimnet_Terms_v2.txt";
constexpr const char* kPrivacyUrl = "https://files.test/gdpr/Privacy_Notice_Grimnet_v2.txt";

class ConsentDocuments : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        testing_support::Jvm::setSetting("reachable", "true");
        transport->respond(kTermsUrl, Answer::ok("Terms, downloaded"));
        transport->respond(kPrivacyUrl, Answer::ok("Privacy, downloaded"));
    }
    GDPRHelper& helper() { return GDPRHelper::instance(); }
    engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
    void run() {
        helper().run();
        settle();
    }
    // Counts requests since the last clearLog(), so a test clears the log before a run whose
    // downloads it wants alone.
    int downloads() const { return static_cast<int>(sentTo(kFiles + std::string("gdpr/")).size()); }
};

} // namespace

TEST_F(ConsentDocuments, AssetCopiesUntilTheDownloadedOnesArrive) {
    EXPECT_EQ(helper().getTermsString(), "Terms of use of Grimnet.\n");
    EXPECT_EQ(helper().getPPString(), "Privacy notice of Grimnet.\n");
    run();
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(helper().getTermsString(), "Terms, downloaded");
    EXPECT_EQ(helper().getPPString(), "Privacy, downloaded");
    EXPECT_EQ(store().getString("terms_text_v2"), "Terms, downloaded");
    // Restarting the store before the read shows that the text was persisted and not just held in
    // memory.
    harness->restartStore();
    EXPECT_EQ(store().getString("privacy_text_v2"), "Privacy, downloaded");

    // Both stored: the next start uses them and downloads nothing.
    helper().resetForTesting();
    transport->clearLog();
    run();
    EXPECT_EQ(downloads(), 0);
    EXPECT_EQ(helper().getTermsString(), "Terms, downloaded");
}

TEST_F(ConsentDocuments, OneMissingCopyDownloadsBothAndFailuresChangeNothing) {
    // One of the two keys is filled, yet both texts are requested: the stored privacy text gives
    // way to the download, while the 404 leaves the terms on the asset copy.
    store().setString("privacy_text_v2", "Privacy, stored");
    transport->respond(kTermsUrl, Answer::reply(404, "missing"));
    run();
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(helper().getTermsString(), "Terms of use of Grimnet.\n");
    EXPECT_EQ(store().getString("terms_text_v2"), "");
    EXPECT_EQ(helper().getPPString(), "Privacy, downloaded");

    // Without the network nothing is asked for.
    testing_support::Jvm::setSetting("reachable", "false");
    transport->clearLog();
    run();
    EXPECT_EQ(downloads(), 0);
}

TEST_F(ConsentDocuments, AChangedChecksumClearsOnlyItsStoredText) {
    run();
    auto holder = FirebaseRCHelper::sharedHelper();
    holder->setTermsChecksum("t1");
    holder->setPrivacyPolicyChecksum("p1");
    gn::FirebaseRCWrapper::updateChecksum(); // nothing stored yet: both change
    // The fallback "x" tells a key that holds an empty text from a key that is absent.
    EXPECT_EQ(store().getString("terms_text_v2", "x"), "");
    EXPECT_EQ(store().getString("privacy_text_v2", "x"), "");

    store().setString("terms_text_v2", "T");
    store().setString("privacy_text_v2", "P");
    // The terms checksum stays "t1", so "T" survives the update.
    holder->setPrivacyPolicyChecksum("p2");
    gn::FirebaseRCWrapper::updateChecksum();
    EXPECT_EQ(store().getString("terms_text_v2"), "T");
    EXPECT_EQ(store().getString("privacy_text_v2"), "");
    EXPECT_EQ(store().getString("privacy_checksum_v2"), "p2");
    // The texts in memory stay for the run; the next start downloads both again.
    EXPECT_EQ(helper().getPPString(), "Privacy, downloaded");
    transport->clearLog();
    helper().resetForTesting();
    run();
    EXPECT_EQ(downloads(), 2);
}
