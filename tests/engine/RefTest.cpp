#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, AutoreleasedObjectLivesUntilTheDrain) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    probe->retain();
    probe->autorelease();
    EXPECT_EQ(probe->referenceCount(), 2u);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(probe->referenceCount(), 1u);
    EXPECT_EQ(deaths, 0);
    probe->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ObjectDestroyedWhilePendingIsForgotten) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    probe->autorelease();
    delete probe; // a managed object dies whatever its count says
    EXPECT_FALSE(engine::AutoreleasePool::shared().contains(probe));
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
}

// Releasing its last reference hands another object to the pool, as a node freeing its children can.
struct Handover : engine::Ref {
    Handover(int* deaths, engine::Ref* next) : deaths(deaths), next(next) {}
    ~Handover() override {
        ++*deaths;
        if (next) next->autorelease();
    }
    int* deaths;
    engine::Ref* next;
};

TEST(Ref, ObjectsAutoreleasedDuringADrainWaitForTheNextOne) {
    int deaths = 0;
    auto* later = new Probe(&deaths);
    auto* first = new Handover(&deaths, later);
    first->autorelease();
    engine::AutoreleasePool& pool = engine::AutoreleasePool::shared();
    pool.drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(pool.contains(later));
    // Over several frames the pool reuses its storage and still releases each object once.
    pool.drain();
    EXPECT_EQ(deaths, 2);
    for (int frame = 0; frame < 3; ++frame) {
        auto* probe = new Probe(&deaths);
        probe->retain();
        probe->autorelease();
        pool.drain();
        EXPECT_EQ(probe->referenceCount(), 1u);
        probe->release();
    }
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(pool.pendingCount(), 0u);
}

} // namespace
