#include "engine/base/GameThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using engine::GameThread;

// Answer threads post while the game thread drains: every closure runs once, on the game thread, and each
// poster's closures run in the order it posted them.
TEST(GameThread, PostsFromSeveralThreadsAtOnceRunOnceEachInEachPostersOrder) {
    GameThread::clear();
    ASSERT_TRUE(GameThread::isGameThread());
    constexpr int kPosters = 4;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> seen(kPosters); // touched on the game thread only
    std::atomic<int> offGameThread{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < kPosts; ++i)
                GameThread::post([&, p, i] {
                    if (!GameThread::isGameThread()) ++offGameThread;
                    seen[p].push_back(i);
                });
            ++finished;
        });
    }
    int ran = 0;
    while (finished < kPosters)
        ran += GameThread::drain();
    for (auto& poster : posters)
        poster.join();
    ran += GameThread::drain();

    EXPECT_EQ(ran, kPosters * kPosts);
    EXPECT_EQ(offGameThread, 0);
    for (int p = 0; p < kPosters; ++p) {
        ASSERT_EQ(seen[p].size(), size_t(kPosts)) << p;
        for (int i = 0; i < kPosts; ++i)
            ASSERT_EQ(seen[p][i], i) << "poster " << p;
    }
    EXPECT_EQ(GameThread::pendingCount(), 0);
}

} // namespace
