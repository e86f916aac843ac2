#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() {
    // A managed object may die with references or a pending autorelease outstanding.
    if (_referenceCount > 0) AutoreleasePool::shared().forget(this);
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) _pending.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    batch.swap(_pending);
    // A managed object destroyed during the drain nulls its later entries here through forget().
    _draining = &batch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (Ref* object = batch[i]) object->release();
    }
    _draining = nullptr;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_pending.begin(), _pending.end(), object) != _pending.end();
}

void AutoreleasePool::forget(const Ref* object) {
    std::replace(_pending.begin(), _pending.end(), const_cast<Ref*>(object), static_cast<Ref*>(nullptr));
    if (_draining) std::replace(_draining->begin(), _draining->end(), const_cast<Ref*>(object), static_cast<Ref*>(nullptr));
}

} // namespace engine
