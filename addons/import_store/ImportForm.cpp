/*
 * Builds the import window's widgets at fixed places and hands them out through the form's
 * pointers. They hang below the background frame, which fills the window from (0, 0), so their
 * coordinates are the window's as well. Qt's parent chain deletes them, not the form. Signals are
 * connected by the window after setupUi().
 */
#include "addons/import_store/ImportForm.h"

#include "addons/import_store/FormControls.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"

#include <QButtonGroup>
#include <QFrame>

namespace {

// Makes one of the two view buttons. The first rectangle is its place on the background, the
// second is the area for drawing, given in the button's own coordinates.
CRadioButton* viewSwitch(QWidget* parent, const char* name, const QRect& at, const QRect& draw) {
    auto* button = new CRadioButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    button->setRadioDrawWidgetRect(draw);
    button->setOnTrigger(CRadioButton::buttonPush);
    button->setCombinedImage(QPixmap(QStringLiteral(":/img/kolq_nsw_2_s.png")));
    button->setnSubImages(2);
    return button;
}

} // namespace

void Ui_import::setupUi(QFrame* window) {
    import_store_form::setupFormWidget(window, "import", {1014, 655});

    importBackground = new CBgFrame(window, "importBackground");
    importBackground->setObjectName(QStringLiteral("importBackground"));
    importBackground->setGeometry(0, 0, 1014, 655);
    importBackground->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_import.png")));

    // The three push buttons refuse focus, so a click on one leaves the keyboard where it was, in
    // the list or the search field.
    btnClose = import_store_form::pushButton(importBackground, "btnClose", {77, 60, 21, 21},
                                             ":/img/kolq_nsw_close.png", Qt::NoFocus);
    btnFileOpen = import_store_form::pushButton(importBackground, "btnFileOpen", {256, 75, 41, 17},
                                                ":/img/kolq_nsw_set_file.png", Qt::NoFocus);
    btnImport = import_store_form::pushButton(importBackground, "btnImport", {553, 75, 41, 17},
                                              ":/img/kolq_nsw_set_import.png", Qt::NoFocus);

    searchWord = new CNameEditor(importBackground, "searchWord");
    searchWord->setObjectName(QStringLiteral("searchWord"));
    searchWord->setGeometry(105, 571, 97, 11);
    searchWord->setFrame(false);
    searchWord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    searchWord->setBaseColor(QColor(0, 0, 0));
    searchWord->setTextColor(QColor(255, 255, 255));
    searchWord->setHighlightColor(QColor(0, 51, 153));
    searchWord->setHighlightedTextColor(QColor(0, 255, 255));

    // The two switches exclude each other.
    buttonCategory =
        viewSwitch(importBackground, "buttonCategory", {303, 76, 57, 15}, {1, 3, 55, 9});
    buttonBank = viewSwitch(importBackground, "buttonBank", {369, 76, 37, 15}, {1, 3, 39, 9});
    // The group makes the choice exclusive but does not own the buttons; it is itself a child of
    // the background and goes with it.
    auto* group = new QButtonGroup(importBackground);
    group->setExclusive(true);
    group->addButton(buttonCategory);
    group->addButton(buttonBank);
    buttonCategory->setChecked(false);
    // The window's initialize() later clicks the category switch, so this state lasts until then.
    buttonBank->setChecked(true);

    // Starts without text; the window writes the name here once a file has been read.
    lblFileName = new CLabelDisplay(importBackground, "lblFileName");
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(118, 79, 128, 10);
    lblFileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblFileName->setForegroundColor(QColor(255, 255, 255));
}
