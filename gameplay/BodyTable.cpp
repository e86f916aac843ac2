/*
 * Keeps game objects in numbered slots and gives out handles that stop matching once their slot is
 * emptied. Adding takes a free slot or appends one; removing raises the slot's generation before
 * the slot can be used again. Body destruction goes through the table attached to the body's
 * world, which queues it while the world is locked or a hold is on. Destroying a body does not
 * remove its entry: that takes a separate `remove` with the handle read beforehand.
 */
#include "gameplay/BodyTable.h"

#include "app/ResetRegistry.h"
#include "engine/nodes/Node.h"
#include "platform/GNLOG.h"

#include <box2d/box2d.h>

#include <utility>
#include <vector>

namespace {
// One hunt runs at a time; a test may hold a few worlds.
std::vector<std::pair<const b2World*, BodyTable*>>& worldTables() {
    static std::vector<std::pair<const b2World*, BodyTable*>> tables;
    return tables;
}
// A world left attached would hand its table to a later world built at the same address.
const ResetRegistry::AtLoad registerReset("BodyTable", [] { worldTables().clear(); });
} // namespace

// Keeps at most one entry per world: a second table replaces the first, and detaching an unknown
// world does nothing.
void BodyTable::attachToWorld(const b2World* world, BodyTable* table) {
    auto& tables = worldTables();
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (it->first != world) continue;
        if (table) {
            it->second = table;
        } else {
            tables.erase(it);
        }
        return;
    }
    if (world && table) tables.emplace_back(world, table);
}

BodyTable* BodyTable::ofWorld(const b2World* world) {
    for (const auto& entry : worldTables()) {
        if (entry.first == world) return entry.second;
    }
    return nullptr;
}

// Undoes `bits()`: 327811 is 5 << 16 | 2 << 6 | 3, so index 5, generation 2, kind 3
// (`BreakableSpawnObject`).
BodyHandle BodyHandle::fromBits(uintptr_t bits) {
    BodyHandle handle;
    const BodyKind kind = kindOfBits(bits);
    if (kind == BodyKind::None) return handle;
    handle.kind = kind;
    handle.generation = static_cast<uint16_t>((bits >> kKindBits) & kGenerationMask);
    handle.index = static_cast<uint32_t>(bits >> (kKindBits + kGenerationBits));
    return handle;
}

BodyHandle BodyHandle::of(const b2Body* body) {
    return body ? fromBits(const_cast<b2Body*>(body)->GetUserData().pointer) : BodyHandle();
}

BodyHandle BodyTable::add(BodyKind kind, std::shared_ptr<engine::Node> node) {
    if (!node || kind == BodyKind::None || kind >= BodyKind::Count) {
        GNLOG::LOG("BodyTable: nothing to register, the body gets no user data");
        return {};
    }
    uint32_t index;
    if (_freeHead < _free.size()) {
        index = _free[_freeHead++];
        // Drop the used front once it is half the list: amortised constant, bounded memory.
        if (_freeHead * 2 >= _free.size()) {
            // With 8 free slots, the fourth take brings the head to 4 and the 4 used ones are
            // dropped.
            _free.erase(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(_freeHead));
            _freeHead = 0;
        }
    } else if (_entries.size() <= BodyHandle::kMaxIndex) {
        index = static_cast<uint32_t>(_entries.size());
        _entries.emplace_back();
    } else {
        GNLOG::LOG("BodyTable: full at %u bodies, the body gets no user data", BodyHandle::kMaxIndex + 1);
        return {};
    }
    Entry& e = _entries[index];
    e.node = std::move(node);
    e.kind = kind;
    ++_live;
    BodyHandle handle;
    handle.kind = kind;
    // The generation is the one the last removal left in the slot, so older handles to it differ.
    handle.generation = e.generation;
    handle.index = index;
    return handle;
}

void BodyTable::remove(BodyHandle handle) {
    // This also makes a second `remove` harmless: the slot cannot enter the free list twice.
    if (!contains(handle)) return;
    Entry& e = _entries[handle.index];
    // The object may be freed here; the entry is already empty by then.
    std::shared_ptr<engine::Node> node = std::move(e.node);
    e.kind = BodyKind::None;
    // Wraps from 1023 to 0, to stay within the handle's 10 bits.
    e.generation = static_cast<uint16_t>((e.generation + 1) & BodyHandle::kGenerationMask);
    _free.push_back(handle.index);
    --_live;
}

void BodyTable::destroyBody(b2Body* body) {
    if (!body) return;
    b2World* world = body->GetWorld();
    BodyTable* table = ofWorld(world);
    if (table && (table->_destructionHolds > 0 || world->IsLocked())) {
        // A body may be asked for twice before the flush; queued twice, it would be destroyed
        // twice.
        for (const b2Body* queued : table->_doomed) {
            if (queued == body) return;
        }
        body->GetUserData().pointer = 0;
        table->_doomed.push_back(body);
        return;
    }
    if (world->IsLocked()) {
        GNLOG::LOG("BodyTable: a body cannot go while its world steps and no table can queue it; it stays");
        return;
    }
    world->DestroyBody(body);
}

// With two holds on, the first release only lowers the count, and the flush returns at once.
void BodyTable::releaseDestructions(b2World* world) {
    if (_destructionHolds > 0) --_destructionHolds;
    flushDestructions(world);
}

void BodyTable::flushDestructions(b2World* world) {
    if (_destructionHolds > 0 || _doomed.empty() || !world || world->IsLocked()) return;
    // The world passed in must be the one these bodies were made in.
    for (b2Body* body : _doomed) world->DestroyBody(body);
    _doomed.clear();
}

void BodyTable::clear() {
    // Slots keep their generations, so no handle from before finds a later entry.
    std::vector<std::shared_ptr<engine::Node>> nodes;
    nodes.reserve(_live);
    _free.clear();
    _freeHead = 0;
    // The world that held the queued bodies has gone with them.
    _doomed.clear();
    _destructionHolds = 0;
    for (uint32_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.node) {
            // Objects are freed when `nodes` goes at the end, after the whole table has been
            // reset.
            nodes.push_back(std::move(e.node));
            e.kind = BodyKind::None;
            e.generation = static_cast<uint16_t>((e.generation + 1) & BodyHandle::kGenerationMask);
        }
        // Slots that were already free go back too, as the list was emptied above.
        _free.push_back(i);
    }
    _live = 0;
}
