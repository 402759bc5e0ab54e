#include "syssrv/UDebug.h"

#include <cstdarg>
#include <cstring>
#include <sys/time.h>
#include <syslog.h>
#include <time.h>

bool UDebug::useStdoutFlg = true;

namespace {

void dumpAt(int priority, const char* format, va_list args) {
    if (UDebug::useStdoutFlg) {
        return;
    }
    vsyslog(priority, format, args);
}

void dumpTimeAt(void (*dump)(const char*, ...)) {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    dump("%'02dm%'02d.%'06lds / ", local.tm_min, local.tm_sec, static_cast<long>(now.tv_usec));
}

void dumpErrnoAt(int priority, int error) {
    if (UDebug::useStdoutFlg) {
        return;
    }
    char text[256];
    // The GNU form returns the text, which may or may not live in the buffer.
    const char* message = strerror_r(error, text, sizeof text);
    syslog(priority, "%s\n", message);
}

} // namespace

void UDebug::useStdout() {
    useStdoutFlg = true;
}

void UDebug::useSyslog(const char* ident) {
    useStdoutFlg = false;
    openlog(ident, LOG_PID | LOG_ODELAY, LOG_USER);
}

void UDebug::dumpTrace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    dumpAt(LOG_DEBUG, format, args);
    va_end(args);
}

void UDebug::dumpError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    dumpAt(LOG_ERR, format, args);
    va_end(args);
}

void UDebug::dumpTraceTime() {
    dumpTimeAt(&UDebug::dumpTrace);
}

void UDebug::dumpErrorTime() {
    dumpTimeAt(&UDebug::dumpError);
}

void UDebug::dumpTraceError(int error) {
    dumpErrnoAt(LOG_DEBUG, error);
}

void UDebug::dumpErrorError(int error) {
    dumpErrnoAt(LOG_ERR, error);
}
