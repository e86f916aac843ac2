// Body handles: what a handle finds, when it goes stale, and that dispatch never follows a stale one.

#include "PhysicsFixture.h"

#include "tests/support/LogCapture.h"
#include "weapons/Bullet.h"
#include "weapons/TrapNormal.h"

namespace {

// A handle carries the kind of its object, and find compares it with the class asked for. A wrong
// class gives null, not a badly cast pointer.
TEST(BodyTable, HandleFindsItsObjectOnlyAsAClassOfItsKind) {
    engine::Harness harness;
    BodyTable table;
    auto trap = makeNode<TrapNormal>();
    auto bullet = makeNode<Bullet>();
    const BodyHandle t = table.add(trap);
    const BodyHandle b = table.add(bullet);
    EXPECT_EQ(t.kind, BodyKind::TrapNormal);
    // The handle survives being packed into an integer, which is how a body carries it.
    EXPECT_EQ(BodyHandle::fromBits(t.bits()), t);
    EXPECT_EQ(table.find<TrapNormal>(t), trap.get());
    EXPECT_EQ(table.find<Trap>(t), trap.get()) << "every trap kind is a Trap";
    EXPECT_EQ(table.find<Bullet>(t), nullptr);
    EXPECT_EQ(table.find<Trap>(b), nullptr);
    auto held = table.hold<Bullet>(b);
    EXPECT_EQ(held.get(), bullet.get());
    EXPECT_EQ(table.size(), 2u);
}

TEST(BodyTable, RemovedHandlesGoStaleAndReusedSlotsDoNotRevive) {
    engine::Harness harness;
    BodyTable table;
    auto first = makeNode<Bullet>();
    const BodyHandle old = table.add(first);
    // One count is the local pointer, the other the table's entry.
    EXPECT_EQ(first.use_count(), 2) << "the table keeps the object";
    table.remove(old);
    EXPECT_EQ(first.use_count(), 1) << "and lets it go with its entry";
    EXPECT_FALSE(table.contains(old));
    EXPECT_EQ(table.find<Bullet>(old), nullptr);
    table.remove(old); // stale: ignored

    auto second = makeNode<Bullet>();
    const BodyHandle reused = table.add(second);
    // The slot is used again at the same index, yet the handles differ, because the slot's
    // generation is part of the handle. An old handle therefore cannot find the new object.
    EXPECT_EQ(reused.index, old.index);
    EXPECT_NE(reused, old);
    EXPECT_EQ(table.find<Bullet>(old), nullptr);
    EXPECT_EQ(table.find<Bullet>(reused), second.get());

    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find<Bullet>(reused), nullptr);
    EXPECT_NE(table.add(first), reused) << "a slot keeps its generation across a clear";
}

TEST(BodyTable, BitsThatAreNoHandleFindNothing) {
    // Zero, an unknown kind and the first value past the last kind are refused. The final value
    // has Bullet's kind added to a higher bit, so a valid kind alone does not make a handle.
    const uintptr_t cases[] = {0, 63, static_cast<uintptr_t>(BodyKind::Count),
                               static_cast<uintptr_t>(UINT32_MAX) + 1 + static_cast<uintptr_t>(BodyKind::Bullet)};
    for (uintptr_t bits : cases)
        EXPECT_TRUE(BodyHandle::fromBits(bits).empty()) << bits;
}

TEST(BodyTable, AFullTableRefusesAndSaysSo) {
    engine::Harness harness;
    testing_support::LogCapture log;
    BodyTable table;
    auto bullet = makeNode<Bullet>();
    // Counting up to and including kMaxIndex makes kMaxIndex + 1 entries. The same bullet may be
    // added repeatedly and takes a new slot each time.
    for (uint32_t i = 0; i <= BodyHandle::kMaxIndex; ++i)
        ASSERT_FALSE(table.add(bullet).empty()) << i;
    // The next add is refused with an empty handle and a log line; no existing entry is
    // overwritten.
    EXPECT_TRUE(table.add(bullet).empty());
    EXPECT_TRUE(log.contains("BodyTable: full"));
    EXPECT_TRUE(table.add(std::shared_ptr<Bullet>()).empty());
}

class StaleHandles : public PhysicsTest {};

// A body destroyed while the world steps or while the table holds destructions waits for the flush, and nothing
// finds its object in the meantime; one destroyed otherwise goes at once.
TEST(BodyTable, DestructionsWaitForTheStepAndTheHoldToEnd) {
    engine::Harness harness;
    b2World world(b2Vec2(0, -10));
    BodyTable table;
    BodyTable::attachToWorld(&world, &table);
    const auto body = [&] {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // The body stores the handle's bits, not an address. The node made here has no other
        // owner, so the table's entry is what keeps it alive.
        def.userData.pointer = table.add(makeNode<Bullet>()).bits();
        b2Body* made = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        made->CreateFixture(&circle, 1);
        return made;
    };
    b2Body* now = body();
    BodyTable::destroyBody(now);
    EXPECT_EQ(world.GetBodyCount(), 0) << "no hold: at once";

    b2Body* held = body();
    // Two holds need two releases: the first leaves the body waiting, the second lets the queue
    // run.
    table.holdDestructions();
    table.holdDestructions();
    BodyTable::destroyBody(held);
    BodyTable::destroyBody(held); // twice: queued once
    EXPECT_EQ(world.GetBodyCount(), 1);
    // The object is cut off when the destruction is requested, not when the body goes, so
    // callbacks in between find nothing.
    EXPECT_TRUE(BodyHandle::of(held).empty()) << "a doomed body has no object any more";
    EXPECT_EQ(table.queuedDestructions(), 1u);
    table.releaseDestructions(&world);
    EXPECT_EQ(world.GetBodyCount(), 1) << "holds nest";
    table.releaseDestructions(&world);
    EXPECT_EQ(world.GetBodyCount(), 0);

    // Inside the step (a contact callback): queued, and gone at the flush after it.
    struct DestroyOnContact : b2ContactListener {
        // Box2D calls this while its world is locked, when bodies must not be destroyed, so the
        // request has to be queued.
        void BeginContact(b2Contact* contact) override { BodyTable::destroyBody(contact->GetFixtureA()->GetBody()); }
    } listener;
    world.SetContactListener(&listener);
    b2Body* a = body();
    b2Body* b = body();
    // Circles of radius 0.5 with centres 0.2 apart overlap, so the contact begins in the first
    // step.
    b->SetTransform(b2Vec2(0.2f, 0), 0);
    (void)a;
    world.Step(1.0f / 60, 8, 3);
    EXPECT_EQ(world.GetBodyCount(), 2);
    EXPECT_EQ(table.queuedDestructions(), 1u);
    // Stepping does not flush by itself; the caller has to do it once the step has returned. One
    // of the two bodies was queued, so one remains.
    table.flushDestructions(&world);
    EXPECT_EQ(world.GetBodyCount(), 1);
    // The listener and the table are destroyed before the world, which was declared first, so both
    // are detached from it here.
    world.SetContactListener(nullptr);
    BodyTable::attachToWorld(&world, nullptr);
}

TEST_F(StaleHandles, ABodyWhoseEntryIsGoneIsIgnoredByDispatch) {
    ground();
    auto P = makeNode<Bullet>();
    P->_harpoonKind = true;
    P->_body = body(P, b2Vec2(0, 0.3f));
    circle(P->_body, 0.1f, CollisionFilters::bullet);
    P->_body->SetLinearVelocity(b2Vec2(0, -30));
    // The entry goes while the body keeps its handle and flies on towards the ground. The contact
    // then leads to no object, so the bullet is neither spent nor given a first hit, and no effect
    // is made.
    bodies.remove(BodyHandle::of(P->_body));
    step(10);
    EXPECT_FALSE(P->_spent);
    EXPECT_FALSE(P->_firstHitDone);
    EXPECT_TRUE(front->effects.empty());
}

} // namespace
