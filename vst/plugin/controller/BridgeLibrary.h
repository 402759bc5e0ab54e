#pragma once

#include "vst/plugin/VstIEditorConnect.h"

#include <memory>
#include <string>

// The bridge library as the controller loads it itself: opened by its absolute path with every
// symbol bound at once and none shared with the host (a host's own Qt or another plug-in's
// symbols must not interpose), its two exports found by name. Connect objects made through it
// are entered in the module's connect table until they are released, so that the audio
// component takes only a live one from the connection message.
class BridgeLibrary {
public:
    // <root>/lib/libvst_rack_qx_vstserver.so.1 for the plug-in's installation root.
    static std::string defaultPath();
    // The library, or null with the reason in error: a path that is not absolute, a library
    // that does not open, or a missing export.
    static std::unique_ptr<BridgeLibrary> open(const std::string& path, std::string& error);

    BridgeLibrary(const BridgeLibrary&) = delete;
    BridgeLibrary& operator=(const BridgeLibrary&) = delete;
    // Closes the library; every connect object must have been released.
    ~BridgeLibrary();

    // A new connect object, entered in the connect table; null when the bridge makes none.
    VstIEditorConnect* createConnect();
    // Takes the connect object out of the table (its holders forget it), then releases it.
    static void releaseConnect(VstIEditorConnect* connect);

    GetVSTObserverObjectFunction observerFactory() const { return makeObserver_; }
    void* handle() const { return handle_; }

private:
    BridgeLibrary(void* handle, GetVSTEditorConnectObjectFunction makeConnect,
                  GetVSTObserverObjectFunction makeObserver)
        : handle_(handle), makeConnect_(makeConnect), makeObserver_(makeObserver) {}

    void* handle_;
    GetVSTEditorConnectObjectFunction makeConnect_;
    GetVSTObserverObjectFunction makeObserver_;
};
