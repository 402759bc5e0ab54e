#pragma once

#include <atomic>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace UtilSrv_vst_rack_qx {

class Application;

// Owns an event-port manager and runs its receive loop together with the periodic work of
// its applications.
class ApplicationManager {
public:
    struct ExtensionLibraryInfo {
        const char* name;
        const char* path;
    };
    static constexpr int defaultLoopPeriod = 10;

    ApplicationManager();
    virtual ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    // Deletes the event-port manager (once).
    void finish();

    void addApplication(Application* application);
    void removeApplication(Application* application);

    // Receives events for period milliseconds at a time and ticks the applications after each
    // round, holding the event-port manager's mutex except while waiting. Ticks pause while a
    // port holds the others when skipTicksWhileSuspended is set. Ends on exitLoop, or when every
    // application answered a tick pass with false.
    void loop(int period = defaultLoopPeriod, bool skipTicksWhileSuspended = false);
    // May be called from any thread.
    void exitLoop();

    // Name and path are the caller's strings, kept by pointer.
    void registerExtensionLibrary(const char* name, const char* path);
    // The path of the first library of that name; null when none.
    const char* getExtensionLibrary(const char* name) const;
    unsigned int getExtensionLibrarySum() const;

    EvtSrv_vst_rack_qx::EventPortManager* getEventPortManager() const { return eventPortManager; }
    bool isRunning() const { return running; }

protected:
    std::vector<Application*> applications;
    EvtSrv_vst_rack_qx::EventPortManager* eventPortManager;
    std::atomic<bool> running{false};
    std::vector<ExtensionLibraryInfo> extensionLibraries;
};

} // namespace UtilSrv_vst_rack_qx
