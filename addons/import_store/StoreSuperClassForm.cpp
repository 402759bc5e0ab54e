/*
 * Creates the child widgets at fixed pixel positions and fills the public pointers, which hold
 * nothing usable until setupUi has run. The controls sit on the background, itself at 0, 0, so
 * their coordinates are also those of the dialog.
 */
#include "addons/import_store/StoreSuperClassForm.h"

#include "addons/import_store/FormControls.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <QFrame>

void Ui_storeSuperClass::setupUi(QFrame* dialog) {
    import_store_form::setupFormWidget(dialog, "storeSuperClass", {1014, 655});

    storeBackground = new CBgFrame(dialog, "storeBackground");
    storeBackground->setObjectName(QStringLiteral("storeBackground"));
    storeBackground->setGeometry(0, 0, 1014, 655);
    storeBackground->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_store.png")));

    // With NoFocus a click on the button does not take the keyboard from the name field.
    btnClose = import_store_form::pushButton(storeBackground, "btnClose", {77, 60, 21, 21},
                                             ":/img/kolq_nsw_close.png", Qt::NoFocus);

    // Created before btnStore because Qt stacks later siblings on top. It surrounds the button by
    // 2 pixels on every side: x 254 to 299 around 256 to 297.
    frameEnter = new CExpress(storeBackground);
    frameEnter->setObjectName(QStringLiteral("frameEnter"));
    frameEnter->setGeometry(QRect(254, 73, 45, 21));
    frameEnter->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png")));

    btnStore = import_store_form::pushButton(storeBackground, "btnStore", {256, 75, 41, 17},
                                             ":/img/kolq_nsw_set_store.png", Qt::NoFocus);

    storeNameEdit = new CNameEditor(storeBackground, "storeNameEdit");
    storeNameEdit->setObjectName(QStringLiteral("storeNameEdit"));
    // Ends at x 252 (124 + 128), 2 pixels short of the Enter frame.
    storeNameEdit->setGeometry(124, 78, 128, 11);
    storeNameEdit->setMaxLength(20);
    storeNameEdit->setTrancateMode(CNameEditor::TrancateBothSpaces);
    storeNameEdit->setBaseColor(QColor(0, 0, 0));
    storeNameEdit->setTextColor(QColor(204, 102, 0));
    storeNameEdit->setHighlightColor(QColor(0, 51, 153));
    storeNameEdit->setHighlightedTextColor(QColor(0, 255, 255));
    storeNameEdit->setFrame(false);
}
