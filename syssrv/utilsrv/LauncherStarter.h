#pragma once

#include <vector>

namespace UtilSrv_vst_rack_qx {

class LauncherApplicationManager;
class PortFinderLoader;

// Starts each launcher application manager's applications and loop on a thread of its own.
// Neither the managers nor the loader are owned.
class LauncherStarter {
public:
    // With a loader every manager gets a port finder from it.
    LauncherStarter(std::vector<LauncherApplicationManager*>* managers, PortFinderLoader* loader);
    // Takes the port finders back, last manager first.
    ~LauncherStarter();
    LauncherStarter(const LauncherStarter&) = delete;
    LauncherStarter& operator=(const LauncherStarter&) = delete;

    // Per manager: its invokers' init, then a loop thread (launcher_loop).
    void loop();
    // Per manager, last first: exitLoop, join its thread, delete the thread object.
    void exitLoop();

private:
    std::vector<LauncherApplicationManager*>* managers;
    PortFinderLoader* loader;
};

// Thread routine: the manager's loop (ticks paused while a port holds the others), then its
// invokers' fin in reverse order.
void* launcher_loop(void* manager);

} // namespace UtilSrv_vst_rack_qx
