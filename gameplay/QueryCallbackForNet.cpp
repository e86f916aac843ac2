#include "gameplay/QueryCallbackForNet.h"

#include "actors/ActorBodyPart.h"
#include "app/Allocators.h"

bool QueryCallbackForNet::ReportFixture(b2Fixture* fixture) {
    auto* node = reinterpret_cast<engine::Node*>(fixture->GetBody()->GetUserData().pointer);
    if (auto* part = dynamic_cast<ActorBodyPart*>(node)) {
        bodyParts.push_back(gn_vantic_allocator<ActorBodyPart>::wrap(part));
    }
    return true;
}
