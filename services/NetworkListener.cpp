#include "services/NetworkListener.h"

#include "platform/GNLOG.h"

void NetworkListener::run() {
    GNLOG::LOG("NetworkListener: run");
}
