#pragma once

namespace testing_support {

// The cloud pushes the game asks for, as the engine's scheduler holds them: each one is an upload due half a
// second later. They are heard only with the cloud ready (readyCloud). A push seen is taken off, so that the next
// one is seen too.
class CloudPushes {
public:
    // Signs the desktop activity in and lets the cloud sync's first download answer (a bridge test's).
    static void readyCloud();
    // Pushes asked for since this counter was made.
    int count();

private:
    int _count = 0;
};

} // namespace testing_support
