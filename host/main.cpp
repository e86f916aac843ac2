#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "platform/GNLOG.h"

// Placeholder driver: proves the library loads and logs until the Java launcher replaces it.
int main() {
    GNLOG::LOG("host: library loaded");
    engine::GameThread::post([] { GNLOG::LOG("host: first frame"); });
    engine::GameThread::drain();
    return 0;
}
