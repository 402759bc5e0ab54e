/*
 * Builds the controls of the voice initialisation dialog, with one panel for drum keys and one for
 * elements. Both panels exist from the start, and the dialog class hides the one that does not fit
 * the voice. Only Close is wired here.
 */
#include "addons/sync/init/InitPartForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/plural/CPluralButtons.h"

namespace Ui {

void initPart::setupUi(QFrame* dialog) {
    using namespace sync_form;
    setupDialogFrame(dialog, "initPart");
    // A starting picture only; initialize sets the background again according to the editor's
    // mode.
    setupBackground =
        background(dialog, "setupBackground", {0, 0, 1014, 655}, ":/img/kolq_bak_voi_mul_init.png");
    QWidget* bg = setupBackground;
    closeButton = pushButton(bg, "closeButton", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    // Takes the same rectangle as elementBackground below, so the two overlap until one is hidden.
    // The keyboard is its child and disappears with it.
    drumkeyBackground = background(bg, "drumkeyBackground", {163, 267, 689, 105},
                                   ":/img/kolq_bak_init_voi_key_1.png");
    drumkeySelectKeyboard = new CDrumKeyboard(drumkeyBackground, "drumkeySelectKeyboard");
    drumkeySelectKeyboard->setObjectName(QStringLiteral("drumkeySelectKeyboard"));
    drumkeySelectKeyboard->setGeometry(6, 30, 677, 59);
    // Notes 21 to 108 cover 88 keys, 52 of them white. At 13 pixels each they take 676 of the 677
    // pixels of width, and seven make the octave width of 91. The selectable drum keys, 24 to 96,
    // lie inside this range.
    drumkeySelectKeyboard->setNoteNumMin(21);
    drumkeySelectKeyboard->setNoteNumMax(108);
    drumkeySelectKeyboard->setVelocityMin(0);
    drumkeySelectKeyboard->setVelocityMax(127);
    drumkeySelectKeyboard->setOctaveWidth(91);
    drumkeySelectKeyboard->setWhiteKeySize(QSize(13, 55));
    drumkeySelectKeyboard->setBlackKeySize(QSize(10, 32));
    drumkeySelectKeyboard->elementOnKeyColor = QColor(0, 255, 255);
    drumkeySelectKeyboard->elementOnKeyColorAlpha = 255;
    drumkeySelectKeyboard->pushKeyColor = QColor(255, 128, 255);
    elementBackground = background(bg, "elementBackground", {163, 267, 689, 105},
                                   ":/img/kolq_bak_init_voi_element.png");
    // The row's 8 switches must agree with InitPart::kElements, which bounds the loops that read
    // and set them.
    btnsElement = switchRow(elementBackground, "btnsElement", {231, 35, 224, 22}, 8);
    btnAll = pushButton(bg, "btnAll", {397, 179, 41, 17}, ":/img/kolq_nsw_set_all.png");
    btnClear = pushButton(bg, "btnClear", {446, 179, 41, 17}, ":/img/kolq_nsw_set_clear.png");
    frameEnter = enterFrame(bg, {449, 447, 45, 21});
    btnStart = pushButton(bg, "btnStart", {451, 449, 41, 17}, ":/img/kolq_nsw_set_start.png");
    btnWave = checkSwitch(bg, "btnWave", {484, 244, 15, 15});
    btnWave->setMinimumSize(15, 15);
    btnWave->setMaximumSize(15, 15);
    btnCommon = checkSwitch(bg, "btnCommon", {397, 244, 15, 15});
    retranslateUi(dialog);
    QObject::connect(closeButton, &QAbstractButton::clicked, dialog, &QWidget::close);
}

void initPart::retranslateUi(QFrame*) {
    btnsElement->setNamedAddress(QString());
}

} // namespace Ui
