/*
 * Creates, binds and shows or hides the row of master EQ gains and effect controls.
 * masterEffectRow() makes the widgets and returns their pointers, bindMasterEffectRow() gives them
 * addresses and undo lists, and showMasterEffectRow() picks the set for the layout. The master
 * effect has two sets of controls, M for the medium layout and L for the wide one, bound to the
 * same parameters.
 */
#include "addons/mainEditor/mixers/part/MixerFormEffects.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QStringList>

namespace mixer_form {

namespace {

constexpr char kSwitchImage[] = "common/kolq_nsw_3.png";

// The effect switches are lit while their bypass is off.
COnOffButton* bypassSwitch(QWidget* row, const char* name, int x) {
    COnOffButton* button = pressSwitch(row, name, {x, 8, 15, 15}, kSwitchImage);
    button->setInvertedLogic(true);
    return button;
}

// The effect types with categories, shown as "category:type".
CVPopup* categoryTypePopup(QWidget* row, const char* name, const QRect& at) {
    CVPopup* box = popup(row, name, at, "common/kolq_pdm_ll.png", "common/kolq_pdm_arw_up_l.png",
                         "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
    categoryLook(box);
    return box;
}

// "first" followed by the block's sixteen effect parameters, joined by ";".
QString parameterList(const char* block, const char* first = nullptr) {
    // For block "00kMultiChorusParam16/" and first "kTemplateNumber" the list starts
    // "00kMultiChorusParam16/kTemplateNumber;00kMultiChorusParam16/kParameter1" and ends with
    // kParameter16, seventeen entries in all. Without first it has sixteen.
    QStringList list;
    if (first)
        list << QLatin1String(block) + QLatin1String(first);
    for (int i = 1; i <= 16; ++i)
        list << QLatin1String(block) + QStringLiteral("kParameter%1").arg(i);
    return list.join(QLatin1Char(';'));
}

void undoList(CVPopup* box, const char* context, const QString& list) {
    // The joined list itself serves as the translation key; translate() returns it unchanged when
    // the context has no entry for it.
    box->setUndoNamedAddressList(QCoreApplication::translate(context, list.toLatin1().constData()));
}

} // namespace

MasterEffectRow masterEffectRow(QWidget* row) {
    MasterEffectRow controls{};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "dialEQGain" + QByteArray::number(i + 1);
        // The knobs stand 26 apart, at x 155, 181, 207, 233 and 259; the last ends at 282, clear
        // of the insertion switch at 291.
        controls.gains[i] =
            knob(row, name.constData(), {155 + 26 * i, 2, 23, 23}, "common/kolq_knb_s_center.png");
    }
    controls.buttonInsertionEffect = bypassSwitch(row, "buttonInsertionEffect", 291);
    // Takes the same place as the chorus switch and type below, at x 314 and 329, so the two pairs
    // must not be shown together. The logic is not inverted as in bypassSwitch(), because this
    // switch is bound to an on/off parameter and not to a bypass.
    controls.buttonMasterEffectM =
        pressSwitch(row, "buttonMasterEffectM", {314, 8, 15, 15}, kSwitchImage);
    controls.masterEffectTypeM = categoryTypePopup(row, "masterEffectTypeM", {329, 7, 124, 17});
    controls.buttonChorus = bypassSwitch(row, "buttonChorus", 314);
    controls.chorusType = categoryTypePopup(row, "chorusType", {329, 7, 124, 17});
    controls.buttonReverb = bypassSwitch(row, "buttonReverb", 457);
    // A plain popup: the reverb types get no category look.
    controls.reverbType = popup(row, "reverbType", {472, 7, 96, 17}, "common/kolq_pdm_rev.png",
                                "common/kolq_pdm_arw_up_rev.png", "common/kolq_pdm_arw_dow_rev.png",
                                "common/kolq_nsw_incdec.png");
    controls.buttonMasterEffectL =
        pressSwitch(row, "buttonMasterEffectL", {572, 8, 15, 15}, kSwitchImage);
    controls.masterEffectTypeL = categoryTypePopup(row, "masterEffectTypeL", {587, 7, 124, 17});
    return controls;
}

void bindMasterEffectRow(const MasterEffectRow& row, const char* c) {
    for (int i = 0; i < 5; ++i)
        bind(row.gains[i], c, QStringLiteral("00kMultiMasterEqParam8/kEqGain%1").arg(i + 1));
    bind(row.buttonInsertionEffect, c, "00kEfBypassSwitchParam8/kInsertion");
    bind(row.buttonChorus, c, "00kEfBypassSwitchParam8/kChorus");
    bind(row.buttonReverb, c, "00kEfBypassSwitchParam8/kReverb");
    // M and L share their addresses here and for the type below, so either set edits the one
    // master effect.
    bind(row.buttonMasterEffectM, c, "00kMultiMasterEffectParam8/kOnOff");
    bind(row.buttonMasterEffectL, c, "00kMultiMasterEffectParam8/kOnOff");
    bind(row.masterEffectTypeM, c, "00kMultiMasterEffectParam16/kTypeIndex");
    bind(row.masterEffectTypeL, c, "00kMultiMasterEffectParam16/kTypeIndex");
    bind(row.chorusType, c, "00kMultiChorusParam16/kTypeIndex");
    bind(row.reverbType, c, "00kMultiReverbParam16/kTypeIndex");
    // Built once, as both master effect popups take the same undo list. Each type popup's list
    // names the sixteen parameters of its block, not just the type.
    const QString master = parameterList("00kMultiMasterEffectParam16/");
    undoList(row.masterEffectTypeM, c, master);
    undoList(row.masterEffectTypeL, c, master);
    undoList(row.chorusType, c, parameterList("00kMultiChorusParam16/", "kTemplateNumber"));
    undoList(row.reverbType, c, parameterList("00kMultiReverbParam16/"));
}

// The M pair shows in the medium layout and the rest in the wide one, which keeps the overlapping
// chorus and M controls apart. The EQ gains are not touched and so stay as they are in both.
void showMasterEffectRow(const MasterEffectRow& c, bool wide) {
    c.buttonMasterEffectM->setVisible(!wide);
    c.masterEffectTypeM->setVisible(!wide);
    // The casts give the list a single element type; with mixed button and popup pointers it could
    // not be deduced.
    for (QWidget* control :
         {static_cast<QWidget*>(c.buttonInsertionEffect), static_cast<QWidget*>(c.buttonChorus),
          static_cast<QWidget*>(c.chorusType), static_cast<QWidget*>(c.buttonReverb),
          static_cast<QWidget*>(c.reverbType), static_cast<QWidget*>(c.buttonMasterEffectL),
          static_cast<QWidget*>(c.masterEffectTypeL)})
        control->setVisible(wide);
}

} // namespace mixer_form
