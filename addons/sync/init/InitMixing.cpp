/*
 * Runs the mixing initialisation dialog, turning two popups and a set of switches into the
 * arguments of one MAPI_mixInit call. Switch and template changes pass through buttonChanged,
 * which decides whether Start shows, and accept goes ahead only while it does. loadState merely
 * stores the kept choices, so it has to come before initialize, which puts them on the controls.
 * partPreselected marks switches set from the editor's selection, letting saveState tell them from
 * the user's own.
 */
#include "addons/sync/init/InitMixing.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/SyncFormStyles.h"
#include "addons/sync/init/EditorSelection.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QApplication>
#include <QMap>
#include <QTimerEvent>

// Turns the switches on before their signals are connected, so these first settings do not run
// buttonChanged.
InitMixing::InitMixing(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setupUi(this);
    connect(btnStart, &QAbstractButton::clicked, this, &InitMixing::accept);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    btnMaster->setChecked(true);
    btnHBUS->setChecked(true);
    btnsPart->setAllButtonOn(true);
    partPreselected = false;
    connect(btnClear, &QAbstractButton::clicked, this, &InitMixing::clearClicked);
    connect(btnAll, &QAbstractButton::clicked, this, &InitMixing::allClicked);
    connect(btnMaster, &QAbstractButton::toggled, this, &InitMixing::buttonChanged);
    connect(btnHBUS, &QAbstractButton::toggled, this, &InitMixing::buttonChanged);
    connect(btnsPart, &CPluralButtons::onOffChanged, this, &InitMixing::buttonChanged);
    connect(lstTemplate, &QAbstractSlider::valueChanged, this,
            &InitMixing::changedInitializeTemplate);
    installShortcut(this, QStringLiteral("Escape"), &QWidget::close);
    installShortcut(this, QStringLiteral("Return"), &InitMixing::accept);
    installShortcut(this, QStringLiteral("Enter"), &InitMixing::accept);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
}

void InitMixing::initialize() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    QMap<unsigned int, QString> templates;
    api->MAPI_getInitializeList(templates);
    QString labels = lstTemplate->labels();
    // Counts the entries already in the popup, giving the index of the first one appended.
    // "Normal;GM" has one separator, so count starts at 2 and the lowest template key is stored
    // under 2, the next under 3.
    int count = static_cast<int>(labels.count(QLatin1Char(';'))) + 1;
    for (auto it = templates.cbegin(); it != templates.cend(); ++it) {
        // A name holding ";" would split into two entries and move every later index.
        labels +=
            QLatin1Char(';') + QString(it.value()).replace(QLatin1Char(';'), QLatin1Char(','));
        templateNumbers.insert(count++, it.key());
    }
    lstTemplate->setLabels(labels);
    // A kept index may point at an appended template, so it is applied only after the longer label
    // list is set.
    if (stateLoaded) {
        lstTemplate->setValue(loadedState.templateIndex);
        outputTemplate->setValue(loadedState.outputIndex);
    }
    const EditorSelection selection = EditorSelection::read(*api);
    if (selection.audioInputMixer) {
        btnHBUS->setChecked(true);
    } else if (selection.partStrip) {
        // Leaves a single part chosen: with selection.part at 3, only switch 3 stays on, and
        // master and hBus go off.
        btnMaster->setChecked(false);
        btnHBUS->setChecked(false);
        btnsPart->setAllButtonOn(false);
        partPreselected = false;
        btnsPart->setOn(true, selection.part);
        // Set last because the switch changes above can reach buttonChanged, which clears the
        // flag.
        partPreselected = true;
    }
    // The kept switches give way to a preselected part, while the two popups were restored in
    // either case.
    if (!partPreselected && stateLoaded) {
        btnMaster->setChecked(loadedState.master);
        for (int i = 0; i < kParts; ++i)
            btnsPart->setOn(loadedState.parts[static_cast<std::size_t>(i)], i);
        btnHBUS->setChecked(loadedState.hbus);
    }
}

void InitMixing::allOnOff(bool on) {
    btnMaster->setChecked(on);
    btnHBUS->setChecked(on);
    btnsPart->setAllButtonOn(on);
    partPreselected = false;
}

void InitMixing::saveState(KeepState& state) const {
    state.templateIndex = lstTemplate->value();
    state.outputIndex = outputTemplate->value();
    // Opening the dialog on one part must not replace the kept set of switches. Without a loaded
    // state there is nothing to fall back on, so the switches shown are saved.
    if (partPreselected && stateLoaded) {
        state.master = loadedState.master;
        state.parts = loadedState.parts;
        state.hbus = loadedState.hbus;
        return;
    }
    state.master = btnMaster->isChecked();
    for (int i = 0; i < kParts; ++i)
        state.parts[static_cast<std::size_t>(i)] = btnsPart->isOn(i);
    state.hbus = btnHBUS->isChecked();
}

void InitMixing::loadState(const KeepState& state) {
    loadedState = state;
    stateLoaded = true;
}

bool InitMixing::isSelectPatternTemplate() const {
    const int index = lstTemplate->value();
    return index != kNormal && index != kGM;
}

void InitMixing::changedInitializeTemplate() {
    const bool normal = !isSelectPatternTemplate();
    // The casts give the braced list one element type, as the controls are of different classes.
    for (QWidget* control : {static_cast<QWidget*>(btnClear), static_cast<QWidget*>(btnAll),
                             static_cast<QWidget*>(btnsPart), static_cast<QWidget*>(btnMaster),
                             static_cast<QWidget*>(btnHBUS)})
        control->setVisible(normal);
    buttonChanged();
}

void InitMixing::buttonChanged() {
    bool start = isSelectPatternTemplate();
    // An initial template needs no switches. Otherwise at least one of master, hBus and the 16
    // parts must be on.
    if (!start) {
        start = btnMaster->isChecked() || btnHBUS->isChecked();
        for (int i = 0; i < kParts && !start; ++i)
            start = btnsPart->isOn(i);
    }
    btnStart->setVisible(start);
    frameEnter->setVisible(start);
    // Any change that arrives here makes the switches count as the user's, so saveState stores
    // them as they stand.
    partPreselected = false;
}

void InitMixing::accept() {
    if (!btnStart->isVisible())
        return;
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr) {
        close();
        return;
    }
    const int chosen = lstTemplate->value();
    const bool fromTemplate = isSelectPatternTemplate();
    // With a template the switches are hidden and their state is overridden: all parts and the
    // hBus entry go in as true. Entry 0 stays false in either case.
    bool audioParts[2] = {false, fromTemplate || btnHBUS->isChecked()};
    bool parts[kParts] = {};
    for (int i = 0; i < kParts; ++i)
        parts[i] = fromTemplate || btnsPart->isOn(i);
    // Leaves before the cursor and the update state are touched, with the dialog still open.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Updates stay off during the whole initialisation. This call and the override cursor each
    // need their counterpart below before the dialog closes.
    api->MAPI_setUpdatesEnabled(false);
    // Translates the popup index into the template's own number; Normal, GM and an unmapped index
    // give 0.
    const unsigned int number = fromTemplate ? templateNumbers.value(chosen, 0) : 0;
    api->MAPI_mixInit(false, chosen == kGM, btnMaster->isChecked(), parts, audioParts,
                      outputTemplate->value() == kHBusOutput, fromTemplate,
                      static_cast<int>(number));
    api->MAPI_setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    close();
}

void InitMixing::timerEvent(QTimerEvent* event) {
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
