/*
 * Routes diagnostics to one of three ends: discarded, handed to a sink, or written to the system
 * log. The flag is tested first, then the sink, and the log takes what is left, so the use
 * functions set both values together. The public dump functions differ only in priority and share
 * the helpers below.
 */
#include "syssrv/evtsrv/UDebug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sys/time.h>
#include <syslog.h>
#include <time.h>

bool UDebug::useStdoutFlg = true;

namespace {

// Loop threads report while the sink may be changed.
std::atomic<UDebug::Sink> sink{nullptr};

void dumpAt(int priority, const char* format, va_list args) {
    if (UDebug::useStdoutFlg) {
        return;
    }
    // Loaded once, so the pointer tested is the pointer called even if another thread replaces the
    // sink in between.
    if (UDebug::Sink to = sink.load()) {
        char text[1024];
        std::vsnprintf(text, sizeof text, format, args);
        to(priority, text);
        return;
    }
    vsyslog(priority, format, args);
}

void dumpTimeAt(void (*dump)(const char*, ...)) {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // In the C locale, minute 5, second 7 and 1234 microseconds give "05m07.001234s / ".
    dump("%'02dm%'02d.%'06lds / ", local.tm_min, local.tm_sec, static_cast<long>(now.tv_usec));
}

void dumpErrnoAt(int priority, int error) {
    if (UDebug::useStdoutFlg) {
        return;
    }
    char text[256];
    // The GNU form returns the text, which may or may not live in the buffer.
    const char* message = strerror_r(error, text, sizeof text);
    if (UDebug::Sink to = sink.load()) {
        char line[300];
        std::snprintf(line, sizeof line, "%s\n", message);
        to(priority, line);
        return;
    }
    syslog(priority, "%s\n", message);
}

} // namespace

void UDebug::useStdout() {
    sink.store(nullptr);
    useStdoutFlg = true;
}

void UDebug::useSink(Sink to) {
    sink.store(to);
    // A null sink sets the discard flag, since a null sink with the flag clear would send the text
    // to the system log.
    useStdoutFlg = to == nullptr;
}

void UDebug::useSyslog(const char* ident) {
    sink.store(nullptr);
    useStdoutFlg = false;
    // LOG_ODELAY puts off opening the log connection until the first message is written.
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
