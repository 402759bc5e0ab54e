/*
 * Builds the small mixer from its form and leaves selection, compare mode, edit flags and focus to
 * core, handling the backgrounds itself. It starts narrow, with the wide background hidden, and
 * stretch() swaps the two pictures before telling core. initialize() must be given a memory API
 * before any binding takes place.
 */
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QPixmap>

// setupUi() runs first within the comma expression, so core is constructed on a form whose
// pointers are set; false makes the narrow layout the starting one.
MixerADhBusS::MixerADhBusS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : QFrame(parent), core((setupUi(this), this), mainWindow, false) {
    backgroundOP->hide();
    selectOP->hide();
    selectS->hide();
    core.build({frameMultiCommon, selectOP, selectS},
               QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_l.png"));
    // Both highlights go beneath the strip's other widgets, so that pan and volume stay visible in
    // either layout.
    core.inputStrip()->selectOP->lower();
    core.inputStrip()->selectS->lower();
}

void MixerADhBusS::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (!api)
        return;
    api->MAPI_assignServer(this, 0, -1, -1);
    core.initialize(api);
}

void MixerADhBusS::setMultiCommon() {
    core.setMultiCommon();
}

void MixerADhBusS::setPart(int part) {
    core.setPart(part);
}

void MixerADhBusS::voiceMode(bool on) {
    voice = on;
    // The picture of the layout not on show is changed too, ready for the next stretch(). The
    // strip has no voice mode of its own to pass this on to.
    backgroundOP->setBackgroundPixmap(
        QPixmap(on ? QStringLiteral(":/img/mixer/kolq_bak_voi_adhbus_mix_op.png")
                   : QStringLiteral(":/img/mixer/kolq_bak_adhbus_mix_op.png")));
    backgroundS->setBackgroundPixmap(
        QPixmap(on ? QStringLiteral(":/img/mixer/kolq_bak_voi_adhbus_mix_s.png")
                   : QStringLiteral(":/img/mixer/kolq_bak_adhbus_mix_s.png")));
}

void MixerADhBusS::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerADhBusS::stretch(bool stretched) {
    if (stretched == core.isStretched())
        return;
    backgroundOP->setVisible(stretched);
    backgroundS->setVisible(!stretched);
    core.stretch(stretched);
    update();
}

void MixerADhBusS::partSelect() {
    core.partSelect();
}

void MixerADhBusS::updateEditFlag() {
    core.updateEditFlag();
}

void MixerADhBusS::setFocusSelect() {
    core.setFocusSelect();
}
