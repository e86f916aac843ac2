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
    // Not cleared first: the formatting ends the text, and a log line is written in frames that count.
    char buffer[16385];
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(buffer, 16384, format, args) < 0) buffer[0] = '\0';
    va_end(args);
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", buffer);
}

} // namespace GNLOG
