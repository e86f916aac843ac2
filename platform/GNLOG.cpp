#include "platform/GNLOG.h"

#include "platform/android/log.h"

#include <cstdarg>
#include <cstdio>

namespace GNLOG {

void LOG(const char* format, ...) {
    char buffer[16385] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, 16384, format, args);
    va_end(args);
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", buffer);
}

} // namespace GNLOG
