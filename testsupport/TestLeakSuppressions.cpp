// Linked into every test program: fontconfig, which Qt's font database uses, keeps caches that
// it never frees, and so does D-Bus, which Qt's X11 platform opens; they are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
