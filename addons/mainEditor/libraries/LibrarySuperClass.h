#pragma once

#include "addons/common/library/CLibraryList.h"
#include "widgets/frames/CBgFrame.h"

#include "ui_LibrarySuperClass.h"

#include <QPointer>

class CExpress;
class J5VIMemAPI_vst_rack_qx;
class LibraryPanelHost;

// The frame every library panel is made of: the form with its header, scroll column and bottom
// row, wired to whichever list the panel shows; Return and Enter decide through the list; OK,
// Cancel and the close button slide the panel out through the window, which closes it at the
// end. Without a window a close operation closes the panel at once. Its Qt class name is
// "LibrarySuperClass".
class LibrarySuperClass : public CBgFrame, public Ui::LibrarySuperClass {
    Q_OBJECT

public:
    // Where every panel places its lists, between the header and the scroll column.
    static const QRect LibraryListRect;

    LibrarySuperClass(QWidget* parent, LibraryPanelHost* mainEditor);
    ~LibrarySuperClass() override;

    // Keeps the memory API; the window calls it once, right after creating the panel.
    virtual void initialize(J5VIMemAPI_vst_rack_qx* api);
    // The context menu tells the panel where it was asked for; no panel uses it.
    void selectGlobalPos(const QPoint&) {}

    CLibraryList* currentList() const { return listView; }
    // The title picture, painted on the panel.
    CExpress* titleLabel() const { return label; }
    QWidget* cover() const { return coverWidget; }
    // Shows the cover over the whole panel, so that no click reaches its controls; with
    // leavingControlsFree the close button and Cancel stay free, so that while a name is typed
    // a press on them reaches them and drops the name (LeavingControl.h), where a press on the
    // cover finishes it.
    void showCover(bool leavingControlsFree);

public slots:
    // Keeps the choice: a commit the list still holds is delivered first, then the panel
    // slides out.
    virtual void decideClose();
    // Slides out without delivering a held commit.
    virtual void cancelClose();
    // The window leaves the panel: keeps the choice unless a panel says otherwise.
    virtual void externalClose();
    // The window's Escape.
    virtual void cancel();
    void allOpen();
    void allClose();

protected slots:
    // What choosing item index of the current list does.
    virtual void programChange(int index) = 0;
    // Return and Enter: a folder under the cursor opens or closes, anything else decides.
    void decision();
    // The scroll bar follows the list's offset, line count and rows.
    void scrollUpdate();

protected:
    void connectListView();
    void disconnectListView();
    void showEvent(QShowEvent* event) override;
    // Leaves the list as a new opening finds it: no search, no cursor, every folder closed.
    void closeEvent(QCloseEvent* event) override;

    LibraryPanelHost* mainEditor;
    J5VIMemAPI_vst_rack_qx* memapi = nullptr;
    CLibraryList* listView = nullptr;

private:
    void installShortcut(const QKeySequence& keys);
    void slideOut();

    CExpress* label;
    QWidget* coverWidget;
    QList<QMetaObject::Connection> listConnections;
};

using LibrarySuperClass_vst_rack_qx = LibrarySuperClass;
