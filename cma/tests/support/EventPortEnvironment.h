#pragma once

#include <cstdlib>

namespace cma_test {

// Keeps event ports of a test to the in-process transport and makes failed connections quick.
class InProcessPorts {
public:
    InProcessPorts() {
        for (const char* v : kStops)
            setenv(v, "", 1);
        setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
        setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1", 1);
    }
    ~InProcessPorts() {
        for (const char* v : kStops)
            unsetenv(v);
        unsetenv("EVTSRV_CONNECT_RETRY_TIMES");
        unsetenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME");
    }

private:
    static constexpr const char* kStops[] = {"EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO",
                                             "EVTSRV_STOP_SOCKET"};
};

} // namespace cma_test
