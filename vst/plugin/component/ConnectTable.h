#pragma once

#include "platform/vst3/abi/VstTypes.h"

class VstIEditorConnect;

// The connect objects alive in this module. The controller's connection message carries its
// connect object as 8 pointer bytes that pass through the host, so the component takes them
// only when they name an entry here; and when the controller ends its connect object, every
// component that took it forgets it first.
class ConnectTable {
public:
    class Holder {
    public:
        // The connect object this holder took is about to end: stop using it.
        virtual void connectObjectGone() = 0;

    protected:
        ~Holder() = default;
    };

    static void add(VstIEditorConnect* connect);
    // Tells the holders of connect, then forgets it.
    static void remove(VstIEditorConnect* connect);
    static bool contains(const VstIEditorConnect* connect);

    // The connect object whose pointer the bytes hold (exactly 8), now held by holder in place
    // of anything it held before; null, with holder's entry left alone, when the bytes name no
    // live entry.
    static VstIEditorConnect* take(const void* bytes, Steinberg::uint32 size, Holder* holder);
    // holder holds nothing from now on.
    static void release(Holder* holder);
};
