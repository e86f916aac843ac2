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

} // namespace
