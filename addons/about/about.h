#pragma once

#include "addons/about/aboutForm.h"
#include "addons/common/DialogModality.h"

#include <QFrame>

class J5VIMemAPI_vst_rack_qx;

// The about box: the editor's title and version, the rights notice and, in a plug-in host, the
// plug-in format's trademark line. It closes by its close button or Escape and deletes itself
// when closed.
class about : public QFrame, public Ui_about {
    Q_OBJECT

public:
    // While shown the box takes the keyboard; it leaves note input, compare and the library
    // panels alone.
    static constexpr unsigned kModalSteps = DialogModality::TakeKeyboard;

    // The title before the version; the standalone host's line drops its "VST".
    static constexpr const char* kTitle = "KORAL-RACK QX Editor VST";
    static constexpr const char* kVersion = "1.6.6";
    static constexpr const char* kRightsLine = "Copyright (C) the KORAL-RACK QX Editor authors. "
                                               "All rights reserved.";
    static constexpr const char* kTrademarkLine = "VST is a trademark of its owner.";

    explicit about(QWidget* parent);

    // Fills in the version and the trademark line by the host the editor runs in; without a
    // memory API only the rights notice shows.
    void initialize();
    void terminate() {}

    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

private:
    void dismiss() { close(); }
};
