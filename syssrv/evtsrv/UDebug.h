#pragma once

// Diagnostics of the service libraries. Text goes to the system log only after useSyslog;
// in the initial state (useStdoutFlg set) every dump function discards its text.
class UDebug {
public:
    // True while diagnostics are discarded; the initial state.
    static bool useStdoutFlg;

    // Discards diagnostics from now on.
    static void useStdout();
    // Sends diagnostics to the system log under ident (user facility, process id logged).
    // ident must stay alive while the log is open.
    static void useSyslog(const char* ident);
    // Hands every diagnostic to sink (syslog priority, formatted text, cut to 1023 bytes) from
    // now on, for tools that watch the service layer; null discards them again.
    using Sink = void (*)(int priority, const char* text);
    static void useSink(Sink sink);

    // printf-style text at debug priority.
    static void dumpTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // printf-style text at error priority.
    static void dumpError(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The time of day as "MMmSS.UUUUUUs / " (minutes within the hour) at debug or error
    // priority.
    static void dumpTraceTime();
    static void dumpErrorTime();
    // The system's text for an error number at debug or error priority.
    static void dumpTraceError(int error);
    static void dumpErrorError(int error);
};
