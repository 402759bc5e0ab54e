#pragma once

#include <QRect>
#include <QString>

class COnOffButton;
class CPopupDial;
class CVPopup;
class QWidget;

// The effect controls of a large mixer's multi-common row, alike in the part and the voice
// mixers: the five master EQ gains, the insertion, chorus and reverb bypass switches with the
// chorus and reverb types, and the master effect's switch and type twice (the medium layout's
// pair lies on the chorus pair).
namespace mixer_form {

struct MasterEffectRow {
    CPopupDial* gains[5];
    COnOffButton* buttonInsertionEffect;
    COnOffButton* buttonMasterEffectM;
    CVPopup* masterEffectTypeM;
    COnOffButton* buttonChorus;
    CVPopup* chorusType;
    COnOffButton* buttonReverb;
    CVPopup* reverbType;
    COnOffButton* buttonMasterEffectL;
    CVPopup* masterEffectTypeL;
};

// Creates the row's controls on row (801 x 27) at their places.
MasterEffectRow masterEffectRow(QWidget* row);
// Binds them in the form's translation context, the type popups with the parameters an undo
// of a type choice restores.
void bindMasterEffectRow(const MasterEffectRow& controls, const char* context);

// The row in the wide layout (the insertion, chorus, reverb and master effect controls) or in
// the medium one (only the master effect's medium pair).
void showMasterEffectRow(const MasterEffectRow& controls, bool wide);

// A form's controls of that name, to and from the row (both large mixers' forms name them so).
template <class Form> void takeMasterEffectRow(Form& form, const MasterEffectRow& row) {
    form.dialEQGain1 = row.gains[0];
    form.dialEQGain2 = row.gains[1];
    form.dialEQGain3 = row.gains[2];
    form.dialEQGain4 = row.gains[3];
    form.dialEQGain5 = row.gains[4];
    form.buttonInsertionEffect = row.buttonInsertionEffect;
    form.buttonMasterEffectM = row.buttonMasterEffectM;
    form.masterEffectTypeM = row.masterEffectTypeM;
    form.buttonChorus = row.buttonChorus;
    form.chorusType = row.chorusType;
    form.buttonReverb = row.buttonReverb;
    form.reverbType = row.reverbType;
    form.buttonMasterEffectL = row.buttonMasterEffectL;
    form.masterEffectTypeL = row.masterEffectTypeL;
}

template <class Form> MasterEffectRow masterEffectRowOf(const Form& form) {
    return {
        {form.dialEQGain1, form.dialEQGain2, form.dialEQGain3, form.dialEQGain4, form.dialEQGain5},
        form.buttonInsertionEffect,
        form.buttonMasterEffectM,
        form.masterEffectTypeM,
        form.buttonChorus,
        form.chorusType,
        form.buttonReverb,
        form.reverbType,
        form.buttonMasterEffectL,
        form.masterEffectTypeL};
}

} // namespace mixer_form
