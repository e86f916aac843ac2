#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {
Ref::~Ref() {
    // A managed object may die with references or a pending autorelease outstanding.
    if (_referenceCount > 0) AutoreleasePool::shared().forget(this);
}

void AutoreleasePool::drain() {
    // The batch keeps its storage for the next frame; a drain started by a release inside this one uses its own.
    std::vector<Ref*> local;
    std::vector<Ref*>& batch = _draining ? local : _spare;
    batch.swap(_pending);
    // A managed object destroyed during the drain nulls its later entries here through forget().
    std::vector<Ref*>* outer = _draining;
    _draining = &batch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (Ref* object = batch[i]) object->release();
    }
    _draining = outer;
    batch.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_pending.begin(), _pending.end(), object) != _pending.end();
}

void AutoreleasePool::forget(const Ref* object) {
    std::replace(_pending.begin(), _pending.end(), const_cast<Ref*>(object), static_cast<Ref*>(nullptr));
    if (_draining) std::replace(_draining->begin(), _draining->end(), const_cast<Ref*>(object), static_cast<Ref*>(nullptr));
}

} // namespace engine
