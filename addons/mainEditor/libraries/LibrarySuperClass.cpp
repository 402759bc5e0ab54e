/*
 * Runs the life of a library panel around one current list, listView, which subclasses set before
 * calling connectListView. Picks arrive from the list's committed signal in programChange, while
 * the scroll bar and the list keep each other's position in step. OK, Cancel and the window's
 * calls all end in slideOut, which covers the controls and hands the panel to the window. The
 * close event then clears the search and the list, and the next show event takes the cover off
 * again.
 */
#include "addons/mainEditor/libraries/LibrarySuperClass.h"

#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "utilities/editors/LeavingControl.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/frames/CExpress.h"

#include <QAction>
#include <QCloseEvent>
#include <QRegion>

const QRect LibrarySuperClass::LibraryListRect(12, 31, 476, 461);

LibrarySuperClass::LibrarySuperClass(QWidget* parent, LibraryPanelHost* mainEditor)
    : CBgFrame(parent), mainEditor(mainEditor) {
    setupUi(this);
    // The title is a picture painted on the panel, not a widget of the form.
    label = new CExpress(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(35, 13, 141, 7));
    NS_Utilities_vst_rack_qx::adjustFont(this);

    // Queued, so that a close runs once the button has finished handling its click.
    connect(closeButton, &QAbstractButton::clicked, this, &LibrarySuperClass::cancelClose,
            Qt::QueuedConnection);
    connect(closeCancel, &QAbstractButton::clicked, this, &LibrarySuperClass::cancelClose,
            Qt::QueuedConnection);
    connect(closeOK, &QAbstractButton::clicked, this, &LibrarySuperClass::decideClose,
            Qt::QueuedConnection);
    // The close button and Cancel leave without applying: a name being typed is dropped.
    NS_Utilities_vst_rack_qx::markLeavingControl(closeButton);
    NS_Utilities_vst_rack_qx::markLeavingControl(closeCancel);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs its
    // own action.
    installShortcut(QKeySequence(Qt::Key_Return));
    installShortcut(QKeySequence(Qt::Key_Enter));

    // Lists that a subclass creates later as children of the panel stack above this widget, which
    // is why showCover raises it each time.
    coverWidget = new QWidget(this);
    coverWidget->setGeometry(0, 0, 515, 540);
    coverWidget->hide();
}

LibrarySuperClass::~LibrarySuperClass() = default;

void LibrarySuperClass::installShortcut(const QKeySequence& keys) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, &LibrarySuperClass::decision);
    addAction(action);
}

void LibrarySuperClass::initialize(J5VIMemAPI_vst_rack_qx* api) {
    memapi = api;
}

void LibrarySuperClass::connectListView() {
    if (!listView)
        return;
    // The connections are kept so that disconnectListView can undo exactly these. The search
    // field, scroll bar and folder buttons are shared by the lists of a panel, and a list left
    // connected would go on reacting while hidden.
    listConnections = {
        connect(listView, &CLibraryList::scrollChanged, this, &LibrarySuperClass::scrollUpdate),
        connect(listView, &CLibraryList::committed, this, &LibrarySuperClass::programChange),
        connect(listView, &CLibraryList::requestClose, this, &LibrarySuperClass::decideClose),
        connect(scrollBar, &QAbstractSlider::valueChanged, listView,
                &CLibraryList::setScrollOffset),
        connect(buttonFolderUp, &QAbstractButton::clicked, listView, &CLibraryList::folderUp),
        connect(buttonFolderDown, &QAbstractButton::clicked, listView, &CLibraryList::folderDown),
    };
    if (searchWord)
        listConnections << connect(searchWord, &QLineEdit::textChanged, listView,
                                   &CLibraryList::search);
    if (buttonFavorite)
        listConnections << connect(buttonFavorite, &QAbstractButton::toggled, listView,
                                   &CLibraryList::narrowChecked);
    // Copy and paste follow what the list shows under its cursor.
    if (mainEditor) {
        const auto menus = [host = mainEditor] { host->updateMenuEnable(false); };
        listConnections << connect(listView, &CLibraryList::moved, this, menus)
                        << connect(listView, &CLibraryList::selectChanged, this, menus);
    }
    listView->show();
    // Clicks on these leave the keyboard with the list.
    for (QWidget* w : std::initializer_list<QWidget*>{buttonCategory, buttonBank, scrollBar,
                                                      buttonFolderUp, buttonFolderDown})
        w->setFocusProxy(listView);
}

// Call this while listView still names the connected list: the stored connections go whatever it
// names, but the list hidden is the one it names now.
void LibrarySuperClass::disconnectListView() {
    for (const QMetaObject::Connection& c : std::as_const(listConnections))
        disconnect(c);
    listConnections.clear();
    if (listView)
        listView->hide();
}

void LibrarySuperClass::allOpen() {
    if (listView)
        listView->allOpen();
}

void LibrarySuperClass::allClose() {
    if (listView)
        listView->allClose();
}

void LibrarySuperClass::decision() {
    if (listView)
        listView->decision();
}

void LibrarySuperClass::scrollUpdate() {
    if (!listView)
        return;
    // A list shorter than its view gives a maximum below 0, which the bar takes as 0 alone.
    scrollBar->setRange(0, listView->getLineCount() - listView->getPageLines());
    scrollBar->setPageStep(listView->getPageLines());
    // The value comes after the range, because the slider clamps it to the range in force: 100
    // lines in 20 rows allow offsets 0 to 80. An unchanged value emits no valueChanged, so the
    // exchange between bar and list comes to rest.
    scrollBar->setValue(listView->getScrollOffset());
}

void LibrarySuperClass::slideOut() {
    if (!mainEditor) {
        close();
        return;
    }
    // Nothing reaches the controls while the panel leaves.
    showCover(false);
    mainEditor->slideLibraryPanel(false);
}

void LibrarySuperClass::showCover(bool leavingControlsFree) {
    if (leavingControlsFree) {
        // Mouse events outside a widget's mask go to what lies beneath, so cutting the two buttons
        // out of the region keeps them clickable. Their positions are mapped to the panel first,
        // then to the cover, since a button may sit inside a nested frame.
        QRegion covered(coverWidget->rect());
        for (QWidget* leaving :
             {static_cast<QWidget*>(closeButton), static_cast<QWidget*>(closeCancel)})
            covered -= QRect(leaving->mapTo(this, QPoint(0, 0)), leaving->size())
                           .translated(-coverWidget->pos());
        coverWidget->setMask(covered);
    } else {
        // A mask from an earlier call would otherwise leave the two buttons reachable during the
        // slide.
        coverWidget->clearMask();
    }
    coverWidget->raise();
    coverWidget->show();
}

void LibrarySuperClass::decideClose() {
    // The held commit goes out before slideOut, which without a window closes the panel at once
    // and so releases the list.
    if (listView)
        listView->flushCommit();
    slideOut();
}

void LibrarySuperClass::cancelClose() {
    slideOut();
}

void LibrarySuperClass::externalClose() {
    decideClose();
}

void LibrarySuperClass::cancel() {
    cancelClose();
}

void LibrarySuperClass::showEvent(QShowEvent* event) {
    CBgFrame::showEvent(event);
    // slideOut leaves the cover up, so a reopened panel would take no clicks without this.
    coverWidget->hide();
    if (listView)
        listView->setFocus(Qt::OtherFocusReason);
}

void LibrarySuperClass::closeEvent(QCloseEvent* event) {
    // The list's search follows the field's textChanged.
    if (searchWord)
        searchWord->setText(QString());
    if (listView) {
        listView->release();
        listView->allClose();
    }
    event->accept();
}
