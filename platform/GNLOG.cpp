#include "platform/GNLOG.h"

#include "app/ResetRegistry.h"

#include <android/log.h>

#include <cstdarg>
#include <cstdio>

namespace GNLOG {

namespace {
bool addressesOn = true;
const ResetRegistry::AtLoad reset("GNLOG", [] { addressesOn = true; });
} // namespace

void setAddressesShown(bool shown) { addressesOn = shown; }

bool addressesShown() { return addressesOn; }

void LOG(const char* format, ...) {
    char buffer[16385] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, 16384, format, args);
    va_end(args);
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", buffer);
}

} // namespace GNLOG
