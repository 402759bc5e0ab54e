#pragma once

// The wait cursor for a scope. It is shown only on the thread of a GUI application: a plug-in
// host without one (a scanner, a command-line session, a DAW before the editor was first opened)
// loads states and presets that change the mode, and Qt aborts on a cursor without a GUI.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown;
};
