#pragma once

#include "addons/sync/hardware/UtilityForm.h"

#include <QFrame>
#include <QString>

class J5VIMemAPI_vst_rack_qx;

// The Hardware Utility window: the instrument's system settings and quick setups, each control
// bound to its named address (the memory API sends every change to the instrument while the
// editor is online). The dialog adds the master tune as a frequency, Store (the instrument keeps
// its system settings, then the window closes) and closing itself as soon as the editor is no
// longer online and synchronised.
class Utility : public QFrame, public Ui::utility {
    Q_OBJECT

public:
    explicit Utility(QWidget* parent);

    void initialize();
    void terminate() {}

    // The frequency of a master tune value (1024 = 440 Hz, one step a tenth of a cent).
    static QString tuneText(int value);

public slots:
    virtual void accept();
    void updateTune();
    void onlineChanged(int state);

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

private:
    void closeWindow();
};

// The class with the library tag, as the add-on names it; the meta-object, inherits() and
// qt_metacast see the plain name "Utility".
using Utility_vst_rack_qx = Utility;
