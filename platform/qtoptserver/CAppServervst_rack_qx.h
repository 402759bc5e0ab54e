#pragma once

class QObject;

// The process's application server. Its dispatcher object lives on the Qt thread and runs the
// marshalled calls (TMarshallEvent_vst_rack_qx) posted to it. The server and its dispatcher
// are made by the first Instance and end with the last release.
class CAppServervst_rack_qx {
public:
    // The one server of the process, counting one more user.
    static CAppServervst_rack_qx* Instance(void* owner);
    // One user less; the last one ends the server and its dispatcher.
    void release();
    // The users counted now.
    int usageCount() const;
    // Called before lengthy window work: on the Qt thread the windows' pending repaints are
    // done first, so that the screen does not show a half-updated state while the work runs.
    // Nothing elsewhere.
    static void PrepareForBusyAction();

    // The receiver of marshalled calls; null while no server exists.
    static QObject* s_marshallDispatcher;

private:
    CAppServervst_rack_qx();
    ~CAppServervst_rack_qx();

    int users = 0;
};
