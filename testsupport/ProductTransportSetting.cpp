// Every test, benchmark and fuzz program starts with the transports the product runs: the
// in-process one only. The thread, FIFO and socket transports would otherwise publish names
// machine-wide, open a loopback listener per port manager and let programs that run side by side
// reach each other's ports. Tests of those transports switch them on for themselves.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool productSetting = [] {
    for (const char* v : {"EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO", "EVTSRV_STOP_SOCKET"})
        setenv(v, "", 0);
    return true;
}();

} // namespace
