/*
 * Builds the controls of the hardware settings window and ties them to the instrument's parameters
 * by name. setupUi creates and places the widgets, with small helpers giving each kind its common
 * look, then calls retranslateUi, which writes a namedAddress property on each bound control. A
 * knob and its text field share one address, so both stand for the same parameter. The three quick
 * setups are built and bound in loops over the quickSetups array.
 */
#include "addons/sync/hardware/UtilityForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMetaObject>

namespace {

const QColor kValueColor(204, 102, 0);
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

CPopupDial* knob(QWidget* parent, const char* name, const QRect& at) {
    auto* dial = new CPopupDial(parent);
    dial->setObjectName(QLatin1String(name));
    dial->setGeometry(at);
    QFont font(QStringLiteral("KORAL QX font 7 Bold"));
    font.setPointSize(5);
    dial->setFont(font);
    dial->setFocusPolicy(Qt::ClickFocus);
    dial->setOrientation(Qt::Horizontal);
    // Properties set by name are not checked by the compiler: Qt takes a misspelt name as a new
    // dynamic property and the intended one stays unset.
    dial->setProperty("combinedImage", QPixmap(QStringLiteral(":/img/kolq_knb_l_center.png")));
    dial->setProperty("tableId", 5);
    dial->setProperty("nSubImages", 121);
    dial->setProperty("disabledImageIndex", -1);
    dial->setPopupImage(QPixmap(QStringLiteral(":/img/kolq_knb_pop_up.png")));
    dial->setPopupLabelRect(QRect(22, 76, 51, 12));
    dial->setPopupLabelColor(QColor(51, 254, 255));
    return dial;
}

CTextSlider* valueText(QWidget* parent, const char* name, const QRect& at) {
    auto* text = new CTextSlider(parent, name);
    text->setObjectName(QLatin1String(name));
    text->setGeometry(at);
    text->setOrientation(Qt::Horizontal);
    text->setProperty("editable", true);
    text->setForegroundColor(kValueColor);
    // A Qt::Alignment has to be wrapped by fromValue, as QVariant has no constructor for this
    // flags type.
    text->setProperty("alignment", QVariant::fromValue(kCentred));
    return text;
}

// Wraps the function of the same name in sync_form and adds the picture; the unqualified calls in
// setupUi mean this one. Only the quick setups' arpMidiOutSwitch passes a picture other than the
// default.
COnOffButton* onOff(QWidget* parent, const char* name, const QRect& at,
                    const char* image = ":/img/kolq_nsw_set_off_on.png") {
    COnOffButton* button = sync_form::onOff(parent, name, at);
    button->setCombinedImage(QPixmap(QLatin1String(image)));
    return button;
}

CNameEditor* nameEditor(QWidget* parent, const char* name, const QRect& at) {
    auto* editor = new CNameEditor(parent, name);
    editor->setObjectName(QLatin1String(name));
    editor->setGeometry(at);
    editor->setTrancateMode(CNameEditor::TrancateBothSpaces);
    editor->setMaxLength(8);
    editor->setBaseColor(QColor(0, 0, 0));
    editor->setTextColor(kValueColor);
    editor->setHighlightColor(QColor(0, 51, 153));
    editor->setHighlightedTextColor(QColor(0, 255, 255));
    editor->setFrame(false);
    return editor;
}

} // namespace

namespace Ui {

void utility::setupUi(QFrame* dialog) {
    sync_form::setupDialogFrame(dialog, "utility");
    utilityBackground = sync_form::background(dialog, "utilityBackground", {0, 0, 1014, 655},
                                              ":/img/kolq_bak_hard_utility.png");
    QWidget* bg = utilityBackground;
    btnClose = sync_form::pushButton(bg, "btnClose", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");

    noteShift = knob(bg, "noteShift", {174, 183, 31, 31});
    textNoteShift = valueText(bg, "textNoteShift", {203, 184, 28, 10});
    textNoteShift->setProperty("replaceBefore", QStringLiteral("semi$"));
    tune = knob(bg, "tune", {255, 183, 31, 31});
    textTune = valueText(bg, "textTune", {284, 184, 38, 10});
    textTune->setProperty("useTableId", false);
    // The same divisor and offset as in Utility::tuneText, where 1034 comes out as 1.0 cent.
    // Change them together, or the text and the frequency beside it will disagree.
    textTune->setProperty("rangeDiv", 10);
    textTune->setProperty("rangeOffset", -1024);
    // Gets no address in retranslateUi: Utility::updateTune writes its text from the knob's value.
    labelTuneFreq = new CLabelDisplay(bg, "labelTuneFreq");
    labelTuneFreq->setObjectName(QStringLiteral("labelTuneFreq"));
    labelTuneFreq->setGeometry(336, 184, 60, 10);
    labelTuneFreq->setAlignment(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    labelTuneFreq->setForegroundColor(kValueColor);

    powerOnMode = sync_form::popup(bg, "powerOnMode", {444, 180, 94, 17}, sync_form::kPopupM);
    basicReceiveChannel =
        sync_form::popup(bg, "basicReceiveChannel", {173, 281, 54, 17}, sync_form::kPopupS);
    basicTransmitChannel =
        sync_form::popup(bg, "basicTransmitChannel", {173, 325, 54, 17}, sync_form::kPopupS);
    for (CVPopup* channel : {basicReceiveChannel, basicTransmitChannel})
        channel->setFont(dialog->font());
    midiSync = sync_form::popup(bg, "midiSync", {358, 281, 72, 17}, sync_form::kPopupSM5);
    clockOut = onOff(bg, "clockOut", {361, 325, 41, 17});
    bankSelect = onOff(bg, "bankSelect", {495, 281, 41, 17});
    programChange = onOff(bg, "programChange", {495, 325, 41, 17});
    localControl = onOff(bg, "localControl", {613, 281, 41, 17});
    controllerReset =
        sync_form::popup(bg, "controllerReset", {740, 281, 72, 17}, sync_form::kPopupSM5);

    // One pass builds one row, 36 pixels below the last: the names stand at y 413, 449 and 485,
    // the other controls at 409, 445 and 481. Object names count from 1 (quickSetup1Name), while
    // the array and the addresses count from 0.
    for (int i = 0; i < 3; ++i) {
        const int dy = 36 * i;
        const QByteArray n = QByteArray::number(i + 1);
        QuickSetup& q = quickSetups[static_cast<std::size_t>(i)];
        // The joined name is a temporary QByteArray that lives until the call returns. That is
        // long enough for nameEditor, where setObjectName makes its own QString of it.
        q.name = nameEditor(bg, "quickSetup" + n + "Name", {177, 413 + dy, 63, 10});
        q.localControl = onOff(bg, "quickSetup" + n + "LocalControl", {255, 409 + dy, 41, 17});
        q.midiSync = sync_form::popup(bg, "quickSetup" + n + "MidiSync", {358, 409 + dy, 72, 17},
                                      sync_form::kPopupSM5);
        q.clockOut = onOff(bg, "quickSetup" + n + "ClockOut", {495, 409 + dy, 41, 17});
        q.arpMidiOutSwitch = onOff(bg, "quickSetup" + n + "ArpMidiOutSwitch",
                                   {613, 409 + dy, 41, 17}, ":/img/kolq_nsw_set_alloff_allon.png");
    }
    btnStore =
        sync_form::pushButton(bg, "btnStore", {451, 535, 41, 17}, ":/img/kolq_nsw_set_store.png");

    // Has to follow the creation of all the bound widgets, as it writes through their pointers,
    // those of the three quick setups included.
    retranslateUi(dialog);
    QObject::connect(btnClose, &QAbstractButton::clicked, dialog, &QWidget::close);
    QMetaObject::connectSlotsByName(dialog);
}

void utility::retranslateUi(QFrame*) {
    // translate() returns its source text when no translator has an entry for it, and the
    // addresses count on that: an entry for one of them in the "utility" context would bind its
    // control to another name.
    auto tr = [](const char* text) { return QCoreApplication::translate("utility", text); };
    // To bind another control, add a row here. The table holds the widgets as plain QWidget
    // pointers, which is enough since setProperty belongs to QObject.
    const struct {
        QWidget* widget;
        const char* address;
    } bound[] = {
        {noteShift, "00kSystemParam8/kMasterNoteShift"},
        {textNoteShift, "00kSystemParam8/kMasterNoteShift"},
        {tune, "00kSystemParam16/kMasterTune"},
        {textTune, "00kSystemParam16/kMasterTune"},
        {powerOnMode, "00kSystemParam8/kPowerOnMode"},
        {basicReceiveChannel, "00kSystemParam8/kBasicReceiveChannel"},
        {basicTransmitChannel, "00kSystemParam8/kBasicTransmitChannel"},
        {midiSync, "00kSystemSeqParam8/kMidiSync"},
        {clockOut, "00kSystemSeqParam8/kMidiClockOut"},
        {bankSelect, "00kSystemParam8/kReceiveTransmitBankSelect"},
        {programChange, "00kSystemParam8/kReceiveTransmitProgramChange"},
        {localControl, "00kSystemParam8/kLocalSwitch"},
        {controllerReset, "00kSystemParam8/kControllerReset"},
    };
    for (const auto& b : bound)
        b.widget->setProperty("namedAddress", tr(b.address));
    for (int i = 0; i < 3; ++i) {
        // The row number is padded to four digits and put in front of the name, so the second
        // setup's name field gets "0001kSystemQuickSetup/kName". Only the part after the number
        // goes through tr, which lets the three rows share the same five texts.
        const QString part = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        const QuickSetup& q = quickSetups[static_cast<std::size_t>(i)];
        const std::pair<QWidget*, const char*> rows[] = {
            {q.name, "kSystemQuickSetup/kName"},
            {q.localControl, "kSystemQuickSetupParam8/kLocalSwitch"},
            {q.midiSync, "kSystemQuickSetupParam8/kMidiSync"},
            {q.clockOut, "kSystemQuickSetupParam8/kMidiClockOut"},
            {q.arpMidiOutSwitch, "kSystemQuickSetupParam8/kArpMidiOutSwitch"},
        };
        for (const auto& [widget, address] : rows)
            widget->setProperty("namedAddress", part + tr(address));
    }
    // The note shift is shown in whole steps; the tune needs one decimal, because its divisor of
    // 10 makes each step a tenth.
    textNoteShift->setProperty("formatLabel", tr("%.0f"));
    textTune->setProperty("formatLabel", tr("%.1f"));
}

} // namespace Ui
