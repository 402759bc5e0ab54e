#pragma once

#include "addons/common/library/CLibraryList.h"

#include <QList>
#include <QMetaObject>

class COnOffButton;
class CScrollBar;
class QWidget;

// The scroll bar and the two folder-step buttons at the right of a list of the import and store
// windows (the buttons 13 x 12 at the top and bottom, the bar between them), and their wiring to
// the list they drive.
struct LibraryListControls {
    COnOffButton* buttonFolderUp = nullptr;
    COnOffButton* buttonFolderDown = nullptr;
    CScrollBar* scrollBar = nullptr;

    // The three controls, named as the forms name them, in parent at x.
    static LibraryListControls create(QWidget* parent, int x);

    // Lets the controls drive list (the list's scroll changes call update on receiver) and makes
    // the list their focus proxy; gives the connections, so a view switch can undo them.
    template <class Receiver>
    QList<QMetaObject::Connection> attach(CLibraryList* list, Receiver* receiver,
                                          void (Receiver::*update)()) {
        QList<QMetaObject::Connection> links = attachControls(list);
        links.append(QObject::connect(list, &CLibraryList::scrollChanged, receiver, update));
        return links;
    }
    // Range 0 to the lines beyond one page, page step one page, value the list's first line.
    void follow(const CLibraryList* list) const;

private:
    QList<QMetaObject::Connection> attachControls(CLibraryList* list);
};
