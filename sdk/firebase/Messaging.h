#pragma once

#include "sdk/firebase/App.h"

#include <map>
#include <string>

namespace sdk {
namespace messaging {

struct Message {
    std::string from;
    std::map<std::string, std::string> data;
};

// Receives push messages and the registration token, on the SDK's thread.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnMessage(const Message& message) = 0;
    virtual void OnTokenReceived(const char* token) = 0;
};

constexpr int kInitResultSuccess = 0;
constexpr int kInitResultFailedMissingDependency = 1;

// Without a network no token or message ever arrives.
int initialize(const App& app, Listener* listener);

namespace testing {
void reset();
void setInitializeResult(int result);
int initializeCount();
Listener* listener();
} // namespace testing

} // namespace messaging
} // namespace sdk
