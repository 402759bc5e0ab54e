/*
 * Runs the hardware settings window around controls that the form binds to their addresses. The
 * code here adds the tuning frequency, recomputed whenever the tune knob moves, the store command,
 * and closing when the online state changes. initialize must be called after construction, because
 * the notifier needs memapi(), which is pure virtual here.
 */
#include "addons/sync/hardware/Utility.h"

#include "addons/common/DialogShortcut.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/editors/LeavingControl.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CLabelDisplay.h"

#include <cmath>

Utility::Utility(QWidget* parent) : QFrame(parent) {
    setupUi(this);
    connect(btnStore, &QAbstractButton::clicked, this, &Utility_vst_rack_qx::accept);
    // The close button leaves without applying: a name or value being typed is dropped, not sent.
    NS_Utilities_vst_rack_qx::markLeavingControl(btnClose);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    installShortcut(this, QStringLiteral("Escape"), &Utility_vst_rack_qx::closeWindow);
    connect(tune, &QAbstractSlider::valueChanged, this, &Utility_vst_rack_qx::updateTune);
    // Fills the label for the knob's starting value, for which no valueChanged has come.
    updateTune();
}

void Utility_vst_rack_qx::initialize() {
    if (J5VIMemAPI_vst_rack_qx* api = memapi())
        CSimpleNotifier_vst_rack_qx::Create(*api, this, QStringLiteral("00kEditorState/kOnline"), 0,
                                            "1onlineChanged( int )");
}

// 2024 lies 1000 steps above the centre, so 100 cents, one semitone, and gives "466.2Hz".
QString Utility_vst_rack_qx::tuneText(int value) {
    const double cents = (value - 1024) / 10.0;
    return QString::asprintf("%.1fHz", 440.0 * std::pow(2.0, cents / 1200.0));
}

void Utility_vst_rack_qx::updateTune() {
    labelTuneFreq->setText(tuneText(tune->value()));
}

void Utility_vst_rack_qx::onlineChanged(int state) {
    // Any state but this one closes the window, being online without being in step included.
    if (state != EditorValues::kOnlineInStep)
        close();
}

void Utility_vst_rack_qx::accept() {
    // Sent only while online and synchronised; the window closes in every case.
    if (J5VIMemAPI_vst_rack_qx* api = memapi())
        api->MAPI_storeSystem();
    close();
}

void Utility_vst_rack_qx::closeWindow() {
    close();
}
