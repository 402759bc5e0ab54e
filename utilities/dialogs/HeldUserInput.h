#pragma once

#include <QEventLoop>

namespace NS_Utilities_vst_rack_qx {

// A stretch of code on the Qt thread whose event loops hold the musician's input back
// (QEventLoop::ExcludeUserInputEvents), made on the stack around them. Qt's GLib dispatcher on X
// keeps the flags of the last processEvents for the X connection's event source, and a host whose
// GLib main loop drives Qt (a GTK host) dispatches that source itself without ever calling
// processEvents, so input held back once would stay held back for good. When the last such
// stretch has ended, one processEvents with every event, at the next turn of the event loop,
// gives the dispatcher its flags back and delivers the input that waited, as Qt's own loop does
// at its next turn. Flags that hold nothing back change nothing.
class HeldUserInput {
public:
    explicit HeldUserInput(QEventLoop::ProcessEventsFlags flags);
    ~HeldUserInput();
    HeldUserInput(const HeldUserInput&) = delete;
    HeldUserInput& operator=(const HeldUserInput&) = delete;

private:
    bool m_held;
};

} // namespace NS_Utilities_vst_rack_qx
