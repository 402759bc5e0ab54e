/*
 * Builds the large mixer from its form and passes part selection, compare mode, edit flags and
 * focus on to core. What is handled here is the choice of background pictures and the controls
 * that differ between the wide and medium layouts. The constructor sets the wide layout,
 * initialize() connects the controls to the memory API, and stretch() later swaps the layouts.
 * core holds the one record of the current layout, which initialize() and stretch() read through
 * isStretched().
 */
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"

#include "addons/mainEditor/mixers/part/MixerFormEffects.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QPixmap>

// The comma expression runs setupUi() before core is constructed, so the form's pointers are
// already set when core receives this.
MixerADhBusL::MixerADhBusL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : CBgFrame_vst_rack_qx(parent), core((setupUi(this), this), mainWindow, true) {
    backgroundM->hide();
    selectM->hide();
    selectL->hide();
    core.build({frameMultiCommon, selectL, selectM},
               QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_l.png"));
    // Sent to the bottom of the strip's stack, so the picture cannot cover the knobs and fader
    // when it shows.
    core.inputStrip()->selectL->lower();
}

void MixerADhBusL::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    if (!api)
        return;
    // The multi-common strip's addresses are fixed; the input strip binds its own part.
    api->MAPI_assignServer(frameMultiCommon, -1, -1, -1);
    // Set here as well as in stretch(), because stretch() returns at once when asked for the
    // layout already in force.
    buttonMasterEffectM->setVisible(!core.isStretched());
    masterEffectTypeM->setVisible(!core.isStretched());
    // reverbType is left out: it is made as a plain popup, without the category look of these
    // three.
    for (CVPopup* popup : {chorusType, masterEffectTypeL, masterEffectTypeM})
        MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(popup, api, 0);
    core.initialize(api);
}

void MixerADhBusL::setMultiCommon() {
    core.setMultiCommon();
}

void MixerADhBusL::setPart(int part) {
    core.setPart(part);
}

void MixerADhBusL::voiceMode(bool on) {
    voice = on;
    // Both backgrounds are reloaded, the hidden one too, so stretch() needs to change nothing but
    // visibility.
    backgroundL->setBackgroundPixmap(
        QPixmap(on ? QStringLiteral(":/img/mixer/kolq_bak_voi_adhbus_mix_l.png")
                   : QStringLiteral(":/img/mixer/kolq_bak_adhbus_mix_l.png")));
    backgroundM->setBackgroundPixmap(
        QPixmap(on ? QStringLiteral(":/img/mixer/kolq_bak_voi_adhbus_mix_m.png")
                   : QStringLiteral(":/img/mixer/kolq_bak_adhbus_mix_m.png")));
    core.inputStrip()->voiceMode(on);
}

void MixerADhBusL::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerADhBusL::stretch(bool stretched) {
    // Compares with the old layout, so core.stretch() must stay below this test.
    if (stretched == core.isStretched())
        return;
    backgroundL->setVisible(stretched);
    backgroundM->setVisible(!stretched);
    mixer_form::showMasterEffectRow(mixer_form::masterEffectRowOf(*this), stretched);
    sliderLevel->setVisible(stretched);
    textLevel->setVisible(stretched);
    core.stretch(stretched);
    update();
}

void MixerADhBusL::partSelect() {
    core.partSelect();
}

void MixerADhBusL::updateEditFlag() {
    core.updateEditFlag();
}

void MixerADhBusL::setFocusSelect() {
    core.setFocusSelect();
}
