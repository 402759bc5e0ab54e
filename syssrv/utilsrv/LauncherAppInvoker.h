#pragma once

namespace UtilSrv_vst_rack_qx {

class ApplicationManager;

// Starts and ends one application that lives outside this library. Keeps the name and up to
// MaxArguments argument pointers of the caller (the strings stay the caller's).
class LauncherAppInvoker {
public:
    static constexpr int MaxArguments = 16;

    LauncherAppInvoker(const char* name, int argc, char** argv);
    virtual ~LauncherAppInvoker() = default;
    LauncherAppInvoker(const LauncherAppInvoker&) = delete;
    LauncherAppInvoker& operator=(const LauncherAppInvoker&) = delete;

    virtual void init(ApplicationManager* manager) = 0;
    virtual void fin() = 0;

    const char* getName() const { return name; }
    int getArgumentCount() const { return argc; }
    void* getInstance() const { return instance; }

protected:
    const char* name;
    int argc = 0;
    char* argv[MaxArguments + 1] = {};
    void* instance = nullptr;
};

} // namespace UtilSrv_vst_rack_qx
