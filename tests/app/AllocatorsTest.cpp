#include "app/Allocators.h"
#include "app/Singleton.h"

#include <gtest/gtest.h>

namespace {

struct Counted : engine::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(Allocators, AllocHoldsTwoReferencesUntilTheFrameEnds) {
    auto object = gn_vantic_allocator<Counted>::alloc();
    EXPECT_EQ(object->referenceCount(), 2u);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(object->referenceCount(), 1u);
    object.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Allocators, DroppedBeforeTheFrameEndsIsFreedByTheDrain) {
    gn_vantic_allocator<Counted>::alloc().reset(); // a failed second phase drops the pointer at once
    EXPECT_EQ(Counted::alive, 1);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Allocators, WrapRetainsOnceAndNullWrapsToEmpty) {
    EXPECT_FALSE(gn_vantic_allocator<Counted>::wrap(nullptr));
    auto* raw = new Counted;
    {
        auto shared = gn_vantic_allocator<Counted>::wrap(raw);
        EXPECT_EQ(raw->referenceCount(), 2u);
    }
    EXPECT_EQ(raw->referenceCount(), 1u);
    raw->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Allocators, ManagedObjectDiesWithItsLastPointerWhateverTheCount) {
    auto object = gn_managed_allocator<Counted>::alloc();
    object->retain();
    object.reset();
    EXPECT_EQ(Counted::alive, 0);
}

struct Service : Singleton<Service> {
    explicit Service(initializer) {}
    int calls = 0;
};

TEST(Singleton, OneInstanceForTheProcess) {
    Service::instance().calls++;
    EXPECT_EQ(&Service::instance(), &Service::instance());
    EXPECT_EQ(Service::instance().calls, 1);
}

} // namespace
