// Linked into every test and benchmark program: fontconfig, which Qt's font database uses, keeps
// caches that it never frees, and so does D-Bus, which Qt's X11 platform opens; Berkeley DB, which
// the JACK client library keeps its port metadata in, leaks what it held when that shared store
// vanished under it (another JACK server of the machine removed it); PipeWire's JACK library
// (0.3.65) leaves the memory of a client's ports behind when the client closes; none of them is
// ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libdb-5.3.so\n"
           "leak:pipewire-0.3/jack/libjack.so\n";
}
