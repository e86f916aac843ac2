/*
 * Checks the future type and the remote config calls by driving both from the test: fetches are
 * held back, so a fetch stays pending until the test completes or fails it. Fetched values then
 * need an activation before the getters see them. The fixture creates the app but does not
 * initialise remote config, so each of its tests picks that moment itself.
 */
#include "sdk/firebase/App.h"
#include "sdk/firebase/Future.h"
#include "sdk/firebase/RemoteConfig.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace rc = sdk::remote_config;

namespace {
struct FreshSdk : testing_support::FreshTest {
    // Members are initialised before the constructor body runs, so the app already exists when
    // fetches are put on hold.
    FreshSdk() { rc::testing::holdFetches(true); }
    std::unique_ptr<sdk::App> app{sdk::App::create(nullptr, nullptr)};
};
} // namespace

TEST(Future, CompletesOnceOnTheCompletingThreadOrAtOnceWhenDone) {
    sdk::Future future = sdk::Future::pending();
    EXPECT_EQ(future.status(), sdk::FutureStatus::Pending);
    int calls = 0;
    std::thread::id caller;
    future.onCompletion([&](const sdk::Future& done) {
        ++calls;
        caller = std::this_thread::get_id();
        EXPECT_EQ(done.status(), sdk::FutureStatus::Complete);
        EXPECT_EQ(done.error(), 7);
    });
    // The worker holds a copy of the handle, and completing that copy runs the callback registered
    // on the original: copies share one state.
    std::thread worker([future] {
        future.complete(7);
        future.complete(0); // ignored
    });
    // The id has to be read before join(), since a joined thread reports the empty id.
    std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, workerId);

    // Registered after completion, or on an invalid handle: runs at once.
    future.onCompletion([&](const sdk::Future&) { ++calls; });
    sdk::Future().onCompletion([&](const sdk::Future& invalid) {
        EXPECT_EQ(invalid.status(), sdk::FutureStatus::Invalid);
        ++calls;
    });
    EXPECT_EQ(calls, 3);
}

TEST_F(FreshSdk, FetchNeedsAnInitialisedSdk) {
    EXPECT_FALSE(rc::fetch(0).isValid());
    EXPECT_EQ(rc::initialize(nullptr), rc::kInitResultFailedMissingDependency);
    EXPECT_FALSE(rc::fetch(0).isValid());
    EXPECT_EQ(rc::initialize(app.get()), rc::kInitResultSuccess);
    EXPECT_TRUE(rc::fetch(0).isValid());
}

TEST_F(FreshSdk, ServerValuesBecomeRemoteOnlyAfterActivation) {
    ASSERT_EQ(rc::initialize(app.get()), 0);
    rc::testing::setNowMs(1700000000000ull);
    sdk::Future fetch = rc::fetch(0);
    ASSERT_TRUE(rc::testing::completeFetch({{"n", "42"}, {"x", "4.5"}, {"b", "yes"}, {"t", "hello"}, {"bad", "12ab"}}));
    EXPECT_EQ(fetch.status(), sdk::FutureStatus::Complete);
    EXPECT_EQ(fetch.error(), 0);

    rc::ValueInfo info;
    EXPECT_EQ(rc::getLong("n", &info), 0);
    EXPECT_EQ(info.source, rc::ValueSource::Static);
    EXPECT_TRUE(rc::activateFetched());
    // The first activation used up the fetched set, so a second one has nothing to switch to and
    // returns false.
    EXPECT_FALSE(rc::activateFetched());

    EXPECT_EQ(rc::getLong("n", &info), 42);
    EXPECT_EQ(info.source, rc::ValueSource::Remote);
    EXPECT_TRUE(info.conversionSuccessful);
    EXPECT_DOUBLE_EQ(rc::getDouble("x"), 4.5);
    EXPECT_TRUE(rc::getBoolean("b"));
    EXPECT_EQ(rc::getString("t"), "hello");
    // A value that is only partly a number gives 0, not the leading 12. The source stays Remote,
    // so conversionSuccessful is what tells it from a real 0.
    EXPECT_EQ(rc::getLong("bad", &info), 0);
    EXPECT_EQ(info.source, rc::ValueSource::Remote);
    EXPECT_FALSE(info.conversionSuccessful);
    EXPECT_FALSE(rc::getBoolean("t", &info));
    EXPECT_FALSE(info.conversionSuccessful);
    EXPECT_EQ(rc::getString("missing", &info), "");
    EXPECT_EQ(info.source, rc::ValueSource::Static);

    rc::ConfigInfo config = rc::getInfo();
    EXPECT_EQ(config.fetchTime, 1700000000000ull);
    EXPECT_EQ(config.lastFetchStatus, rc::LastFetchStatus::Success);
}

TEST_F(FreshSdk, ThrottledFetchKeepsTheActiveValues) {
    rc::testing::setActiveValues({{"n", "1"}});
    ASSERT_EQ(rc::initialize(app.get()), 0);
    rc::testing::setNowMs(1000);
    sdk::Future fetch = rc::fetch(0);
    ASSERT_TRUE(rc::testing::failFetch(rc::FetchFailureReason::Throttled));
    EXPECT_FALSE(rc::testing::failFetch(rc::FetchFailureReason::Throttled)); // nothing pending any more
    EXPECT_EQ(fetch.status(), sdk::FutureStatus::Complete);
    EXPECT_NE(fetch.error(), 0);
    EXPECT_FALSE(rc::activateFetched());
    rc::ValueInfo info;
    EXPECT_EQ(rc::getLong("n", &info), 1);
    EXPECT_EQ(info.source, rc::ValueSource::Remote);
    EXPECT_EQ(rc::getInfo().lastFetchStatus, rc::LastFetchStatus::Failure);
    EXPECT_EQ(rc::getInfo().lastFetchFailureReason, rc::FetchFailureReason::Throttled);
    // The clock stands at 1000 ms, so the end of throttling has to lie after the failed fetch.
    EXPECT_GT(rc::getInfo().throttledEndTime, 1000u);
}
